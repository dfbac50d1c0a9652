#pragma once
// Whether Qt's shared "QtProject" settings have a key in the user's registry, and the file dialog's
// group in them. Only the Windows API can tell: a QSettings on them makes the key just by being
// opened. Never elsewhere. While some Qt program's file dialog is open the upper key is there;
// its group only once a dialog has ended.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace testing_support {

inline bool QtProjectInRegistry(bool fileDialogGroup = false) {
#ifdef _WIN32
    HKEY key = nullptr;
    const wchar_t* name =
        fileDialogGroup ? L"Software\\QtProject\\OrganizationDefaults\\FileDialog" : L"Software\\QtProject";
    if (RegOpenKeyExW(HKEY_CURRENT_USER, name, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
#else
    (void)fileDialogGroup;
    return false;
#endif
}

} // namespace testing_support
