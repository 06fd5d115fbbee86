#include "function_table/frmSwap.h"

#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "function_table/Neighbours.h"
#include "shell/MDIForm1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* Locked = " LOCKED";

// The rows that both the record and the table hold.
int swappableMaps() {
    return std::clamp<int>(g().CurrentIfs.MapCount, 0, frmfunctions::Rows);
}

void exchangeRows(IfsRecord::Column& column, int i, int j) {
    std::swap(column[static_cast<std::size_t>(i)], column[static_cast<std::size_t>(j)]);
}
void exchangeRows(IfsRecord::MoveColumn& column, int i, int j) {
    std::swap(column[static_cast<std::size_t>(i)], column[static_cast<std::size_t>(j)]);
}

} // namespace

frmSwap& frmSwap::get() {
    return MDIForm1::instance().form<frmSwap>();
}

frmSwap::frmSwap(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSwap"));
    setWindowTitle(QStringLiteral("Swap"));
    setModal(true);

    auto* label1 = new QLabel(QStringLiteral("Swap"), this);
    cmbList1 = new QComboBox(this);
    cmbList1->setObjectName(QStringLiteral("cmbList1"));
    auto* label2 = new QLabel(QStringLiteral("with"), this);
    cmbList2 = new QComboBox(this);
    cmbList2->setObjectName(QStringLiteral("cmbList2"));

    Frame1 = new QGroupBox(QStringLiteral("Transformations"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QVBoxLayout(Frame1);
    const char* captions[] = {"Swap IFS only", "Swap Colors only", "Swap IFS and Colors"};
    for (int i = 0; i < 3; ++i) {
        OptSwap[i] = new QRadioButton(QString::fromLatin1(captions[i]), Frame1);
        OptSwap[i]->setObjectName(QStringLiteral("OptSwap%1").arg(i));
        options->addWidget(OptSwap[i]);
    }
    OptSwap[0]->setChecked(true);

    cmdSwap = new QPushButton(QStringLiteral("Swap"), this);
    cmdSwap->setObjectName(QStringLiteral("cmdSwap"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The dialog has no default button; Qt would make its first button one.
    for (QPushButton* b : {cmdSwap, cmdClose, cmdCancel})
        b->setAutoDefault(false);
    // A blank box acts on no key, so it never holds them: the keys open on the first list and stay
    // where they are after a swap, where a mark shows them.
    picBlank = new QWidget(this);
    picBlank->setObjectName(QStringLiteral("picBlank"));
    picBlank->setFocusPolicy(Qt::NoFocus);
    picBlank->setFixedSize(1, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(label1);
    lists->addWidget(cmbList1);
    lists->addWidget(label2);
    lists->addWidget(cmbList2);
    lists->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSwap);
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(picBlank);
    auto* grid = new QGridLayout(this);
    grid->addLayout(lists, 0, 0);
    grid->addWidget(Frame1, 1, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);

    connect(cmdSwap, &QPushButton::clicked, this, [this] { cmdSwap_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSwap::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSwap::Form_Activate() {
    Globals& gl = g();
    SavedIfs = gl.CurrentIfs;
    const int n = swappableMaps();
    for (QComboBox* list : {cmbList1, cmbList2}) {
        list->clear();
        for (int i = 1; i <= n; ++i)
            list->addItem(QLatin1Char(' ') + QString::number(i));
    }
    if (n > 0) {
        cmbList1->setCurrentIndex(0);
        cmbList2->setCurrentIndex(n >= 2 ? 1 : 0);
    }
    const frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < IfsRecord::MaxMaps; ++i) {
        SavedColors[static_cast<std::size_t>(i)] = t.picColor[static_cast<std::size_t>(i)]->BackColor();
        SavedMapColors[static_cast<std::size_t>(i)] = gl.MapColors[static_cast<std::size_t>(i)];
    }
    cmbList1->setFocus(Qt::OtherFocusReason);
}

void frmSwap::cmdSwap_Click() {
    Globals& gl = g();
    const int i = cmbList1->currentIndex();
    const int j = cmbList2->currentIndex();
    // An empty list (an IFS without maps) leaves nothing to exchange.
    if (i < 0 || j < 0 || i >= swappableMaps() || j >= swappableMaps()) return;
    SwapMap1 = static_cast<std::int16_t>(i);
    SwapMap2 = static_cast<std::int16_t>(j);
    if (i == j) return;

    IfsRecord& ifs = gl.CurrentIfs;
    const bool maps = !OptSwap[1]->isChecked();
    const bool colours = !OptSwap[0]->isChecked();
    if (maps) {
        for (int c = 1; c <= 7; ++c)
            exchangeRows(ifs.coefColumn(c), i, j);
        Swapped = true;
    }
    // In a chaos game the moves and fixed points go with the row whatever is swapped, so a
    // colours-only swap moves the chain to the other colour as well.
    if (gl.ChaosGameMode != 0) {
        for (int m = 1; m <= 4; ++m)
            exchangeRows(ifs.moveColumn(m), i, j);
        for (int c = 5; c <= 9; ++c)
            exchangeRows(ifs.cgColumn(c), i, j);
    }
    if (colours) {
        frmfunctions& t = frmfunctions::get();
        platform::PictureBox& box1 = *t.picColor[static_cast<std::size_t>(i)];
        platform::PictureBox& box2 = *t.picColor[static_cast<std::size_t>(j)];
        const platform::ColorLong first = box1.BackColor();
        box1.setBackColor(box2.BackColor());
        box2.setBackColor(first);
        gl.MapColors[static_cast<std::size_t>(i)] = box1.BackColor();
        gl.MapColors[static_cast<std::size_t>(j)] = box2.BackColor();
    }
    DisplayIFS(i);
    DisplayIFS(j);
    redrawDesign();
}

void frmSwap::DisplayIFS(int i) {
    if (i < 0 || i >= frmfunctions::Rows) return;
    const Globals& gl = g();
    const IfsRecord& ifs = gl.CurrentIfs;
    frmfunctions& t = frmfunctions::get();
    // The row is written in the form the table shows: a chaos game looked at in a matrix or
    // scale/rotation form shows its derived coefficients there.
    if (gl.ChaosGameMode != 0 && gl.CodeForm == 2) {
        t.showMoveRow(i);
        return;
    }
    if (gl.CodeForm == 0) {
        for (int c = 1; c <= 4; ++c)
            t.cell(c, i)->setText(ftable::format3(ifs.coef(i, c)));
    } else {
        MDIForm1::instance().PrintRotation(i);
    }
    t.txtE[i]->setText(ftable::format3(ifs.E[i]));
    t.txtF[i]->setText(ftable::format3(ifs.F[i]));
    t.txtProb[i]->setText(ftable::format3(ifs.P[i]));
}

void frmSwap::redrawDesign() {
    const Globals& gl = g();
    if (gl.ChaosGameMode != 0 && gl.CodeForm == 2) {
        ftable::nb::DrawCGDesign(-1, true);
        if (gl.IsCGMoveSelected) ftable::nb::DrawSelectedCGFixedPoint(gl.SelectedMap);
        return;
    }
    ftable::nb::DrawDesign(true);
    if (gl.IsMapSelected) {
        ftable::nb::DrawIFS(gl.SelectedMap, 3);
        ftable::nb::BoundingBoxes(gl.SelectedMap);
        ftable::nb::DrawBoundingBox(gl.SelectedMap, 3);
    }
}

void frmSwap::cmdCancel_Click() {
    Globals& gl = g();
    gl.CurrentIfs = SavedIfs;
    frmfunctions& t = frmfunctions::get();
    for (int k = 0; k < IfsRecord::MaxMaps; ++k) {
        t.picColor[static_cast<std::size_t>(k)]->setBackColor(SavedColors[static_cast<std::size_t>(k)]);
        gl.MapColors[static_cast<std::size_t>(k)] = SavedMapColors[static_cast<std::size_t>(k)];
    }
    // Every row a swap may have touched is written again.
    for (int k = 0; k < swappableMaps(); ++k)
        DisplayIFS(k);
    redrawDesign();
    Swapped = false;
    hide();
}

void frmSwap::finishClose() {
    Globals& gl = g();
    if (Swapped) {
        gl.EditCount = static_cast<std::int16_t>(gl.EditCount + 1);
        gl.IfsModified = true;
        // The edit mark goes before the lock mark of a chaos game looked at in a matrix form.
        frmfunctions& t = frmfunctions::get();
        const QString locked = QLatin1String(Locked);
        const bool wasLocked = t.Caption().endsWith(locked);
        if (wasLocked) t.setCaption(t.Caption().chopped(locked.size()));
        ftable::nb::AddAsterickToName();
        if (wasLocked) t.setCaption(t.Caption() + locked);
        ftable::nb::ResetUndoMenu();
    }
    Swapped = false;
}

void frmSwap::cmdClose_Click() {
    finishClose();
    hide();
}

void frmSwap::Form_QueryUnload(bool& cancel) {
    if (g().ProgramClosing) {
        cancel = false;
        return;
    }
    cancel = true;
    cmdClose_Click();
}

void frmSwap::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Esc is Cancel. The close box comes here only as the program closes, when nothing is put back.
void frmSwap::reject() {
    if (g().ProgramClosing) {
        QDialog::reject();
        return;
    }
    cmdCancel_Click();
}
