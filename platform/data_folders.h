#pragma once
// Where the programs find their data and where they write. A portable install (the program folder
// writable, unpacked on a stick or into the user's own programs) has the one folder, which holds
// the shipped data and takes every save, as it always did. An installed program folder the user
// may not write into is joined by a data folder of the user's own (UserDataFolder()), made at
// first start as a copy of the shipped "LSN\" and "Velm\": data files are looked for there first,
// then in the program folder, and everything the programs write goes there.
#include <filesystem>
#include <type_traits>
#include <utility>

namespace platform {

class DataFolders {
public:
    DataFolders() = default;
    // The portable install: a program folder, named as any path may be, is its own data folder.
    template <class Name, class = std::enable_if_t<std::is_constructible_v<std::filesystem::path, Name>>>
    DataFolders(Name&& programDir) : program(std::forward<Name>(programDir)) {} // NOLINT: implicit
    DataFolders(std::filesystem::path programDir, std::filesystem::path userDir)
        : program(std::move(programDir)), user(std::move(userDir)) {}

    // The executables' folder with the shipped data (help, pictures, fonts, translations).
    const std::filesystem::path& Program() const { return program; }
    // The user's data folder; empty in a portable install.
    const std::filesystem::path& User() const { return user; }
    // Where saves go: the user's data folder, else the program folder.
    const std::filesystem::path& Written() const { return user.empty() ? program : user; }
    // The written folder alone: a data file looked up through it is the one a save replaces.
    DataFolders ForWriting() const { return DataFolders(Written()); }

    bool operator==(const DataFolders&) const = default;

private:
    std::filesystem::path program;
    std::filesystem::path user;
};

// The folders of a program folder as they are: portable while the folder may be written into
// (ProgramFolderWritable), else joined by UserDataFolder() whether it exists yet or not. Makes
// nothing: what only reads (velmora-cli) leaves the user's profile as it is.
DataFolders DataFoldersOf(const std::filesystem::path& programDir);

// DataFoldersOf, and a user's data folder made where it is missing, with CopyShippedData.
// A folder that cannot be made is no reason not to start: the program reads the shipped data,
// and a save then names the path it could not write.
DataFolders PrepareDataFolders(const std::filesystem::path& programDir);

// Copies the program folder's "LSN\" and "Velm\" into userDir where userDir has no folder of that
// name (in any case) yet, and makes an empty "Projekte\"; a folder the user already has is never
// touched. Each copy is made under a temporary name and renamed into place, so a start that is
// cut short leaves no half copy to stand in for the whole, and the copies may be written into
// whatever the shipped files' modes were.
void CopyShippedData(const std::filesystem::path& programDir, const std::filesystem::path& userDir);

} // namespace platform
