/*
 * Draws the design toolbar's pictures with QPainter and hands them out as icons. Each picture is a
 * small function on a grid of about 16 by 16 units, y growing downward, kept under its key in the
 * table of painters(). designToolbarImages walks the keys and gives shell::toolbarIcon a function
 * that asks designToolbarImage for a wanted side; that looks up the key and passes the painter to
 * shell::gridPicture. A new picture therefore needs only a new table entry, while "help" has none
 * and comes from the main toolbar's pictures.
 */
#include "design_window/DesignToolbarImages.h"

#include "shell/MainToolbarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace design {
namespace {

const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor MapFill(120, 170, 235);
const QColor MapEdge(20, 60, 150);
const QColor Accent(200, 60, 0);

// A map's image: a parallelogram, as the design window shows an affine copy of the square.
void mapImage(QPainter& p, QPointF origin, QPointF u, QPointF v, const QColor& fill = MapFill) {
    // u and v are edges starting at origin, not corners. As y grows downward, an upright square
    // takes a negative v: origin (1.5, 14.5), u (9, 0) and v (0, -9) give the other corners (10.5,
    // 14.5), (10.5, 5.5) and (1.5, 5.5).
    QPainterPath path;
    path.moveTo(origin);
    path.lineTo(origin + u);
    path.lineTo(origin + u + v);
    path.lineTo(origin + v);
    path.closeSubpath();
    p.setPen(QPen(MapEdge, 0.9));
    p.setBrush(fill);
    p.drawPath(path);
}

// Draws with whatever pen and brush the painter holds, so the caller must set both first.
void triangle(QPainter& p, QPointF a, QPointF b, QPointF c) {
    QPainterPath t;
    t.moveTo(a);
    t.lineTo(b);
    t.lineTo(c);
    t.closeSubpath();
    p.drawPath(t);
}

// A filled triangle and its mirror image across a dashed vertical line.
void mirror(QPainter& p) {
    p.setPen(QPen(Accent, 1.0, Qt::DashLine));
    p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
    p.setPen(QPen(MapEdge, 0.9));
    p.setBrush(MapFill);
    // The mirror line is x = 8, so each x and its partner add up to 16: 6.5 and 9.5, 1 and 15.
    triangle(p, QPointF(6.5, 3), QPointF(6.5, 13), QPointF(1, 13));
    p.setBrush(Paper);
    triangle(p, QPointF(9.5, 3), QPointF(9.5, 13), QPointF(15, 13));
}

// A three-quarter turn with its head at the end: counter-clockwise or clockwise.
void turnArrow(QPainter& p, bool counterClockwise) {
    const QColor colour(0, 120, 40);
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(2.5, 3.5, 11, 11);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so 90 * 16 is the top,
    // and a span of 270 * 16 leaves a quarter of the circle open.
    p.drawArc(arc, 90 * 16, counterClockwise ? -270 * 16 : 270 * 16);
    // The arc starts at the top; the head sits at its end, pointing along the turn.
    p.setPen(QPen(colour, 0.6));
    p.setBrush(colour);
    if (counterClockwise)
        triangle(p, QPointF(4.5, 0.8), QPointF(4.5, 6.2), QPointF(0.6, 3.5));
    else
        triangle(p, QPointF(11.5, 0.8), QPointF(11.5, 6.2), QPointF(15.4, 3.5));
}

void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(QColor(110, 70, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.8, 14.8));
    p.setPen(QPen(Ink, 1.1));
    p.setBrush(QColor(225, 240, 255));
    // The lens is painted after the handle so that it covers the handle's round inner end.
    p.drawEllipse(QRectF(1, 1, 10, 10));
    p.setPen(QPen(MapEdge, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (plus) p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
}

using Painter = std::function<void(QPainter&)>;

// The table is built on the first call and kept for the rest of the program, so references and
// iterators into it stay valid.
const std::map<QString, Painter>& painters() {
    static const std::map<QString, Painter> table = {
        {QStringLiteral("new"),
         [](QPainter& p) {
             mapImage(p, QPointF(1.5, 14.5), QPointF(9, 0), QPointF(0, -9));
             p.setPen(QPen(QColor(0, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 8.5));
             p.drawLine(QPointF(9, 5), QPointF(16, 5));
         }},
        {QStringLiteral("duplicate"),
         [](QPainter& p) {
             // The pale square goes first, since the blue one must cover the corner where the two
             // overlap.
             mapImage(p, QPointF(1.5, 10.5), QPointF(8, 0), QPointF(0, -9), QColor(190, 210, 240));
             mapImage(p, QPointF(6.5, 15), QPointF(8, 0), QPointF(0, -9));
         }},
        {QStringLiteral("cut"),
         [](QPainter& p) {
             mapImage(p, QPointF(2, 14), QPointF(10, 0), QPointF(0, -10), QColor(230, 230, 230));
             p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(3.5, 3.5), QPointF(13.5, 13.5));
             p.drawLine(QPointF(13.5, 3.5), QPointF(3.5, 13.5));
         }},
        {QStringLiteral("horizontal"), [](QPainter& p) { mirror(p); }},
        {QStringLiteral("vertical"),
         [](QPainter& p) {
             // The same picture turned a quarter: top becomes bottom.
             p.translate(16, 0);
             // Qt turns first and shifts second, so (x, y) lands at (16 - y, x): the line's end
             // (8, 0.5) goes to (15.5, 8). Without the shift the picture would lie at negative x.
             p.rotate(90);
             mirror(p);
         }},
        {QStringLiteral("rotateLeft"), [](QPainter& p) { turnArrow(p, true); }},
        {QStringLiteral("rotateRight"), [](QPainter& p) { turnArrow(p, false); }},
        {QStringLiteral("initial"),
         [](QPainter& p) {
             // The dashed unit square with the mark that shows its orientation.
             p.setPen(QPen(Ink, 1.0, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 2, 12, 12));
             p.setPen(QPen(Ink, 1.0));
             p.drawLine(QPointF(4, 4.5), QPointF(4, 12));
             p.drawLine(QPointF(4, 12), QPointF(8, 12));
         }},
        {QStringLiteral("axes"),
         [](QPainter& p) {
             p.setPen(QPen(Ink, 1.1));
             p.drawLine(QPointF(0.5, 10.5), QPointF(13.5, 10.5));
             p.drawLine(QPointF(5.5, 15.5), QPointF(5.5, 2.5));
             // Ticks lie 3 units apart, counted from the crossing of the axes at (5.5, 10.5),
             // which gets none itself.
             for (double t : {2.5, 8.5, 11.5})
                 p.drawLine(QPointF(t, 9.5), QPointF(t, 11.5));
             for (double t : {7.5, 13.5})
                 p.drawLine(QPointF(4.5, t), QPointF(6.5, t));
             p.setPen(QPen(Ink, 0.6));
             p.setBrush(Ink);
             triangle(p, QPointF(15.5, 10.5), QPointF(12.5, 8.8), QPointF(12.5, 12.2));
             triangle(p, QPointF(5.5, 0.5), QPointF(3.8, 3.5), QPointF(7.2, 3.5));
         }},
        {QStringLiteral("fixedPoints"),
         [](QPainter& p) {
             // A map's image with the point it leaves fixed.
             mapImage(p, QPointF(1.5, 14.5), QPointF(12, -2), QPointF(1.5, -11));
             p.setPen(QPen(QColor(150, 0, 0), 0.8));
             p.setBrush(QColor(220, 30, 30));
             p.drawRect(QRectF(6.5, 5.5, 4, 4));
         }},
        {QStringLiteral("grid"),
         [](QPainter& p) {
             p.setPen(QPen(Paper, 0));
             p.setBrush(Paper);
             p.drawRect(QRectF(1, 1, 14, 14));
             p.setPen(QPen(QColor(120, 120, 120), 0.9, Qt::DotLine));
             // v takes 1.5, 4.75, 8, 11.25 and 14.5, which makes five lines each way; 17.75 ends
             // the loop.
             for (double v = 1.5; v < 16; v += 3.25) {
                 p.drawLine(QPointF(v, 1), QPointF(v, 15));
                 p.drawLine(QPointF(1, v), QPointF(15, v));
             }
         }},
        {QStringLiteral("lines"),
         [](QPainter& p) {
             for (int k = 0; k < 3; ++k) {
                 // The widths are 0.8, 2 and 3.2 at heights 3, 7.8 and 12.6; flat caps keep the
                 // three lines equally long.
                 p.setPen(QPen(Ink, 0.8 + 1.2 * k, Qt::SolidLine, Qt::FlatCap));
                 p.drawLine(QPointF(1.5, 3 + 4.8 * k), QPointF(14.5, 3 + 4.8 * k));
             }
         }},
        {QStringLiteral("zoomOut"), [](QPainter& p) { magnifier(p, false); }},
        {QStringLiteral("zoomIn"), [](QPainter& p) { magnifier(p, true); }},
    };
    return table;
}

} // namespace

QImage designToolbarImage(const QString& key, int side) {
    // Help looks as it does on the main toolbar.
    if (key == QLatin1String("help")) return shell::mainToolbarImage(key, side);
    const auto& table = painters();
    const auto it = table.find(key);
    if (it == table.end()) return QImage();
    return shell::gridPicture(it->second, side);
}

std::map<QString, QIcon> designToolbarImages() {
    std::map<QString, QIcon> images;
    QStringList keys(QStringLiteral("help"));
    for (const auto& entry : painters())
        keys << entry.first;
    // The inner function holds key by reference, so it may run only during this pass of the loop;
    // a drawing put off until later would need its own copy of the key.
    for (const QString& key : keys)
        images[key] = shell::toolbarIcon([&key](int side) { return designToolbarImage(key, side); });
    return images;
}

} // namespace design
