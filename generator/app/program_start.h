#pragma once
// What the program does before its window opens: Qt's settings and translations, and the claim
// on the program folder that keeps a second Velmora from undoing the first one's saves.
#include "generator/app/dialogs.h"

#include "platform/data_folders.h"

#include <QLockFile>
#include <filesystem>
#include <memory>

class QApplication;

namespace app {

// Names, version and Qt's German texts. Qt's own settings (the file dialog's history,
// "QtProject.conf") stay where Qt keeps them, in the user's profile: the program folder holds
// the program's files only, and on Windows it is not writable at all (there the dialogs keep
// them out of the registry, platform::QtDialogStateUndone).
void PrepareApplication(QApplication& application, const std::filesystem::path& programDir);

// The lock file of a running Velmora in the folder it writes into.
inline constexpr const char* kLockFileName = "Velmora.lock";

// Claims the program folder for this process. nullptr, after telling the user, when another
// Velmora holds it: two windows on one folder would each save their cover data over the other's.
// A lock whose process is gone (a crash, a power cut) is recognised and taken over; a folder in
// which no lock can be made (read-only) is no reason to refuse the start, and yields a lock that
// is not held.
std::unique_ptr<QLockFile> ClaimProgramFolder(const platform::DataFolders& folders, Dialogs& dialogs,
                                              QWidget* parent = nullptr);

} // namespace app
