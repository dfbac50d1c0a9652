#pragma once
// A scratch folder of the test's own: a fresh, uniquely named folder below the system's temporary
// folder, removed with all it holds when the object goes, so tests running side by side never
// meet in it. Qt Core and platform/ only, for every area's tests.
#include "platform/paths.h"

#include <QTemporaryDir>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

class ScratchDir {
public:
    // A folder that cannot be made fails the test that asked for it, before it writes anywhere.
    ScratchDir() {
        if (!dir.isValid()) throw std::runtime_error("no scratch folder: " + dir.errorString().toStdString());
    }
    std::filesystem::path Path() const { return platform::FromQString(dir.path()); }
    // Left in place after the test, for a look at what it wrote (a failed test's files, say).
    void Keep() { dir.setAutoRemove(false); }

private:
    QTemporaryDir dir;
};

} // namespace testing_support
