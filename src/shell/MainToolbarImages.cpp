/*
 * Draws the main toolbar's icons in code, so no picture files are needed. A table maps each
 * picture name to a function that paints on a 16 by 16 grid, with small helpers for shapes that
 * several pictures share. mainToolbarImages walks the table and has toolbarIcon ask for each
 * picture at several sizes; every request goes through mainToolbarImage, which looks up the name,
 * to gridPicture, which sets up the scaled painter. The helpers leave their pen and brush set, so
 * each painting step chooses its own before it draws. Icons hold pixmaps, so the QGuiApplication
 * must exist first.
 */
#include "shell/MainToolbarImages.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace shell {
namespace {

// Every picture is drawn on a 16 by 16 grid and scaled to the size asked for, so that the
// icon stays sharp on screens with more pixels per inch.
constexpr double Grid = 16.0;

const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);

// The closed outline through the corners, in their order.
QPainterPath outline(const QPolygonF& corners) {
    // Closing the path strokes the edge from the last corner back to the first as well. With no
    // corners the path stays empty and draws nothing.
    QPainterPath path;
    for (qsizetype k = 0; k < corners.size(); ++k) {
        if (k == 0)
            path.moveTo(corners[k]);
        else
            path.lineTo(corners[k]);
    }
    path.closeSubpath();
    return path;
}

// A sheet with its top right corner cut off by fold units. For QRectF(3, 1.5, 10, 13) and a fold
// of 3.5 the cut runs from (9.5, 1.5) to (13, 5).
void page(QPainter& p, const QRectF& r, double fold) {
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(Paper);
    p.drawPath(outline({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                        r.bottomRight(), r.bottomLeft()}));
    if (fold > 0) {
        // The ear is left open: filling closes it by itself, and its slanted edge has already been
        // stroked as part of the sheet's outline.
        QPainterPath ear;
        ear.moveTo(r.right() - fold, r.top());
        ear.lineTo(r.right() - fold, r.top() + fold);
        ear.lineTo(r.right(), r.top() + fold);
        p.setBrush(QColor(215, 215, 215));
        p.drawPath(ear);
    }
}

// Draws one level line from x0 to x1 for each height in ys. The pen stays in the given colour
// afterwards.
void textLines(QPainter& p, double x0, double x1, std::initializer_list<double> ys, const QColor& colour) {
    p.setPen(QPen(colour, 0.9));
    for (double y : ys)
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

void star(QPainter& p, QPointF c, double r) {
    QPolygonF corners;
    // Ten corners, 36 degrees apart, alternate between the points and the notches. The start at
    // -90 degrees puts the first point straight up, since y grows downwards: with centre (4.5,
    // 4.5) and r = 4 it lies at (4.5, 0.5), and the notches lie 1.8 from the centre.
    for (int k = 0; k < 10; ++k) {
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const double radius = (k % 2 == 0) ? r : r * 0.45;
        corners << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(170, 110, 0), 0.7));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(outline(corners));
}

// The back of the folder is painted first and the open front over it; the arrow comes last so that
// nothing hides it.
void folder(QPainter& p, bool withArrow) {
    p.setPen(QPen(QColor(130, 90, 10), 0.9));
    p.setBrush(QColor(235, 185, 60));
    p.drawPath(outline({{1, 4}, {5.5, 4}, {7, 5.5}, {13, 5.5}, {13, 14}, {1, 14}}));
    p.setBrush(QColor(250, 215, 110));
    p.drawPath(outline({{1, 14}, {3.5, 8}, {15.5, 8}, {13, 14}}));
    if (withArrow) {
        p.setPen(QPen(QColor(0, 120, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // This one starts at 180 degrees on the left and runs 150 degrees clockwise over the top,
        // ending at 30 degrees, where the arrowhead below takes over.
        p.drawArc(QRectF(8, 0.8, 7, 7), 180 * 16, -150 * 16);
        p.setPen(QPen(QColor(0, 120, 40), 0.8));
        p.setBrush(QColor(0, 150, 50));
        p.drawPath(outline({{15.6, 3.0}, {14.6, 6.6}, {12.2, 4.4}}));
    }
}

// Painted from back to front: body, shutter, the slot in the shutter, then the label. The list
// lines must stay between 8.5 and 14.5 in height to fall on the label.
void disk(QPainter& p, bool withList) {
    p.setPen(QPen(QColor(20, 40, 110), 0.9));
    p.setBrush(QColor(60, 100, 200));
    p.drawPath(outline({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    // The shutter and the label.
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(4, 1.5, 7, 4.5));
    p.setBrush(QColor(30, 50, 120));
    p.drawRect(QRectF(8.5, 2.3, 1.6, 3));
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    if (withList) textLines(p, 5, 11, {10.3, 12.0, 13.5}, QColor(60, 60, 60));
}

void curvedArrow(QPainter& p, bool toLeft, const QColor& colour) {
    // A half turn over the top that ends in a head pointing down-left (undo) or down-right (redo).
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The ellipse is centred on (8, 8), so the two directions are mirror images about x = 8. Undo
    // runs from -60 to 170 degrees and redo from 240 to 10. The heads mirror in the same way, 0.5
    // against 15.5, so a change to one side needs its counterpart on the other.
    const QRectF arc(3, 3.5, 10, 9);
    if (toLeft)
        p.drawArc(arc, -60 * 16, 230 * 16);
    else
        p.drawArc(arc, 240 * 16, -230 * 16);
    p.setPen(QPen(colour, 0.6));
    p.setBrush(colour);
    p.drawPath(toLeft ? outline({{0.5, 6.5}, {6.8, 6.5}, {3.2, 11.5}})
                      : outline({{15.5, 6.5}, {9.2, 6.5}, {12.8, 11.5}}));
}

// Fills 3 to the power of level small triangles with the painter's current pen and brush. The
// level must not be negative, because the recursion stops only at exactly 0.
void sierpinski(QPainter& p, QPointF a, QPointF b, QPointF c, int level) {
    if (level == 0) {
        p.drawPath(outline({a, b, c}));
        return;
    }
    // The edge midpoints split the triangle into four. Only the three at the corners are followed
    // further, which leaves the middle one as a hole.
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
    sierpinski(p, a, ab, ca, level - 1);
    sierpinski(p, ab, b, bc, level - 1);
    sierpinski(p, ca, bc, c, level - 1);
}

using Painter = std::function<void(QPainter&)>;

// The table is built on the first call and then kept for the rest of the run, so references to its
// entries remain valid. Its keys are the names that the toolbar's button table uses in its image
// column.
const std::map<QString, Painter>& painters() {
    static const std::map<QString, Painter> table = {
        {QStringLiteral("new"),
         [](QPainter& p) {
             page(p, QRectF(3, 1.5, 10, 13), 3.5);
             star(p, QPointF(4.5, 4.5), 4.0);
         }},
        {QStringLiteral("open"), [](QPainter& p) { folder(p, false); }},
        {QStringLiteral("open2"), [](QPainter& p) { folder(p, true); }},
        {QStringLiteral("save"), [](QPainter& p) { disk(p, false); }},
        {QStringLiteral("save2"), [](QPainter& p) { disk(p, true); }},
        {QStringLiteral("print"),
         [](QPainter& p) {
             p.setPen(QPen(Ink, 0.9));
             p.setBrush(Paper);
             // The sheet reaches down to y = 7 while the printer body starts at 6, so the body
             // drawn next covers its lower edge and the paper seems to stand in the machine.
             p.drawRect(QRectF(4, 1, 8, 6));
             p.setBrush(QColor(150, 150, 160));
             p.drawRoundedRect(QRectF(1, 6, 14, 6.5), 1.2, 1.2);
             p.setBrush(Paper);
             p.drawRect(QRectF(4, 10, 8, 5));
             textLines(p, 5.3, 10.7, {11.8, 13.4}, QColor(80, 80, 80));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(60, 200, 60));
             p.drawEllipse(QRectF(12, 7.5, 1.6, 1.6));
         }},
        {QStringLiteral("undo"), [](QPainter& p) { curvedArrow(p, true, QColor(30, 80, 190)); }},
        {QStringLiteral("redo"), [](QPainter& p) { curvedArrow(p, false, QColor(190, 90, 20)); }},
        {QStringLiteral("copy"),
         [](QPainter& p) {
             page(p, QRectF(1.5, 1.5, 8, 10), 2.5);
             textLines(p, 3, 7, {5, 7, 9}, QColor(120, 120, 200));
             // Drawn after the first page and its lines, so it covers their lower right part and
             // the two sheets look stacked.
             page(p, QRectF(6.5, 4.5, 8, 10), 2.5);
             textLines(p, 8, 12.5, {8, 10, 12}, QColor(120, 120, 200));
         }},
        {QStringLiteral("paste"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(90, 55, 20), 0.9));
             p.setBrush(QColor(175, 120, 60));
             p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12.5), 1, 1);
             p.setBrush(QColor(190, 190, 200));
             p.drawRoundedRect(QRectF(4, 1, 5, 3), 0.8, 0.8);
             page(p, QRectF(6.5, 6, 8, 9), 2.5);
             textLines(p, 8, 12.5, {9, 11, 13}, QColor(120, 120, 200));
         }},
        {QStringLiteral("matrix"),
         [](QPainter& p) {
             // A two by two matrix between brackets.
             p.setPen(QPen(Ink, 1.3));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(
                 QPolygonF({QPointF(4, 1.5), QPointF(1.5, 1.5), QPointF(1.5, 14.5), QPointF(4, 14.5)}));
             p.drawPolyline(
                 QPolygonF({QPointF(12, 1.5), QPointF(14.5, 1.5), QPointF(14.5, 14.5), QPointF(12, 14.5)}));
             p.setPen(Qt::NoPen);
             const QColor cells[] = {QColor(200, 40, 40), QColor(40, 130, 40), QColor(40, 80, 200),
                                     QColor(200, 140, 0)};
             // Runs through the colours row by row: red at (3.8, 3.5), green at (9, 3.5), blue at
             // (3.8, 9) and orange at (9, 9). The comma joins both calls into one loop body, and
             // cells needs as many colours as the loops have squares.
             int k = 0;
             for (double y : {3.5, 9.0})
                 for (double x : {3.8, 9.0})
                     p.setBrush(cells[k++]), p.drawRect(QRectF(x, y, 3.4, 3.4));
         }},
        {QStringLiteral("rotation"),
         [](QPainter& p) {
             // A square turned about its centre, with the turning arrow around it.
             p.setPen(QPen(QColor(90, 90, 90), 0.8, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(5, 5, 6, 6));
             p.save();
             // The origin moves to the centre before the turn, so the square from -3 to 3 rotates
             // about its own middle and covers the same place as the dashed one, 5 to 11.
             p.translate(8, 8);
             p.rotate(30);
             p.setPen(QPen(QColor(0, 110, 60), 1.0));
             p.setBrush(QColor(120, 210, 150));
             p.drawRect(QRectF(-3, -3, 6, 6));
             // Back to plain grid coordinates; without this the arc and its head would be shifted
             // and turned too.
             p.restore();
             p.setPen(QPen(QColor(140, 0, 140), 1.4, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             // Runs counter-clockwise from 100 to 350 degrees. The arrowhead sits in the gap that
             // is left at the upper right.
             p.drawArc(QRectF(1, 1, 14, 14), 100 * 16, 250 * 16);
             p.setPen(QPen(QColor(140, 0, 140), 0.6));
             p.setBrush(QColor(140, 0, 140));
             p.drawPath(outline({{10.0, 0.2}, {10.2, 4.3}, {13.4, 1.8}}));
         }},
        {QStringLiteral("fixed point"),
         [](QPainter& p) {
             // Four arrows closing in on one point.
             p.setPen(QPen(QColor(30, 30, 140), 1.3, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(QColor(30, 30, 140));
             for (int k = 0; k < 4; ++k) {
                 // Saved and restored on each turn, so the angles 45, 135, 225 and 315 are each
                 // taken from the upright grid instead of adding up.
                 p.save();
                 p.translate(8, 8);
                 p.rotate(45 + 90 * k);
                 p.drawLine(QPointF(0, -7.2), QPointF(0, -4.2));
                 // The tip ends 2.6 from the centre and the dot drawn below has a radius of 1.8,
                 // which keeps a gap of 0.8 between them.
                 p.drawPath(outline({{-1.8, -4.6}, {1.8, -4.6}, {0, -2.6}}));
                 p.restore();
             }
             p.setPen(QPen(QColor(140, 0, 0), 0.8));
             p.setBrush(QColor(220, 30, 30));
             p.drawEllipse(QRectF(6.2, 6.2, 3.6, 3.6));
         }},
        {QStringLiteral("draw"),
         [](QPainter& p) {
             // The attractor of the classic three-map IFS.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 140, 50));
             // Level 2 gives nine triangles, each with a base of 15 / 4 = 3.75 grid units.
             sierpinski(p, QPointF(8, 1), QPointF(15.5, 14.5), QPointF(0.5, 14.5), 2);
         }},
        {QStringLiteral("stop"),
         [](QPainter& p) {
             QPolygonF octagon;
             for (int k = 0; k < 8; ++k) {
                 // The offset of 22.5 degrees turns the octagon so that it has flat sides at the
                 // top and bottom instead of corners. The first corner lies at about (14.65,
                 // 10.76).
                 const double angle = M_PI / 8 + k * M_PI / 4;
                 octagon << QPointF(8 + 7.2 * std::cos(angle), 8 + 7.2 * std::sin(angle));
             }
             p.setPen(QPen(QColor(120, 0, 0), 0.9));
             p.setBrush(QColor(215, 35, 35));
             p.drawPath(outline(octagon));
             p.setPen(Qt::NoPen);
             p.setBrush(Paper);
             p.drawRect(QRectF(3.8, 6.8, 8.4, 2.4));
         }},
        {QStringLiteral("help"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(10, 60, 140), 0.9));
             p.setBrush(QColor(40, 110, 210));
             p.drawEllipse(QRectF(1, 1, 14, 14));
             p.setPen(QPen(Paper, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             QPainterPath mark;
             mark.moveTo(5.6, 6.0);
             // The two curves meet at (10.4, 6) and form the hook and the stem, which ends at (8,
             // 9.8). The dot below is centred on (8, 12.2), in line with the stem.
             mark.cubicTo(5.6, 3.2, 10.6, 3.2, 10.4, 6.0);
             mark.cubicTo(10.3, 7.6, 8.0, 7.8, 8.0, 9.8);
             p.drawPath(mark);
             p.setPen(Qt::NoPen);
             p.setBrush(Paper);
             p.drawEllipse(QRectF(6.9, 11.1, 2.2, 2.2));
         }},
        {QStringLiteral("size"),
         [](QPainter& p) {
             // A window with its width and height measured.
             p.setPen(QPen(Ink, 0.9));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 4.5, 10.5, 10.5));
             p.setBrush(QColor(60, 100, 200));
             p.drawRect(QRectF(4.5, 4.5, 10.5, 2));
             const QColor arrow(200, 60, 0);
             p.setPen(QPen(arrow, 0.9));
             // Both measuring lines span 4.5 to 15, the same as the window's sides, and the tips
             // of the four heads lie on their ends. Resizing the window means moving these too.
             p.drawLine(QPointF(4.5, 1.8), QPointF(15, 1.8));
             p.drawLine(QPointF(1.8, 4.5), QPointF(1.8, 15));
             p.setBrush(arrow);
             p.drawPath(outline({{4.5, 1.8}, {6.8, 0.5}, {6.8, 3.1}}));
             p.drawPath(outline({{15, 1.8}, {12.7, 0.5}, {12.7, 3.1}}));
             p.drawPath(outline({{1.8, 4.5}, {0.5, 6.8}, {3.1, 6.8}}));
             p.drawPath(outline({{1.8, 15}, {0.5, 12.7}, {3.1, 12.7}}));
         }},
    };
    return table;
}

} // namespace

QImage gridPicture(const std::function<void(QPainter&)>& paint, int side) {
    // No size, no picture: the caller gets a null image, and paint is not called.
    if (side <= 0) return QImage();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn with
    // transparency.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here on paint works in grid units: at a side of 40 one unit is 2.5 pixels, so a pen of
    // 0.9 becomes 2.25 pixels wide.
    p.scale(side / Grid, side / Grid);
    paint(p);
    // Ends the painting before the image is handed out, so no painter is still active on it.
    p.end();
    return image;
}

QIcon toolbarIcon(const std::function<QImage(int side)>& picture) {
    QIcon icon;
    // Each size is painted afresh rather than scaled from another. The 20 matches the icon size
    // that buildToolbar sets, and 40 serves a screen with twice the pixel density.
    for (int side : {16, 20, 24, 32, 40})
        icon.addPixmap(QPixmap::fromImage(picture(side)));
    return icon;
}

// Paints the picture anew on every call. An unknown key gives a null image, as a side of 0 or less
// does.
QImage mainToolbarImage(const QString& key, int side) {
    const auto& table = painters();
    const auto it = table.find(key);
    if (it == table.end()) return QImage();
    return gridPicture(it->second, side);
}

std::map<QString, QIcon> mainToolbarImages() {
    std::map<QString, QIcon> images;
    // The lambda holds entry by reference, which is sound because toolbarIcon calls it only before
    // returning and keeps no copy.
    for (const auto& entry : painters())
        images[entry.first] = toolbarIcon([&entry](int side) { return mainToolbarImage(entry.first, side); });
    return images;
}

} // namespace shell
