/*
 * Holds two modal dialogs, one for a point given as two expressions and one for the radius of the
 * trace dots. Both are meant to be shown again and again: their buttons hide them, and showEvent
 * prepares each showing. The outcome goes to the global DialogResult, 1 for OK and 2 for Cancel.
 * The point is left in PointX and PointY, whereas the radius is written straight into frmFractal.
 * Esc and the close button reach reject, which in both dialogs does the same as Cancel.
 */
#include "fractal_window/frmTracePoint.h"

#include "common/SelectOnFocus.h"
#include "fractal_window/frmFractal.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform;

// ---- Coordinates ----

frmTracePoint::frmTracePoint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTracePoint"));
    setWindowTitle(QStringLiteral("Coordinates"));
    setModal(true);
    QFont mono(QStringLiteral("Courier New"));
    // The hint lets Qt choose another typewriter face where Courier New is not installed.
    mono.setStyleHint(QFont::TypeWriter);
    lblX = new QLabel(QStringLiteral("x ="), this);
    lblY = new QLabel(QStringLiteral("y ="), this);
    txtX = new platform::TextBox(this);
    txtX->setObjectName(QStringLiteral("txtX"));
    txtY = new platform::TextBox(this);
    txtY->setObjectName(QStringLiteral("txtY"));
    for (QLineEdit* box : {txtX, txtY}) {
        box->setFont(mono);
        box->setMinimumWidth(200);
    }
    (new ::SelectOnFocus(this, SelectOnFocus))->watch({txtX, txtY});
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblX, 0, 0);
    grid->addWidget(txtX, 0, 1);
    grid->addWidget(lblY, 1, 0);
    grid->addWidget(txtY, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmTracePoint::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTracePoint::cmdCancel_Click);
}

frmTracePoint& frmTracePoint::get() {
    return MDIForm1::instance().form<frmTracePoint>();
}

void frmTracePoint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SelectOnFocus = true;
    // Entered, the box selects its whole text.
    txtX->setFocus(Qt::TabFocusReason);
}

// Both expressions must evaluate before DialogResult becomes 1; a failure shows a message and
// leaves the dialog open for correction. x is evaluated first and stored at once, so PointX may
// already be new when y fails. The two values belong together only after an accepted OK.
void frmTracePoint::cmdOk_Click() {
    Evaluator& evaluator = g().SharedEvaluator;
    if (!evaluator.Evaluate(txtX->text(), PointX)) {
        MsgBox(QStringLiteral("Cannot evaluate expression for x  "), vbExclamation, QStringLiteral("Error"));
        return;
    }
    if (!evaluator.Evaluate(txtY->text(), PointY)) {
        MsgBox(QStringLiteral("Cannot evaluate expression for y  "), vbExclamation, QStringLiteral("Error"));
        return;
    }
    g().DialogResult = 1;
    // Hiding also ends a running exec(), so accept() is not needed, and the object with its texts
    // stays for the next showing.
    hide();
}

void frmTracePoint::cmdCancel_Click() {
    g().DialogResult = 2;
    hide();
}

// Qt calls this for Esc and for closing the window. Without the override those ways out would
// leave DialogResult at its earlier value.
void frmTracePoint::reject() {
    cmdCancel_Click();
}

// ---- Trace Point Size ----

frmTracePointSize::frmTracePointSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTracePointSize"));
    setWindowTitle(QStringLiteral("Trace Point Size"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Size in pixels"), this);
    cmbSize = new QComboBox(this);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    // The entries run from 1 to 20 without gaps, so a size is the list index plus 1. showEvent,
    // cmbSize_Click and cmdOk_Click all rely on this.
    for (int i = 1; i <= 20; ++i)
        cmbSize->addItem(QString::number(i));
    picDot = new PictureBox(this);
    picDot->setObjectName(QStringLiteral("picDot"));
    picDot->setFixedSize(twipsToPixels(700), twipsToPixels(700));
    // The widget and the picture it draws into get the same size, so the preview is neither cut
    // nor padded.
    picDot->setPixelSize(twipsToPixels(700), twipsToPixels(700));
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* top = new QHBoxLayout;
    auto* list = new QVBoxLayout;
    list->addWidget(Label1);
    list->addWidget(cmbSize);
    list->addStretch();
    top->addLayout(list);
    top->addWidget(picDot);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // activated fires only when the user picks an entry, not on setCurrentIndex. That is why
    // showEvent draws the preview itself.
    connect(cmbSize, &QComboBox::activated, this, [this](int) { cmbSize_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, &frmTracePointSize::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTracePointSize::cmdCancel_Click);
}

frmTracePointSize& frmTracePointSize::get() {
    return MDIForm1::instance().form<frmTracePointSize>();
}

void frmTracePointSize::drawPreview(int radius) {
    picDot->ScaleReset();
    picDot->Cls();
    picDot->setFillStyle(vbFSSolid);
    picDot->setFillColor(vbBlack);
    // At 15 twips to the pixel, 700 twips are about 46.7 pixels, so 23 is the middle. The largest
    // radius, 20, reaches from 3 to 43 and still fits.
    picDot->Circle(23, 23, radius);
    picDot->Refresh();
}

// Starts from the size in force at each showing, so a choice that was cancelled earlier does not
// come back. A TraceDotSize of 3 selects index 2.
void frmTracePointSize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const int size = frmFractal::get().TraceDotSize;
    drawPreview(size);
    cmbSize->setCurrentIndex(size - 1);
}

void frmTracePointSize::cmbSize_Click() {
    drawPreview(cmbSize->currentIndex() + 1);
}

void frmTracePointSize::cmdOk_Click() {
    g().DialogResult = 1;
    // The only place in this dialog that changes the size; picking an entry merely redraws the
    // preview.
    frmFractal::get().TraceDotSize = static_cast<std::int16_t>(cmbSize->currentIndex() + 1);
    picDot->setFocus();
    hide();
}

void frmTracePointSize::cmdCancel_Click() {
    g().DialogResult = 2;
    picDot->setFocus();
    hide();
}

void frmTracePointSize::reject() {
    cmdCancel_Click();
}
