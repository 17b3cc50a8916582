/*
 * Paints the program's icon in code at whatever pixel size is wanted, so no image has to be
 * loaded. ProgramIcon hands Qt an engine, and the engine calls ProgramPixmap for each pixmap or
 * paint request. Nothing is cached here, so each call draws afresh.
 */
#include "desktop/program_icon.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>

#include "desktop/qt_layout.h"

namespace quillfen::qt {

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every measure follows from the size: at 32 the edge is 2, the slate 28 by 28, its corner
    // radius 4 and the font 12 pixels high.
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

namespace {

// Draws the icon only at the sizes that are asked for, when they are asked
// for: nothing is drawn at start-up where no window icon is shown.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, ProgramPixmap(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The shorter side decides: a request for 48 by 32 gives 32 by 32.
        return ProgramPixmap(std::min(size.width(), size.height()));
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }
};

}  // namespace

QIcon ProgramIcon() {
    // QIcon takes ownership of the engine.
    return QIcon(new ProgramIconEngine);
}

}  // namespace quillfen::qt
