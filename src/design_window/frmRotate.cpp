#include "design_window/frmRotate.h"

#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

frmRotate& frmRotate::get() {
    return MDIForm1::instance().form<frmRotate>();
}

bool frmRotate::ask(float& angle) {
    platform::runModal(*this);
    if (g().DialogResult != 1) return false;
    angle = optDirection[1]->isChecked() ? -RotateAngle : RotateAngle;
    return true;
}

frmRotate::frmRotate(QWidget* parent)
    : TransformDialog("frmRotate", QStringLiteral("Rotation"), false, parent) {
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    Frame1 = new QGroupBox(QStringLiteral("Degrees"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtRotate = numberBox("txtRotate", QStringLiteral("0"));
    txtRotate->setParent(Frame1);
    txtRotate->setFixedWidth(110);
    (new QVBoxLayout(Frame1))->addWidget(txtRotate);

    Frame2 = new QGroupBox(QStringLiteral("Direction"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Picture1 = new QWidget(Frame2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* options = new QVBoxLayout(Picture1);
    options->setContentsMargins(0, 0, 0, 0);
    const char* captions[2] = {"Left", "Right"};
    for (int i = 0; i < 2; ++i) {
        optDirection[i] = new QRadioButton(QLatin1String(captions[i]), Picture1);
        optDirection[i]->setObjectName(QStringLiteral("optDirection%1").arg(i));
        options->addWidget(optDirection[i]);
        connect(optDirection[i], &QRadioButton::clicked, this, [this, i] { optDirection_Click(i); });
    }
    optDirection[0]->setChecked(true);
    (new QVBoxLayout(Frame2))->addWidget(Picture1);

    // A square and its copy turned a quarter of the way round, with the turning arrow.
    Image1 = sketch(64, 64, [](QPainter& p) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(20, 20, 24, 24);
        p.translate(32, 32);
        p.rotate(-30);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(-12, -12, 24, 24);
        p.resetTransform();
        p.setPen(QPen(Qt::darkBlue, 1.5));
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
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtRotate, optDirection[0]);
    setTabOrder(optDirection[0], optDirection[1]);
    setTabOrder(optDirection[1], cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    selectOnFocus({txtRotate});
}

// Activated once the dialog's own first focus has been given.
void frmRotate::showEvent(QShowEvent* event) {
    TransformDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) Form_Activate();
    });
}

void frmRotate::Form_Activate() {
    txtRotate->setFocus();
    selectWhole(txtRotate);
}

void frmRotate::optDirection_Click(int) {
    txtRotate->setFocus();
}

void frmRotate::cmdOk_Click() {
    if (!g().SharedEvaluator.Evaluate(txtRotate->text(), RotateAngle)) {
        refuse(QStringLiteral("Cannot evaluate expression for the rotation angle.  "));
        txtRotate->setFocus();
        return;
    }
    g().DialogResult = 1;
    txtRotate->setFocus();
    hide();
}

void frmRotate::cmdCancel_Click() {
    g().DialogResult = 2;
    txtRotate->setFocus();
    hide();
}
