#pragma once
// The bus picture as the writer gets it: an 8-bit copy with a small palette. The picture is
// line art in a handful of colours plus the smoothed edges of its texts; as palette indices it
// has a third of the RGB bytes, so its compression takes far less time and the file is smaller,
// while the page looks the same.
#include <QImage>

namespace core {

// An Indexed8 copy of `bild`. With at most 256 colours every pixel keeps its colour exactly.
// With more, colours are grouped by their top 4 bits per channel (fewer if still more than 256
// groups) and each group takes its most frequent colour, so the plain colours of the picture
// (background, lines, texts, element pictures) stay exact and only edge shades move, by less
// than 16 per channel. The same picture always gives the same copy.
QImage BusBildPalette(const QImage& bild);

} // namespace core
