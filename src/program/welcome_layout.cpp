/*
 * Builds the places and type styles of the welcome screen's four labels, once for the desktop and
 * once for a narrow upright screen. The narrow layout starts as a copy of the desktop one, so
 * colour, face and alignment are set only there. Each is built on the first call and the same
 * object is returned from then on.
 */
#include <iterator>

#include "program/welcome.h"

namespace quillfen {

const ScreenLayout& WelcomeLayout() {
    static constexpr Rgb colour{192, 255, 255};
    static const ScreenLayout layout = [] {
        ScreenLayout l;
        l.background = colour;
        auto title = [](const char* name, int top, int height, double size) {
            ControlLayout c = Place(name, Rect{0, top, 800, height});
            c.pointSize = size;
            c.bold = true;
            c.italic = true;
            c.face = Face::Serif;
            c.align = HAlign::Centre;
            c.fullWidth = true;
            return c;
        };
        l.controls = {title("Label3", 90, 90, 48), title("Label5", 200, 48, 22.5),
                      title("Label2", 260, 40, 18), title("Label1", 330, 32, 14.25)};
        return l;
    }();
    return layout;
}

// The titles smaller, so that the longest, the maker's name, still fits a
// phone's width on one line; it wraps on a narrower one.
const ScreenLayout& WelcomeCompactLayout() {
    static const ScreenLayout layout = [] {
        ScreenLayout l = WelcomeLayout();
        const Rect places[] = {Rect{0, 48, kCompactWidth, 64}, Rect{0, 128, kCompactWidth, 40},
                               Rect{0, 176, kCompactWidth, 32}, Rect{0, 224, kCompactWidth, 48}};
        const double sizes[] = {36, 20, 16, 12};
        // Places and sizes go by position, so both lists must keep the desktop order: Label3,
        // Label5, Label2, Label1.
        for (size_t i = 0; i < l.controls.size() && i < std::size(places); ++i) {
            l.controls[i].geometry = places[i];
            l.controls[i].pointSize = sizes[i];
            l.controls[i].wordWrap = true;
        }
        return l;
    }();
    return layout;
}

}  // namespace quillfen
