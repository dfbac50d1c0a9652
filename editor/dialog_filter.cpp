/*
 * Splits the text at "|", takes the parts two at a time and joins the results with ";;"; a last
 * part without a partner is dropped.
 */
#include "editor/dialog_filter.h"

#include <QStringList>

namespace editor {

QString QtFileFilter(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // Only brackets at the very end are cut: "Bilder (alt) neu" stays whole.
        if (description.endsWith(u')')) {
            qsizetype open = description.lastIndexOf(u'(');
            if (open >= 0) description = description.left(open).trimmed();
        }
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace editor
