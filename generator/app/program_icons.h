#pragma once
// The program's window icon and the glyphs of the four tool buttons, drawn in code so they need
// no image plugin and stay sharp at any size (packaging/velmora.svg is the same picture).
#include <QIcon>

namespace app {

enum class ToolGlyph { Open, Pdf, Help, Quit };

QIcon GeneratorIcon();
QIcon ToolIcon(ToolGlyph glyph);

} // namespace app
