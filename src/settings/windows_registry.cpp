/*
 * Reads the Windows registry through advapi32, handing out small numbers of its own in place of
 * system handles. OpenKey files each opened HKEY in open_ under the next number; QueryValue and
 * CloseKey look it up there and answer ERROR_INVALID_HANDLE for a number that is not open.
 */
#ifdef _WIN32

#include "settings/windows_registry.h"

#include <windows.h>

namespace quillfen {

void* RootKeyHandle(std::uint32_t root) {
    // On 64-bit Windows 0x80000002 becomes 0xFFFFFFFF80000002: the cast to LONG makes it negative,
    // and LONG_PTR keeps the sign.
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

long WindowsRegistry::OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                              Handle* key) {
    HKEY opened = nullptr;
    const LONG result =
        RegOpenKeyExA(static_cast<HKEY>(RootKeyHandle(root)), keyName.c_str(), 0, access, &opened);
    // On failure *key is left untouched and no number is used up.
    if (result != ERROR_SUCCESS) return result;
    *key = next_++;
    open_[*key] = opened;
    return ERROR_SUCCESS;
}

long WindowsRegistry::QueryValue(Handle key, const std::string& valueName, std::uint32_t* type,
                                 unsigned char* data, std::uint32_t* size) {
    const auto open = open_.find(key);
    if (open == open_.end()) return ERROR_INVALID_HANDLE;
    DWORD valueType = 0;
    // Goes in as the room in data and comes out as the value's size, which is the size needed when
    // the result is ERROR_MORE_DATA.
    DWORD valueSize = *size;
    const LONG result = RegQueryValueExA(static_cast<HKEY>(open->second), valueName.c_str(),
                                         nullptr, &valueType, data, &valueSize);
    *type = valueType;
    *size = valueSize;
    return result;
}

long WindowsRegistry::CloseKey(Handle key) {
    const auto open = open_.find(key);
    if (open == open_.end()) return ERROR_INVALID_HANDLE;
    const LONG result = RegCloseKey(static_cast<HKEY>(open->second));
    // The number is forgotten whatever RegCloseKey answered, so it cannot be closed twice.
    open_.erase(open);
    return result;
}

}  // namespace quillfen

#endif
