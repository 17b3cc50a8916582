// The Group Policy template against the settings table: every policy sets
// exactly one value of the machine's policy key, which is a row the program
// reads there; every row that the policy key may set has its policy; and
// every value a policy can write is one that its row takes. Likewise the
// Windows Installer package's settings: one public property for each row
// the installation key may set, written under that row's key.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings_sources.h"
#include "settings/settings_table.h"

namespace quillfen {
namespace {

struct Policy {
    std::string name;
    std::string key;
    std::set<std::string> valueNames;
    std::vector<std::string> values;         // every value its lists and switches write
    std::vector<std::pair<int, int>> spans;  // its number boxes' least and greatest
};

std::string Read(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> All(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator at(text.begin(), text.end(), pattern), end; at != end; ++at)
        found.push_back((*at)[1]);
    return found;
}

std::vector<Policy> Policies(const std::string& admx) {
    std::vector<Policy> policies;
    const std::regex block(R"(<policy\s([^>]*)>([\s\S]*?)</policy>)");
    for (std::sregex_iterator at(admx.begin(), admx.end(), block), end; at != end; ++at) {
        const std::string head = (*at)[1];
        const std::string body = (*at)[2];
        Policy policy;
        policy.name = All(head, std::regex(R"(\bname="([^"]*)\")")).at(0);
        policy.key = All(head, std::regex(R"(\bkey="([^"]*)\")")).at(0);
        for (const std::string& part : {head, body})
            for (const std::string& name : All(part, std::regex(R"(\bvalueName="([^"]*)\")")))
                policy.valueNames.insert(name);
        for (const std::string& value : All(body, std::regex(R"(<string>([^<]*)</string>)")))
            policy.values.push_back(value);
        for (const std::string& value : All(body, std::regex(R"(<decimal value="(\d+)\")")))
            policy.values.push_back(value);
        const std::regex box(
            R"re(<decimal id="[^"]*"[^>]*minValue="(\d+)"[^>]*maxValue="(\d+)")re");
        for (std::sregex_iterator b(body.begin(), body.end(), box), e; b != e; ++b)
            policy.spans.emplace_back(std::stoi((*b)[1]), std::stoi((*b)[2]));
        policies.push_back(policy);
    }
    return policies;
}

class PolicyTemplate : public ::testing::Test {
protected:
    const std::vector<Policy> policies = Policies(Read(QUILLFEN_POLICY_TEMPLATE));
};

TEST_F(PolicyTemplate, EachPolicySetsOneValueOfThePolicyKey) {
    ASSERT_FALSE(policies.empty()) << QUILLFEN_POLICY_TEMPLATE;
    for (const Policy& policy : policies) {
        EXPECT_EQ(policy.key, kPolicyKey) << policy.name;
        EXPECT_EQ(policy.valueNames.size(), 1u) << policy.name;
    }
}

TEST_F(PolicyTemplate, PoliciesAndThePolicyKeysRowsMatchOneToOne) {
    std::map<std::string, std::string> policyOf;  // value name -> policy
    for (const Policy& policy : policies)
        for (const std::string& valueName : policy.valueNames) {
            const SettingRow* row = SettingWithKey(valueName);
            EXPECT_TRUE(row && (row->places & kInPolicy))
                << policy.name << " sets " << valueName
                << ", which the program does not read there";
            EXPECT_TRUE(policyOf.emplace(valueName, policy.name).second)
                << valueName << " is set by " << policyOf[valueName] << " and " << policy.name;
        }
    for (const SettingRow& row : SettingsTable()) {
        if (row.places & kInPolicy) {
            EXPECT_TRUE(policyOf.count(std::string(row.key))) << row.key;
        }
    }
}

TEST_F(PolicyTemplate, EveryValueAPolicyWritesIsTakenByItsRow) {
    for (const Policy& policy : policies) {
        // A policy without its one row is reported by the tests above.
        const SettingRow* row =
            policy.valueNames.size() == 1 ? SettingWithKey(*policy.valueNames.begin()) : nullptr;
        if (!row) continue;
        EXPECT_FALSE(policy.values.empty() && policy.spans.empty()) << policy.name;
        for (const std::string& value : policy.values)
            EXPECT_TRUE(AcceptedValue(*row, value)) << policy.name << " writes " << value;
        // A number box takes what the row takes, from end to end and no further.
        for (const auto& [least, greatest] : policy.spans) {
            EXPECT_TRUE(AcceptedValue(*row, std::to_string(least))) << policy.name;
            EXPECT_TRUE(AcceptedValue(*row, std::to_string(greatest))) << policy.name;
            if (least > 0) {
                EXPECT_FALSE(AcceptedValue(*row, std::to_string(least - 1))) << policy.name;
            }
            EXPECT_FALSE(AcceptedValue(*row, std::to_string(greatest + 1))) << policy.name;
        }
    }
}

TEST(InstallerPackage, WritesEachInstallationKeyRowFromItsProperty) {
    const std::string wxs = Read(QUILLFEN_INSTALLER_SOURCE);
    const std::regex value(
        R"re(<RegistryValue Root="HKLM" Key="([^"]*)" Name="([^"]*)"\s+Type="string"\s+Value="\[([A-Z_]+)\]")re");
    std::set<std::string> written;
    for (std::sregex_iterator at(wxs.begin(), wxs.end(), value), end; at != end; ++at) {
        const std::string key = (*at)[1], name = (*at)[2], property = (*at)[3];
        if (property == "ProductCode") continue;  // the package's own mark
        EXPECT_EQ(key, kInstallationKey) << property;
        const SettingRow* row = SettingWithKey(name);
        EXPECT_TRUE(row && (row->places & kInInstallationKey))
            << property << " writes " << name << ", which the program does not read there";
        // The property is the key in capitals: LESSON_TYPE for lesson_type.
        std::string capitals = name;
        for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(property, capitals);
        written.insert(name);
    }
    for (const SettingRow& row : SettingsTable()) {
        if (row.places & kInInstallationKey) {
            EXPECT_TRUE(written.count(std::string(row.key))) << row.key << " has no property";
        }
    }
}

}  // namespace
}  // namespace quillfen
