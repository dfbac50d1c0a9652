#include "platform/atomic_file.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <QSaveFile>

namespace platform {

AtomicFile::AtomicFile(const std::filesystem::path& target)
    : target(target), file(std::make_unique<QSaveFile>(ToQString(target))) {
    // Without this QSaveFile would fall back to writing in place where it cannot rename.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly)) throw FileError("Datei kann nicht angelegt werden", target);
}

AtomicFile::~AtomicFile() {
    if (file && file->isOpen()) file->cancelWriting();
}

void AtomicFile::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (!file->isOpen()) throw FileError("Fehler beim Schreiben der Datei", target);
    // Fewer bytes than asked means the disk is full or failing: the save is given up, since
    // committing would rename a truncated file over the old one.
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file->write(bytes.data(), size) != size) {
        file->cancelWriting();
        throw FileError("Fehler beim Schreiben der Datei", target);
    }
}

void AtomicFile::Commit() {
    if (!file->isOpen()) throw FileError("Datei kann nicht gespeichert werden", target);
    // flush() surfaces a full disk here rather than after the rename.
    if (!file->flush() || file->error() != QFileDevice::NoError) {
        file->cancelWriting();
        throw FileError("Fehler beim Schreiben der Datei", target);
    }
    if (!file->commit()) throw FileError("Datei kann nicht gespeichert werden", target);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFile out(target);
    out.Write(bytes);
    out.Commit();
}

} // namespace platform
