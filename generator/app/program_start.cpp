#include "generator/app/program_start.h"

#include "generator/app/window_messages.h"
#include "platform/data_files.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"

#include <QApplication>

namespace app {

namespace fs = std::filesystem;

void PrepareApplication(QApplication& application, const fs::path& programDir) {
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    platform::LoadQtGermanTranslations(application, programDir);
}

std::unique_ptr<QLockFile> ClaimProgramFolder(const fs::path& programDir, Dialogs& dialogs, QWidget* parent) {
    const QString file = platform::ToQString(platform::DataFilePath(programDir, kLockFileName));
    auto lock = std::make_unique<QLockFile>(file);
    // Held as long as the program runs: only a process that is gone makes a lock stale, never
    // its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) return lock;
    qint64 pid = 0;
    QString host, program;
    lock->getLockInfo(&pid, &host, &program);
    dialogs.Tell(parent, Dialogs::Level::Warning, messages::Programmname(), messages::LaeuftBereits(),
                 messages::Sperrdatei(file, pid, host));
    return nullptr;
}

} // namespace app
