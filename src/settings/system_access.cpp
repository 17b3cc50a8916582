#include "settings/system_access.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "settings/installation_settings.h"
#include "shell/command_words.h"

namespace quillfen {
namespace {

// Registry names are compared without regard to case, as Windows does.
std::string Folded(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

void MemoryRegistry::Set(const std::string& keyName, const std::string& valueName,
                         std::uint32_t type, std::string bytes) {
    keys_[Folded(keyName)][Folded(valueName)] = {type, std::move(bytes)};
}

long MemoryRegistry::OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t,
                             Handle* key) {
    if (root != kLocalMachine || !keys_.count(Folded(keyName))) return kFileNotFound;
    *key = next_++;
    open_[*key] = Folded(keyName);
    return kSuccess;
}

long MemoryRegistry::QueryValue(Handle key, const std::string& valueName, std::uint32_t* type,
                                unsigned char* data, std::uint32_t* size) {
    const auto open = open_.find(key);
    if (open == open_.end()) return kFileNotFound;
    const auto& values = keys_[open->second];
    const auto value = values.find(Folded(valueName));
    if (value == values.end()) return kFileNotFound;
    const std::string& bytes = value->second.bytes;
    *type = value->second.type;
    if (bytes.size() > *size) {
        *size = static_cast<std::uint32_t>(bytes.size());
        return kMoreData;
    }
    std::memcpy(data, bytes.data(), bytes.size());
    *size = static_cast<std::uint32_t>(bytes.size());
    return kSuccess;
}

long MemoryRegistry::CloseKey(Handle key) {
    open_.erase(key);
    return kSuccess;
}

bool RealFileSystem::IsFile(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> RealFileSystem::FindProgram(const std::string& name) const {
    return FindExecutableOnPath(name);
}

StandInRegistry::StandInRegistry(const InstallationSettings& settings, const FileSystem& files)
    : settings_(settings), files_(files) {}

long StandInRegistry::OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                              Handle* key) {
    if (!filled_) Fill();
    return MemoryRegistry::OpenKey(root, keyName, access, key);
}

void StandInRegistry::Fill() {
    filled_ = true;
    // The folder value names a Windows folder holding MSINFO32.EXE; there is no
    // such folder here, so only the command-line value is ever given.
    if (!settings_.sysInfoPath.empty()) {
        Set(kSysInfoKey, "PATH", kString, settings_.sysInfoPath);
        return;
    }
    for (const char* tool : {"gnome-system-monitor", "kinfocenter", "hardinfo",
                             "mate-system-monitor", "xfce4-taskmanager"}) {
        if (const auto found = files_.FindProgram(tool)) {
            // The value is a command line: the path is quoted so that it is
            // read back as the one word it is, whatever its folder names hold.
            Set(kSysInfoKey, "PATH", kString, QuoteCommandWord(*found));
            return;
        }
    }
}

}  // namespace quillfen
