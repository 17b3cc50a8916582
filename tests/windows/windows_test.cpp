// The about box's registry reads and its start of the system information tool
// against the real Windows registry (under Wine in ./test.sh), and the other
// places where the program meets Windows.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "desktop/windows_start.h"
#include "engine/drill.h"
#include "engine/random_source.h"
#include "help/about.h"
#include "recording_host.h"
#include "settings/installation_settings.h"
#include "settings/system_access.h"
#include "settings/windows_registry.h"
#include "shell/screen_flow.h"
#include "shell/services.h"

namespace quillfen {
namespace {

constexpr const char* kTestKey = "SOFTWARE\\Quillfen1 Tests";
constexpr const char* kReadOnlyKey = "SOFTWARE\\Quillfen1 Tests\\Read only";

// Writes one value below the local-machine root, creating the key; the bytes
// are stored exactly as given, a terminating NUL only when they hold one.
void Write(const std::string& keyName, const std::string& valueName, DWORD type,
           const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << keyName;
    ASSERT_EQ(
        RegSetValueExA(key, valueName.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size())),
        ERROR_SUCCESS)
        << valueName;
    RegCloseKey(key);
}

void DeleteValue(const std::string& keyName, const std::string& valueName) {
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, keyName.c_str(), valueName.c_str());
}

std::string Dword(DWORD value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// A string value's bytes: the text and its terminating NUL.
std::string Sz(const std::string& text) {
    return text + '\0';
}

// Lets everyone read the key, and nobody change it.
void MakeReadOnly(const std::string& keyName) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, WRITE_DAC, &key),
              ERROR_SUCCESS);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    ASSERT_TRUE(
        AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
    EXPLICIT_ACCESSA access{};
    access.grfAccessPermissions = KEY_READ;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    access.Trustee.ptstrName = static_cast<LPSTR>(everyone);
    PACL acl = nullptr;
    ASSERT_EQ(SetEntriesInAclA(1, &access, nullptr, &acl), ERROR_SUCCESS);
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
    EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
    LocalFree(acl);
    FreeSid(everyone);
    RegCloseKey(key);
}

// Gives the key back to everyone (no list of rights), so it can be deleted.
void MakeWritable(const std::string& keyName) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
    RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor);
    RegCloseKey(key);
}

void DeleteTestKey() {
    MakeWritable(kReadOnlyKey);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kTestKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kTestKey);
}

// The about box over the real registry and the real files, with a host that
// records what it was asked to start or show.
class AboutOverTheRegistry : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    // No test key, and neither value that locates the tool.
    static void Clean() {
        DeleteTestKey();
        DeleteValue(kSysInfoKey, "PATH");
        DeleteValue(kSysInfoLocationKey, "MSINFO");
    }

    // The messages and program starts of one System Info click.
    std::vector<std::string> StartSysInfo() {
        host_.Clear();
        about_.StartSysInfo();
        std::vector<std::string> events;
        for (const auto& event : host_.Events())
            events.push_back(event.kind == RecordingHost::Kind::Started
                                 ? "started " + event.text
                                 : "message " + event.message.text);
        return events;
    }

    MersenneSource random_{1};
    FixedClock clock_{"12:00:00"};
    Drill drill_{random_, clock_};
    RecordingHost host_;
    ScreenFlow flow_;
    InstallationSettings settings_;
    WindowsRegistry registry_;
    RealFileSystem files_;
    Services services_{drill_, host_, flow_, settings_, registry_, files_};
    AboutScreen about_{services_};
};

TEST_F(AboutOverTheRegistry, GetKeyValueReadsEachKindOfValueAsText) {
    const std::string fullBuffer(1023, 'y');
    Write(kTestKey, "sz", REG_SZ, Sz("C:\\Program Files\\Tool\\tool.exe /all"));
    Write(kTestKey, "cut at NUL", REG_SZ, Sz(std::string("first\0second", 12)));
    Write(kTestKey, "expand", REG_EXPAND_SZ, Sz("%SystemRoot%\\x.exe"));
    Write(kTestKey, "dword", REG_DWORD, Dword(0x12345678));
    Write(kTestKey, "dword with a zero byte", REG_DWORD, Dword(0x00010203));
    Write(kTestKey, "1023 bytes", REG_SZ, Sz(std::string(1022, 'x')));
    Write(kTestKey, "1024 bytes", REG_SZ, Sz(fullBuffer));
    Write(kTestKey, "1025 bytes", REG_SZ, Sz(std::string(1024, 'z')));
    Write(kTestKey, "1023 bytes, no NUL", REG_SZ, std::string(1023, 'n'));

    struct Case {
        const char* key;
        const char* value;
        const char* before;  // the text handed in
        bool read;
        std::string after;
    };
    const Case cases[] = {
        {kTestKey, "sz", "", true, "C:\\Program Files\\Tool\\tool.exe /all"},
        {kTestKey, "SZ", "", true, "C:\\Program Files\\Tool\\tool.exe /all"},
        {kTestKey, "cut at NUL", "", true, "first"},
        // Neither a string nor a number: the text handed in stays.
        {kTestKey, "expand", "kept", true, "kept"},
        {kTestKey, "expand", "", true, ""},
        // The bytes from the last to the first, as hexadecimal, in decimal.
        {kTestKey, "dword", "", true, "305419896"},
        // The bytes stop at the first zero byte: 03 02 01 gives &h123.
        {kTestKey, "dword with a zero byte", "", true, "291"},
        {kTestKey, "1023 bytes", "", true, std::string(1022, 'x')},
        {kTestKey, "1024 bytes", "", true, fullBuffer},
        {kTestKey, "1025 bytes", "old", false, ""},
        // The buffer is NUL-filled before the read, so the string still ends.
        {kTestKey, "1023 bytes, no NUL", "", true, std::string(1023, 'n')},
        {kTestKey, "missing value", "old", false, ""},
        {"SOFTWARE\\Quillfen1 Tests\\missing key", "sz", "old", false, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(about_.GetKeyValue(Registry::kLocalMachine, c.key, c.value, text), c.read)
            << c.value;
        EXPECT_EQ(text, c.after) << c.value;
    }
}

// Bytes that are not a string come back as stored.
TEST_F(AboutOverTheRegistry, GetKeyValueStopsWhenTheValueFillsTheBufferWithoutANul) {
    Write(kTestKey, "1024 bytes", REG_BINARY, std::string(1024, 'n'));
    std::string text;
    EXPECT_THROW(about_.GetKeyValue(Registry::kLocalMachine, kTestKey, "1024 bytes", text),
                 std::runtime_error);

    // A string of 1024 bytes without a NUL: Wine hands it back with the NUL it
    // lacks, which no longer fits, so the read fails; a system that hands it
    // back as stored fills the buffer, and the error comes. Never a text.
    Write(kTestKey, "1024 bytes, no NUL", REG_SZ, std::string(1024, 'n'));
    text = "old";
    try {
        EXPECT_FALSE(
            about_.GetKeyValue(Registry::kLocalMachine, kTestKey, "1024 bytes, no NUL", text));
        EXPECT_EQ(text, "");
    } catch (const std::runtime_error&) {
    }
}

// Runs a command line and waits for its end (at most a minute); its exit code.
DWORD RunAndWait(std::string commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return GetLastError();
    DWORD code = WAIT_TIMEOUT;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// Values made by the system's own reg.exe, as an installer or an
// administrator would make them.
TEST_F(AboutOverTheRegistry, GetKeyValueReadsValuesMadeWithRegExe) {
    struct Case {
        const char* type;
        const char* data;
        const char* before;  // the text handed in
        const char* after;
    };
    const Case cases[] = {
        {"REG_SZ", "C:\\Program Files\\Tool\\tool.exe", "", "C:\\Program Files\\Tool\\tool.exe"},
        {"REG_EXPAND_SZ", "%SystemRoot%\\tool.exe", "kept", "kept"},
        // 0x01020304: its bytes 04 03 02 01 from the last give &h1234.
        {"REG_DWORD", "16909060", "", "4660"},
        // 0x1000: the first byte is zero, so no digit is left.
        {"REG_DWORD", "4096", "", "&h"},
    };
    const std::string key = std::string("HKLM\\") + kTestKey;
    for (const Case& c : cases) {
        const std::string add =
            "reg.exe add \"" + key + "\" /v value /t " + c.type + " /d \"" + c.data + "\" /f";
        ASSERT_EQ(RunAndWait(add), 0u) << add;
        std::string text = c.before;
        EXPECT_TRUE(about_.GetKeyValue(Registry::kLocalMachine, kTestKey, "value", text)) << c.type;
        EXPECT_EQ(text, c.after) << c.type;
    }
}

TEST_F(AboutOverTheRegistry, ReadsAKeyThatAllowsOnlyReading) {
    Write(kReadOnlyKey, "PATH", REG_SZ, Sz("C:\\Tools\\msinfo32.exe"));
    MakeReadOnly(kReadOnlyKey);
    // The registry itself refuses to open this key for writing...
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kReadOnlyKey, 0, KEY_READ | KEY_SET_VALUE, &key),
              ERROR_ACCESS_DENIED);
    // ...while the about box, which only reads, gets the value.
    std::string text;
    EXPECT_TRUE(about_.GetKeyValue(Registry::kLocalMachine, kReadOnlyKey, "PATH", text));
    EXPECT_EQ(text, "C:\\Tools\\msinfo32.exe");
}

TEST_F(AboutOverTheRegistry, StartSysInfoStartsTheToolTheRegistryNames) {
    const std::string system32 = "C:\\windows\\system32";  // Wine's own msinfo32.exe is there
    const std::string commandLine =
        "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    const std::vector<std::string> unavailable = {std::string("message ") + kSysInfoUnavailable};
    struct Case {
        const char* name;
        DWORD pathType;
        std::string path;    // the PATH value's bytes; empty for none
        std::string folder;  // the MSINFO value's bytes; empty for none
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"the command line, blanks and all, unquoted",
         REG_SZ,
         Sz(commandLine),
         Sz(system32),
         {"started " + commandLine}},
        {"the folder when there is no command line",
         REG_SZ,
         "",
         Sz(system32),
         {"started " + system32 + "\\MSINFO32.EXE"}},
        {"a folder without the tool", REG_SZ, "", Sz("C:\\windows"), unavailable},
        {"nothing at all", REG_SZ, "", "", unavailable},
        // No second lookup: the folder is there, yet the message comes.
        {"a command line that fills the buffer", REG_BINARY, std::string(1024, 'c'), Sz(system32),
         unavailable},
        {"a command line too long to read", REG_SZ, Sz(std::string(1024, 'c')), "", unavailable},
    };
    for (const Case& c : cases) {
        Clean();
        if (!c.path.empty()) Write(kSysInfoKey, "PATH", c.pathType, c.path);
        if (!c.folder.empty()) Write(kSysInfoLocationKey, "MSINFO", REG_SZ, c.folder);
        EXPECT_EQ(StartSysInfo(), c.events) << c.name;
    }
}

// The folder of this test program, where the probe program lies too.
std::filesystem::path OwnFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(std::string(path, length)).parent_path();
}

TEST(StartCommandLine, HandsTheWholeLineToTheSystemAndDoesNotWait) {
    const auto temp = std::filesystem::temp_directory_path();
    const auto folder = temp / "Quillfen Tools" / "probe dir";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(OwnFolder() / "start_probe.exe", folder / "probe.exe",
                               std::filesystem::copy_options::overwrite_existing);
    const auto out = temp / "quillfen-probe.txt";
    std::filesystem::remove(out);
    _putenv_s("QUILLFEN_PROBE_OUT", out.string().c_str());

    // Unquoted, blanks and all, as the registry keeps it.
    const std::string line = folder.string() + "\\probe.exe /all \"two words\"";
    ASSERT_TRUE(StartCommandLine(line));
    for (int wait = 0; wait < 600 && !std::filesystem::exists(out); ++wait) Sleep(100);
    std::ifstream in(out, std::ios::binary);
    std::stringstream given;
    given << in.rdbuf();
    // The program got the arguments as they stand; the system may put quotes
    // round the path it found (Wine does).
    std::string seen = given.str();
    if (seen.starts_with('"')) {
        seen.erase(0, 1);
        const auto quote = seen.find('"');
        if (quote != std::string::npos) seen.erase(quote, 1);
    }
    EXPECT_EQ(seen, line);

    EXPECT_FALSE(StartCommandLine(folder.string() + "\\missing.exe /all"));
    EXPECT_FALSE(StartCommandLine(""));
    in.close();
    std::filesystem::remove_all(temp / "Quillfen Tools");
    std::filesystem::remove(out);
}

// Reads the file the probe program writes, waiting for it a while.
std::string ProbeOutput(const std::filesystem::path& out) {
    for (int wait = 0; wait < 600 && !std::filesystem::exists(out); ++wait) Sleep(100);
    std::ifstream in(out, std::ios::binary);
    std::stringstream given;
    given << in.rdbuf();
    return given.str();
}

TEST(OpenWithShell, HandsTheTextToTheHandlerTheShellFindsForIt) {
    // A handler for a scheme of its own, registered as browsers register
    // theirs: the probe program, given the text as its one argument.
    const auto temp = std::filesystem::temp_directory_path();
    const auto probe = temp / "quillfen-link-probe.exe";
    std::filesystem::copy_file(OwnFolder() / "start_probe.exe", probe,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string scheme = "SOFTWARE\\Classes\\quillfen-test";
    Write(scheme, "URL Protocol", REG_SZ, Sz(""));
    Write(scheme + "\\shell\\open\\command", "", REG_SZ, Sz("\"" + probe.string() + "\" \"%1\""));
    const auto out = temp / "quillfen-link.txt";
    std::filesystem::remove(out);
    _putenv_s("QUILLFEN_PROBE_OUT", out.string().c_str());

    const std::string link = "quillfen-test://www.example.com/a page?x=1&y=2";
    OpenWithShell(link);
    const std::string seen = ProbeOutput(out);
    EXPECT_TRUE(seen.ends_with(" \"" + link + "\"")) << seen;

    // A text no handler takes: nothing happens, nothing is reported.
    OpenWithShell("quillfen-unknown-scheme:nothing");
    OpenWithShell("");
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, scheme.c_str());
    std::filesystem::remove(out);
    std::filesystem::remove(probe);
}

TEST(WindowsRegistry, RootKeysAreWidenedAsTheSystemHeadersWidenThem) {
    EXPECT_EQ(RootKeyHandle(Registry::kLocalMachine), static_cast<void*>(HKEY_LOCAL_MACHINE));
    EXPECT_EQ(RootKeyHandle(0x80000001), static_cast<void*>(HKEY_CURRENT_USER));
}

TEST(WindowsRegistry, ReportsHandlesItDidNotOpen) {
    WindowsRegistry registry;
    std::uint32_t type = 0;
    std::uint32_t size = 4;
    unsigned char data[4] = {};
    EXPECT_EQ(registry.QueryValue(7, "PATH", &type, data, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(registry.CloseKey(7), ERROR_INVALID_HANDLE);
}

TEST(Settings, LiveInTheMachineWideApplicationDataFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "quillfen-program-data";
    std::filesystem::create_directories(folder / "Quillfen1");
    std::ofstream(folder / "Quillfen1" / "quillfen1.conf") << "street = 5 Windows Way\r\n";
    const char* old = std::getenv("ProgramData");
    const std::string saved = old ? old : "";
    _putenv_s("ProgramData", folder.string().c_str());
    EXPECT_EQ(SettingsFilePath(), folder.string() + "\\Quillfen1\\quillfen1.conf");
    EXPECT_EQ(LoadSettings(SettingsFilePath()).street, "5 Windows Way");
    _putenv_s("ProgramData", "");
    EXPECT_EQ(SettingsFilePath(), "C:\\ProgramData\\Quillfen1\\quillfen1.conf");
    _putenv_s("ProgramData", saved.c_str());
    std::filesystem::remove_all(folder);
}

TEST(SystemClock, GivesTheLocalTimeOfDay) {
    auto now = [] {
        SYSTEMTIME time;
        GetLocalTime(&time);
        char text[16];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{time.wHour},
                      unsigned{time.wMinute}, unsigned{time.wSecond});
        return std::string(text);
    };
    const std::string before = now();
    const std::string shown = SystemClock().TimeOfDay();
    const std::string after = now();
    if (after < before) GTEST_SKIP() << "midnight passed";
    EXPECT_LE(before, shown);
    EXPECT_LE(shown, after);
}

}  // namespace
}  // namespace quillfen
