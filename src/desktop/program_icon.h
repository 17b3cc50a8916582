#pragma once

#include <QIcon>
#include <QPixmap>

namespace quillfen::qt {

// The program's icon, drawn rather than loaded: "x =" on a slate.
QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

}  // namespace quillfen::qt
