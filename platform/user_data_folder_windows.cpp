#include "platform/user_data_folder.h"

#include <cstdlib>
#include <string>

// windows.h first: shlobj.h uses its types without including it.
#include <windows.h>

#include <shlobj.h>

namespace platform {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
    // The variable first, as the system sets it for the user and as a test may set it; then the
    // known folder it stands for.
    if (const wchar_t* data = _wgetenv(L"APPDATA"); data && fs::path(data).is_absolute())
        return fs::path(data) / L"Velmora";
    PWSTR known = nullptr;
    fs::path folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK)
        folder = fs::path(known) / L"Velmora";
    CoTaskMemFree(known);
    return folder;
}

bool ProgramFolderWritable(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    // The folder's access list decides, which only the attempt reads as the system does.
    for (unsigned attempt = 0; attempt < 10; ++attempt) {
        const fs::path probe = folder / (L".velmora-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                         std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(attempt));
        const HANDLE file = CreateFileW(
            probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file); // and with it the file
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

} // namespace platform
