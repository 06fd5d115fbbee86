/*
 * Keeps a square preview window but leaves the drawing itself to frmDesign. Form_Resize squares
 * the window, gives the picture the current fractal ranges and asks for a new drawing. The first
 * get() loads the form, and resize events that come before the load are ignored. The plus and
 * minus keys change a point count that is stored in frmDesign and repeated in the status bar.
 */
#include "design_window/frmPreview.h"

#include "design_window/frmDesign.h"
#include "design_window/PreviewDrawing.h"
#include "platform/Events.h"
#include "platform/KeyMarks.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"
#include "shell/Module2.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStatusBar>

#include <cmath>

using namespace platform;

namespace {
constexpr int WindowItem = 3; // Window > "&Preview"
} // namespace

frmPreview& frmPreview::get() {
    frmPreview& w = MDIForm1::instance().form<frmPreview>();
    if (!w.FormLoaded) w.Form_Load();
    return w;
}

frmPreview::frmPreview() {
    setObjectName(QStringLiteral("frmPreview"));
    setCaption(QStringLiteral("Preview"));
    setFocusPolicy(Qt::StrongFocus);
    picPreview = new PictureBox(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setFocusPolicy(Qt::NoFocus);
    picPreview->setBackColor(vbWhite);
    // The window holds the keys; its picture shows that it does.
    markKeysOf(picPreview, this);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1Panel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusBar1Panel1, 1);
    routeKeys(this, {nullptr, nullptr, [this](int& k, int s) { Form_KeyUp(k, s); }});
}

void frmPreview::Form_Load() {
    Globals& s = g();
    // Set first, so that a get() reached during the steps below does not start a second load.
    FormLoaded = true;
    Module2::Hook(this);
    const auto& pos = s.PreviewWindowPos;
    // A stored width or height of 0 or less is passed on as -1, so an unset size does not reach
    // Move as zero.
    Move(pos[1], pos[2], pos[3] > 0 ? pos[3] : -1, pos[4] > 0 ? pos[4] : -1);
    StatusBar1Panel1->setText(preview::statusText(frmDesign::get().PreviewPoints));
    s.PreviewStartTop = Top();
    s.PreviewStartLeft = Left();
}

void frmPreview::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    Form_Resize();
}

void frmPreview::Form_Activate() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    // A minimised window leaves every Window item unchecked and ActiveWindowNumber as it was.
    if (frame() && frame()->isMinimized()) return;
    m.mnuWin[WindowItem]->setChecked(true);
    s.ActiveWindowNumber = WindowItem;
    DoEvents();
}

void frmPreview::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmPreview::Form_Resize() {
    // Resizing the frame below raises another resize event, which would come back in here without
    // the guard.
    if (m_resizing || !FormLoaded) return;
    m_resizing = true;
    Globals& s = g();
    picPreview->Cls();
    const int bar = StatusBar1->sizeHint().height();
    // The client area becomes a square picture with the status bar below it.
    if (QWidget* f = frame(); f && isVisible()) {
        // The frame changes by a difference, so its borders need not be known. With a bar of 20, a
        // client area of 200 by 300 changes its height by 200 + 20 - 300 = -80 and becomes 200 by
        // 220; one of 300 by 200 changes its width by 200 - 20 - 300 = -120 and becomes 180 by
        // 200.
        if (width() <= height())
            f->resize(f->width(), f->height() + (width() + bar - height()));
        else
            f->resize(f->width() + (height() - bar - width()), f->height());
    }
    const int side = std::max(1, width());
    picPreview->setGeometry(0, 0, side, side);
    picPreview->setPixelSize(side, side);
    StatusBar1->setGeometry(0, height() - bar, width(), bar);
    // The y range goes in with its maximum first, so larger y values lie higher in the picture.
    picPreview->Scale(s.FractalXMin, s.FractalYMax, s.FractalXMax, s.FractalYMin);
    if (s.StartupDone) s.SettingsChanged = true;
    m_resizing = false;
    if (s.PreviewShown) frmDesign::get().Draw();
}

void frmPreview::Form_KeyUp(int& KeyCode, int) {
    bool plus = false;
    switch (KeyCode) {
    case vbKeyAdd:
    case vbKeyOemPlus:
        plus = true;
        break;
    case vbKeySubtract:
    case vbKeyOemMinus:
        break;
    default:
        return;
    }
    frmDesign& d = frmDesign::get();
    // The count is stored in 16 bits, so the stepped value must not exceed 32767.
    d.PreviewPoints = static_cast<std::int16_t>(preview::stepped(d.PreviewPoints, plus));
    StatusBar1Panel1->setText(preview::statusText(d.PreviewPoints));
}

// Unless the program is closing, the unload is refused and the form stays loaded, so the next
// get() does not run Form_Load again.
void frmPreview::Form_QueryUnload(bool& cancel, int) {
    if (g().ProgramClosing) return;
    cancel = true;
    MDIForm1& m = MDIForm1::instance();
    m.mnuWin[WindowItem]->setVisible(false);
    Hide();
    picPreview->Cls();
    m.mnuDesignPreview->setChecked(false);
}
