#include "pdf/font.h"

namespace pdf {

std::int32_t TPdfFont::CharWidth(std::string_view, std::int32_t) const {
    return 0;
}

} // namespace pdf
