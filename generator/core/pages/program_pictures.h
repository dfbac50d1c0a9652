#pragma once
// The program folder's pictures of the pages (node, network, module and bus structure
// pictures), each decoded once per run: a large network shows the same few on hundreds of pages.
// A picture handed out is shared, not copied, by every page that shows it.
#include "platform/data_folders.h"

#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pdf {
class TPRImage;
}

namespace core {

class Programmbilder {
public:
    explicit Programmbilder(platform::DataFolders programDir);

    // A picture named as the data files name it ("Module\BE.bmp"). Throws platform::FileError
    // when it is missing, platform::PictureError naming the file when it does not load, and the
    // writer's "only bitmap image is allowed." for a picture of another format; a picture that
    // failed is tried again when asked again.
    const QImage& Bild(std::string_view storedName);

    const platform::DataFolders& ProgrammPfad() const { return programDir; }

private:
    platform::DataFolders programDir;
    std::map<std::string, QImage, std::less<>> bilder; // by the stored name as asked
};

// Puts a picture of the program folder into a template image; throws as Programmbilder::Bild,
// leaving the image as it was.
void BildLaden(pdf::TPRImage& image, Programmbilder& bilder, std::string_view storedName);

} // namespace core
