#include "help/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace quillfen {
namespace {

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
    EXPECT_EQ(LoadSettings(Write(std::string("\0\xff\xfe=\n", 5))).town, defaults.town);
}

}  // namespace
}  // namespace quillfen
