#pragma once
// The program's icon and the glyphs of the four tool buttons, drawn in code so they need no
// image plugin and stay sharp at any size.
#include <QIcon>

namespace app {

enum class ToolGlyph { Open, Pdf, Help, Quit };

QIcon GeneratorIcon();
QIcon ToolIcon(ToolGlyph glyph);
// The icon drawn at one size, as the packaging ships it.
QImage GeneratorIconImage(int size);

} // namespace app
