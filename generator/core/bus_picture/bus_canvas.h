#pragma once
// The few canvas operations the bus picture is drawn with. The drawing runs on a QPainter
// picture (the bitmap form of the pages), as PDF content (the vector form) and on a recorder in
// the tests; each keeps a pen, a font and a pen position as a bitmap canvas does.
#include <QImage>
#include <string>

namespace pdf {
struct PdfContent;
}

namespace core {

enum class BusStift {
    Durchgezogen, // solid, 2 pixels wide
    Gepunktet,    // dotted, 1 pixel wide
};

// "Arial"; the numbers are pixel heights.
enum class BusSchrift { Fett12, Normal12, Fett14 };

enum class BusFarbe {
    Schwarz,
    Gruen, // (0, 128, 0)
};

// The page a finished picture goes onto, as its printer hands it to the canvas that drew it. The
// canvas puts its picture there in the way its form needs; the page is printed either way.
class BusBildSeite {
public:
    virtual ~BusBildSeite() = default;
    // In the page's picture field, one pixel a point.
    virtual void BildDrucken(const QImage& bild) = 0;
    // Over the page printed with its picture field empty, in page coordinates.
    virtual void InhaltDrucken(const pdf::PdfContent& inhalt) = 0;
};

class BusCanvas {
public:
    virtual ~BusCanvas() = default;

    // The whole picture to the background colour (white).
    virtual void Fuellen() = 0;
    virtual void SetStift(BusStift stift) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the pen position to (x, y) with the current pen; the pen position moves there.
    virtual void LineTo(int x, int y) = 0;
    virtual void SetSchrift(BusSchrift schrift) = 0;
    virtual void SetFarbe(BusFarbe farbe) = 0;
    // Windows-1252 text in the current font and colour, its top left corner at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Width in pixels of the text in the current font.
    virtual int TextBreite(const std::string& text) = 0;
    // The picture with its top left corner at (x, y), at its own size.
    virtual void Zeichnen(int x, int y, const QImage& bild) = 0;
    // The picture as drawn so far onto the page, handed over: the canvas goes on with a new
    // picture that is undefined until Fuellen().
    virtual void AufSeite(BusBildSeite& seite) = 0;
};

} // namespace core
