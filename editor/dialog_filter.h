#pragma once
#include <QString>

namespace editor {

// "LSN-Element (*.dat)|*.dat|alle Dateien (*.*)|*.*" (description|patterns pairs, patterns
// separated by ";") into the form Qt's file dialogs take: "LSN-Element (*.dat);;alle Dateien (*.*)".
// A description's own "(...)" is replaced by the patterns, so nothing shows twice.
QString QtFileFilter(const QString& pairs);

} // namespace editor
