#pragma once
// Helpers the page fillers share: table columns and the pictures the data files name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {
class TPRImage;
}

namespace core {

// A table column of a page is a text block, one cell a line. A text block drops leading and
// trailing blank lines when it prints, so an empty cell above a filled one would pull that one
// up into the wrong row; such cells hold a no-break space, which prints as a blank.
constexpr char kLeereZelle = '\xA0';

// The cells joined with CR LF, ready for TPRText::SetText.
std::string SpaltenText(const std::vector<std::string>& zellen);

// Loads a picture named as the data files name it ("Module\BE.bmp") into a template image.
// Throws platform::FileError / PictureError naming the file.
void BildLaden(pdf::TPRImage& image, const std::filesystem::path& programDir, std::string_view storedName);

} // namespace core
