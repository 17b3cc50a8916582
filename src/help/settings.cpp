/*
 * Reads the installation's own texts, such as contact lines and link addresses, from a file of key
 * = value lines. LoadSettings reads the file whole and hands it to ParseSettings, which trims each
 * line and fills the member its key stands for. Nothing is reported: a file that cannot be opened
 * gives default settings, and lines that cannot be used are passed over.
 */
#include "help/settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace quillfen {
namespace {

// The carriage return counts as blank because the file is read in binary mode and may have CR LF
// line ends.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A settings value is one line of plain text; control characters are dropped.
std::string Plain(const std::string& text) {
    std::string plain;
    // The cast keeps bytes from 0x80 up, as in UTF-8 text; where char is signed they are negative
    // and would fail the comparison.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) plain += c;
    return plain;
}

}  // namespace

std::string SettingsFilePath() {
#ifdef _WIN32
    const char* programData = std::getenv("ProgramData");
    const std::string folder = programData && *programData ? programData : "C:\\ProgramData";
    return folder + "\\Quillfen1\\quillfen1.conf";
#else
    return "/etc/quillfen1/quillfen1.conf";
#endif
}

InstallationSettings ParseSettings(const std::string& content) {
    InstallationSettings settings;
    const std::map<std::string, std::string InstallationSettings::*> keys = {
        {"web_page", &InstallationSettings::webPage},
        {"home_page", &InstallationSettings::homePage},
        {"street", &InstallationSettings::street},
        {"town", &InstallationSettings::town},
        {"telephone", &InstallationSettings::telephone},
        {"notice", &InstallationSettings::notice},
        {"disclaimer", &InstallationSettings::disclaimer},
        {"sysinfo_path", &InstallationSettings::sysInfoPath},
        {"sysinfo_folder", &InstallationSettings::sysInfoFolder},
    };
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // Splits at the first equals sign, so a value may contain others.
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) continue;
        const auto key = keys.find(Trim(trimmed.substr(0, equals)));
        if (key == keys.end()) continue;
        // A repeated key overwrites the earlier value.
        settings.*(key->second) = Plain(Trim(trimmed.substr(equals + 1)));
    }
    return settings;
}

InstallationSettings LoadSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // A settings file is a few lines; anything much larger is not one.
    constexpr std::streamsize kLargest = 64 * 1024;
    std::string content(static_cast<size_t>(kLargest), '\0');
    in.read(content.data(), kLargest);
    content.resize(static_cast<size_t>(in.gcount()));
    // The end is only reached when the file runs out before 65,536 bytes are read, so 65,535 bytes
    // is the largest size accepted.
    if (!in.eof()) return {};
    return ParseSettings(content);
}

}  // namespace quillfen
