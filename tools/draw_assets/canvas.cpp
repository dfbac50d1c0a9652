/*
 * Holds the drawing kit and the way from a drawing to a file. Zeichnen runs a caller's drawing on
 * a white image, and the two save functions convert the result to their pixel format and hand it
 * to Schreiben. That encodes the BMP in memory and writes the bytes in one go, creating the folder
 * if needed.
 */
#include "tools/draw_assets/canvas.h"

#include "platform/atomic_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QVector>
#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

// Adding 0.5 before the cut to int rounds to the nearest value, as no channel is negative. Red
// (200, 0, 0) with a quarter of white gives (214, 64, 64).
QColor Mischen(const QColor& a, const QColor& b, double anteilB) {
    auto m = [anteilB](int x, int y) { return static_cast<int>(x + (y - x) * anteilB + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// Yields 23 entries: white, five steps for each of four colours, and two extras. An 8-bit index
// allows at most 256.
QVector<QRgb> Palette() {
    QVector<QRgb> farben;
    const QColor grund[] = {kSchwarz, kRot, kGrau, kGruen};
    farben.push_back(kWeiss.rgb());
    for (const QColor& g : grund) {
        for (double anteil : {0.0, 0.25, 0.5, 0.75, 0.88})
            farben.push_back(Mischen(g, kWeiss, anteil).rgb());
    }
    // Red against black edges (letters in red circles) and the light housing grey.
    farben.push_back(Mischen(kRot, kSchwarz, 0.5).rgb());
    farben.push_back(kHellgrau.rgb());
    return farben;
}

// Takes the image by value, so zeroing the padding never touches the caller's picture.
void Schreiben(QImage bild, const std::filesystem::path& datei) {
    // The bytes that pad each row to four are left uninitialised by the conversion; zero them
    // so that the generator writes the same file every time.
    const int genutzt = (bild.width() * bild.depth() + 7) / 8;
    for (int y = 0; y < bild.height(); ++y)
        std::fill(bild.scanLine(y) + genutzt, bild.scanLine(y) + bild.bytesPerLine(), uchar(0));
    // Encoding goes to memory first, so a failed encoding throws before the target file is
    // touched.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "BMP"))
        throw std::runtime_error("BMP-Kodierung fehlgeschlagen: " + datei.string());
    std::filesystem::create_directories(datei.parent_path());
    platform::WriteFileAtomically(datei, std::string_view(bytes.constData(), bytes.size()));
}

} // namespace

QFont Schrift(int pixelHoehe, bool fett) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelHoehe);
    f.setBold(fett);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Flat caps end a line exactly at its end point; Qt's default square cap would add half the pen
// width there.
QPen Stift(const QColor& farbe, double breite) {
    QPen pen(farbe, breite);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QImage Zeichnen(int breite, int hoehe, const std::function<void(QPainter&)>& zeichnen, int faktor) {
    QImage bild(breite * faktor, hoehe * faktor, QImage::Format_RGB32);
    bild.fill(kWeiss);
    QPainter p(&bild);
    // Coordinates, pen widths and font sizes all grow with the scale, so drawings are written for
    // factor 1.
    p.scale(faktor, faktor);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    zeichnen(p);
    // The painter has to let go of the image before it is returned.
    p.end();
    return bild;
}

void TextMitte(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& farbe) {
    p.save();
    p.setFont(font);
    p.setPen(farbe);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void Speichern8Bit(const QImage& bild, const std::filesystem::path& datei) {
    // The flags turn dithering off, which would otherwise scatter dots along the blended edges.
    Schreiben(bild.convertToFormat(QImage::Format_Indexed8, Palette(), Qt::ThresholdDither | Qt::AvoidDither),
              datei);
}

void Speichern24Bit(const QImage& bild, const std::filesystem::path& datei) {
    Schreiben(bild.convertToFormat(QImage::Format_RGB888), datei);
}

} // namespace tools
