/*
 * Paints the toolbar's icons in code at run time, so they need no image files.
 * fractalToolbarImages passes drawn one lambda per key; drawn hands it a painter on a clear square
 * pixmap and wraps the result in a QIcon. The two zoom icons share magnifier and differ in one
 * stroke. It needs a running QGuiApplication, as QPixmap does.
 */
#include "fractal_window/ToolbarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

// Edge of the square in pixels. The shapes use fixed coordinates inside 0 to 16, so another value
// would enlarge or crop the canvas without scaling them.
constexpr int Side = 16;

QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(Side, Side);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    // Painting ends before the pixmap is copied into the icon; a pixmap should not be copied while
    // a painter is active on it.
    p.end();
    return QIcon(pixmap);
}

void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(220, 236, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 9.5, 9.5));
    p.setPen(QPen(QColor(90, 60, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.5, 14.5));
    p.setPen(QPen(QColor(20, 20, 20), 1.4));
    p.drawLine(QPointF(3.8, 6.25), QPointF(8.7, 6.25));
    if (plus) p.drawLine(QPointF(6.25, 3.8), QPointF(6.25, 8.7));
}

} // namespace

std::map<QString, QIcon> fractalToolbarImages() {
    std::map<QString, QIcon> images;
    images[QStringLiteral("start")] = drawn([](QPainter& p) {
        QPainterPath path;
        path.moveTo(4, 2);
        path.lineTo(14, 8);
        path.lineTo(4, 14);
        path.closeSubpath();
        p.setPen(QPen(QColor(0, 100, 0), 1));
        p.setBrush(QColor(40, 170, 60));
        p.drawPath(path);
    });
    images[QStringLiteral("stop")] = drawn([](QPainter& p) {
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(210, 40, 40));
        p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
    });
    images[QStringLiteral("axes")] = drawn([](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        p.drawLine(QPointF(1, 9), QPointF(15, 9));
        p.drawLine(QPointF(6, 1), QPointF(6, 15));
        for (double x : {2.0, 10.0, 14.0})
            p.drawLine(QPointF(x, 7.5), QPointF(x, 10.5));
        for (double y : {2.0, 5.0, 13.0})
            p.drawLine(QPointF(4.5, y), QPointF(7.5, y));
    });
    images[QStringLiteral("fixed")] = drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 160), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(QColor(0, 0, 160));
        p.drawEllipse(QRectF(6, 6, 4, 4));
    });
    images[QStringLiteral("grid")] = drawn([](QPainter& p) {
        // Without smoothing the one-pixel dots stay crisp instead of blurring over two pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DotLine));
        // With Side 16, v takes 1, 5, 9 and 13: four lines each way.
        for (int v = 1; v < Side; v += 4) {
            p.drawLine(v, 1, v, 14);
            p.drawLine(1, v, 14, v);
        }
    });
    images[QStringLiteral("zoomIn")] = drawn([](QPainter& p) { magnifier(p, true); });
    images[QStringLiteral("zoomOut")] = drawn([](QPainter& p) { magnifier(p, false); });
    return images;
}
