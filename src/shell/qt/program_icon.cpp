/*
 * Paints the program's picture, a rounded slate with "x =" on it, at the pixel size asked for, and
 * gathers several sizes into one icon.
 */
#include "shell/qt/program_icon.h"

#include <QFont>
#include <QPainter>

#include "shell/qt/screen_layout.h"

namespace quillfen::qt {

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Measures follow from size: for 64 the edge is 4, the slate 56 wide and the font 25 pixels,
    // as 256 / 10 is cut to a whole number.
    const qreal edge = size / 16.0;
    const QRectF slate(edge, edge, size - 2 * edge, size - 2 * edge);
    painter.setPen(QPen(QColor(120, 70, 20), edge));
    painter.setBrush(QColor(30, 90, 60));
    painter.drawRoundedRect(slate, size / 8.0, size / 8.0);
    QFont font;
    font.setFamilies(SerifFamilies());
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(size * 4 / 10);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(slate, Qt::AlignCenter, "x =");
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(ProgramPixmap(size));
    return icon;
}

}  // namespace quillfen::qt
