/*
 * Paints the two small tree pictures, a trunk with two branches and their angle and length labels,
 * as in-memory images. Both public functions hand their angles, lengths and label texts to one
 * drawing routine, which places the branches and angle labels through branchEnd, so that they
 * share one origin at the top of the trunk. Coordinates are pixels with y growing downwards.
 */
#include "designers/line_tree/TreeDiagrams.h"

#include <QPainter>

#include <cmath>

namespace trees {

namespace {

// The tree window shows the picture in a label of the same 112 by 150 pixels, so a change here
// needs one there.
constexpr int Width = 112, Height = 150;
const QPointF Foot(56, 142);
const QPointF Top(56, 84);
const QChar Theta(0x03B8);

// The end of a branch from the top of the trunk, `degrees` from the vertical (positive: left).
QPointF branchEnd(double degrees, double length) {
    // Angle 40 and length 44 give 28.3 across and 33.7 up, so the branch ends near (27.7, 50.3).
    const double t = degrees * M_PI / 180;
    return {Top.x() - length * std::sin(t), Top.y() - length * std::cos(t)};
}

QImage drawDiagram(double leftAngle, double leftLength, double rightAngle, double rightLength,
                   const QString& leftTheta, const QString& leftRatio, const QString& rightTheta,
                   const QString& rightRatio) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);

    // The dotted vertical the angles are measured from.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    p.drawLine(Top, QPointF(Top.x(), 12));

    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Foot, Top);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QPointF(Top.x() + 6, (Foot.y() + Top.y()) / 2 + 4), QStringLiteral("1"));

    const QPointF left = branchEnd(leftAngle, leftLength), right = branchEnd(-rightAngle, rightLength);
    p.setPen(QPen(QColor(0, 0, 210), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Top, left);
    p.drawLine(Top, right);

    // The angles as arcs from the vertical, labelled between the arc and the branch.
    p.setPen(QPen(Qt::black, 1));
    const double radius = 18;
    const QRectF arc(Top.x() - radius, Top.y() - radius, 2 * radius, 2 * radius);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: 90 * 16 starts
    // on the vertical, 40 degrees span 640 to the left, and a negative span runs to the right.
    p.drawArc(arc, 90 * 16, int(leftAngle * 16));
    p.drawArc(arc, 90 * 16, int(-rightAngle * 16));
    const QPointF leftLabel = branchEnd(leftAngle / 2, radius + 8),
                  rightLabel = branchEnd(-rightAngle / 2, radius + 8);
    const QFontMetricsF metrics(p.font());
    // Text is drawn from its left end, so its own width is taken off to make it finish beside the
    // arc.
    p.drawText(QPointF(leftLabel.x() - metrics.horizontalAdvance(leftTheta) - 1, leftLabel.y() + 2),
               leftTheta);
    p.drawText(QPointF(rightLabel.x() + 1, rightLabel.y() + 2), rightTheta);

    p.setPen(QColor(0, 0, 210));
    const QPointF leftMiddle = (Top + left) / 2, rightMiddle = (Top + right) / 2;
    p.drawText(QPointF(leftMiddle.x() - metrics.horizontalAdvance(leftRatio) - 4, leftMiddle.y() + 12),
               leftRatio);
    p.drawText(QPointF(rightMiddle.x() + 5, rightMiddle.y() + 12), rightRatio);
    return image;
}

} // namespace

QImage symmetricTreeDiagram() {
    return drawDiagram(40, 44, 40, 44, Theta, QStringLiteral("R"), Theta, QStringLiteral("R"));
}

QImage nonSymmetricTreeDiagram() {
    return drawDiagram(50, 38, 28, 54, Theta + QStringLiteral("(LT)"), QStringLiteral("R(LT)"),
                       Theta + QStringLiteral("(RT)"), QStringLiteral("R(RT)"));
}

} // namespace trees
