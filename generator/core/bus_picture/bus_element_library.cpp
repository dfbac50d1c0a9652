/*
 * Reads the data files for the bus picture on first use and caches them: position list, name
 * table, layouts and pictures. Layout and Bild look up the exact spelling first, then a lower-case
 * name, and only then go to disk. Both lock sperre, as do the other cache accessors, while
 * LayoutName, BildLaden, BildSuchen and PflichtBild rely on the caller holding it. Results are
 * references or pointers into the caches, from which nothing is removed here, so the containers
 * must keep addresses stable as they grow.
 */
#include "generator/core/bus_picture/bus_element_library.h"

#include "generator/core/model/data_error.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/picture_file.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {
constexpr std::string_view kUnbekanntBild = "LSN\\unbekannt.bmp";

// The parameter type matters: tolower is undefined for negative values, which bytes above 127 have
// where char is signed.
std::string Klein(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}
} // namespace

BusElementBibliothek::BusElementBibliothek(platform::DataFolders programmPfad)
    : programmPfad(std::move(programmPfad)) {}

const platform::LineList& BusElementBibliothek::NamenKon() {
    if (!namenKon) {
        namenKon = platform::LineList::Load(
            platform::RequireDataFile(programmPfad, "LSN\\" + std::string(formats::NamenTabelleName)));
        ++gelesen;
    }
    return *namenKon;
}

std::filesystem::path BusElementBibliothek::PositionslistePfad() const {
    return platform::DataFilePath(programmPfad, formats::PositionslisteName);
}

const std::vector<formats::Position>& BusElementBibliothek::Positionen() {
    std::lock_guard lock(sperre);
    if (positionen) return *positionen;
    const auto datei = platform::RequireDataFile(programmPfad, formats::PositionslisteName);
    ++gelesen;
    std::vector<formats::Position> liste =
        formats::PositionslisteLesen(platform::LineList::Load(datei), datei);
    // Checked before the list is stored, so a list without a page end never reaches the drawing,
    // and the next call reads the file again.
    if (!formats::HatSeitenende(liste))
        throw DataError("Die Positionsliste " + platform::DisplayPath(PositionslistePfad()) +
                            " hat keine Zeile mit X = " + std::to_string(formats::SeitenendeX) +
                            " (Seitenende)",
                        PositionslistePfad());
    positionen = std::move(liste);
    return *positionen;
}

// Cached under the lower-case type, so spellings that differ only in case share the file name
// found for the first of them.
const std::string& BusElementBibliothek::LayoutName(std::string_view elementTyp) {
    const std::string typ = Klein(elementTyp);
    auto name = layoutNamen.find(typ);
    if (name == layoutNamen.end())
        name = layoutNamen.emplace(typ, formats::LayoutDateiName(NamenKon(), elementTyp)).first;
    return name->second;
}

// Layouts are cached by file name, so element types that share a layout file read it once. The
// pointer kept per spelling spares repeated calls the lower-case conversion.
const formats::ElementLayout& BusElementBibliothek::Layout(std::string_view elementTyp) {
    std::lock_guard lock(sperre);
    if (const auto gefragt = layoutWieGefragt.find(elementTyp); gefragt != layoutWieGefragt.end())
        return *gefragt->second;
    const std::string& name = LayoutName(elementTyp);
    const std::string schluessel = Klein(name);
    auto layout = layouts.find(schluessel);
    if (layout == layouts.end()) {
        const auto datei = platform::RequireDataFile(programmPfad, "LSN\\" + name);
        layout = layouts.emplace(schluessel, formats::LayoutDateiLesen(datei)).first;
        ++gelesen;
    }
    layoutWieGefragt.emplace(std::string(elementTyp), &layout->second);
    return layout->second;
}

// Falls back to the type itself when the layout is the unknown one, has no heading or cannot be
// read for a file error. It calls Layout with the lock already held, so sperre must allow the same
// thread to lock it again.
std::string BusElementBibliothek::Elementtyp(std::string_view elementTyp) {
    std::lock_guard lock(sperre);
    try {
        if (Klein(LayoutName(elementTyp)) == Klein(formats::UnbekanntLayout)) return std::string(elementTyp);
        const std::string& ueberschrift = Layout(elementTyp).Ueberschrift;
        return ueberschrift.empty() ? std::string(elementTyp) : ueberschrift;
    } catch (const platform::FileError&) {
        return std::string(elementTyp);
    }
}

// An empty result has two meanings: with fehler set, the file exists but could not be decoded;
// with fehler untouched, there is no such file.
std::optional<QImage> BusElementBibliothek::BildLaden(std::string_view storedName,
                                                      std::exception_ptr* fehler) {
    const auto datei = platform::FindDataFile(programmPfad, storedName);
    if (!datei || !platform::IsRegularFile(*datei)) return std::nullopt;
    ++gelesen;
    QImage bild;
    try {
        bild = platform::LoadPicture(*datei);
    } catch (const platform::PlatformError&) {
        if (fehler) *fehler = std::current_exception();
        return std::nullopt;
    }
    // The cache key identifies the picture later, as copies of a QImage share it until one is
    // changed. The entry is inserted before size() is read, so numbers start at 1 and BildNummer
    // can use 0 for a picture not loaded here.
    Herkunft& eintrag = herkunft[bild.cacheKey()];
    eintrag.Nummer = static_cast<int>(herkunft.size());
    eintrag.GespeicherterName = std::string(storedName);
    return bild;
}

int BusElementBibliothek::BildNummer(const QImage& bild) const {
    std::lock_guard lock(sperre);
    const auto eintrag = herkunft.find(bild.cacheKey());
    return eintrag == herkunft.end() ? 0 : eintrag->second.Nummer;
}

// Looks for the fourfold enlargement in the hires folder beside the picture: "LSN\a.bmp" leads to
// "LSN\hires\a.bmp", and a 32 by 32 picture needs one of 128 by 128. Null means there is none to
// use.
const QImage* BusElementBibliothek::Begleitbild(const QImage& bild) {
    std::lock_guard lock(sperre);
    const auto eintrag = herkunft.find(bild.cacheKey());
    if (eintrag == herkunft.end()) return nullptr;
    Herkunft& h = eintrag->second;
    if (!h.BegleitbildGesucht) {
        // Set before loading, so a missing or unsuitable companion is not looked for again.
        // BildLaden adds to herkunft while h is in use, which requires references into it to
        // survive insertion.
        h.BegleitbildGesucht = true;
        const std::string& name = h.GespeicherterName;
        const size_t ordner = name.find_last_of("\\/");
        const std::string begleitName =
            ordner == std::string::npos ? "hires\\" + name
                                        : name.substr(0, ordner + 1) + "hires\\" + name.substr(ordner + 1);
        // A companion of the wrong size would draw the picture distorted or blurred: the picture
        // itself is drawn then, as for a missing companion.
        if (auto gross = BildLaden(begleitName);
            gross && gross->width() == 4 * bild.width() && gross->height() == 4 * bild.height())
            h.Begleitbild = std::move(*gross);
    }
    return h.Begleitbild ? &*h.Begleitbild : nullptr;
}

// For pictures the drawing cannot do without: failure throws instead of falling back. The cache is
// shared with BildSuchen, so storedName must include the folder for both to use the same key.
const QImage& BusElementBibliothek::PflichtBild(std::string_view storedName) {
    const std::string schluessel = Klein(storedName);
    auto gefunden = bilder.find(schluessel);
    if (gefunden != bilder.end()) return gefunden->second;
    std::exception_ptr fehler;
    auto bild = BildLaden(storedName, &fehler);
    if (!bild) {
        const auto pfad = platform::DataFilePath(programmPfad, storedName);
        // A decoding error says more than "not found", so it goes first.
        if (fehler) std::rethrow_exception(fehler);
        throw platform::FileError("Bild nicht gefunden", pfad);
    }
    return bilder.emplace(schluessel, std::move(*bild)).first->second;
}

const QImage& BusElementBibliothek::Bild(std::string_view bitmapName) {
    std::lock_guard lock(sperre);
    if (const auto gefragt = bildWieGefragt.find(bitmapName); gefragt != bildWieGefragt.end())
        return *gefragt->second;
    const QImage& bild = BildSuchen(bitmapName);
    bildWieGefragt.emplace(std::string(bitmapName), &bild);
    return bild;
}

const QImage& BusElementBibliothek::BildSuchen(std::string_view bitmapName) {
    const std::string name = "LSN\\" + std::string(bitmapName);
    const std::string schluessel = Klein(name);
    auto gefunden = bilder.find(schluessel);
    if (gefunden != bilder.end()) return gefunden->second;
    std::exception_ptr fehler;
    if (auto bild = BildLaden(name, &fehler))
        return bilder.emplace(schluessel, std::move(*bild)).first->second;
    // A picture that is missing or cannot be drawn stands in the document as the unknown one; the
    // installer is told, as he would not see it among the pages.
    std::string warnung;
    if (fehler) {
        // Rethrown only to get at the message text; the exception ends here and becomes a warning.
        try {
            std::rethrow_exception(fehler);
        } catch (const std::exception& e) {
            warnung = e.what();
        }
    } else {
        warnung =
            platform::FileError("Bild nicht gefunden", platform::DataFilePath(programmPfad, name)).what();
    }
    // Remember the fallback under the missing name too, so the missing file is looked for once.
    const QImage& ersatz = PflichtBild(kUnbekanntBild);
    warnungen.push_back(warnung + " – stattdessen " + std::string(kUnbekanntBild));
    // The copy shares its cache key with the fallback picture, so BildNummer gives the same number
    // for both.
    return bilder.emplace(schluessel, ersatz).first->second;
}

const QImage& BusElementBibliothek::Klemme() {
    std::lock_guard lock(sperre);
    return PflichtBild("LSN\\Klemme.bmp");
}

// Returns a copy, so the caller can go through it without the lock while other threads add
// warnings.
std::vector<std::string> BusElementBibliothek::Warnungen() const {
    std::lock_guard lock(sperre);
    return warnungen;
}

// Also counts pictures that were found but could not be decoded, because BildLaden counts before
// decoding.
int BusElementBibliothek::GeleseneDateien() const {
    std::lock_guard lock(sperre);
    return gelesen;
}

} // namespace core
