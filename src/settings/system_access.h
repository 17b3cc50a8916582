#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace quillfen {

struct InstallationSettings;

// The three registry operations the system-information launcher relies on,
// with the Windows codes and meanings.
class Registry {
public:
    using Handle = std::uint32_t;
    static constexpr std::uint32_t kLocalMachine = 0x80000002;  // HKEY_LOCAL_MACHINE
    // KEY_READ: the launcher only reads, and a user without administrator
    // rights may not open the local-machine keys for writing.
    static constexpr std::uint32_t kReadAccess = 0x20019;
    static constexpr long kSuccess = 0;
    static constexpr long kFileNotFound = 2;
    static constexpr long kMoreData = 234;
    static constexpr std::uint32_t kString = 1;  // REG_SZ
    static constexpr std::uint32_t kDword = 4;   // REG_DWORD

    virtual ~Registry() = default;
    virtual long OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                         Handle* key) = 0;
    // Copies the value's bytes into data (at most *size bytes) and sets its
    // type and size; kMoreData, with nothing copied, when it does not fit.
    virtual long QueryValue(Handle key, const std::string& valueName, std::uint32_t* type,
                            unsigned char* data, std::uint32_t* size) = 0;
    virtual long CloseKey(Handle key) = 0;
};

// Values kept in memory, below the local-machine root.
class MemoryRegistry : public Registry {
public:
    void Set(const std::string& keyName, const std::string& valueName, std::uint32_t type,
             std::string bytes);

    long OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 Handle* key) override;
    long QueryValue(Handle key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* size) override;
    long CloseKey(Handle key) override;

private:
    struct Value {
        std::uint32_t type;
        std::string bytes;
    };
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<Handle, std::string> open_;
    Handle next_ = 1;
};

// Files as the launcher sees them.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool IsFile(const std::string& path) const = 0;
    // The full path of an executable of that name in the folders of PATH.
    virtual std::optional<std::string> FindProgram(const std::string& name) const = 0;
};

class RealFileSystem final : public FileSystem {
public:
    bool IsFile(const std::string& path) const override;
    std::optional<std::string> FindProgram(const std::string& name) const override;
};

// Exactly the files it was told of.
class MemoryFileSystem final : public FileSystem {
public:
    void Add(std::string path) { files_.insert(std::move(path)); }
    bool IsFile(const std::string& path) const override { return files_.count(path) > 0; }
    std::optional<std::string> FindProgram(const std::string&) const override {
        return std::nullopt;
    }

private:
    std::set<std::string> files_;
};

// Where there is no Windows registry: the two values that locate the system
// information tool come from the installation settings; when those name no
// tool, the first system-information or system-monitor program found on the
// PATH stands as the "PATH" value. Looked up on the first read, not at start.
class StandInRegistry final : public MemoryRegistry {
public:
    StandInRegistry(const InstallationSettings& settings, const FileSystem& files);
    long OpenKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 Handle* key) override;

private:
    void Fill();
    const InstallationSettings& settings_;
    const FileSystem& files_;
    bool filled_ = false;
};

// The keys and values the launcher reads.
inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

}  // namespace quillfen
