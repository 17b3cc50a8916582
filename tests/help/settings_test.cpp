/*
 * Checks how the text of a settings file becomes settings, and that loading a file ends and falls
 * back to the defaults for whatever it cannot use. Some tests parse or load directly, while a
 * table of files is loaded through a helper with a time limit. Each table entry builds its own
 * file, FIFO or link in a fresh folder and names the town and street expected from it. Where
 * processes can be forked, the helper loads in a child and gets the two values back through a
 * pipe.
 */
#include <gtest/gtest.h>

#include "settings/installation_settings.h"
// Where processes can be forked, each load runs in a child that a hang cannot
// hold up; FIFOs, devices and links are what could hang a POSIX start.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define QUILLFEN_FORKED_LOADS 1
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

namespace quillfen {
namespace {

// An empty value counts as given: "telephone =" replaces the default with an empty string. Unknown
// keys and lines without an equals sign change nothing, and blanks and the carriage return around
// a value are cut off.
TEST(Settings, ParsedLinesReplaceOnlyTheirOwnDefaults) {
    const InstallationSettings defaults;
    const InstallationSettings read = ParseSettings(
        "# the maker's addresses\n"
        "web_page = https://example.org/more\n"
        "  street=  1 Main Street  \r\n"
        "telephone =\n"
        "unknown_key = ignored\n"
        "a line without an equals sign\n"
        "notice = Line\tone\x01\n"
        "sysinfo_path = /usr/bin/hardinfo --quiet\n");
    EXPECT_EQ(read.webPage, "https://example.org/more");
    EXPECT_EQ(read.street, "1 Main Street");
    EXPECT_EQ(read.telephone, "");
    EXPECT_EQ(read.notice, "Lineone");  // control characters are dropped
    EXPECT_EQ(read.sysInfoPath, "/usr/bin/hardinfo --quiet");
    EXPECT_EQ(read.homePage, defaults.homePage);
    EXPECT_EQ(read.town, defaults.town);
    EXPECT_EQ(read.disclaimer, defaults.disclaimer);
}

TEST(Settings, EveryDefaultIsSet) {
    const InstallationSettings defaults;
    for (const std::string* value :
         {&defaults.webPage, &defaults.homePage, &defaults.street, &defaults.town,
          &defaults.telephone, &defaults.notice, &defaults.disclaimer})
        EXPECT_FALSE(value->empty());
    // The one setting that is empty by default, so a program path is present only when the file
    // gives one.
    EXPECT_TRUE(defaults.sysInfoPath.empty());
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quillfen-settings-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Binary mode keeps the bytes as given, with no translation of line ends. The temporary stream
    // is closed at the end of its statement, so the content is on disk before the path is
    // returned.
    std::string Write(const std::string& content) {
        const auto path = folder_ / "quillfen1.conf";
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::filesystem::path folder_;
};

TEST_F(SettingsFile, IsReadWhenPresent) {
    EXPECT_EQ(LoadSettings(Write("town = Otherton\n")).town, "Otherton");
}

TEST_F(SettingsFile, FallsBackToTheDefaultsWhenItCannotBeUsed) {
    const InstallationSettings defaults;
    EXPECT_EQ(LoadSettings((folder_ / "missing.conf").string()).town, defaults.town);
    EXPECT_EQ(LoadSettings(folder_.string()).town, defaults.town);  // a folder, not a file
    EXPECT_EQ(LoadSettings(Write(std::string(200000, 'x') + "\ntown = Big\n")).town,
              defaults.town);  // far too large to be a settings file
    // The length is passed because the text starts with a zero byte; built from the pointer alone,
    // the string would be empty.
    EXPECT_EQ(LoadSettings(Write(std::string("\0\xff\xfe=\n", 5))).town, defaults.town);
}

#if QUILLFEN_FORKED_LOADS
// Loads the settings in a child process and gives back the town and the street
// it read, or nothing when the load did not end within five seconds (the child
// is then killed), so a load that would block fails the case instead of
// holding up the whole test run.
std::optional<std::pair<std::string, std::string>> LoadWithinFiveSeconds(const std::string& path) {
    // The child writes to channel[1] and the parent reads from channel[0]; each closes the end it
    // does not use.
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const InstallationSettings read = LoadSettings(path);
        // Both values end in a newline, which lets the parent tell a complete answer from none and
        // find where the town stops.
        const std::string answer = read.town + '\n' + read.street + '\n';
        // The child leaves through _exit, so it neither runs the exit handlers nor flushes the
        // buffered output it inherited from the test program, which would then appear twice.
        const bool written = ::write(channel[1], answer.data(), answer.size()) ==
                             static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    // The parent's copy of the write end is closed by now. If it stayed open, read would not
    // report the end of the stream after the child had exited.
    std::string answer;
    pollfd wait{channel[0], POLLIN, 0};
    char buffer[512];
    // poll gives 1 when there is data or the child has closed its end, and 0 when 5000
    // milliseconds pass without either; the loop then stops with what has arrived.
    while (::poll(&wait, 1, 5000) == 1) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0) break;
        answer.append(buffer, static_cast<size_t>(got));
    }
    ::close(channel[0]);
    // Two empty values still make two newlines, so a complete answer has at least 2 characters.
    const bool ended = answer.size() >= 2 && answer.back() == '\n';
    // The kill must come before waitpid, which would otherwise wait for a child that is still
    // stuck in its load. Waiting in both cases leaves no zombie process behind.
    if (!ended) ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (!ended) return std::nullopt;
    // For "Otherton\n1 Main\n", 16 characters long, the split is at 8, so the street starts at 9
    // and has 16 - 8 - 2 = 6 characters; the 2 are the newlines.
    const auto split = answer.find('\n');
    return std::make_pair(answer.substr(0, split),
                          answer.substr(split + 1, answer.size() - split - 2));
}

#else
// Without processes to fork, the load runs here; only plain files are made.
std::optional<std::pair<std::string, std::string>> LoadWithinFiveSeconds(const std::string& path) {
    const InstallationSettings read = LoadSettings(path);
    return std::make_pair(read.town, read.street);
}
#endif

struct FileCase {
    // Becomes part of the GoogleTest name, so it must be unique and made of letters and digits.
    const char* name;
    // Makes the settings file in `folder` and gives back the path to load.
    std::function<std::string(const std::filesystem::path& folder)> make;
    const char* town;  // nullptr: the default
    // As with the town, nullptr expects the default.
    const char* street;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

std::string WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

#if QUILLFEN_FORKED_LOADS
// Opening a FIFO for reading normally blocks until a writer comes, and none does here.
std::string MakeFifo(const std::filesystem::path& folder) {
    const auto path = folder / "fifo";
    ::mkfifo(path.c_str(), 0600);
    return path.string();
}

// The target may lie outside the folder, as a device does; removing the folder later deletes the
// link and not its target.
std::string LinkTo(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const auto path = folder / "quillfen1.conf";
    std::filesystem::create_symlink(target, path);
    return path.string();
}

#endif

// Comment lines that fill `size` bytes exactly.
std::string Padding(size_t size) {
    // Full lines are 80 bytes: a hash, 78 dashes and a newline.
    std::string padding;
    while (padding.size() + 80 <= size) padding += "#" + std::string(78, '-') + "\n";
    // Fills the rest with one shorter line. For 65536 bytes the loop makes 819 lines, or 65520
    // bytes, and this adds 16: a hash, 14 dashes and a newline. The rest must be at least 2,
    // because the subtraction is unsigned and would wrap.
    padding += "#" + std::string(size - padding.size() - 2, '-') + "\n";
    return padding;
}

// The loader is expected to use no more than this many bytes of a file; the cases below place
// lines before, across and after it.
constexpr size_t kLimit = 64 * 1024;

class SettingsFileCase : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
        // One folder a case: ctest runs the cases side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test holds a slash before the case name, which would
        // otherwise act as a folder separator.
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = std::filesystem::temp_directory_path() / ("quillfen-settings-case-" + name);
        // An earlier run that was stopped may have left its folder, and creating a link or FIFO
        // fails where one already exists.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_P(SettingsFileCase, LoadsWithoutWaitingAndKeepsWhatItCanTrust) {
    const InstallationSettings defaults;
    const auto read = LoadWithinFiveSeconds(GetParam().make(folder_));
    // Must be an ASSERT: the lines below read through the optional, which is empty after a
    // timeout.
    ASSERT_TRUE(read.has_value()) << "loading the settings did not end";
    EXPECT_EQ(read->first, GetParam().town ? GetParam().town : defaults.town);
    EXPECT_EQ(read->second, GetParam().street ? GetParam().street : defaults.street);
}

std::vector<FileCase> FileCases() {
    std::vector<FileCase> cases = {
        FileCase{"RegularFile",
                 [](const auto& f) { return WriteFile(f / "a.conf", "town = Otherton\n"); },
                 "Otherton", nullptr},
        FileCase{"Folder", [](const auto& f) { return f.string(); }, nullptr, nullptr},
        FileCase{"Missing", [](const auto& f) { return (f / "missing.conf").string(); }, nullptr,
                 nullptr},
        FileCase{"LargerThan64KiBKeepsTheKeysInTheFirst64KiB",
                 [](const auto& f) {
                     // The town line takes 13 bytes, so with 65536 bytes of padding the street
                     // starts beyond the limit and keeps its default.
                     return WriteFile(f / "big.conf",
                                      "town = Early\n" + Padding(kLimit) + "street = Late\n");
                 },
                 "Early", nullptr},
        FileCase{"LineCutAt64KiBIsDropped",
                 [](const auto& f) {
                     // Only the 8 bytes "town = C" lie before the limit. A loader that kept the
                     // cut line would give the town "C" instead of the default.
                     return WriteFile(f / "cut.conf", Padding(kLimit - 8) + "town = Cut in half\n");
                 },
                 nullptr, nullptr},
        FileCase{"LineEndingAt64KiBIsKept",
                 [](const auto& f) {
                     // "town = Edge" and its newline are 12 bytes, so the line ends exactly on the
                     // limit and is complete; the street line starts right after it and is not
                     // read.
                     return WriteFile(f / "edge.conf",
                                      Padding(kLimit - 12) + "town = Edge\n" + "street = Over\n");
                 },
                 "Edge", nullptr},
        FileCase{"ByteOrderMark",
                 [](const auto& f) {
                     // If the three bytes of the mark were not skipped, they would become part of
                     // the first key, which would then be unknown.
                     return WriteFile(f / "bom.conf", "\xEF\xBB\xBFtown = Marked\r\n");
                 },
                 "Marked", nullptr},
        FileCase{"HashAfterAValueBelongsToIt",
                 [](const auto& f) {
                     // A hash starts a comment only as the first character after any blanks; later
                     // in a line it is part of the value.
                     return WriteFile(f / "hash.conf",
                                      "# a comment line\n  # an indented one: town = No\n"
                                      "street = 12 Long Lane #5 # rear door\n");
                 },
                 nullptr, "12 Long Lane #5 # rear door"},
    };
#if QUILLFEN_FORKED_LOADS
    // Opening or reading these could wait or go on for ever: a FIFO without a writer blocks, and
    // /dev/zero never reaches an end. All are expected to give the defaults.
    const std::vector<FileCase> posix = {
        FileCase{"FifoWithNoWriter", MakeFifo, nullptr, nullptr},
        FileCase{"LinkToAFifo", [](const auto& f) { return LinkTo(f, MakeFifo(f)); }, nullptr,
                 nullptr},
        FileCase{"LinkToACharacterDeviceWithNoEnd",
                 [](const auto& f) { return LinkTo(f, "/dev/zero"); }, nullptr, nullptr},
        FileCase{"CharacterDevice", [](const auto&) { return std::string("/dev/null"); }, nullptr,
                 nullptr},
    };
    cases.insert(cases.end(), posix.begin(), posix.end());
#endif
    return cases;
}

// Names each case after its `name` field instead of its index, so reordering the table does not
// rename tests.
INSTANTIATE_TEST_SUITE_P(Table, SettingsFileCase, ::testing::ValuesIn(FileCases()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quillfen
