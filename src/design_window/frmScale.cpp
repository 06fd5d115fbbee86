/*
 * Asks for one scale percentage and accepts it only if it evaluates to a number above zero. Each
 * showing queues Form_Activate, which focuses the box and selects its text. Ok evaluates straight
 * into ScalePercent, so that field counts only after DialogResult 1.
 */
#include "design_window/frmScale.h"

#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

frmScale& frmScale::get() {
    return MDIForm1::instance().form<frmScale>();
}

frmScale::frmScale(QWidget* parent) : TransformDialog("frmScale", QStringLiteral("Scale"), true, parent) {
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    Frame2 = new QGroupBox(QStringLiteral("Scale Percentage"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtScale = numberBox("txtScale", QStringLiteral("100"));
    txtScale->setParent(Frame2);
    txtScale->setFixedWidth(110);
    Label1 = new QLabel(QStringLiteral("%"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* row = new QHBoxLayout(Frame2);
    row->addWidget(txtScale);
    row->addWidget(Label1);

    // A square and the same square made larger from its lower left corner.
    Image1 = sketch(64, 64, [](QPainter& p) {
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(6, 30, 28, 28);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(6, 6, 52, 52);
        p.setPen(QPen(Qt::darkBlue, 1.5));
        p.drawLine(34, 30, 52, 12);
        p.drawLine(52, 12, 45, 13);
        p.drawLine(52, 12, 51, 19);
    });
    Image1->setObjectName(QStringLiteral("Image1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame2, 0, 0);
    grid->addWidget(Image1, 0, 1);
    grid->addWidget(buttonRow(), 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtScale, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    Form_Load();
}

// Called from the constructor alone, so 100 is the value for a new window and is not put back at
// later showings.
void frmScale::Form_Load() {
    ScalePercent = 100;
}

// Activated once the dialog's own first focus has been given.
void frmScale::showEvent(QShowEvent* event) {
    TransformDialog::showEvent(event);
    // The dialog may be hidden again before the timer fires, hence the test; with this as context,
    // the call is dropped if the dialog is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) Form_Activate();
    });
}

void frmScale::Form_Activate() {
    txtScale->setFocus();
    selectWhole(txtScale);
}

void frmScale::cmdOk_Click() {
    if (!g().SharedEvaluator.Evaluate(txtScale->text(), ScalePercent)) {
        refuse(QStringLiteral("Cannot evaluate expression for the scale percentage.  "));
        txtScale->setFocus();
        // An expression that cannot be evaluated is left unselected, so that typing adds to it
        // instead of replacing it. A value that is merely too small is selected whole below, ready
        // to be typed over.
        txtScale->deselect();
        return;
    }
    if (ScalePercent <= 0) {
        refuse(QStringLiteral("Enter a positive scale value"));
        selectWhole(txtScale);
        return;
    }
    g().DialogResult = 1;
    txtScale->setFocus();
    hide();
}

// ScalePercent may hold a refused value by now, as after typing -5, pressing Ok and then
// cancelling; the 2 tells the caller not to use it.
void frmScale::cmdCancel_Click() {
    g().DialogResult = 2;
    txtScale->setFocus();
    hide();
}
