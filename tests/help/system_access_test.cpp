#include "settings/system_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "engine/random_source.h"
#include "help/about.h"
#include "program/program.h"
#include "recording_host.h"
#include "settings/installation_settings.h"
#include "shell/command_words.h"
#include "shell/screen_flow.h"
#include "shell/services.h"

namespace quillfen {
namespace {

// Reads a value as the launcher does, into a buffer of the given size.
long Read(Registry& registry, const std::string& key, const std::string& value, std::string& out,
          std::uint32_t bufferSize = 1024) {
    // Cleared first, so a key that cannot be opened leaves an empty string and not the result of
    // an earlier read.
    out.clear();
    Registry::Handle handle = 0;
    const long opened =
        registry.OpenKey(Registry::kLocalMachine, key, Registry::kReadAccess, &handle);
    if (opened != Registry::kSuccess) return opened;
    std::string buffer(bufferSize, '\0');
    // Goes in as the room in the buffer and comes back as the length of the value, which is what
    // cuts the buffer below.
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    const long read = registry.QueryValue(handle, value, &type,
                                          reinterpret_cast<unsigned char*>(buffer.data()), &size);
    // The key is closed whether or not the value could be read; only a failed open returns
    // earlier, when there is no handle to close.
    registry.CloseKey(handle);
    out = read == Registry::kSuccess ? buffer.substr(0, size) : "";
    return read;
}

TEST(MemoryRegistry, FindsKeysAndValuesWhateverTheirCaseAndRefusesWhatDoesNotFit) {
    MemoryRegistry registry;
    registry.Set("SOFTWARE\\Tools", "Path", Registry::kString, "abc");
    // One byte more than the 1024 that the helper offers, so the read must report that there is
    // more data and not a shortened value.
    registry.Set("SOFTWARE\\Tools", "Long", Registry::kString, std::string(1025, 'x'));
    std::string out;
    EXPECT_EQ(Read(registry, "software\\TOOLS", "PATH", out), Registry::kSuccess);
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(Read(registry, "SOFTWARE\\Tools", "Long", out), Registry::kMoreData);
    EXPECT_EQ(Read(registry, "SOFTWARE\\Tools", "Missing", out), Registry::kFileNotFound);
    EXPECT_EQ(Read(registry, "SOFTWARE\\Other", "Path", out), Registry::kFileNotFound);
    Registry::Handle handle = 0;
    EXPECT_EQ(registry.OpenKey(0x80000001, "SOFTWARE\\Tools", Registry::kReadAccess, &handle),
              Registry::kFileNotFound);  // only below the local-machine root
}

// Finds only the programs it was given.
class ProgramsOnPath final : public FileSystem {
public:
    // Maps a program name to the full path that the search is to give back.
    explicit ProgramsOnPath(std::map<std::string, std::string> programs)
        : programs_(std::move(programs)) {}
    bool IsFile(const std::string&) const override { return false; }
    std::optional<std::string> FindProgram(const std::string& name) const override {
        const auto found = programs_.find(name);
        if (found == programs_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, std::string> programs_;
};

TEST(StandInRegistry, AnswersWithTheSettingOrTheFirstToolOnThePathQuotedAsOneWord) {
    struct Case {
        const char* name;
        std::string settingPath;
        std::map<std::string, std::string> programs;
        std::string path;  // "" where the value is missing
    };
    const Case cases[] = {
        {"the setting wins",
         "/opt/tool --all",
         {{"hardinfo", "/usr/bin/hardinfo"}},
         "/opt/tool --all"},
        {"first tool in order",
         "",
         {{"hardinfo", "/usr/bin/hardinfo"}, {"kinfocenter", "/usr/bin/kinfocenter"}},
         "/usr/bin/kinfocenter"},
        {"a path with blanks is quoted",
         "",
         {{"hardinfo", "/my tools/hardinfo"}},
         "'/my tools/hardinfo'"},
        {"a quote in a folder name cannot end the word",
         "",
         {{"hardinfo", "/it's \"here\"/hardinfo"}},
         "'/it'\\''s \"here\"/hardinfo'"},
        {"no tool at all", "", {}, ""},
    };
    for (const Case& c : cases) {
        InstallationSettings settings;
        settings.sysInfoPath = c.settingPath;
        const ProgramsOnPath files(c.programs);
        StandInRegistry registry(settings, files);
        std::string path, folder;
        // The return code is not needed: a missing value leaves `path` empty, which is what the
        // case without a tool expects.
        Read(registry, kSysInfoKey, "PATH", path);
        EXPECT_EQ(path, c.path) << c.name;
        // The folder value names a Windows folder; it is never given here.
        EXPECT_EQ(Read(registry, kSysInfoLocationKey, "MSINFO", folder), Registry::kFileNotFound)
            << c.name;
        // A tool found on the PATH reads back as one word: its path.
        if (c.settingPath.empty() && !c.path.empty()) {
            // Only a tool that was searched for is split. A path from the settings is a command
            // line and may hold several words, such as "/opt/tool --all".
            const auto words = SplitCommandWords(path);
            ASSERT_TRUE(words) << c.name;
            ASSERT_EQ(words->size(), 1u) << c.name;
            EXPECT_TRUE(std::any_of(c.programs.begin(), c.programs.end(), [&](const auto& p) {
                return p.second == words->front();
            })) << c.name;
        }
    }
}

TEST(CommandWords, SplitAsAPosixShellReadsWordsWithoutExpanding) {
    using Words = std::vector<std::string>;
    struct Case {
        const char* line;
        // No value means a quote was left open. That differs from an empty list, which is what a
        // blank line gives.
        std::optional<Words> words;
    };
    // Between double quotes a backslash disappears only before a quote, a dollar sign, another
    // backslash or a line end, so \x keeps it. Outside quotes it goes before any character, which
    // turns C:\Tools\MSINFO32.EXE into C:ToolsMSINFO32.EXE; such a path cannot be passed unquoted.
    // A lone backslash at the very end stays. Variables, patterns and operators such as ; and |
    // are plain text.
    const Case cases[] = {
        {"", Words{}},
        {"  \t ", Words{}},
        {"/usr/bin/tool", Words{"/usr/bin/tool"}},
        {" /usr/bin/tool  --all\t-x ", Words{"/usr/bin/tool", "--all", "-x"}},
        {"'/my tools/tool' 'a''b'", Words{"/my tools/tool", "ab"}},
        {"\"/my tools/tool\" \"\"", Words{"/my tools/tool", ""}},
        {"''", Words{""}},
        {"/my\\ tools/tool", Words{"/my tools/tool"}},
        {"a\\\\b \\'c", Words{"a\\b", "'c"}},
        {"'a\\b' 'it'\\''s'", Words{"a\\b", "it's"}},
        {"\"a\\\"b \\$HOME \\x \\\\\"", Words{"a\"b $HOME \\x \\"}},
        {"\"line\\\none\" two\\\nthree", Words{"lineone", "twothree"}},
        {"$HOME ~/x *.txt `id` $(id)", Words{"$HOME", "~/x", "*.txt", "`id`", "$(id)"}},
        {"a;b|c&d>e<f", Words{"a;b|c&d>e<f"}},
        {"mixed'quo'\"ted\"\\ word", Words{"mixedquoted word"}},
        {"trailing\\", Words{"trailing\\"}},
        {"'open", std::nullopt},
        {"\"open", std::nullopt},
        {"\"open\\\"", std::nullopt},
        {"C:\\Tools\\MSINFO32.EXE", Words{"C:ToolsMSINFO32.EXE"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandWords(c.line), c.words) << c.line;
}

TEST(CommandWords, AQuotedWordIsReadBackWhole) {
    // Each word holds something the splitter treats specially or might lose. The empty word must
    // come back as one empty word, so it has to be written as a pair of quotes and not as nothing.
    for (const std::string word :
         {"/usr/bin/hardinfo", "/my tools/x", "it's", "'", "\"", "\\", "a\\\nb", "$HOME", "`id`",
          "*", "~", "a b\tc", "", "--opt=1,2@x%"}) {
        const auto words = SplitCommandWords(QuoteCommandWord(word));
        ASSERT_TRUE(words) << word;
        EXPECT_EQ(*words, std::vector<std::string>{word}) << word;
    }
    EXPECT_EQ(QuoteCommandWord("/usr/bin/hardinfo"), "/usr/bin/hardinfo");  // plain stays plain
}

// A folder value leads to a file that is checked and then passed as a single argument, so blanks
// and quotes in it need no quoting. A PATH value is already a command line and is passed on as
// text.
TEST(SystemInfo, StartsTheCheckedFileAsOneArgumentAndAPathValueAsItsCommandLine) {
    struct Case {
        const char* name;
        const char* pathValue;    // nullptr: missing
        const char* folderValue;  // nullptr: missing
        // The files that exist for the case; the program sees no real ones.
        std::vector<std::string> files;
        const char* started;  // the start recorded; nullptr: the message
        bool asArguments;     // started from separate arguments
    };
    // In the third case the tool exists only under C:\my, the folder name cut at its blank, so a
    // message proves that the name was not split. In the last case both values would work, and the
    // PATH value must win.
    const Case cases[] = {
        {"a folder with a blank",
         nullptr,
         "C:\\my folder",
         {"C:\\my folder\\MSINFO32.EXE"},
         "C:\\my folder\\MSINFO32.EXE",
         true},
        {"a folder with quotes",
         nullptr,
         "/tmp/\"a b\" c",
         {"/tmp/\"a b\" c\\MSINFO32.EXE"},
         "/tmp/\"a b\" c\\MSINFO32.EXE",
         true},
        {"a folder without the tool",
         nullptr,
         "C:\\my folder",
         {"C:\\my\\MSINFO32.EXE"},
         nullptr,
         false},
        {"the command-line value",
         "/usr/bin/tool --all",
         "C:\\Tools",
         {"C:\\Tools\\MSINFO32.EXE"},
         "/usr/bin/tool --all",
         false},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        Program program(host, 1);
        // With nullptr the value is not set at all, which is not the same as setting an empty one.
        if (c.pathValue)
            program.TestRegistry()->Set(kSysInfoKey, "PATH", Registry::kString, c.pathValue);
        if (c.folderValue)
            program.TestRegistry()->Set(kSysInfoLocationKey, "MSINFO", Registry::kString,
                                        c.folderValue);
        for (const std::string& file : c.files) program.TestFiles()->Add(file);
        // The menu command opens the About screen first, because the button clicked next belongs
        // to it.
        program.Window().MenuCommand("mnuAbout");
        program.Window().Click("frmAbout", "cmdSysInfo");
        // Exactly one event may be recorded, and the test stops otherwise, since front() on an
        // empty list is undefined.
        ASSERT_EQ(host.Events().size(), 1u) << c.name;
        const auto& event = host.Events().front();
        if (!c.started) {
            EXPECT_EQ(event.kind, RecordingHost::Kind::Message) << c.name;
            continue;
        }
        EXPECT_EQ(event.kind, RecordingHost::Kind::Started) << c.name;
        EXPECT_EQ(event.text, c.started) << c.name;
        // The argument list holds just the file when it was started as an argument, and is empty
        // when a command line was started.
        EXPECT_EQ(event.arguments,
                  c.asArguments ? std::vector<std::string>{c.started} : std::vector<std::string>{})
            << c.name;
    }
}

// Records the access each key is asked for.
class AccessRecorder final : public MemoryRegistry {
public:
    long OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 Handle* key) override {
        // Recorded before the key is looked up, so an attempt to open a missing key counts too.
        accesses.push_back(access);
        return MemoryRegistry::OpenKey(root, keyName, access, key);
    }
    std::vector<std::uint32_t> accesses;
};

TEST(AboutScreen, OpensTheRegistryKeysOnlyForReading) {
    MersenneSource random(1);
    FixedClock clock("12:00:00");
    Drill drill(random, clock);
    RecordingHost host;
    ScreenFlow flow;
    const InstallationSettings settings;
    AccessRecorder registry;
    // Only the folder value is set. The lookup of the PATH value fails and the launcher goes on to
    // the folder key, which makes the two opens expected below.
    registry.Set(kSysInfoLocationKey, "MSINFO", Registry::kString, "C:\\Tools");
    const MemoryFileSystem files;
    Services services{drill, host, flow, settings, registry, files};
    AboutScreen about(services);
    about.StartSysInfo();
    // KEY_READ, which a user without administrator rights is given.
    EXPECT_EQ(registry.accesses, (std::vector<std::uint32_t>{0x20019, 0x20019}));
}

// The PATH search serves the stand-in, which Windows does not use.
#ifndef _WIN32
TEST(RealFileSystem, FindsOnlyExecutableFilesInTheAbsolutePathFolders) {
    // The process id keeps test runs at the same time from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quillfen-path-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::create_directories(folder / "bin");
    // "here" lies directly in the folder and "local" in its bin, so the entries "." and "bin"
    // would find them if relative entries were followed.
    for (const auto& tool : {folder / "tool", folder / "bin" / "local", folder / "here"}) {
        std::ofstream(tool) << "#!/bin/sh\n";
        // A newly written file is not executable, and the search must pass over such files, as
        // "plain" shows.
        chmod(tool.c_str(), 0755);
    }
    std::ofstream(folder / "plain") << "text\n";
    chmod((folder / "plain").c_str(), 0644);
    const char* old = std::getenv("PATH");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    const auto savedFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);  // relative PATH entries would find files here
    struct Case {
        std::string path, name;
        std::optional<std::string> found;
    };
    // Empty entries, which a shell takes as the current folder, are skipped, and the search goes
    // on past them and past folders that do not exist. A name with a slash is refused even though
    // "../" and the folder's name lead to the real tool. In the last case the relative "bin" is
    // passed over and the absolute entry gives the path.
    const Case cases[] = {
        {"/nonexistent::" + folder.string(), "tool", (folder / "tool").string()},
        {folder.string(), "plain", std::nullopt},  // not executable
        {folder.string(), "sub", std::nullopt},    // a folder
        {folder.string(), "../" + folder.filename().string() + "/tool", std::nullopt},
        {".:bin::/nonexistent", "here", std::nullopt},
        {".:bin::/nonexistent", "local", std::nullopt},
        {":", "here", std::nullopt},
        {"bin:" + (folder / "bin").string(), "local", (folder / "bin" / "local").string()},
    };
    // One object serves the whole table, so the PATH has to be read at each call and not kept from
    // construction.
    const RealFileSystem files;
    for (const Case& c : cases) {
        setenv("PATH", c.path.c_str(), 1);
        EXPECT_EQ(files.FindProgram(c.name), c.found) << c.path << " " << c.name;
    }
    EXPECT_TRUE(files.IsFile((folder / "plain").string()));
    EXPECT_FALSE(files.IsFile((folder / "sub").string()));
    // The process must leave the folder before it is deleted, and later tests in the same process
    // need the old current folder and PATH back.
    std::filesystem::current_path(savedFolder);
    setenv("PATH", saved.c_str(), 1);
    std::filesystem::remove_all(folder);
}
#endif

}  // namespace
}  // namespace quillfen
