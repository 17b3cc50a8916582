/*
 * Describes four centred serif titles on a plain background, built on the first call and shared by
 * reference afterwards.
 */
#include "shell/qt/screen_layout.h"

namespace quillfen::qt {

const ScreenLayout& WelcomeLayout() {
    static const QColor colour(192, 255, 255);
    static const ScreenLayout layout = [] {
        ScreenLayout l;
        l.background = colour;
        auto title = [](const char* name, int top, int height, double size) {
            // The width of 800 is only a start: fullWidth makes the view stretch the label, which
            // keeps the text centred.
            ControlLayout c = Place(name, QRect(0, top, 800, height));
            c.pointSize = size;
            c.bold = true;
            c.italic = true;
            c.serif = true;
            c.alignment = Qt::AlignCenter;
            c.fullWidth = true;
            return c;
        };
        l.controls = {title("Label3", 90, 90, 48), title("Label5", 200, 48, 22.5),
                      title("Label2", 260, 40, 18), title("Label1", 330, 32, 14.25)};
        return l;
    }();
    return layout;
}

}  // namespace quillfen::qt
