#include "help/system_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "engine/random_source.h"
#include "help/about.h"
#include "help/settings.h"
#include "shell/recording_host.h"
#include "shell/screen_flow.h"
#include "shell/services.h"

namespace quillfen {
namespace {

// Reads a value as the launcher does, into a buffer of the given size.
long Read(Registry& registry, const std::string& key, const std::string& value, std::string& out,
          std::uint32_t bufferSize = 1024) {
    out.clear();
    Registry::Handle handle = 0;
    const long opened =
        registry.OpenKey(Registry::kLocalMachine, key, Registry::kReadAccess, &handle);
    if (opened != Registry::kSuccess) return opened;
    std::string buffer(bufferSize, '\0');
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    const long read = registry.QueryValue(handle, value, &type,
                                          reinterpret_cast<unsigned char*>(buffer.data()), &size);
    registry.CloseKey(handle);
    out = read == Registry::kSuccess ? buffer.substr(0, size) : "";
    return read;
}

TEST(MemoryRegistry, FindsKeysAndValuesWhateverTheirCaseAndRefusesWhatDoesNotFit) {
    MemoryRegistry registry;
    registry.Set("SOFTWARE\\Tools", "Path", Registry::kString, "abc");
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

TEST(StandInRegistry, AnswersWithTheSettingsOrTheFirstToolOnThePath) {
    struct Case {
        const char* name;
        std::string settingPath, settingFolder;
        std::map<std::string, std::string> programs;
        std::string path, folder;  // "" where the value is missing
    };
    const Case cases[] = {
        {"the setting wins",
         "/opt/tool --all",
         "",
         {{"hardinfo", "/usr/bin/hardinfo"}},
         "/opt/tool --all",
         ""},
        {"first tool in order",
         "",
         "",
         {{"hardinfo", "/usr/bin/hardinfo"}, {"kinfocenter", "/usr/bin/kinfocenter"}},
         "/usr/bin/kinfocenter",
         ""},
        {"a path with blanks is quoted",
         "",
         "",
         {{"hardinfo", "/my tools/hardinfo"}},
         "\"/my tools/hardinfo\"",
         ""},
        {"no tool at all", "", "", {}, "", ""},
        {"only a folder", "", "C:\\Tools", {{"hardinfo", "/usr/bin/hardinfo"}}, "", "C:\\Tools"},
    };
    for (const Case& c : cases) {
        InstallationSettings settings;
        settings.sysInfoPath = c.settingPath;
        settings.sysInfoFolder = c.settingFolder;
        const ProgramsOnPath files(c.programs);
        StandInRegistry registry(settings, files);
        std::string out;
        Read(registry, kSysInfoKey, "PATH", out);
        EXPECT_EQ(out, c.path) << c.name;
        Read(registry, kSysInfoLocationKey, "MSINFO", out);
        EXPECT_EQ(out, c.folder) << c.name;
    }
}

// Records the access each key is asked for.
class AccessRecorder final : public MemoryRegistry {
public:
    long OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 Handle* key) override {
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
TEST(RealFileSystem, FindsOnlyExecutableFilesInThePathFolders) {
    const auto folder = std::filesystem::temp_directory_path() / "quillfen-path-test";
    std::filesystem::create_directories(folder / "sub");
    std::ofstream(folder / "tool") << "#!/bin/sh\n";
    std::ofstream(folder / "plain") << "text\n";
    chmod((folder / "tool").c_str(), 0755);
    chmod((folder / "plain").c_str(), 0644);
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    setenv("PATH", ("/nonexistent::" + folder.string()).c_str(), 1);
    const RealFileSystem files;
    EXPECT_EQ(files.FindProgram("tool"), (folder / "tool").string());
    EXPECT_FALSE(files.FindProgram("plain"));
    EXPECT_FALSE(files.FindProgram("sub"));
    EXPECT_FALSE(files.FindProgram("../quillfen-path-test/tool"));
    EXPECT_TRUE(files.IsFile((folder / "plain").string()));
    EXPECT_FALSE(files.IsFile((folder / "sub").string()));
    setenv("PATH", saved.c_str(), 1);
    std::filesystem::remove_all(folder);
}
#endif

}  // namespace
}  // namespace quillfen
