/*
 * Adds to RotationDialog what belongs to this one dialog: the direction buttons, a sketch and the
 * grid around them. Frame1, Frame2 and the button row come from the base class, so they can be
 * used as soon as its constructor has run.
 */
#include "design_window/frmRotate.h"

#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

frmRotate& frmRotate::get() {
    return MDIForm1::instance().form<frmRotate>();
}

frmRotate::frmRotate(QWidget* parent) : RotationDialog("frmRotate", QStringLiteral("Rotation"), parent) {
    Picture1 = new QWidget(Frame2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    addDirectionButtons(Picture1)->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(Frame2))->addWidget(Picture1);

    // A square and its copy turned a quarter of the way round, with the turning arrow.
    Image1 = sketch(64, 64, [](QPainter& p) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(20, 20, 24, 24);
        // With the origin moved to the centre of the square, the rotation turns it about its
        // middle; a negative angle turns anticlockwise.
        p.translate(32, 32);
        p.rotate(-30);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(-12, -12, 24, 24);
        p.resetTransform();
        p.setPen(QPen(Qt::darkBlue, 1.5));
        // Angles count in sixteenths of a degree: the arc starts at 20 degrees and runs 70
        // further, ending at the top, where the arrow head sits.
        p.drawArc(QRectF(6, 6, 52, 52), 20 * 16, 70 * 16);
        QPainterPath head;
        head.moveTo(30, 6);
        head.lineTo(37, 2);
        head.lineTo(37, 10);
        head.closeSubpath();
        p.fillPath(head, Qt::darkBlue);
    });
    Image1->setObjectName(QStringLiteral("Image1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame2, 0, 0);
    grid->addWidget(Frame1, 0, 1);
    grid->addWidget(Image1, 0, 2);
    grid->addWidget(buttonRow(), 1, 0, 1, 3);
    finishLayout(grid);
}
