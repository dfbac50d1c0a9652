/*
 * Base font defaults: every width is zero and text passes through unchanged.
 */
#include "pdf/font.h"

namespace pdf {

std::int32_t TPdfFont::CharWidth(std::string_view, std::int32_t) const {
    return 0;
}

std::string_view TPdfFont::Shown(std::string_view text, std::string&) {
    return text;
}

} // namespace pdf
