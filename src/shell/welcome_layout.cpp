/*
 * Builds the welcome screen's table once, on the first call, and returns the same object by
 * reference from then on.
 */
#include "shell/screen_layout.h"

namespace quillfen {

const ScreenLayout& WelcomeLayout() {
    static constexpr Rgb colour{192, 255, 255};
    static const ScreenLayout layout = [] {
        ScreenLayout l;
        l.background = colour;
        // Titles differ in name, top, height and type size; the first ends at 90 + 90 = 180, clear
        // of the next at 200.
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

}  // namespace quillfen
