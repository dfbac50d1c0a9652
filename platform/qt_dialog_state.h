#pragma once
// Qt's file dialog remembers its last folder, history and view in the user's "QtProject"
// settings as it goes. On Windows those are the registry, and no setting of Qt (QSettings::setPath
// included) moves them elsewhere; the programs keep the folders they need in their own settings
// file, so there what the dialog wrote is undone.
#include <QString>
#include <QVariant>
#include <map>

namespace platform {

// Lives longer than the file dialog it guards (made before it). On Windows its end puts Qt's
// file dialog settings back as they were before it was made: keys that were not there are
// removed, values that were are written back. Elsewhere it does nothing: Qt keeps them in
// QtProject.conf in the user's profile, as for every Qt program.
class QtDialogStateUndone {
public:
    QtDialogStateUndone();
    ~QtDialogStateUndone();
    QtDialogStateUndone(const QtDialogStateUndone&) = delete;
    QtDialogStateUndone& operator=(const QtDialogStateUndone&) = delete;

private:
    bool hadGroup = false;
    std::map<QString, QVariant> values; // of the group, when it was there
};

} // namespace platform
