/*
 * Looks pictures up by the name asked for, decodes a file only when its map has no entry yet, and
 * hands out references into that map.
 */
#include "generator/core/pages/program_pictures.h"

#include "pdf/pdf_errors.h"
#include "pdf/report_image.h"
#include "platform/data_files.h"
#include "platform/errors.h"

namespace core {

Programmbilder::Programmbilder(platform::DataFolders programDir) : programDir(std::move(programDir)) {}

const QImage& Programmbilder::Bild(std::string_view storedName) {
    if (const auto gefunden = bilder.find(storedName); gefunden != bilder.end()) return gefunden->second;
    const auto file = platform::RequireDataFile(programDir, storedName);
    QImage bild;
    try {
        bild = pdf::LoadBitmapPicture(file);
    } catch (const pdf::Exception& e) {
        // The writer's message says what is wrong, not where: a PNG renamed ".bmp" is found so.
        throw platform::PictureError(e.what(), file);
    }
    // A failed load throws before this line and leaves no entry. Map nodes stay in place, so
    // references given out earlier survive later insertions.
    return bilder.emplace(std::string(storedName), std::move(bild)).first->second;
}

void BildLaden(pdf::TPRImage& image, Programmbilder& bilder, std::string_view storedName) {
    image.SetPicture(bilder.Bild(storedName));
}

} // namespace core
