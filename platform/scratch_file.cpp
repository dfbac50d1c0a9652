#include "platform/scratch_file.h"

#include "platform/errors.h"

#include <QDir>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace platform {

namespace {

bool OpenIn(QTemporaryFile& file, const QString& folder) {
    file.setFileTemplate(QDir(folder).filePath(QStringLiteral(".velmora-XXXXXX")));
    return file.open();
}

} // namespace

ScratchFile::ScratchFile(const std::filesystem::path& folder) {
    const QString wanted = folder.empty() ? QStringLiteral(".") : QString::fromStdU16String(folder.u16string());
    if (!OpenIn(file, wanted) && !OpenIn(file, QDir::tempPath()))
        throw FileError("Zwischendatei kann nicht angelegt werden", folder);
    shownName = std::filesystem::path(file.fileName().toStdU16String());
#ifndef _WIN32
    // The open file keeps its bytes; without a name nothing of it can stay behind.
    ::unlink(QFile::encodeName(file.fileName()).constData());
#endif
}

void ScratchFile::Write(std::string_view bytes) {
    if (reading) {
        if (!file.seek(size)) throw FileError("Zwischendatei kann nicht geschrieben werden", shownName);
        reading = false;
    }
    const auto count = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), count) != count)
        throw FileError("Zwischendatei kann nicht geschrieben werden (" + file.errorString().toStdString() + ")",
                        shownName);
    size += count;
}

void ScratchFile::Read(std::int64_t offset, char* into, std::int64_t count) {
    if (offset < 0 || count < 0 || offset + count > size)
        throw FileError("Zwischendatei: Bereich außerhalb der Datei", shownName);
    reading = true;
    if (!file.seek(offset) || file.read(into, count) != count)
        throw FileError("Zwischendatei kann nicht gelesen werden", shownName);
}

} // namespace platform
