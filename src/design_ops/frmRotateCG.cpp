/*
 * Builds the rotation dialog for a chaos-game move on top of RotationDialog, which supplies the
 * frames, the direction buttons and the signed result. The constructor adds a sketch of the turn
 * and sets everything in one grid. ask() presets the direction and leaves the rest to askSigned().
 */
#include "design_ops/frmRotateCG.h"

#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

frmRotateCG& frmRotateCG::get() {
    return MDIForm1::instance().form<frmRotateCG>();
}

bool frmRotateCG::ask(bool left, float& angle) {
    // The direction is not an argument of askSigned(); it travels in the checked button, 0 for
    // left and 1 for right, so it is set first.
    optDirection[left ? 0 : 1]->setChecked(true);
    return askSigned(angle);
}

frmRotateCG::frmRotateCG(QWidget* parent)
    : RotationDialog("frmRotateCG", QStringLiteral("Chaos Game Rotation"), parent) {
    addDirectionButtons(Frame2);

    auto* heading = new QLabel(QStringLiteral("Rotate with respect to the fixed point:"), this);
    // A point carried round the fixed point through the angle theta.
    Picture1 = sketch(110, 90, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(30, 62);
        const double r = 50;
        const QPointF from = centre + QPointF(r, 0);
        // Screen y grows downwards, so the sine is subtracted to turn counterclockwise.
        const QPointF to = centre + QPointF(r * std::cos(0.9), -r * std::sin(0.9));
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawLine(centre, from);
        p.drawLine(centre, to);
        p.setPen(QPen(Qt::darkBlue, 1.5));
        // drawArc counts in sixteenths of a degree; 51.6 degrees is the 0.9 radians used for the
        // second point.
        p.drawArc(QRectF(centre.x() - 22, centre.y() - 22, 44, 44), 0, static_cast<int>(51.6 * 16));
        p.setBrush(Qt::black);
        p.setPen(Qt::black);
        p.drawEllipse(from, 3, 3);
        p.drawEllipse(to, 3, 3);
        p.fillRect(QRectF(centre - QPointF(4, 4), QSizeF(8, 8)), Qt::red);
    });
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* theta = new QLabel(QString(QChar(0x03B8)), this);
    auto* fixedPoint = new QLabel(QStringLiteral("Fixed Point"), this);

    auto* figure = new QWidget(this);
    auto* figureGrid = new QGridLayout(figure);
    figureGrid->setContentsMargins(0, 0, 0, 0);
    figureGrid->addWidget(Picture1, 0, 0, 1, 2);
    figureGrid->addWidget(fixedPoint, 1, 0);
    // Shares a cell with the spanning picture, so the letter lies over the sketch.
    figureGrid->addWidget(theta, 0, 1, Qt::AlignRight | Qt::AlignBottom);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(Frame1, 1, 1);
    grid->addWidget(figure, 1, 2);
    grid->addWidget(buttonRow(), 2, 0, 1, 3);
    finishLayout(grid);
}
