/*
 * Runs a modal check list that removes the ticked entries from the shared FractalList. fillChecks
 * builds the boxes and sizes the inner picture, and ArrangeControls derives the scroll bar from
 * that height, so it has to run after fillChecks. The box at index i stands for list entry i + 1,
 * so captions must come complete and in list order. Both ways out destroy the boxes after the
 * first, set DialogResult (1 for Delete, 2 for Cancel) and hide the dialog.
 */
#include "document/frmDeleteIFS.h"

#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/ScrollBar.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {
using platform::pixelsToTwips;
using platform::twipsToPixels;

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// A name shows as typed: "&" is not an accelerator here.
QString checkText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

constexpr int CheckHeight = 285;
// Where the entries start inside the frame's border, scrolled or not.
constexpr int InnerLeft = 30;
constexpr int InnerTop = 30;
// With CheckHeight this puts the boxes 285 + 20 = 305 twips apart.
constexpr int CheckGap = 20;
} // namespace

frmDeleteIFS& frmDeleteIFS::get() {
    return MDIForm1::instance().form<frmDeleteIFS>();
}

frmDeleteIFS::frmDeleteIFS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDeleteIFS"));
    setWindowTitle(QStringLiteral("Delete From List"));
    setModal(true);
    resize(twipsToPixels(3660), twipsToPixels(4830));

    picOuter = new QFrame(this);
    picOuter->setObjectName(QStringLiteral("picOuter"));
    picOuter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picOuter->setGeometry(twipsRect(90, 150, 3465, 4065));
    // The entries rest inside the border, not against it: a control given the keys is scrolled that far in.
    const int inset = picOuter->frameWidth();
    picOuter->setContentsMargins(twipsToPixels(InnerLeft) - inset, twipsToPixels(InnerTop) - inset, 0, 0);
    picInner = new QWidget(picOuter);
    picInner->setObjectName(QStringLiteral("picInner"));
    picInner->setGeometry(twipsRect(InnerLeft, InnerTop, 3120, 3915));
    QCheckBox* first = new QCheckBox(picInner);
    first->setObjectName(QStringLiteral("chkFractal0"));
    first->setGeometry(twipsRect(45, 0, 3255, CheckHeight));
    chkFractal.push_back(first);

    vbarPic = new QScrollBar(Qt::Vertical, this);
    vbarPic->setObjectName(QStringLiteral("vbarPic"));
    vbarPic->setGeometry(twipsRect(3270, 150, 270, 4050));
    vbarPic->hide();

    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setGeometry(twipsRect(795, 4350, 885, 345));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter on a check box therefore cancels and deletes nothing.
    cmdCancel->setDefault(true);
    cmdCancel->setGeometry(twipsRect(1905, 4350, 885, 345));

    connect(vbarPic, &QScrollBar::valueChanged, this, [this] { vbarPic_Change(); });
    platform::scrollWithWheel(picOuter, nullptr, vbarPic);
    platform::scrolledArea(picOuter, picInner, nullptr, vbarPic);
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Starts by dropping the boxes of an earlier fill, so repeated calls do not pile up. With no
// captions the first box remains, with an empty text.
void frmDeleteIFS::fillChecks(const QStringList& captions) {
    destroyExtraChecks();
    QCheckBox* first = chkFractal[0];
    first->setText(captions.isEmpty() ? QString() : checkText(captions[0]));
    int top = 0;
    for (qsizetype i = 1; i < captions.size(); ++i) {
        top += CheckHeight + CheckGap;
        QCheckBox* box = new QCheckBox(checkText(captions[i]), picInner);
        box->setObjectName(QStringLiteral("chkFractal%1").arg(i));
        box->setGeometry(twipsRect(45, top, 3255, CheckHeight));
        box->setChecked(false);
        // Qt leaves a child hidden when it is added to a parent already on screen, so the box is
        // shown explicitly.
        box->show();
        // Tab goes through the entries in list order, then on to Delete and Cancel.
        QWidget::setTabOrder(chkFractal.back(), box);
        // Appended only after setTabOrder, which needs back() to be the previous box still.
        chkFractal.push_back(box);
    }
    // This box survives from the last use, so its old tick has to be cleared.
    first->setChecked(false);
    // Three captions end with top = 610, which gives a height of 610 + 285 + 20 = 915 twips.
    picInner->resize(picInner->width(), twipsToPixels(top + CheckHeight + CheckGap));
}

// Heights are compared in pixels, but the scroll bar works in twips. Its range is the part of the
// picture that does not fit: 20 entries take 6100 twips, so with 4000 visible the range is 0 to
// 2100, a single step 800 and a page 4000. Each call also scrolls back to the top.
void frmDeleteIFS::ArrangeControls() {
    const int inner = picOuter->height() - 2 * picOuter->frameWidth();
    const int h = picInner->height();
    if (h > inner) {
        const double visible = pixelsToTwips(inner);
        vbarPic->setRange(0, static_cast<int>(std::nearbyint(pixelsToTwips(h) - visible)));
        vbarPic->setSingleStep(static_cast<int>(std::nearbyint(visible / 5)));
        vbarPic->setPageStep(static_cast<int>(std::nearbyint(visible)));
        vbarPic->setValue(0);
        vbarPic->show();
    } else {
        vbarPic->setValue(0);
        vbarPic->hide();
    }
}

// No control is moved or stretched here; a resize just sets up the scroll bar again and returns
// the list to its top.
void frmDeleteIFS::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangeControls();
}

// The scroll position is in twips; the inner picture moves up by it from where it starts, so that at
// the top the first entry is back inside the border, not under it.
void frmDeleteIFS::vbarPic_Change() {
    // At value 300 the top is 30 - 300 = -270 twips. The subtraction is done in twips, so rounding
    // to pixels happens once.
    picInner->move(picInner->x(), twipsToPixels(InnerTop - vbarPic->value()));
    picInner->update();
}

// Stops at one box because fillChecks relies on item 0. Deleting a box also removes it from its
// parent picInner.
void frmDeleteIFS::destroyExtraChecks() {
    while (chkFractal.size() > 1) {
        delete chkFractal.back();
        chkFractal.pop_back();
    }
}

// Closes the gaps in FractalList in place, with entries counted from 1. With entry 2 of 4 ticked,
// entry 3 is copied to 2 and entry 4 to 3, leaving kept = 3. Since kept never exceeds entry, no
// entry is overwritten before it has been read. Slots after kept are not cleared here.
void frmDeleteIFS::cmdDelete_Click() {
    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    // Counted edits are what the table's unsaved mark shows; a name may end in "*" itself.
    const bool unsavedEdits = s.EditCount > 0;
    int kept = 0;
    for (size_t i = 0; i < chkFractal.size(); ++i) {
        const int entry = static_cast<int>(i) + 1;
        bool keep = !chkFractal[i]->isChecked();
        // The question comes up only for the current entry, and only while EditCount is 0.
        // Answering No turns the entry back into a kept one.
        if (!keep && m.isCurrentEntryItem(entry) && !unsavedEdits)
            keep = platform::MsgBox(QStringLiteral("Really delete the current IFS from list?"), 36,
                                    QStringLiteral("Delete IFS")) == platform::vbNo;
        if (keep) {
            ++kept;
            if (kept != entry)
                s.FractalList[static_cast<size_t>(kept)] = s.FractalList[static_cast<size_t>(entry)];
        }
    }
    // The loop above reads the ticks from these boxes, so they can go only now.
    destroyExtraChecks();
    m.ClearIFSMenu();
    m.SetIFSMenu(static_cast<std::int16_t>(kept), 0);
    s.ListModified = true;
    hide();
    s.DialogResult = 1;
}

void frmDeleteIFS::cmdCancel_Click() {
    destroyExtraChecks();
    g().DialogResult = 2;
    vbarPic->setValue(0);
    // Setting the bar to 0 sends no valueChanged if it was there already, so the picture is also
    // put back directly.
    picInner->move(picInner->x(), twipsToPixels(InnerTop));
    hide();
}

// Closing by the window frame or Esc is Cancel.
void frmDeleteIFS::reject() {
    cmdCancel_Click();
}
