/*
 * Builds the modal Placement dialog and turns what is typed in it into numbers for a caller. The
 * constructor lays out the boxes, the corner buttons and the tab order, and each showing passes
 * through Form_Activate, which starts the user in the x box. Ok evaluates the four texts in turn
 * into the Paste fields and stops at the first one it refuses, so the fields form a complete set
 * only once DialogResult is 1. Each way out hides the window and leaves its outcome in the global
 * DialogResult.
 */
#include "design_window/frmPasteData.h"

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace platform;

namespace {

// A label and its box on one row of a layout.
QLineEdit* addRow(QGridLayout* grid, int row, QLabel*& label, const QString& caption, const char* name,
                  QWidget* parent) {
    // The caller's label pointer is set through the reference while the box is the return value,
    // so one call fills two members.
    label = new QLabel(caption, parent);
    auto* box = new platform::TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(90);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

frmPasteData& frmPasteData::get() {
    return MDIForm1::instance().form<frmPasteData>();
}

frmPasteData::frmPasteData(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPasteData"));
    setWindowTitle(QStringLiteral("Placement"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    setModal(true);

    // The corners: a small rectangle standing for the picture, an option button at each corner
    // and the x and y rows inside it.
    Frame1 = new QGroupBox(QStringLiteral("Corner Coordinates"), this);
    Picture1 = new QWidget(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    picCoords = new QFrame(Picture1);
    picCoords->setObjectName(QStringLiteral("picCoords"));
    picCoords->setFrameShape(QFrame::Box);
    auto* rows = new QGridLayout(picCoords);
    rows->setContentsMargins(14, 10, 14, 10);
    txtX = addRow(rows, 0, Label1, QStringLiteral("x"), "txtX", picCoords);
    txtY = addRow(rows, 1, Label2, QStringLiteral("y"), "txtY", picCoords);

    auto* corners = new QGridLayout(Picture1);
    corners->setSpacing(0);
    // The id of a button in the group is its corner number, the same index that optCorner and
    // PasteCorner use.
    auto* group = new QButtonGroup(this);
    // Grid cells of the corners 0 lower left, 1 upper left, 2 upper right, 3 lower right.
    const int cell[4][2] = {{2, 0}, {0, 0}, {0, 2}, {2, 2}};
    // For example, i = 1 goes to cell {0, 0}, the top left of a 3 by 3 grid whose middle cell
    // takes the boxes. The lambda copies i, since the loop variable is gone by the time a click
    // arrives.
    for (int i = 0; i < 4; ++i) {
        optCorner[i] = new QRadioButton(Picture1);
        optCorner[i]->setObjectName(QStringLiteral("optCorner%1").arg(i));
        group->addButton(optCorner[i], i);
        corners->addWidget(optCorner[i], cell[i][0], cell[i][1]);
        connect(optCorner[i], &QRadioButton::clicked, this, [this, i] { optCorner_Click(i); });
    }
    corners->addWidget(picCoords, 1, 1);
    // With one corner checked from the start and an exclusive group, a click can move the mark but
    // not clear it, so cmdOk_Click finds a checked corner.
    optCorner[0]->setChecked(true);
    auto* frame1Layout = new QVBoxLayout(Frame1);
    frame1Layout->addWidget(Picture1);

    frame2 = new QGroupBox(QStringLiteral("Size"), this);
    frame2->setObjectName(QStringLiteral("frame2"));
    Picture2 = new QWidget(frame2);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* sizes = new QGridLayout(Picture2);
    txtWidth = addRow(sizes, 0, Label3, QStringLiteral("Width"), "txtWidth", Picture2);
    txtHeight = addRow(sizes, 1, Label4, QStringLiteral("Height"), "txtHeight", Picture2);
    auto* frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->addWidget(Picture2);

    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, &frmPasteData::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPasteData::cmdCancel_Click);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(frame2);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(right);
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_selectOnFocus = new SelectOnFocus(this);
    m_selectOnFocus->watch({txtX, txtY, txtWidth, txtHeight});
    m_selectOnFocus->ignoreEscape(this);
    // As the window reads: the corner group holds x and y, the size and the buttons stand right.
    setTabOrder(txtX, txtY);
    // Each call links two neighbours only, so a control added to the chain must be linked on both
    // sides.
    setTabOrder(txtY, optCorner[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(optCorner[i], optCorner[i + 1]);
    setTabOrder(optCorner[3], txtWidth);
    setTabOrder(txtWidth, txtHeight);
    setTabOrder(txtHeight, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
}

void frmPasteData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPasteData::Form_Activate() {
    // Set before the focus moves, so that the watcher is already armed when the x box receives it.
    m_selectOnFocus->armed = true;
    txtX->setFocus(Qt::TabFocusReason);
    txtX->selectAll();
}



// The index is not needed: the button has already changed its state, and cmdOk_Click reads the
// buttons themselves.
void frmPasteData::optCorner_Click(int) {
    platform::focusAfterClick(txtX);
}

// A refusal leaves the window open and DialogResult untouched. If x evaluates and y does not,
// PasteX already holds the new value while the later fields keep their old ones.
void frmPasteData::cmdOk_Click() {
    Evaluator& evaluator = g().SharedEvaluator;
    const auto refuse = [](const char* text) {
        MsgBox(QString::fromLatin1(text), vbExclamation, QStringLiteral("Error"));
    };
    if (!evaluator.Evaluate(txtX->text(), PasteX)) return refuse("Cannot evaluate expression for x  ");
    if (!evaluator.Evaluate(txtY->text(), PasteY)) return refuse("Cannot evaluate expression for y  ");
    // Written as !(value > 0) so that NaN is refused too, since it fails every ordered comparison:
    // 0 and -2 are refused, 0.5 passes.
    if (!evaluator.Evaluate(txtWidth->text(), PasteWidth) || !(PasteWidth > 0))
        return refuse("Cannot evaluate expression for weight  ");
    if (!evaluator.Evaluate(txtHeight->text(), PasteHeight) || !(PasteHeight > 0))
        return refuse("Cannot evaluate expression for height  ");
    g().DialogResult = 1;
    for (int i = 0; i < 4; ++i)
        if (optCorner[i]->isChecked()) PasteCorner = static_cast<std::int16_t>(i);
    // Hiding ends the modal loop, so what the caller reads is set before it.
    hide();
}

void frmPasteData::cmdCancel_Click() {
    g().DialogResult = 2;
    hide();
}

// QDialog sends the close box here. Without the override the window would hide with DialogResult
// still holding the outcome of an earlier dialog.
void frmPasteData::reject() {
    cmdCancel_Click();
}
