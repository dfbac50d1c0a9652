#include "generator/core/pages/page_columns.h"

#include "pdf/pdf_errors.h"
#include "pdf/report_image.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/line_list.h"

namespace core {

std::string SpaltenText(const std::vector<std::string>& zellen) {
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

void BildLaden(pdf::TPRImage& image, const std::filesystem::path& programDir, std::string_view storedName) {
    const auto file = platform::RequireDataFile(programDir, storedName);
    try {
        image.LoadPicture(file);
    } catch (const pdf::Exception& e) {
        // The writer's message says what is wrong, not where: a PNG renamed ".bmp" is found so.
        throw platform::PictureError(e.what(), file);
    }
}

} // namespace core
