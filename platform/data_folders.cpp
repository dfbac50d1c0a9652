#include "platform/data_folders.h"

#include "platform/data_files.h"
#include "platform/user_data_folder.h"

#include <random>
#include <string>

namespace platform {

namespace fs = std::filesystem;

namespace {

// "LSN.kopie-k3Xq9Z" beside where the copy goes, so the rename stays on its file system.
fs::path CopyName(const fs::path& target) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 random{std::random_device{}()};
    fs::path name = target;
    name += ".kopie-";
    for (int i = 0; i < 6; ++i)
        name += fs::path(std::string(1, letters[random() % (sizeof letters - 1)]));
    return name;
}

// Shipped files may be read-only (a package, a CD); the user's copies are there to be edited.
void MakeWritable(const fs::path& folder) {
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        const bool isFolder = it->is_directory(ignored);
        fs::permissions(it->path(), isFolder ? fs::perms::owner_all : fs::perms::owner_write,
                        fs::perm_options::add, ignored);
    }
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    const fs::path copy = CopyName(to);
    std::error_code ec;
    fs::copy(from, copy, fs::copy_options::recursive, ec);
    if (!ec) {
        MakeWritable(copy);
        // Another program of this user starting at the same moment may have put its copy first.
        fs::rename(copy, to, ec);
    }
    if (ec) fs::remove_all(copy, ec);
}

} // namespace

DataFolders DataFoldersOf(const fs::path& programDir) {
    if (programDir.empty() || ProgramFolderWritable(programDir)) return DataFolders(programDir);
    fs::path user = UserDataFolder();
    if (user.empty()) return DataFolders(programDir);
    return DataFolders(programDir, std::move(user));
}

DataFolders PrepareDataFolders(const fs::path& programDir) {
    DataFolders folders = DataFoldersOf(programDir);
    if (folders.User().empty()) return folders;
    std::error_code ec;
    fs::create_directories(folders.User(), ec);
    if (fs::is_directory(folders.User(), ec)) CopyShippedData(folders.Program(), folders.User());
    return folders;
}

void CopyShippedData(const fs::path& programDir, const fs::path& userDir) {
    std::error_code ec;
    for (const char* name : {"LSN", "Velm"}) {
        if (FindDataFile(userDir, name)) continue;
        const auto shipped = FindDataFile(programDir, name);
        if (shipped && fs::is_directory(*shipped, ec)) CopyFolder(*shipped, userDir / shipped->filename());
    }
    if (!FindDataFile(userDir, "Projekte")) fs::create_directory(userDir / "Projekte", ec);
}

} // namespace platform
