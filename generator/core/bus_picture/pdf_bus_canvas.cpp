#include "generator/core/bus_picture/pdf_bus_canvas.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "pdf/document.h"
#include "pdf/image.h"
#include "pdf/number_format.h"
#include "pdf/objects.h"

#include <algorithm>
#include <cstdlib>

namespace core {

namespace {

const char* SchriftName(BusSchrift schrift) {
    return schrift == BusSchrift::Normal12 ? "Arial" : "Arial-Bold";
}

float SchriftGroesse(BusSchrift schrift) {
    return schrift == BusSchrift::Fett14 ? 14.0f : 12.0f;
}

void Merken(std::vector<std::string>& namen, const std::string& name) {
    if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
}

} // namespace

PdfBusCanvas::PdfBusCanvas(pdf::TPdfDoc& doc, BusElementBibliothek* bibliothek, float links, float oben)
    : doc(doc), bibliothek(bibliothek), metrik(bibliothek != nullptr ? &bibliothek->Breiten() : nullptr),
      links(links), oben(oben) {}

void PdfBusCanvas::Nummer(double wert) {
    pdf::AppendCoordinate(inhalt, wert);
    inhalt += ' ';
}

void PdfBusCanvas::Fuellen() {
    // A white page covers everything drawn before.
    inhalt.clear();
    pfad.clear();
    pfadOffen = false;
    stiftGesetzt = false;
    farbeGesetzt = false;
    seitenSchriften.clear();
    seitenBilder.clear();
}

void PdfBusCanvas::SetStift(BusStift neu) {
    if (neu != stift) PfadZeichnen();
    stift = neu;
}

void PdfBusCanvas::MoveTo(int x, int y) {
    penX = x;
    penY = y;
}

void PdfBusCanvas::LineTo(int x, int y) {
    if (x == penX && y == penY) return; // as on the bitmap, a line of no length draws nothing
    const auto punkt = [this](double px, double py, const char* op) {
        pdf::AppendCoordinate(pfad, links + px);
        pfad += ' ';
        pdf::AppendCoordinate(pfad, oben - py);
        pfad += op;
    };
    if (stift == BusStift::Durchgezogen) {
        // The 2-pixel pen is centred on the line; one path through consecutive segments, so the
        // corners join as the bitmap's overlapping square ends do.
        if (!pfadOffen || pfadX != penX || pfadY != penY) punkt(penX, penY, " m\n");
        punkt(x, y, " l\n");
        pfadOffen = true;
    } else {
        // The 1-pixel pen covers the pixel row (or column) below (right of) the line, and each
        // line starts its dots afresh: a subpath of its own.
        const bool waagerecht = std::abs(x - penX) >= std::abs(y - penY);
        const double dx = waagerecht ? 0 : 0.5;
        const double dy = waagerecht ? 0.5 : 0;
        punkt(penX + dx, penY + dy, " m\n");
        punkt(x + dx, y + dy, " l\n");
        pfadOffen = false;
    }
    pfadX = penX = x;
    pfadY = penY = y;
}

void PdfBusCanvas::StiftSchreiben() {
    if (stiftGesetzt && geschriebenerStift == stift) return;
    if (!stiftGesetzt) inhalt += "0 0 0 RG\n0 j\n";
    if (stift == BusStift::Durchgezogen)
        inhalt += "2 w\n2 J\n[] 0 d\n";
    else
        inhalt += "1 w\n0 J\n[3 3] 0 d\n";
    stiftGesetzt = true;
    geschriebenerStift = stift;
}

void PdfBusCanvas::PfadZeichnen() {
    if (pfad.empty()) return;
    StiftSchreiben();
    inhalt += pfad;
    inhalt += "S\n";
    pfad.clear();
    pfadOffen = false;
}

void PdfBusCanvas::SetSchrift(BusSchrift neu) {
    schrift = neu;
}

void PdfBusCanvas::SetFarbe(BusFarbe neu) {
    farbe = neu;
}

void PdfBusCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    PfadZeichnen();
    pdf::TPdfFont& font = doc.GetFont(SchriftName(schrift));
    const pdf::TPdfName* key = font.Data()->FindName("Name");
    const std::string resourceName = key != nullptr ? key->Value() : std::string();
    Merken(seitenSchriften, resourceName);
    if (!farbeGesetzt || geschriebeneFarbe != farbe) {
        inhalt += farbe == BusFarbe::Gruen ? "0 0.5 0 rg\n" : "0 0 0 rg\n";
        farbeGesetzt = true;
        geschriebeneFarbe = farbe;
    }
    inhalt += "BT\n/";
    inhalt += resourceName;
    inhalt += ' ';
    Nummer(SchriftGroesse(schrift));
    inhalt += "Tf\n";
    // Placed by its top as on the bitmap: the baseline one ascent of the one metric below it.
    Nummer(links + x);
    Nummer(oben - (y + metrik.Oberlaenge(schrift)));
    inhalt += "Td\n";
    std::string behalten;
    pdf::AppendEscapedText(inhalt, font.Shown(text, behalten)); // an embedded font notes its glyphs
    inhalt += " Tj\nET\n";
}

int PdfBusCanvas::TextBreite(const std::string& text) {
    return metrik.Breite(schrift, text);
}

const std::string& PdfBusCanvas::BildName(const QImage& bild) {
    const int nummer = bibliothek != nullptr ? bibliothek->BildNummer(bild) : 0;
    if (nummer > 0) {
        // The library's number names the image in every canvas of the run.
        auto [eintrag, neu] = eigeneBilder.try_emplace(bild.cacheKey());
        if (neu) {
            eintrag->second = "BusBild" + std::to_string(nummer);
            if (doc.FindXObject(eintrag->second) == nullptr) {
                const QImage* gross = bibliothek->Begleitbild(bild);
                doc.AddImage(eintrag->second, pdf::CreatePdfImage(gross ? *gross : bild, "Pdf-Bitmap"));
            }
        }
        return eintrag->second;
    }
    auto [eintrag, neu] = eigeneBilder.try_emplace(bild.cacheKey());
    if (neu) {
        int n = 1;
        while (doc.FindXObject("BusBildX" + std::to_string(n)) != nullptr)
            ++n;
        eintrag->second = "BusBildX" + std::to_string(n);
        doc.AddImage(eintrag->second, pdf::CreatePdfImage(bild, "Pdf-Bitmap"));
    }
    return eintrag->second;
}

void PdfBusCanvas::Zeichnen(int x, int y, const QImage& bild) {
    if (bild.isNull() || bild.width() == 0 || bild.height() == 0) return;
    PfadZeichnen();
    const std::string& name = BildName(bild);
    Merken(seitenBilder, name);
    // At the picture's own size; a companion fills the same box at four pixels a point.
    inhalt += "q\n";
    Nummer(bild.width());
    inhalt += "0 0 ";
    Nummer(bild.height());
    Nummer(links + x);
    Nummer(oben - (y + bild.height()));
    inhalt += "cm\n/";
    inhalt += name;
    inhalt += " Do\nQ\n";
}

BusVektorSeite PdfBusCanvas::SeiteAbnehmen() {
    PfadZeichnen();
    BusVektorSeite seite;
    seite.Inhalt = "q\n" + inhalt + "Q\n";
    seite.Schriften = seitenSchriften;
    seite.Bilder = seitenBilder;
    Fuellen();
    return seite;
}

void PdfBusCanvas::AufSeite(pdf::TPdfDoc& doc, pdf::TPdfDictionary& seite, const BusVektorSeite& inhalt) {
    pdf::TPdfStream* contents = seite.FindStream("Contents");
    if (contents == nullptr) throw pdf::EPdfInvalidOperation("GetPage --the Page is nil");
    if (pdf::TPdfDictionary* fonts = pdf::PageResource(seite, "Font")) {
        for (const auto& font : doc.FontList()) {
            const pdf::TPdfName* key = font->Data()->FindName("Name");
            if (key == nullptr || fonts->Find(key->Value()) != nullptr) continue;
            if (std::find(inhalt.Schriften.begin(), inhalt.Schriften.end(), key->Value()) !=
                inhalt.Schriften.end())
                fonts->Put(key->Value(), *font->Data());
        }
    }
    if (pdf::TPdfDictionary* images = pdf::PageResource(seite, "XObject")) {
        for (const std::string& name : inhalt.Bilder)
            if (images->Find(name) == nullptr) images->Put(name, *doc.FindXObject(name));
    }
    contents->Data() += inhalt.Inhalt;
    // This form of the page is new: its content is compressed, unlike the report pages as designed.
    pdf::CompressPageContent(seite);
}

} // namespace core
