/*
 * Works out a message for the user when Qt could not open a window system. FindDisplayProblem
 * rebuilds the list of platforms Qt would have tried from the request and the environment,
 * compares it with the plugins named in Qt's message, and for X11 and Wayland checks the variables
 * and tries to connect to the server. The connection tests are built on Unix systems other than
 * macOS; elsewhere just the variables are checked.
 */
#include "desktop/display_problem.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace quillfen {

namespace {

// An unset variable and an empty one both come back as "", so the callers treat them alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // Empty parts are dropped: "wayland;;xcb" gives two names.
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The platforms Qt tries, in its order: -platform, else QT_QPA_PLATFORM (a
// list separated by ';'), else the desktop session's kind, else xcb.
std::vector<std::string> PlatformsTried(const std::string& requested) {
    std::string names = requested.empty() ? Env("QT_QPA_PLATFORM") : requested;
    if (names.empty()) {
        const std::string desktop = Env("XDG_CURRENT_DESKTOP") + Env("XDG_SESSION_DESKTOP");
        const bool gnome = desktop.find("GNOME") != std::string::npos ||
                           desktop.find("gnome") != std::string::npos;
        // A Wayland session gives "wayland" unless either desktop variable names GNOME; everything
        // else, an unset session type included, gives "xcb".
        names = Env("XDG_SESSION_TYPE") == "wayland" && !gnome ? "wayland" : "xcb";
    }
    std::vector<std::string> platforms;
    for (const std::string& entry : Split(names, ';'))
        platforms.push_back(entry.substr(0, entry.find(':')));  // "vnc:size=800x600"
    return platforms;
}

// The names after "Available platform plugins are: " in Qt's message.
std::vector<std::string> PlatformsInstalled(const std::string& qt_message) {
    const std::string lead = "Available platform plugins are: ";
    const std::size_t at = qt_message.find(lead);
    // Without the lead the list is empty, which FindDisplayProblem takes as not known rather than
    // as no plugins, and it skips that test.
    if (at == std::string::npos) return {};
    std::string list = qt_message.substr(at + lead.size());
    list = list.substr(0, list.find_first_of(".\n"));
    std::vector<std::string> names;
    for (std::string name : Split(list, ','))
        names.push_back(name.substr(name.find_first_not_of(' ')));
    return names;
}

// Unknown means the question could not be put, for instance because no socket could be made. The
// callers blame the server on No alone, so a doubtful case is not reported as a cause.
enum class Answer { Yes, No, Unknown };

#if defined(__unix__) && !defined(__APPLE__)
// Opens a connection and closes it again without sending anything; being accepted is the whole
// test.
Answer Connects(int family, const sockaddr* address, socklen_t length) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::Unknown;
    const bool connected = connect(fd, address, length) == 0;
    close(fd);
    return connected ? Answer::Yes : Answer::No;
}

Answer UnixSocketAnswers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
    // The >= leaves room for the zero byte that ends a path. A longer name cannot be asked about,
    // so it is Unknown and not No.
    if (path.size() + offset >= sizeof address.sun_path) return Answer::Unknown;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name is as long as the length says, so no closing zero may be counted or it
    // would become part of the name. For "/tmp/.X11-unix/X0", 17 characters, both forms add 18:
    // the path with its closing zero, the abstract name with its leading one.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               path.size() + (abstract ? 0 : 1));
    return Connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

// DISPLAY is [host]:number[.screen]; no host (or "unix") means the local socket.
Answer XServerAnswers(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos || display[0] == '/') return Answer::Unknown;
    const std::string host = display.substr(0, colon);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // Four digits at most keep std::stoi within range and the port below at 15999 or less.
    if (number.empty() || number.size() > 4 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return Answer::No;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        // A server may listen on the path, on the abstract name or on both, so a failure on the
        // first does not settle it.
        if (UnixSocketAnswers(path, false) == Answer::Yes) return Answer::Yes;
        return UnixSocketAnswers(path, true);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Display N listens on TCP port 6000 + N: "localhost:10.0" has the number 10 and so port 6010.
    const std::string port = std::to_string(6000 + std::stoi(number));
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return Answer::No;
    Answer answer = Answer::No;
    // A host may have several addresses; the first that accepts ends the search.
    for (const addrinfo* a = found; a && answer != Answer::Yes; a = a->ai_next)
        answer = Connects(a->ai_family, a->ai_addr, a->ai_addrlen);
    freeaddrinfo(found);
    return answer;
}
#endif

std::string XcbProblem() {
    const std::string display = Env("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
#if defined(__unix__) && !defined(__APPLE__)
    if (XServerAnswers(display) == Answer::No) return "no X server answers on DISPLAY=" + display;
#endif
    return "";
}

std::string WaylandProblem() {
    // This variable hands over a connection that is already open, so there is no socket path to
    // look for.
    if (!Env("WAYLAND_SOCKET").empty()) return "";
    const std::string name = Env("WAYLAND_DISPLAY");
    const std::string socket = name.empty() ? "wayland-0" : name;
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    // An absolute socket name is used as it stands; a relative one is looked up in the runtime
    // directory and cannot be found without it.
    if (socket[0] != '/' && runtime.empty())
        return "XDG_RUNTIME_DIR is not set, so no Wayland compositor is found";
#if defined(__unix__) && !defined(__APPLE__)
    const std::string path = socket[0] == '/' ? socket : runtime + "/" + socket;
    if (UnixSocketAnswers(path, false) == Answer::No)
        return "no Wayland compositor answers on " + (name.empty()
                                                          ? socket + " (WAYLAND_DISPLAY is not set)"
                                                          : "WAYLAND_DISPLAY=" + name);
#endif
    return "";
}

}  // namespace

// Gives one reason for each platform tried, joined by "; ". With "wayland;xcb" requested and both
// plugins installed, an unset XDG_RUNTIME_DIR and an unset DISPLAY are both told, in that order.
DisplayProblem FindDisplayProblem(const std::string& requested, const std::string& qt_message) {
    const std::vector<std::string> installed = PlatformsInstalled(qt_message);
    DisplayProblem found;
    for (const std::string& platform : PlatformsTried(requested)) {
        std::string problem;
        // A missing plugin is told before any server is tested, as a running server would not help
        // there.
        if (!installed.empty() &&
            std::find(installed.begin(), installed.end(), platform) == installed.end()) {
            problem = "there is no Qt platform \"" + platform + "\" (there are: ";
            for (std::size_t i = 0; i < installed.size(); ++i)
                problem += (i ? ", " : "") + installed[i];
            problem += ")";
        } else if (platform == "xcb") {
            problem = XcbProblem();
        } else if (platform.rfind("wayland", 0) == 0) {
            problem = WaylandProblem();
        }
        // No cause was found, either because the checks passed or because there are none for this
        // platform. One such platform makes causeKnown false for the whole result, even if the
        // others have a known cause.
        if (problem.empty()) {
            problem = "the Qt platform \"" + platform + "\" did not start";
            found.causeKnown = false;
        }
        found.text += (found.text.empty() ? "" : "; ") + problem;
    }
    return found;
}

}  // namespace quillfen
