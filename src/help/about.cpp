/*
 * Runs the about box and finds a system information tool through the registry. The constructor
 * creates the controls, Load fills them from the installation settings, and clicks come in through
 * OnClick. Load closes the welcome screen and the OK button opens it again, so the two screens
 * take turns. The tool search goes from StartSysInfo through GetKeyValue, and its failures end in
 * one message.
 */
#include "help/about.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "i18n/translate.h"
#include "settings/installation_settings.h"
#include "settings/system_access.h"
#include "shell/app_info.h"
#include "shell/host.h"
#include "shell/screen_flow.h"

namespace quillfen {
namespace {

// Also the bound of the search for the end of the text: the longest value that can be read has
// 1023 characters.
constexpr std::uint32_t kBufferSize = 1024;

// What formatting "&h" and hexadecimal digits gives: the number in decimal.
// Anything that is not such a number is left as it is.
std::string FormatHex(const std::string& text) {
    // The text must begin with two characters to skip, or substr throws; "&h1F" gives "31".
    const std::string digits = text.substr(2);
    // Sixteen hexadecimal digits fill 64 bits; a seventeenth would push the first out of value.
    if (digits.empty() || digits.size() > 16) return text;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) return text;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return std::to_string(value);
}

}  // namespace

AboutScreen::AboutScreen(Services& services) : Form(kAbout, Tr("About")), services_(services) {
    Add(ControlKind::Picture, "picIcon", "");
    Add(ControlKind::Label, "lblTitle", "");
    Add(ControlKind::Label, "lblVersion", "");
    Add(ControlKind::Label, "lblDescription", "");
    Add(ControlKind::LinkLabel, "lblLink", "");
    Add(ControlKind::Line, "Line1(1)", "");
    Add(ControlKind::Line, "Line1(0)", "");
    Add(ControlKind::Label, "lblDisclaimer", "");
    Add(ControlKind::Button, "cmdOK", Tr("OK"));
    Add(ControlKind::Button, "cmdSysInfo", Tr("&System Info..."));
    SetCloseControl(false);
    SetDefaultButtons("cmdOK", "cmdOK");
    SetFocus("cmdOK");
}

void AboutScreen::Load() {
    const InstallationSettings& settings = services_.settings;
    services_.flow.Close(kWelcome);
    SetText("lblVersion", VersionLine());
    SetText("lblTitle", kAppTitle);
    SetCaption(TrFill("About {1}", {kAppTitle}));
    SetText("lblDescription", settings.notice + "\r\n\r\nMARLOWICK ASSOCIATES\r\n" +
                                  settings.street + "\r\n" + settings.town);
    SetText("lblDisclaimer", settings.disclaimer);
    SetText("lblLink", settings.homePage);
}

void AboutScreen::OnClick(std::string_view name) {
    if (name == "cmdOK") {
        services_.flow.Close(Name());
        services_.flow.Open(kWelcome);
    } else if (name == "cmdSysInfo") {
        StartSysInfo();
    } else if (name == "lblLink") {
        // The label's own text is the target, so what is shown is what is opened.
        OpenLink(TextOf("lblLink"));
    }
}

void AboutScreen::OpenLink(const std::string& text) {
    services_.host.OpenLink(text);
}

void AboutScreen::StartSysInfo() {
    // PATH is taken as a whole command line; only when it cannot be read is MSINFO tried, as a
    // folder to which the file name is added. Each failure after that is thrown, as is a value too
    // long for GetKeyValue, so the catch is the one place that tells the user.
    try {
        std::string commandLine;
        if (!GetKeyValue(Registry::kLocalMachine, kSysInfoKey, "PATH", commandLine)) {
            if (!GetKeyValue(Registry::kLocalMachine, kSysInfoLocationKey, "MSINFO", commandLine))
                throw std::runtime_error("no system information tool");
            const std::string program = commandLine + "\\MSINFO32.EXE";
            if (!services_.files.IsFile(program)) throw std::runtime_error("no MSINFO32.EXE");
            // The file that was checked is the program started: one argument,
            // never split again at its blanks.
            if (!services_.host.StartArguments({program}))
                throw std::runtime_error("the tool did not start");
            return;
        }
        if (!services_.host.StartProgram(commandLine))
            throw std::runtime_error("the tool did not start");
    } catch (const std::exception&) {
        services_.host.ShowMessage(MessageBox{kAppTitle, Tr(kSysInfoUnavailable), true, false});
    }
}

bool AboutScreen::GetKeyValue(std::uint32_t keyRoot, const std::string& keyName,
                              const std::string& subKeyRef, std::string& keyValue) {
    Registry& registry = services_.registry;
    Registry::Handle key = 0;
    bool open = false;
    // Shared way out of a failed read: the caller gets an empty text, and the key is closed only
    // if OpenKey had succeeded.
    auto fail = [&] {
        keyValue.clear();
        if (open) registry.CloseKey(key);
        return false;
    };
    if (registry.OpenKey(keyRoot, keyName, Registry::kReadAccess, &key) != Registry::kSuccess)
        return fail();
    open = true;
    // Zeroed so that a value stored without an ending NUL still ends at the first byte not
    // written.
    std::array<unsigned char, kBufferSize> buffer{};
    std::uint32_t size = kBufferSize;
    std::uint32_t type = 0;
    if (registry.QueryValue(key, subKeyRef, &type, buffer.data(), &size) != Registry::kSuccess)
        return fail();
    const auto* text = reinterpret_cast<const char*>(buffer.data());
    size_t length = 0;
    while (length < kBufferSize && text[length] != '\0') ++length;
    if (length == kBufferSize) {
        // The exception leaves without passing fail or the CloseKey at the end, so the key has to
        // be closed here first.
        registry.CloseKey(key);
        throw std::runtime_error("the value fills the whole buffer without an end");
    }
    const std::string raw(text, length);
    if (type == Registry::kString) {
        keyValue = raw;
    } else if (type == Registry::kDword) {
        static const char* const kHex = "0123456789ABCDEF";
        for (auto byte = raw.rbegin(); byte != raw.rend(); ++byte) {
            const auto value = static_cast<unsigned char>(*byte);
            if (value >= 16) keyValue += kHex[value / 16];
            keyValue += kHex[value % 16];
        }
        keyValue = FormatHex("&h" + keyValue);
    }
    registry.CloseKey(key);
    return true;
}

}  // namespace quillfen
