/*
 * Draws the viewer's toolbar pictures as vector shapes, so that one description serves all sizes.
 * A table maps each key to a function that paints on a 16 by 16 grid, using the small shape
 * helpers for triangles, bars and clock faces. toolbarImage scales a painter to the wanted size
 * and runs the function found, and toolbarIcon collects several such images in one icon.
 */
#include "output/MovieViewerImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <map>

namespace movieviewer {
namespace {

// Drawn on a 16 by 16 grid, scaled to the size asked for.
constexpr double Grid = 16.0;

const QColor Ink(35, 35, 35);
const QColor Go(20, 150, 60);
const QColor Halt(190, 40, 40);
const QColor Step(40, 90, 190);

void triangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& fill) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    // The pen width is in grid units, so the outline grows with the picture.
    p.setPen(QPen(fill.darker(150), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void bar(QPainter& p, QRectF r, const QColor& fill) {
    p.setPen(QPen(fill.darker(150), 0.8));
    p.setBrush(fill);
    p.drawRect(r);
}

// A clock face whose hand sweeps round, with a sign for slower or faster.
void clock(QPainter& p, bool faster) {
    p.setPen(QPen(Ink, 1.0));
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(QRectF(1, 1, 11, 11));
    p.drawLine(QPointF(6.5, 6.5), QPointF(6.5, 3));
    p.drawLine(QPointF(6.5, 6.5), QPointF(9, 7.5));
    const QColor sign = faster ? Go : Halt;
    p.setPen(QPen(sign, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 12.5), QPointF(15, 12.5));
    // The horizontal stroke alone is a minus; this vertical one through its middle makes it a
    // plus.
    if (faster) p.drawLine(QPointF(12.25, 9.75), QPointF(12.25, 15.25));
}

using Painter = std::function<void(QPainter&)>;

const std::map<QString, Painter>& painters() {
    // Built on the first call and kept for the rest of the run.
    static const std::map<QString, Painter> table = {
        {QStringLiteral("stop"), [](QPainter& p) { bar(p, QRectF(3, 3, 10, 10), Halt); }},
        {QStringLiteral("pause"),
         [](QPainter& p) {
             bar(p, QRectF(3.5, 2.5, 3.5, 11), Ink.lighter(250));
             bar(p, QRectF(9, 2.5, 3.5, 11), Ink.lighter(250));
         }},
        {QStringLiteral("play"), [](QPainter& p) { triangle(p, {4, 2}, {14, 8}, {4, 14}, Go); }},
        {QStringLiteral("backward"),
         [](QPainter& p) {
             bar(p, QRectF(2.5, 3, 2, 10), Step);
             triangle(p, {13.5, 3}, {5.5, 8}, {13.5, 13}, Step);
         }},
        {QStringLiteral("foward"),
         [](QPainter& p) {
             triangle(p, {2.5, 3}, {10.5, 8}, {2.5, 13}, Step);
             bar(p, QRectF(11.5, 3, 2, 10), Step);
         }},
        {QStringLiteral("loop"),
         [](QPainter& p) {
             // Two arrows chasing each other round a ring.
             p.setPen(QPen(Step, 1.8, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             const QRectF ring(2.5, 3, 11, 10);
             // Qt takes arc angles in sixteenths of a degree. The arcs cover 20 to 160 and 200 to
             // 340 degrees, which leaves gaps of 40 degrees at the left and right for the
             // arrowheads.
             p.drawArc(ring, 20 * 16, 140 * 16);
             p.drawArc(ring, 200 * 16, 140 * 16);
             triangle(p, {1, 7}, {6, 7}, {3.5, 10.5}, Step);
             triangle(p, {15, 9}, {10, 9}, {12.5, 5.5}, Step);
         }},
        {QStringLiteral("slower"), [](QPainter& p) { clock(p, false); }},
        {QStringLiteral("faster"), [](QPainter& p) { clock(p, true); }},
    };
    return table;
}

} // namespace

QImage toolbarImage(const QString& key, int side) {
    const auto it = painters().find(key);
    if (it == painters().end() || side <= 0) return QImage();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before shapes are drawn that
    // cover only part of it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Grid is a double, so a side of 20 gives a factor of 1.25, not 1.
    p.scale(side / Grid, side / Grid);
    it->second(p);
    return image;
}

QIcon toolbarIcon(const QString& key) {
    QIcon icon;
    // Each size is drawn afresh, which keeps the edges sharper than scaling one pixmap. An unknown
    // key yields null pixmaps, which QIcon ignores, so the icon stays null.
    for (int side : {16, 20, 24, 32})
        icon.addPixmap(QPixmap::fromImage(toolbarImage(key, side)));
    return icon;
}

} // namespace movieviewer
