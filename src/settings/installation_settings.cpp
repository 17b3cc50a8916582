#include "settings/installation_settings.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string_view>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quillfen {
namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A settings value is one line of plain text; control characters are dropped.
std::string Plain(const std::string& text) {
    std::string plain;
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

std::vector<std::pair<std::string, std::string>> SettingsLines(const std::string& text) {
    // A byte-order mark some editors put first is not part of the first key.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string content =
        std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark
            ? text.substr(kByteOrderMark.size())
            : text;
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) continue;
        lines.emplace_back(Trim(trimmed.substr(0, equals)),
                           Plain(Trim(trimmed.substr(equals + 1))));
    }
    return lines;
}

namespace {

// Each key of the file with the text it sets.
const std::map<std::string, std::string InstallationSettings::*, std::less<>>& TextKeys() {
    static const std::map<std::string, std::string InstallationSettings::*, std::less<>> keys = {
        {"web_page", &InstallationSettings::webPage},
        {"home_page", &InstallationSettings::homePage},
        {"street", &InstallationSettings::street},
        {"town", &InstallationSettings::town},
        {"telephone", &InstallationSettings::telephone},
        {"notice", &InstallationSettings::notice},
        {"disclaimer", &InstallationSettings::disclaimer},
        {"sysinfo_path", &InstallationSettings::sysInfoPath},
    };
    return keys;
}

}  // namespace

const std::string* SettingText(const InstallationSettings& settings, std::string_view key) {
    const auto field = TextKeys().find(key);
    return field == TextKeys().end() ? nullptr : &(settings.*(field->second));
}

InstallationSettings ParseSettings(const std::string& text) {
    InstallationSettings settings;
    for (const auto& [key, value] : SettingsLines(text)) {
        const auto field = TextKeys().find(key);
        if (field != TextKeys().end()) settings.*(field->second) = value;
    }
    return settings;
}

namespace {

// A settings file is a few lines; only this much of one is ever read.
constexpr size_t kLargestRead = 64 * 1024;

void Note(const std::string& path, const char* what) {
    std::fprintf(stderr, "quillfen1: %s %s\n", path.c_str(), what);
}

// What became of reading at most `limit` bytes of the settings file.
enum class FileRead { Missing, NotRegular, Read };

#ifdef _WIN32

FileRead ReadBounded(const std::string& path, size_t limit, std::string& content) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return FileRead::Missing;
    if (!std::filesystem::is_regular_file(status)) return FileRead::NotRegular;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileRead::Missing;
    content.assign(limit, '\0');
    in.read(content.data(), static_cast<std::streamsize>(limit));
    content.resize(static_cast<size_t>(in.gcount()));
    return FileRead::Read;
}

#else

// The file is opened without blocking, so a FIFO or a device behind the path
// cannot hold up start-up, and it is checked to be a regular file before any
// byte is read.
FileRead ReadBounded(const std::string& path, size_t limit, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FileRead::Missing;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    content.assign(regular ? limit : 0, '\0');
    size_t filled = 0;
    while (regular && filled < limit) {
        const ssize_t got = ::read(fd, content.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    content.resize(filled);
    ::close(fd);
    return regular ? FileRead::Read : FileRead::NotRegular;
}

#endif

}  // namespace

std::string ReadSettingsText(const std::string& path) {
    std::string content;
    switch (ReadBounded(path, kLargestRead + 1, content)) {
        case FileRead::Missing: return {};
        case FileRead::NotRegular:
            Note(path, "is not a regular file; the built-in settings are used");
            return {};
        case FileRead::Read: break;
    }
    if (content.size() > kLargestRead) {
        // Keep the whole lines of the first 64 KiB; a line cut at the limit
        // could carry half a value, so it goes with the rest.
        const auto lastEnd = content.find_last_of('\n', kLargestRead - 1);
        content.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
        Note(path, "is larger than 64 KiB; only the settings in its first 64 KiB are used");
    }
    return content;
}

InstallationSettings LoadSettings(const std::string& path) {
    return ParseSettings(ReadSettingsText(path));
}

}  // namespace quillfen
