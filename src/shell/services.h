#pragma once

namespace quillfen {

class Drill;
class Host;
class ScreenFlow;
class Registry;
class FileSystem;
struct InstallationSettings;

// What a screen may reach beyond its own controls.
struct Services {
    Drill& drill;
    Host& host;
    ScreenFlow& flow;
    const InstallationSettings& settings;
    Registry& registry;
    const FileSystem& files;
};

}  // namespace quillfen
