#include "generator/app/program_start.h"

#include "generator/app/window_messages.h"
#include "platform/data_files.h"
#include "platform/lock_file.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QDir>

namespace app {

namespace fs = std::filesystem;

void PrepareApplication(QApplication& application, const fs::path& programDir) {
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    platform::LoadQtGermanTranslations(application, programDir);
}

std::unique_ptr<QLockFile> ClaimProgramFolder(const platform::DataFolders& folders, Dialogs& dialogs,
                                              QWidget* parent) {
    const fs::path path = platform::DataFileToWrite(folders, kLockFileName);
    const QString file = platform::ToQString(path);
    auto lock = std::make_unique<QLockFile>(file);
    // Held as long as the program runs: only a process that is gone makes a lock stale, never
    // its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) return lock;
    // Qt judges by the process number, which a new process may have been given again; where the
    // system tells that nobody holds the file any more, that answer wins.
    if (platform::RemoveUnheldLockFile(path) &&
        (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError))
        return lock;
    qint64 pid = 0;
    QString host, program;
    lock->getLockInfo(&pid, &host, &program);
    dialogs.Tell(parent, Dialogs::Level::Warning, messages::Programmname(), messages::LaeuftBereits(),
                 messages::Sperrdatei(QDir::toNativeSeparators(file), pid, host));
    return nullptr;
}

} // namespace app
