#pragma once

#include <cstdint>
#include <string>

#include "i18n/translate.h"
#include "shell/form.h"
#include "shell/services.h"

namespace quillfen {

// The about box (frmAbout): title, version, the maker's credit lines, a
// notice, a link, OK and System Info...; fixed size, no close control.
class AboutScreen final : public Form {
public:
    explicit AboutScreen(Services& services);
    void Load() override;

    // Starts the system information tool, or says it is unavailable.
    void StartSysInfo();
    // Reads a value below a root key into keyValue as text; false, with an
    // empty keyValue, when the key or value cannot be read. Throws when the
    // value fills the whole read buffer without a NUL.
    bool GetKeyValue(std::uint32_t keyRoot, const std::string& keyName,
                     const std::string& subKeyRef, std::string& keyValue);

protected:
    void OnClick(std::string_view name) override;

private:
    void OpenLink(const std::string& text);
    Services& services_;
};

inline constexpr const char* kSysInfoUnavailable =
    TrMark("System Information Is Unavailable At This Time");

}  // namespace quillfen
