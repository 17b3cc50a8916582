#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "shell/screen_layout.h"

namespace quillfen::qt {

// The two faces the screens use: Times New Roman and MS Sans Serif, or the
// first installed face of their metric twins (Liberation, then DejaVu; on
// Windows Microsoft Sans Serif stands for MS Sans Serif).
QStringList SansFamilies();
QStringList SerifFamilies();

// The screens' layout tables in Qt's terms.
QRect ToQt(const Rect& rect);
QSize ToQt(const std::optional<Size>& size);  // invalid when there is none
QColor ToQt(const Rgb& colour);
Qt::Alignment AlignmentOf(const ControlLayout& layout);
QFont FontOf(const ControlLayout& layout);

}  // namespace quillfen::qt
