#pragma once
// What the bus picture reads from the program folder, loaded once per document run: the names
// table, the position list, the element layout files and the element pictures; and the widths of
// its fonts, measured once. One instance
// lives for one run (or one test); nothing is read again for the next element of the same kind.
// It may be asked from several threads at once; what it hands out by reference stays valid and
// unchanged for its lifetime.
#include "formats/layout_file.h"
#include "formats/names_table.h"
#include "formats/position_list.h"
#include "generator/core/bus_picture/bus_text_metric.h"
#include "platform/data_folders.h"

#include <QImage>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class BusElementBibliothek {
public:
    // Everything is read from programmPfad when first needed: "LSN\namen.kon", "posi.ini",
    // "LSN\<layout>" and "LSN\<picture>".
    explicit BusElementBibliothek(platform::DataFolders programmPfad);

    // The layout of an element type, through the names table ("unbekannt.dat" without an
    // entry). Throws platform::FileError naming the path when the layout file is missing.
    const formats::ElementLayout& Layout(std::string_view elementTyp);

    // The heading of an element type's own layout file, as its bus page and the Melderliste
    // name it. A type without one (no entry in the names table, the file or the table missing,
    // an empty heading) is named by its tag, which tells the reader more than "Unbekannt".
    std::string Elementtyp(std::string_view elementTyp);

    // "LSN\" + bitmapName; a picture that is missing, is no file or does not load is replaced
    // by "LSN\unbekannt.bmp". Throws platform::FileError when that one is missing too,
    // platform::PictureError when it does not load.
    const QImage& Bild(std::string_view bitmapName);

    // "LSN\Klemme.bmp", the bus terminal. Throws as Bild does for the fallback.
    const QImage& Klemme();

    // The position list; throws platform::PlatformError naming the file when it has no row
    // with X = 850 (platform::FileError when it is missing, ConversionError for a bad row).
    const std::vector<formats::Position>& Positionen();
    std::filesystem::path PositionslistePfad() const;

    // A picture this library returned, as the vector form of the bus picture draws it once per
    // document: its number in the run (the same for a fallback copy as for the picture it stands
    // for; 0 for a picture from elsewhere), and its high-resolution companion: the file of the
    // same name in a "hires" folder beside it, when that loads and is exactly four times as wide
    // and as high (nullptr otherwise). The companion is looked for once, when first asked.
    int BildNummer(const QImage& bild) const;
    const QImage* Begleitbild(const QImage& bild);

    // What stands in the document otherwise than asked for: an element picture that did not load
    // and was replaced by the unknown one (UTF-8, one line each, naming the file).
    std::vector<std::string> Warnungen() const;

    // Files actually read so far (for the once-per-run guarantee).
    int GeleseneDateien() const;

    // The text widths of the picture's fonts, measured once for every canvas of the run.
    BusBreitenTabelle& Breiten() { return breiten; }

private:
    const platform::LineList& NamenKon();
    const std::string& LayoutName(std::string_view elementTyp);
    // Nothing when the file is missing, is no file or does not load; `fehler` then holds why it did
    // not load (nothing for a missing file).
    std::optional<QImage> BildLaden(std::string_view storedName, std::exception_ptr* fehler = nullptr);
    const QImage& PflichtBild(std::string_view storedName);
    const QImage& BildSuchen(std::string_view bitmapName);

    // Recursive: the public lookups build on one another.
    mutable std::recursive_mutex sperre;
    platform::DataFolders programmPfad;
    std::optional<platform::LineList> namenKon;
    std::optional<std::vector<formats::Position>> positionen;
    std::map<std::string, std::string> layoutNamen;        // element type (lower case) -> layout file
    std::map<std::string, formats::ElementLayout> layouts; // layout file (lower case) -> layout
    std::map<std::string, QImage> bilder;                  // stored picture name (lower case) -> picture
    // The answers again, by the name as asked: every element of a bus asks for its layout and
    // picture, and the names as the export spells them need no lower-case copy to be found.
    std::map<std::string, const formats::ElementLayout*, std::less<>> layoutWieGefragt;
    std::map<std::string, const QImage*, std::less<>> bildWieGefragt;
    struct Herkunft {
        int Nummer = 0;
        std::string GespeicherterName; // as looked up, Windows-1252
        bool BegleitbildGesucht = false;
        std::optional<QImage> Begleitbild;
    };
    std::map<qint64, Herkunft> herkunft; // QImage::cacheKey of a loaded picture, shared by its copies
    int gelesen = 0;
    std::vector<std::string> warnungen;
    BusBreitenTabelle breiten;
};

} // namespace core
