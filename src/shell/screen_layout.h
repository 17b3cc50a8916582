#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillfen {

// How the screens look, without a toolkit: every front end reads these same
// tables. Positions and sizes are in pixels at 96 dots per inch.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

enum class Face { Sans, Serif };  // MS Sans Serif or Times New Roman
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// How one control looks: where it stands (relative to its option group for an
// option button), its type and colours.
struct ControlLayout {
    const char* name = "";
    Rect geometry;
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    Face face = Face::Sans;
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Centre;
    std::optional<Rgb> background;  // none: the screen's colour
    std::optional<Rgb> foreground;
    bool underline = false;
    bool fullWidth = false;  // spans the screen's whole width, however wide
    bool wordWrap = false;   // wraps its text within its width
    bool autoSize = false;   // its size follows its text; its top left corner stays
};

inline ControlLayout Place(const char* name, Rect geometry) {
    ControlLayout layout;
    layout.name = name;
    layout.geometry = geometry;
    return layout;
}

// How a screen looks. Controls are created, stacked and reached with the Tab
// key in the order of this list.
struct ScreenLayout {
    Rgb background;
    bool maximised = true;
    std::optional<Size> size;  // for a screen that does not open maximised
    bool fixedSize = false;    // the student cannot resize it
    std::vector<ControlLayout> controls;
};

// The design width of a compact layout: the narrowest phone held upright that
// the screens serve, in CSS pixels.
constexpr int kCompactWidth = 360;

}  // namespace quillfen
