#include "tools/draw_assets/element_files.h"

#include "platform/cp1252.h"
#include "platform/line_list.h"
#include "tools/draw_assets/canvas.h"
#include "tools/draw_assets/element_pictures.h"
#include "tools/draw_assets/element_types.h"

#include <QFontMetrics>
#include <algorithm>
#include <iostream>

namespace tools {

namespace {

constexpr int kLayoutZeilen = 37;
// The companions in LSN\hires: four pixels a pixel, so that symbols print sharp at 300 dpi.
constexpr int kBegleitFaktor = 4;

// As the editor writes a layout: line 0 the fields, lines 1..3 text + "#", lines 4..36
// text + "#" + "Section;Port".
platform::LineList Layout(const ElementTyp& typ) {
    const bool nurKopf = typ.infos.empty();
    platform::LineList zeilen;
    zeilen.push_back(typ.bild + ";" + platform::ToCp1252(typ.beschreibung) + (nurKopf ? ";e;" : ";;") +
                     (typ.nak ? "a;" : ";") + ";" + (typ.gestrichelt ? "X;" : ";"));
    zeilen.push_back(platform::ToCp1252(typ.ueberschrift) + "#");
    zeilen.push_back("Adr.#");
    zeilen.push_back(platform::ToCp1252(typ.zeile3) + "#");
    for (int t = 4; t < kLayoutZeilen; ++t) {
        auto info = std::find_if(typ.infos.begin(), typ.infos.end(),
                                 [t](const InfoZeile& i) { return i.zeile == t; });
        zeilen.push_back(info == typ.infos.end() ? std::string("#")
                                                 : platform::ToCp1252(info->text) + "#" + info->port);
    }
    return zeilen;
}

void UeberschriftPruefen(const ElementTyp& typ) {
    // The heading is not shortened on the bus picture: it must stay inside its column.
    const int breite = QFontMetrics(Schrift(14, true)).horizontalAdvance(typ.ueberschrift);
    if (breite > 112)
        std::cerr << "Warnung: Überschrift zu breit (" << breite << " px): " << typ.ueberschrift.toStdString()
                  << "\n";
}

// Downward columns at multiples of 100 (Y ascending), upward columns between (Y descending),
// every row low enough that the smallest element still ends at or above 482.
platform::LineList Positionsliste(int kleinsteHoehe) {
    constexpr int oben = 30;
    constexpr int schritt = 5;
    const int unten = (482 - kleinsteHoehe - oben) / schritt * schritt + oben;
    platform::LineList zeilen;
    for (int x : {100, 250, 400, 550, 700}) {
        if (x % 100 == 0)
            for (int y = oben; y <= unten; y += schritt)
                zeilen.push_back(std::to_string(x) + "," + std::to_string(y));
        else
            for (int y = unten; y >= oben; y -= schritt)
                zeilen.push_back(std::to_string(x) + "," + std::to_string(y));
    }
    zeilen.push_back("850,30");
    return zeilen;
}

} // namespace

void ElementeSchreiben(const std::filesystem::path& datenOrdner) {
    const std::filesystem::path lsn = datenOrdner / "LSN";
    std::filesystem::create_directories(lsn);
    platform::LineList namen;
    int kleinsteHoehe = BildHoehe(UnbekanntTyp());
    std::vector<const ElementTyp*> alle;
    for (const ElementTyp& typ : ElementTypen())
        alle.push_back(&typ);
    alle.push_back(&UnbekanntTyp());
    for (const ElementTyp* typ : alle) {
        UeberschriftPruefen(*typ);
        Speichern8Bit(ElementBild(*typ), lsn / typ->bild);
        Speichern8Bit(ElementBild(*typ, kBegleitFaktor), lsn / "hires" / typ->bild);
        Layout(*typ).Save(lsn / typ->layout);
        if (!typ->tag.empty()) namen.push_back(typ->tag + ":" + typ->layout);
        kleinsteHoehe = std::min(kleinsteHoehe, BildHoehe(*typ));
    }
    namen.Save(lsn / "namen.kon");
    Speichern8Bit(KlemmeBild(), lsn / "Klemme.bmp");
    Speichern8Bit(KlemmeBild(kBegleitFaktor), lsn / "hires" / "Klemme.bmp");
    Positionsliste(kleinsteHoehe).Save(datenOrdner / "posi.ini");
}

} // namespace tools
