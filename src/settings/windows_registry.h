#pragma once

#ifdef _WIN32

#include <map>

#include "settings/system_access.h"

namespace quillfen {

// The handle of a predefined root key (0x80000002 for HKEY_LOCAL_MACHINE),
// widened with its sign as the system headers widen their own on 64-bit
// Windows.
void* RootKeyHandle(std::uint32_t root);

// The Windows registry through advapi32.
class WindowsRegistry final : public Registry {
public:
    long OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 Handle* key) override;
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* size) override;
    long CloseKey(Handle key) override;

private:
    std::map<Handle, void*> open_;
    Handle next_ = 1;
};

}  // namespace quillfen

#endif
