/*
 * Lays out the elements of a module in columns that run alternately down and up, and draws them
 * with their connecting lines page by page. BusBild walks installation.Elemente; for each element
 * ElementZeichnen asks NaechstePosition for a place, prints the page if none is left, then draws
 * texts and lines. Zustand carries the position row, the previous element's exit point (VorX,
 * VorY) and the NAK state from one element to the next, so elements must be drawn in list order.
 * ElementTexte fills detail arrays in the installation that InfoText then reads.
 */
#include "generator/core/bus_picture.h"

#include "generator/core/export_reader.h"
#include "generator/core/lsn_bus_reader.h"
#include "platform/errors.h"
#include "platform/line_list.h"

#include <algorithm>
#include <string_view>

namespace core {

namespace {
constexpr int kSeitenEnde = 850; // X of the row that ends a page in the position list
constexpr int kLetzteSpalte = 700;
constexpr int kUntereGrenze = 482; // no element's bottom below this

bool BeginntMit(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
} // namespace

BusBildZeichner::BusBildZeichner(Installation& installation, BusElementBibliothek& bibliothek,
                                 BusCanvas& canvas, BusSeitenDrucker& drucker)
    : installation(installation), bibliothek(bibliothek), canvas(canvas), drucker(drucker) {}

// The search loops in NaechstePosition have no limit of their own; this exception is what stops
// them at the end of the list. The message counts rows from 1, so index 12 is reported as Zeile
// 13.
int BusBildZeichner::Px(int zeile) {
    const auto& positionen = bibliothek.Positionen();
    if (zeile < 0 || zeile >= static_cast<int>(positionen.size()))
        throw platform::PlatformError(
            "Die Positionsliste " + platform::DisplayPath(bibliothek.PositionslistePfad()) +
            " endet vor einer Zeile mit X = 850 (Zeile " + std::to_string(zeile + 1) + " gesucht)");
    return positionen[zeile].X;
}

int BusBildZeichner::Py(int zeile) {
    Px(zeile); // the same bounds check and message
    return bibliothek.Positionen()[zeile].Y;
}

BusStift BusBildZeichner::NakStift() const {
    return Zustand.NakGestrichelt ? BusStift::Gepunktet : BusStift::Durchgezogen;
}

void BusBildZeichner::SeiteBeginnen() {
    auto& z = Zustand;
    // NaechstePosition increments before it reads, so -1 gives the first element row 0.
    z.PosiZeile = -1;
    z.VorX = 100;
    z.VorY = 30;
    canvas.Fuellen();
    canvas.Zeichnen(5, 5, bibliothek.Klemme());
    canvas.SetStift(BusStift::Durchgezogen);
    canvas.MoveTo(50, 30);
    canvas.LineTo(70, 30);
    canvas.LineTo(70, 19);
    canvas.LineTo(105, 20);
    canvas.LineTo(105, 30);
    z.SpaltenGrenze = 0;
    // An end of 0 lies before any element with a positive Start, so BusBild drops the NAK state at
    // the next such element unless ElementZeichnen opens a new range first.
    z.NakEnde = 0;
}

// Elements count from 1 and the first empty name ends the list; an empty slot 1 prints nothing at
// all. Pages are printed when the connection changes, when ElementZeichnen runs out of room, and
// once at the end for the page still open.
void BusBildZeichner::BusBild(const std::string& topologie) {
    auto& elemente = installation.Elemente;
    if (elemente[1].Name.empty()) return;
    Zustand = BusZeichenZustand{};
    SeiteBeginnen();
    int anschluss = elemente[1].Anschluss;
    // The first page's label and every later connection's label look the same: bold 12 black.
    auto anschlussText = [&] {
        canvas.SetSchrift(BusSchrift::Fett12);
        canvas.SetFarbe(BusFarbe::Schwarz);
        canvas.TextOut(10, 55, "LSN: " + std::to_string(anschluss));
    };
    anschlussText();
    for (int k = 1; k <= kMaxElemente && !elemente[k].Name.empty(); ++k) {
        const TElement& element = elemente[k];
        if (Zustand.NakEnde < element.Start) {
            Zustand.NakAktiv = false;
            Zustand.NakGestrichelt = false;
            canvas.SetStift(BusStift::Durchgezogen);
        }
        // Connections 1, 1, 2 put the third element on a new page. A value of 3 or more stays on
        // the current page and leaves the remembered connection as it is.
        if (element.Anschluss != anschluss && element.Anschluss < 3) {
            // SeiteDrucken advances the page number; nothing else does.
            drucker.SeiteDrucken(canvas.Bild());
            SeiteBeginnen();
            anschluss = element.Anschluss;
            anschlussText();
        }
        ElementZeichnen(k);
    }
    // The closing line starts at the last element's exit point. From an upward column it must
    // first cross to the right of that column: with VorX 250 it rises by 30, runs to x 405 and
    // only then drops to 510.
    if (topologie.find("LOOP") != std::string::npos) {
        const auto& z = Zustand;
        canvas.SetStift(BusStift::Durchgezogen);
        canvas.MoveTo(z.VorX + 5, z.VorY);
        if (SpalteAbwaerts(z.VorX)) {
            canvas.LineTo(z.VorX + 5, 510);
        } else {
            canvas.LineTo(z.VorX + 5, z.VorY - 30);
            canvas.LineTo(z.VorX + 155, z.VorY - 30);
            canvas.LineTo(z.VorX + 155, 510);
        }
        canvas.LineTo(70, 510);
        canvas.LineTo(70, 500);
        canvas.LineTo(50, 500);
        canvas.Zeichnen(5, 470, bibliothek.Klemme());
        canvas.SetSchrift(BusSchrift::Fett12);
        canvas.SetFarbe(BusFarbe::Schwarz);
        canvas.TextOut(10, 455, "LSN: 2");
    }
    drucker.SeiteDrucken(canvas.Bild());
}

void BusBildZeichner::ElementZeichnen(int k) {
    auto& z = Zustand;
    const TElement& element = installation.Elemente[k];
    const formats::ElementLayout& layout = bibliothek.Layout(element.Name);
    const QImage& bild = bibliothek.Bild(layout.Bitmap);
    // Set before the connectors are drawn, so the dotted pen already applies to this element's own
    // connector when a NAK range is open.
    if (layout.NakGestrichelt) z.NakGestrichelt = true;
    const int h = bild.height();
    canvas.SetStift(BusStift::Durchgezogen);

    // On false, PosX and PosY already belong to the new page while VorX and VorY still name the
    // exit on the old one, which the lines running off the bottom need. The continuation page gets
    // neither the terminal picture nor the connection label.
    if (!NaechstePosition(h)) {
        // Page full: run the lines off the bottom, print, and let them come in again at the top.
        canvas.MoveTo(z.VorX + 5, z.VorY);
        canvas.LineTo(z.VorX + 5, 500);
        if (z.NakAktiv) {
            canvas.SetStift(NakStift());
            canvas.MoveTo(z.VorX + 20, z.VorY);
            canvas.LineTo(z.VorX + 20, 500);
        }
        drucker.SeiteDrucken(canvas.Bild());
        // The incoming lines drawn below end at y 30, so the connectors that start from here join
        // them.
        z.VorX = 100;
        z.VorY = 30;
        canvas.Fuellen();
        canvas.SetStift(BusStift::Durchgezogen);
        canvas.MoveTo(105, 10);
        canvas.LineTo(105, 30);
        if (z.NakAktiv) {
            canvas.SetStift(NakStift());
            canvas.MoveTo(120, 10);
            canvas.LineTo(120, 30);
        }
    }

    // Inside a NAK range two lines run side by side. The element moves 10 to the right; the line
    // at offset 15 stops at its near edge, and the solid line at offset 0 passes along its left
    // side to the far edge.
    if (z.NakAktiv) {
        ElementTexte(k, z.PosX + 10, z.PosY, layout, bild);
        Verbinder(15, NakStift(), false, h);
        Verbinder(0, BusStift::Durchgezogen, true, h);
    } else {
        ElementTexte(k, z.PosX, z.PosY, layout, bild);
        const bool neueSpalte = z.PosX == z.VorX + 150;
        canvas.MoveTo(z.VorX + 5, z.VorY);
        if (SpalteAbwaerts(z.PosX)) {
            if (neueSpalte) {
                canvas.LineTo(z.VorX + 5, 21);
                canvas.LineTo(z.PosX + 5, 20);
            }
            canvas.LineTo(z.PosX + 5, z.PosY);
        } else {
            if (neueSpalte) {
                canvas.LineTo(z.VorX + 5, 490);
                canvas.LineTo(z.PosX + 5, 490);
            }
            canvas.LineTo(z.PosX + 5, z.PosY + h);
        }
    }

    // The exit point is the far edge in running direction. For PosY 100 and height 40 it is y 140
    // in a downward column and y 100 in an upward one.
    z.VorX = z.PosX;
    z.VorY = SpalteAbwaerts(z.PosX) ? z.PosY + h : z.PosY;
    // Done last, so the opening element is still drawn in the state before it and the range takes
    // effect from the next element on.
    if (layout.OeffnetNak) {
        z.NakAktiv = true;
        z.NakEnde = element.Ende;
    }
}

// Draws one connector from the previous exit to the current element; vorbei selects the far edge
// instead of the near one. A column change shows as PosX lying 150 right of VorX, and the line
// then detours above or below the columns. The two NAK lines use different heights there (10
// against 21 and 20, 500 against 490) so that they do not run into each other.
void BusBildZeichner::Verbinder(int off, BusStift stift, bool vorbei, int h) {
    const auto& z = Zustand;
    const bool neueSpalte = z.PosX == z.VorX + 150;
    const int vonX = z.VorX + 5 + off;
    const int nachX = z.PosX + 5 + off;
    canvas.SetStift(stift);
    canvas.MoveTo(vonX, z.VorY);
    if (SpalteAbwaerts(z.PosX)) {
        if (neueSpalte) {
            if (z.NakAktiv && !vorbei) {
                canvas.LineTo(vonX, 10);
                canvas.LineTo(nachX, 10);
            } else {
                canvas.LineTo(vonX, 21);
                canvas.LineTo(nachX, 20);
            }
        }
        canvas.LineTo(nachX, vorbei ? z.PosY + h : z.PosY);
    } else {
        if (neueSpalte) {
            const int y = z.NakAktiv && !vorbei ? 500 : 490;
            canvas.LineTo(vonX, y);
            canvas.LineTo(nachX, y);
        }
        canvas.LineTo(nachX, vorbei ? z.PosY : z.PosY + h);
    }
}

// Takes row 0 for the element; false tells ElementZeichnen to print the old canvas before drawing
// there.
bool BusBildZeichner::Seitenumbruch(int h) {
    auto& z = Zustand;
    z.PosiZeile = 0;
    z.PosY = Py(0);
    z.PosX = Px(0);
    z.SpaltenGrenze = h + z.PosY;
    return false;
}

// Finds the next row where an element of height h fits. SpaltenGrenze is the bottom of the
// previous element in a downward column and its top in an upward one. Downward, an element at y 30
// with height 40 sets it to 70, so rows with a smaller Y are skipped for the next one.
bool BusBildZeichner::NaechstePosition(int h) {
    auto& z = Zustand;
    z.PosiZeile += 1;
    z.PosY = Py(z.PosiZeile);
    z.PosX = Px(z.PosiZeile);
    if (z.PosX == kSeitenEnde) return Seitenumbruch(h);

    if (!SpalteAbwaerts(z.PosX)) {
        // Upward: climb until the element fits below the top of the one before.
        while (z.PosY + h > z.SpaltenGrenze) {
            z.PosiZeile += 1;
            z.PosY = Py(z.PosiZeile);
            if (Px(z.PosiZeile) > z.PosX) {
                // The new column's limit is reckoned from a top at y 30, so height 40 gives 70.
                z.SpaltenGrenze = h + 30;
                z.PosX = Px(z.PosiZeile);
                return true;
            }
        }
        // The top becomes the ceiling for the next element: at 300, one of height 40 needs a Y of
        // 260 or less.
        z.SpaltenGrenze = z.PosY;
        return true;
    }

    bool neueSpalte = false;
    while (z.PosY < z.SpaltenGrenze) {
        z.PosiZeile += 1;
        z.PosY = Py(z.PosiZeile);
        if (Px(z.PosiZeile) > z.PosX) {
            neueSpalte = true;
            break;
        }
    }
    if (!neueSpalte) {
        // Height 40 fits down to a Y of 442. When this loop advances, PosY keeps the Y that
        // failed, so after a column change the last loop below steps at least one row beyond the
        // row found here.
        while (Py(z.PosiZeile) + h > kUntereGrenze)
            z.PosiZeile += 1; // PosY stays
        if (Px(z.PosiZeile) > z.PosX) {
            neueSpalte = true;
        } else if (Px(z.PosiZeile) > kLetzteSpalte) {
            return Seitenumbruch(h);
        } else {
            z.SpaltenGrenze = h + z.PosY;
            z.PosY = Py(z.PosiZeile);
            z.PosX = Px(z.PosiZeile);
            return true;
        }
    }
    // No column is left beyond 700. This has to be tested before the loop below, which would
    // otherwise search on past the page end row.
    if (Px(z.PosiZeile) > kLetzteSpalte) return Seitenumbruch(h);
    while (z.PosY + h > kUntereGrenze) {
        z.PosiZeile += 1;
        z.PosY = Py(z.PosiZeile);
    }
    z.SpaltenGrenze = z.PosY;
    z.PosX = Px(z.PosiZeile);
    return true;
}

void BusBildZeichner::ElementTexte(int k, int x, int y, const formats::ElementLayout& layout,
                                   const QImage& bild) {
    auto& in = installation;
    const TElement& element = in.Elemente[k];
    const int d = ErsteElementZeile(in, element.Start, element.Ende);
    // TagScan leaves the values in ParamWert in the order of the tags, starting at 1. Ending at d
    // keeps the scan to the element's head, since the sub-elements use the same tags.
    TagScan(in, element.Start, d, " ", {"<siNumber>", "<subNumber>", "<label>", "", ""});
    const std::string siNummer = in.ParamWert[1];
    const std::string subNummer = in.ParamWert[2];
    const std::string bezeichnung = in.ParamWert[3];
    std::string nummer = layout.NummerText + " " + siNummer;
    if (!subNummer.empty()) nummer += "/" + subNummer;

    canvas.Zeichnen(x, y, bild);
    canvas.SetSchrift(BusSchrift::Fett14);
    canvas.SetFarbe(BusFarbe::Schwarz);
    canvas.TextOut(x + 35, y - 2, layout.Ueberschrift);
    canvas.SetSchrift(BusSchrift::Normal12);
    canvas.TextOut(x + 35, y + 10, nummer);
    canvas.SetFarbe(BusFarbe::Gruen);
    canvas.TextOut(x + 35, y + 20, Kuerzen(0, bezeichnung));

    // These arrays are shared by all elements. Left uncleared, they would let InfoText find ports
    // of an element drawn earlier.
    for (int i = 0; i < kDetailAnzahl; ++i) {
        in.Bezeichnung[i].clear();
        in.SiNummer[i].clear();
        in.SubNummer[i].clear();
        in.ElementName[i].clear();
        in.Port[i].clear();
    }
    if (layout.NurKopf) return;

    // The sub-elements (ports) of the element, each with its numbers, label and port.
    int i = 0;
    // Guards against an Ende beyond the last export line.
    const int letzte = std::min(element.Ende, in.ExportZeilen.Count() - 1);
    // A line that is none of the four known tags and holds no closing tag opens the next slot, and
    // the values after it go there. Slot 0 therefore takes only values met before the first
    // sub-element. An LSN_BUS section ends the scan, so its contents are not taken for ports.
    for (int l = d; l <= letzte; ++l) {
        const std::string_view t = platform::Trim(in.ExportZeilen[l]);
        if (BeginntMit(t, "<LSN_BUS")) break;
        if (BeginntMit(t, "<siNumber")) {
            in.SiNummer[i] = WertAusZeile(t);
        } else if (BeginntMit(t, "<subNumber")) {
            in.SubNummer[i] = WertAusZeile(t);
        } else if (BeginntMit(t, "<label")) {
            in.Bezeichnung[i] = WertAusZeile(t);
        } else if (BeginntMit(t, "<port")) {
            in.Port[i] = WertAusZeile(t);
        } else if (t.find("</") == std::string_view::npos) {
            // Keeps i inside the arrays; further sub-elements are left out.
            if (i + 1 >= kDetailAnzahl) break;
            ++i;
            in.ElementName[i] = TagName(t);
        }
    }

    for (const formats::InfoZeile& zeile : layout.Infos) {
        if (zeile.Schluessel.empty()) continue;
        const std::string info = InfoText(zeile.Schluessel);
        // Splits at the first space: "7/2 Entrance" gives the value "7/2 " and the label
        // "Entrance". Without a match info is empty and only the layout's own text is drawn.
        const size_t q = info.find(' ');
        const std::string wert = q == std::string::npos ? std::string() : info.substr(0, q + 1);
        const std::string label = (q == std::string::npos ? info : info.substr(q + 1)).substr(0, 50);
        const std::string text = zeile.Text + " " + wert;
        const int zeileY = y + (zeile.Zeile - 1) * 11;
        canvas.SetSchrift(BusSchrift::Normal12);
        canvas.SetFarbe(BusFarbe::Schwarz);
        canvas.TextOut(x + 35, zeileY, text);
        canvas.SetFarbe(BusFarbe::Gruen);
        if (layout.GleicheZeile) {
            const int w = canvas.TextBreite(text);
            canvas.TextOut(x + 40 + w, zeileY, Kuerzen(w, label));
        } else {
            canvas.TextOut(x + 35, y + zeile.Zeile * 11, Kuerzen(0, label));
        }
    }
}

// Matches the key against name and port joined by a semicolon, such as "ABC;1". The loop does not
// stop at a match, so the last matching slot wins.
std::string BusBildZeichner::InfoText(const std::string& key) const {
    const auto& in = installation;
    std::string info;
    for (int i = 0; i < kDetailAnzahl; ++i) {
        if (platform::TrimmedCopy(in.ElementName[i] + ";" + in.Port[i]) != key) continue;
        info = in.SiNummer[i];
        if (!in.SubNummer[i].empty()) info += "/" + in.SubNummer[i];
        info += " " + in.Bezeichnung[i];
    }
    return info;
}

// Leaves the font at Normal12, in which it measures. The limit of 100 pixels includes w: a text 60
// wide leaves 40 for the label, and one wider than 100 leaves an empty string. Cutting single
// bytes is right because the text is Windows-1252.
std::string BusBildZeichner::Kuerzen(int w, std::string s) {
    canvas.SetSchrift(BusSchrift::Normal12);
    while (!s.empty() && w + canvas.TextBreite(s) > 100)
        s.pop_back();
    return s;
}

void BusBild(Installation& installation, BusElementBibliothek& bibliothek, BusCanvas& canvas,
             BusSeitenDrucker& drucker, const std::string& topologie) {
    BusBildZeichner(installation, bibliothek, canvas, drucker).BusBild(topologie);
}

} // namespace core
