#include "design_ops/frmRotateCG.h"

#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

frmRotateCG& frmRotateCG::get() {
    return MDIForm1::instance().form<frmRotateCG>();
}

bool frmRotateCG::ask(bool left, float& angle) {
    optDirection[left ? 0 : 1]->setChecked(true);
    platform::runModal(*this);
    if (g().DialogResult != 1) return false;
    angle = optDirection[1]->isChecked() ? -RotationAngle : RotationAngle;
    return true;
}

frmRotateCG::frmRotateCG(QWidget* parent)
    : TransformDialog("frmRotateCG", QStringLiteral("Chaos Game Rotation"), false, parent) {
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    Frame2 = new QGroupBox(QStringLiteral("Direction"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* options = new QVBoxLayout(Frame2);
    const char* captions[2] = {"Left", "Right"};
    for (int i = 0; i < 2; ++i) {
        optDirection[i] = new QRadioButton(QLatin1String(captions[i]), Frame2);
        optDirection[i]->setObjectName(QStringLiteral("optDirection%1").arg(i));
        options->addWidget(optDirection[i]);
        connect(optDirection[i], &QRadioButton::clicked, this, [this, i] { optDirection_Click(i); });
    }
    optDirection[0]->setChecked(true);

    Frame1 = new QGroupBox(QStringLiteral("Degrees"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtRotate = numberBox("txtRotate", QStringLiteral("0"));
    txtRotate->setParent(Frame1);
    txtRotate->setFixedWidth(110);
    (new QVBoxLayout(Frame1))->addWidget(txtRotate);

    auto* heading = new QLabel(QStringLiteral("Rotate with respect to the fixed point:"), this);
    // A point carried round the fixed point through the angle theta.
    Picture1 = sketch(110, 90, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(30, 62);
        const double r = 50;
        const QPointF from = centre + QPointF(r, 0);
        const QPointF to = centre + QPointF(r * std::cos(0.9), -r * std::sin(0.9));
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawLine(centre, from);
        p.drawLine(centre, to);
        p.setPen(QPen(Qt::darkBlue, 1.5));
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
    figureGrid->addWidget(theta, 0, 1, Qt::AlignRight | Qt::AlignBottom);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(Frame1, 1, 1);
    grid->addWidget(figure, 1, 2);
    grid->addWidget(buttonRow(), 2, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtRotate, optDirection[0]);
    setTabOrder(optDirection[0], optDirection[1]);
    setTabOrder(optDirection[1], cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    selectOnFocus({txtRotate});
}

// Activated once the dialog's own first focus has been given.
void frmRotateCG::showEvent(QShowEvent* event) {
    TransformDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) Form_Activate();
    });
}

void frmRotateCG::Form_Activate() {
    txtRotate->setFocus();
    selectWhole(txtRotate);
}

void frmRotateCG::optDirection_Click(int) {
    if (isVisible()) txtRotate->setFocus();
}

void frmRotateCG::cmdOk_Click() {
    if (!g().SharedEvaluator.Evaluate(txtRotate->text(), RotationAngle)) {
        refuse(QStringLiteral("Cannot evaluate expression for the rotation angle.  "));
        txtRotate->setFocus();
        return;
    }
    g().DialogResult = 1;
    txtRotate->setFocus();
    hide();
}

void frmRotateCG::cmdCancel_Click() {
    g().DialogResult = 2;
    txtRotate->setFocus();
    hide();
}
