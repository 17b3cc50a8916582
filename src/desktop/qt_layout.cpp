#include "desktop/qt_layout.h"

#include <QFontDatabase>

namespace quillfen::qt {

namespace {

// The first of the preferred faces that is installed, looked up once: asking
// for a missing face first would send every font through the system's
// fallback matching.
QStringList Installed(const QStringList& preferred, const QString& generic) {
    for (const QString& family : preferred)
        if (QFontDatabase::hasFamily(family)) return {family, generic};
    return {generic};
}

}  // namespace

QStringList SansFamilies() {
#ifdef Q_OS_WIN
    // There "MS Sans Serif" is a bitmap face with a few sizes, which Windows
    // itself replaces by its TrueType twin wherever it scales text: the twin
    // stands first.
    static const QStringList families =
        Installed({"Microsoft Sans Serif", "Liberation Sans", "Arial"}, "Sans Serif");
#else
    static const QStringList families =
        Installed({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, "Sans Serif");
#endif
    return families;
}

QStringList SerifFamilies() {
    static const QStringList families =
        Installed({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, "Serif");
    return families;
}

QRect ToQt(const Rect& rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

QSize ToQt(const std::optional<Size>& size) {
    return size ? QSize(size->width, size->height) : QSize();
}

QColor ToQt(const Rgb& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

Qt::Alignment AlignmentOf(const ControlLayout& layout) {
    Qt::Alignment alignment;
    switch (layout.align) {
        case HAlign::Left: alignment = Qt::AlignLeft; break;
        case HAlign::Centre: alignment = Qt::AlignHCenter; break;
        case HAlign::Right: alignment = Qt::AlignRight; break;
    }
    switch (layout.verticalAlign) {
        case VAlign::Top: return alignment | Qt::AlignTop;
        case VAlign::Centre: return alignment | Qt::AlignVCenter;
        case VAlign::Bottom: return alignment | Qt::AlignBottom;
    }
    return alignment;
}

QFont FontOf(const ControlLayout& layout) {
    QFont font;
    font.setFamilies(layout.face == Face::Serif ? SerifFamilies() : SansFamilies());
    font.setPointSizeF(layout.pointSize);
    font.setBold(layout.bold);
    font.setItalic(layout.italic);
    font.setUnderline(layout.underline);
#ifdef Q_OS_WIN
    // Smoothed, as Windows draws text by default anyway. Left to the system,
    // Wine draws small text unsmoothed on the hinted outline, and at
    // 8.25 points that leaves the capital I of Liberation Sans blank.
    font.setStyleStrategy(QFont::PreferAntialias);
#endif
    return font;
}

}  // namespace quillfen::qt
