#pragma once
// The bus picture as PDF content: lines as paths, texts as text in the standard Helvetica
// faces, element pictures as image XObjects of the document. The drawing is kept as the
// operators of one page in page coordinates, with the picture's top left corner at a given
// place and one picture pixel as one point, until the printer takes it onto its page.
#include "generator/core/bus_picture/bus_canvas.h"
#include "generator/core/bus_picture/bus_text_metric.h"
#include "pdf/canvas.h"

#include <QImage>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace pdf {
class TPdfDoc;
} // namespace pdf

namespace core {

class BusElementBibliothek;

// What one page of the picture puts on its PDF page: the operators with the state saved and
// restored around them, and the fonts and images they use.
using BusVektorSeite = pdf::PdfContent;

class PdfBusCanvas : public BusCanvas {
public:
    // (links, oben): the picture's top left corner on the page, in page coordinates. The
    // document must stay open while the canvas draws; pictures become images of it on first
    // use, named by the library's picture numbers so that each is written once per document
    // whichever canvas draws it. Without a library every canvas writes its own images. Needs a
    // QGuiApplication for the text metric.
    PdfBusCanvas(pdf::TPdfDoc& doc, BusElementBibliothek* bibliothek, float links, float oben);

    void Fuellen() override;
    void SetStift(BusStift stift) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetSchrift(BusSchrift schrift) override;
    void SetFarbe(BusFarbe farbe) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextBreite(const std::string& text) override;
    void Zeichnen(int x, int y, const QImage& bild) override;
    void AufSeite(BusBildSeite& seite) override { seite.InhaltDrucken(SeiteAbnehmen()); }

    // The page drawn since the last Fuellen; the canvas then starts an empty page.
    BusVektorSeite SeiteAbnehmen();

private:
    void PfadZeichnen();
    void StiftSchreiben();
    const pdf::PdfImageChoice& BildWahl(const QImage& bild);
    void PfadBeginnen();

    pdf::TPdfDoc& doc;
    BusElementBibliothek* bibliothek;
    BusTextMetrik metrik;
    float links;
    float oben;

    BusStift stift = BusStift::Durchgezogen;
    BusSchrift schrift = BusSchrift::Normal12;
    BusFarbe farbe = BusFarbe::Schwarz;
    int penX = 0, penY = 0;

    BusVektorSeite inhalt;
    pdf::TPdfCanvas zeichner; // writes into inhalt
    bool pfadLeer = true;     // no segment of the current pen since the last stroke
    bool pfadOffen = false;   // the last segment ends at the pen position
    int pfadX = 0, pfadY = 0;
    // What the page's content has set so far; nothing at its start.
    bool stiftGesetzt = false;
    BusStift geschriebenerStift = BusStift::Durchgezogen;
    bool farbeGesetzt = false;
    BusFarbe geschriebeneFarbe = BusFarbe::Schwarz;
    // Each picture drawn, by its QImage::cacheKey, as the image of the document that shows it.
    std::map<qint64, pdf::PdfImageChoice> eigeneBilder;
    std::array<std::optional<pdf::PdfFontChoice>, 3> schriften; // by BusSchrift
};

} // namespace core
