/*
 * Joins table cells into one text block, dropping blank cells at the end and marking those above a
 * filled one.
 */
#include "generator/core/pages/page_columns.h"

#include "platform/line_list.h"

namespace core {

std::string SpaltenText(const std::vector<std::string>& zellen) {
    // {"A", "", "B", " "} becomes three lines, the second holding kLeereZelle.
    size_t last = zellen.size();
    while (last > 0 && platform::Trim(zellen[last - 1]).empty())
        --last;
    std::string text;
    for (size_t i = 0; i < last; ++i) {
        if (i > 0) text += "\r\n";
        if (platform::Trim(zellen[i]).empty())
            text += kLeereZelle;
        else
            text += zellen[i];
    }
    return text;
}

} // namespace core
