#include "shell/ProgramIcon.h"

#include "function_table/Conversions.h"

#include <QPainter>
#include <QPolygonF>

#include <array>

namespace shell {

namespace {

using Triangle = std::array<QPointF, 3>;

// The images of a triangle under the three maps of the Sierpinski triangle: the half-size copies
// at its first corner, its second and its third.
std::array<Triangle, 3> halves(const Triangle& t) {
    const QPointF m01 = (t[0] + t[1]) / 2, m12 = (t[1] + t[2]) / 2, m02 = (t[0] + t[2]) / 2;
    return {{{t[0], m01, m02}, {m01, t[1], m12}, {m02, m12, t[2]}}};
}

void fillSierpinski(QPainter& p, const Triangle& t, int levels) {
    if (levels == 0) {
        p.drawPolygon(QPolygonF({t[0], t[1], t[2]}));
        return;
    }
    for (const Triangle& half : halves(t))
        fillSierpinski(p, half, levels - 1);
}

} // namespace

QImage programIconImage(int side) {
    QImage image(std::max(side, 1), std::max(side, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::array<platform::ColorLong, 100> mapColours{};
    std::array<platform::ColorLong, 9> tilingColours{};
    ftable::builtInColors(mapColours, tilingColours);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The triangle with corners (0,0), (1,0) and (1/2,1), as wide as the icon and as high as an
    // equilateral one, in the middle of the icon.
    const qreal height = side * 0.8660254;
    const qreal bottom = side - (side - height) / 2;
    const Triangle whole = {QPointF(0, bottom), QPointF(side, bottom), QPointF(side / 2.0, bottom - height)};
    // Split until the smallest triangles are about four pixels wide: smaller ones would only be
    // shades of their colour.
    int levels = 0;
    while ((side >> (levels + 2)) >= 4)
        ++levels;
    const std::array<Triangle, 3> copies = halves(whole);
    for (std::size_t map = 0; map < copies.size(); ++map) {
        p.setBrush(platform::toQColor(mapColours[map]));
        fillSierpinski(p, copies[map], levels);
    }
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 20, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(side)));
    return icon;
}

} // namespace shell
