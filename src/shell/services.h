#pragma once

namespace quillfen {

class Drill;
class Host;
class ScreenFlow;

// What a screen may reach beyond its own controls.
struct Services {
    Drill& drill;
    Host& host;
    ScreenFlow& flow;
};

}  // namespace quillfen
