#include "platform/qt_dialog_state.h"

#ifdef _WIN32
#include <QSettings>
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

// Where QSettings(QSettings::UserScope, "QtProject") keeps the group "FileDialog": Qt makes the
// two upper keys as soon as it opens those settings, even only to read them.
const wchar_t* const kRoot = L"Software\\QtProject";
const wchar_t* const kOrganization = L"Software\\QtProject\\OrganizationDefaults";
const wchar_t* const kGroupKey = L"Software\\QtProject\\OrganizationDefaults\\FileDialog";
const QString kGroup = QStringLiteral("FileDialog");

bool KeyExists(const wchar_t* key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    RegCloseKey(handle);
    return true;
}

// A key left with neither values nor keys below is removed; one that holds anything stays.
void RemoveIfEmpty(const wchar_t* key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return;
    DWORD subKeys = 0, valueCount = 0;
    const bool empty = RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr,
                                        &valueCount, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
                       subKeys == 0 && valueCount == 0;
    RegCloseKey(handle);
    if (empty) RegDeleteKeyW(HKEY_CURRENT_USER, key);
}

} // namespace

QtDialogStateUndone::QtDialogStateUndone() {
    hadGroup = KeyExists(kGroupKey);
    if (!hadGroup) return;
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.beginGroup(kGroup);
    for (const QString& key : settings.allKeys())
        values[key] = settings.value(key);
}

// Another program's dialog may be open meanwhile and have made the upper keys as well: what is
// empty goes, whoever made it, so the last dialog to end leaves nothing behind.
QtDialogStateUndone::~QtDialogStateUndone() {
    if (hadGroup) {
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.beginGroup(kGroup);
        settings.remove(QString());
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
    } else {
        RegDeleteTreeW(HKEY_CURRENT_USER, kGroupKey);
    }
    RemoveIfEmpty(kOrganization);
    RemoveIfEmpty(kRoot);
}

#else

QtDialogStateUndone::QtDialogStateUndone() = default;
QtDialogStateUndone::~QtDialogStateUndone() = default;

#endif

} // namespace platform
