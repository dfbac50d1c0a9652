#include "generator/core/bus_picture/pdf_bus_canvas.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "pdf/document.h"
#include "pdf/image.h"

#include <cstdlib>

namespace core {

namespace {

const char* SchriftName(BusSchrift schrift) {
    return schrift == BusSchrift::Normal12 ? "Arial" : "Arial-Bold";
}

float SchriftGroesse(BusSchrift schrift) {
    return schrift == BusSchrift::Fett14 ? 14.0f : 12.0f;
}

std::int32_t FarbWert(BusFarbe farbe) {
    return farbe == BusFarbe::Gruen ? 0x008000 : 0; // 0x00BBGGRR
}

} // namespace

PdfBusCanvas::PdfBusCanvas(pdf::TPdfDoc& doc, BusElementBibliothek* bibliothek, float links, float oben)
    : doc(doc), bibliothek(bibliothek), metrik(bibliothek != nullptr ? &bibliothek->Breiten() : nullptr),
      links(links), oben(oben), zeichner(&doc, inhalt) {
    zeichner.SaveState();
}

void PdfBusCanvas::Fuellen() {
    // A white page covers everything drawn before.
    inhalt = {};
    zeichner.SaveState();
    pfadLeer = true;
    pfadOffen = false;
    stiftGesetzt = false;
    farbeGesetzt = false;
}

void PdfBusCanvas::SetStift(BusStift neu) {
    if (neu != stift) PfadZeichnen();
    stift = neu;
}

void PdfBusCanvas::MoveTo(int x, int y) {
    penX = x;
    penY = y;
}

void PdfBusCanvas::PfadBeginnen() {
    if (!pfadLeer) return;
    // The pen of a path is fixed (a new pen strokes the path first), so its state can go first.
    StiftSchreiben();
    pfadLeer = false;
}

void PdfBusCanvas::LineTo(int x, int y) {
    if (x == penX && y == penY) return; // as on the bitmap, a line of no length draws nothing
    PfadBeginnen();
    const auto anfang = [this](double px, double py) {
        zeichner.MoveTo(static_cast<float>(links + px), static_cast<float>(oben - py));
    };
    const auto bis = [this](double px, double py) {
        zeichner.LineTo(static_cast<float>(links + px), static_cast<float>(oben - py));
    };
    if (stift == BusStift::Durchgezogen) {
        // The 2-pixel pen is centred on the line; one path through consecutive segments, so the
        // corners join as the bitmap's overlapping square ends do.
        if (!pfadOffen || pfadX != penX || pfadY != penY) anfang(penX, penY);
        bis(x, y);
        pfadOffen = true;
    } else {
        // The 1-pixel pen covers the pixel row (or column) below (right of) the line, and each
        // line starts its dots afresh: a subpath of its own.
        const bool waagerecht = std::abs(x - penX) >= std::abs(y - penY);
        const double dx = waagerecht ? 0 : 0.5;
        const double dy = waagerecht ? 0.5 : 0;
        anfang(penX + dx, penY + dy);
        bis(x + dx, y + dy);
        pfadOffen = false;
    }
    pfadX = penX = x;
    pfadY = penY = y;
}

void PdfBusCanvas::StiftSchreiben() {
    if (stiftGesetzt && geschriebenerStift == stift) return;
    if (!stiftGesetzt) {
        zeichner.SetStrokeColor(0);
        zeichner.SetLineJoin(0);
    }
    if (stift == BusStift::Durchgezogen) {
        zeichner.SetLineWidth(2);
        zeichner.SetLineCap(2);
        zeichner.SetDashArray({}, 0);
    } else {
        zeichner.SetLineWidth(1);
        zeichner.SetLineCap(0);
        zeichner.SetDashArray({3, 3}, 0);
    }
    stiftGesetzt = true;
    geschriebenerStift = stift;
}

void PdfBusCanvas::PfadZeichnen() {
    if (pfadLeer) return;
    zeichner.Stroke();
    pfadLeer = true;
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
    if (!farbeGesetzt || geschriebeneFarbe != farbe) {
        zeichner.SetFillColor(FarbWert(farbe));
        farbeGesetzt = true;
        geschriebeneFarbe = farbe;
    }
    // The font is found once per canvas, when first used, as the document numbers its fonts.
    std::optional<pdf::PdfFontChoice>& gewaehlt = schriften[size_t(schrift)];
    if (!gewaehlt) gewaehlt = zeichner.ChooseFont(SchriftName(schrift), SchriftGroesse(schrift));
    // Placed by its top as on the bitmap: the baseline one ascent of the one metric below it.
    zeichner.ShowTextAt(*gewaehlt, links + static_cast<float>(x),
                        oben - static_cast<float>(y + metrik.Oberlaenge(schrift)), text);
}

int PdfBusCanvas::TextBreite(const std::string& text) {
    return metrik.Breite(schrift, text);
}

const pdf::PdfImageChoice& PdfBusCanvas::BildWahl(const QImage& bild) {
    if (const auto gewaehlt = eigeneBilder.find(bild.cacheKey()); gewaehlt != eigeneBilder.end())
        return gewaehlt->second;
    std::string name;
    const int nummer = bibliothek != nullptr ? bibliothek->BildNummer(bild) : 0;
    if (nummer > 0) {
        // The library's number names the image in every canvas of the run.
        name = "BusBild" + std::to_string(nummer);
        if (doc.FindXObject(name) == nullptr) {
            const QImage* gross = bibliothek->Begleitbild(bild);
            doc.AddImage(name, pdf::CreatePdfImage(gross ? *gross : bild, "Pdf-Bitmap"));
        }
    } else {
        int n = 1;
        while (doc.FindXObject("BusBildX" + std::to_string(n)) != nullptr)
            ++n;
        name = "BusBildX" + std::to_string(n);
        doc.AddImage(name, pdf::CreatePdfImage(bild, "Pdf-Bitmap"));
    }
    return eigeneBilder.emplace(bild.cacheKey(), zeichner.ChooseImage(name)).first->second;
}

void PdfBusCanvas::Zeichnen(int x, int y, const QImage& bild) {
    if (bild.isNull() || bild.width() == 0 || bild.height() == 0) return;
    PfadZeichnen();
    // At the picture's own size; a companion fills the same box at four pixels a point.
    zeichner.DrawXObject(links + static_cast<float>(x), oben - static_cast<float>(y + bild.height()),
                         static_cast<float>(bild.width()), static_cast<float>(bild.height()), BildWahl(bild));
}

BusVektorSeite PdfBusCanvas::SeiteAbnehmen() {
    PfadZeichnen();
    zeichner.RestoreState();
    BusVektorSeite seite = std::move(inhalt);
    Fuellen();
    return seite;
}

} // namespace core
