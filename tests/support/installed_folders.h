#pragma once
// A program folder as installed for all users, and the user's profile beside it: tests of the
// user's data folder make the one read-only and point the system's data home (XDG_DATA_HOME on
// Unix, %APPDATA% on Windows) at the other. Qt Core and platform/ only.
#include "platform/user_data_folder.h"

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

namespace testing_support {

// The data home of this process set to `folder` for the object's life, then put back.
class UserDataHome {
public:
    explicit UserDataHome(const std::filesystem::path& folder)
        : xdg("XDG_DATA_HOME", folder), appData("APPDATA", folder) {}

private:
    class Variable {
    public:
        Variable(const char* name, const std::filesystem::path& value)
            : name(name), had(qEnvironmentVariableIsSet(name)), old(qgetenv(name)) {
            qputenv(name, QByteArray::fromStdString(value.string()));
        }
        ~Variable() {
            if (had)
                qputenv(name, old);
            else
                qunsetenv(name);
        }
        Variable(const Variable&) = delete;
        Variable& operator=(const Variable&) = delete;

    private:
        const char* name;
        bool had;
        QByteArray old;
    };
    Variable xdg, appData;
};

// Every folder of `root` and `root` itself without write bits (0555) for the object's life, as a
// package or an installer for all users leaves a program folder; the files keep their modes.
// Whether the system then keeps this user out (root is kept out by the missing bits alone, a
// Windows account only by the folder's access list) is Writable() to tell.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path root) : root(std::move(root)) { Set(false); }
    ~ReadOnlyFolder() { Set(true); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool Writable() const { return platform::ProgramFolderWritable(root); }

private:
    void Set(bool writable) const {
        namespace fs = std::filesystem;
        constexpr auto bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        const auto how = writable ? fs::perm_options::add : fs::perm_options::remove;
        std::error_code ec;
        if (writable) fs::permissions(root, fs::perms::owner_write, how, ec);
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code ignored;
            if (it->is_directory(ignored))
                fs::permissions(it->path(), writable ? fs::perms::owner_write : bits, how, ignored);
        }
        if (!writable) fs::permissions(root, bits, how, ec);
    }
    std::filesystem::path root;
};

} // namespace testing_support
