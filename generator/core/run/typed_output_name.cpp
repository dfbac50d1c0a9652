/*
 * Gives a typed file name its ".pdf" ending and leaves the folder part alone.
 */
#include "generator/core/run/typed_output_name.h"

#include "platform/paths.h"

#include <QString>

namespace core {

std::filesystem::path TypedOutputName(const std::filesystem::path& typed) {
    QString name = platform::ToQString(typed.filename());
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return typed;
    // "Anlage.XML" becomes "Anlage.pdf"; "Stand." already has its dot and becomes "Stand.pdf".
    if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        name = name.left(name.size() - 3) + QStringLiteral("pdf");
    else
        name += name.endsWith(u'.') ? QStringLiteral("pdf") : QStringLiteral(".pdf");
    return typed.parent_path() / platform::FromQString(name);
}

} // namespace core
