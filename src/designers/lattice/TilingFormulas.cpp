/*
 * Draws the designer's formulas as text pictures of a requested size. The two public functions
 * compose Unicode strings and pass them to formula, which sets the font, margin and background.
 */
#include "designers/lattice/TilingFormulas.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace tiling {

namespace {

// The formulas in italic letters; "⁻¹" marks the inverse and "k" the map's index.
QImage formula(QSize size, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must precede the painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    // Eleven twentieths of the height, at least 10: height 30 gives 16, height 16 gives 10 instead
    // of 8.
    font.setPixelSize(std::max(10, size.height() * 11 / 20));
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(4, 0), size - QSize(4, 0)), Qt::AlignVCenter | Qt::AlignLeft, text);
    return image;
}

} // namespace

std::array<QImage, 5> formulaImages(QSize size) {
    const QString inverse = QStringLiteral("\u207B\u00B9");
    // The null picture in slot 0 keeps the others at indexes 1 to 4.
    return {QImage(),
            formula(size, QStringLiteral("f\u2096(x) = M") + inverse + QStringLiteral("(x + d\u2096)")),
            formula(size, QStringLiteral("f\u2096(x) = M") + inverse + QStringLiteral("x + d\u2096")),
            formula(size, QStringLiteral("f\u2096(x) = Ax + Bd\u2096")),
            formula(size, QStringLiteral("f\u2096(x) = A(x + Bd\u2096)"))};
}

QImage basisFormulaImage(QSize size) {
    const QString inverse = QStringLiteral("\u207B\u00B9");
    return formula(size, QStringLiteral("where A = BM") + inverse + QStringLiteral("B") + inverse);
}

} // namespace tiling
