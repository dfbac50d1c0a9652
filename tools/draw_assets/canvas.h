#pragma once
// The drawing kit shared by all shipped pictures: one set of colours, pen widths and fonts so
// that every symbol reads alike, and the two ways a picture is stored (8-bit palette, 24-bit).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <functional>

namespace tools {

// Fire-alarm symbols are red, everything else black on white; grey only for housings.
inline const QColor kRot(200, 0, 0);
inline const QColor kSchwarz(0, 0, 0);
inline const QColor kWeiss(255, 255, 255);
inline const QColor kGrau(150, 150, 150);
inline const QColor kHellgrau(225, 225, 225);
inline const QColor kGruen(0, 150, 0);

// Pen widths in pixels (1 pixel prints as 1 point): outlines and bus lines 2, details 1.
constexpr double kStrich = 2.0;
constexpr double kFein = 1.0;

// "Liberation Sans" has the metrics of Arial, the font the pages print in.
QFont Schrift(int pixelHoehe, bool fett = false);

QPen Stift(const QColor& farbe, double breite = kStrich);

// A white picture of the given size, drawn by `zeichnen` with antialiasing. With a factor, the
// same drawing at that many pixels per pixel of the given size: a sharper picture of it, not
// the small one enlarged.
QImage Zeichnen(int breite, int hoehe, const std::function<void(QPainter&)>& zeichnen, int faktor = 1);

// Text centred in a rectangle.
void TextMitte(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
               const QColor& farbe = kSchwarz);

// 8-bit picture with a small palette (white, black, red, grey, green and their blends with
// white, so that antialiased edges keep their shade); each pixel takes the nearest entry.
void Speichern8Bit(const QImage& bild, const std::filesystem::path& datei);
// 24-bit picture.
void Speichern24Bit(const QImage& bild, const std::filesystem::path& datei);

} // namespace tools
