// The Window menu: the list of the program's windows, and Minimize, Maximize and Restore of the
// active child window. Maximize fills the main window's client area with the window and keeps its
// former rectangle for Restore.
#include "shell/MDIForm1.h"

#include "colouring/frmColorStealing.h"
#include "colouring/frmPixelColoring.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/game/frmSierpG.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "designers/lattice/frmTriangleFractal.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/frmPythagorean.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmAnimDetGif.h"
#include "output/frmCombinations.h"
#include "output/frmWeb.h"

#include "platform/ChildFrames.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/System.h"
#include "platform/Twips.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The window of an item, when it has been created.
using FormOf = platform::Form* (*)(const MDIForm1&);
template <class F> platform::Form* existing(const MDIForm1& m) {
    return m.hasForm<F>() ? &const_cast<MDIForm1&>(m).form<F>() : nullptr;
}
template <class F> bool isA(const QWidget* w) {
    return dynamic_cast<const F*>(w) != nullptr;
}

struct WindowItem {
    const char* caption;
    FormOf form; // none for the movie creator, a window of its own
};

const WindowItem WindowItems[] = {
    {"&IFS", &existing<frmfunctions>},
    {"&Fractal", &existing<frmFractal>},
    {"&Design", &existing<frmDesign>},
    {"&Preview", &existing<frmPreview>},
    {"Box Fractal Design", &existing<frmBoxFractal>},
    {"Triangle Fractal Design", &existing<frmTriangleFractal>},
    {"Tiling Design", &existing<frmTiling>},
    {"Tiling Options", &existing<frmTilingSettings>},
    {"Complex Bases", &existing<frmComplex>},
    {"Symmetric Binary Tree", &existing<frmBinaryTree>},
    {"Sierpinski Triangle Game", &existing<frmSierpG>},
    {"Fractal Movie Creator", nullptr},
    {"Sierpinski Triangles", &existing<frmModSier>},
    {"Fractal Movie Viewer", &existing<frmWeb>},
    {"Color Stealing Options", &existing<frmColorStealing>},
    {"Pythagorean Tree", &existing<frmPythagorean>},
    {"Koch Curves Design", &existing<frmKoch>},
    {"Line Fractal Design", &existing<frmLsystem>},
    {"Chaos Game Design", &existing<frmScaleCG>},
    {"Create Det Movie", &existing<frmAnimDetGif>},
    {"Color Gradient", &existing<frmPixelColoring>},
    {"Symmetric Fractals", &existing<frmSymmetric>},
};
constexpr int WindowItemCount = static_cast<int>(std::size(WindowItems));

using IsForm = bool (*)(const QWidget*);
// The windows that keep a rectangle and a flag for Maximize and Restore, by their number.
constexpr IsForm MaximizeWindows[] = {&isA<frmfunctions>,  &isA<frmFractal>,       &isA<frmDesign>,
                                      &isA<frmBoxFractal>, &isA<frmTiling>,        &isA<frmTriangleFractal>,
                                      &isA<frmWeb>,        &isA<frmColorStealing>, &isA<frmLsystem>,
                                      &isA<frmSierpG>};
// Designers whose layout is fixed: Maximize leaves them alone.
constexpr IsForm FixedSizeWindows[] = {&isA<frmBoxFractal>, &isA<frmTilingSettings>, &isA<frmComplex>,
                                       &isA<frmTriangleFractal>, &isA<frmKoch>};

constexpr int ItemTilingOptions = 7;
constexpr int ItemPreview = 3;
constexpr int ItemChaosGameDesign = 18;
constexpr int ItemMovieCreator = 11;
constexpr int ItemSierpinskiGame = 10;
enum WindowAction { ActionMinimize = 1, ActionMaximize = 2, ActionRestore = 3 };

} // namespace

void MDIForm1::buildWindowMenu() {
    for (int i = 0; i < WindowItemCount; ++i) {
        QAction* item = mnuWindow->addAction(QString::fromLatin1(WindowItems[i].caption));
        item->setObjectName(QStringLiteral("mnuWin%1").arg(i));
        item->setCheckable(true);
        // The tool windows show their item while they are open.
        item->setVisible(i <= 2);
        connect(item, &QAction::triggered, this, [this, i] { mnuWin_Click(i); });
        mnuWin.push_back(item);
    }
    // The key its caption shows; the game's File > New item has none of its own.
    mnuWin[ItemSierpinskiGame]->setShortcut(QKeySequence(Qt::Key_F9));
    mnuWindow->addSeparator();
    const char* actions[] = {"&Minimize", "&Maximize", "&Restore"};
    mnuWinAction.push_back(nullptr);
    for (int i = 1; i <= 3; ++i) {
        QAction* item = mnuWindow->addAction(QString::fromLatin1(actions[i - 1]));
        item->setObjectName(QStringLiteral("mnuWinAction%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { mnuWinAction_Click(i); });
        mnuWinAction.push_back(item);
    }
    mnuWinAction[ActionRestore]->setEnabled(false);
}

platform::Form* MDIForm1::windowOfItem(int index) const {
    if (index < 0 || index >= WindowItemCount || !WindowItems[index].form) return nullptr;
    return WindowItems[index].form(*this);
}

int MDIForm1::checkedWindowItem() const {
    int found = -1;
    for (std::size_t i = 0; i < mnuWin.size(); ++i)
        if (mnuWin[i] && mnuWin[i]->isChecked()) found = static_cast<int>(i);
    return found;
}

namespace {
// The record in which Window > Maximize keeps the window's rectangle; -1 for a window it leaves alone.
int maximizedRecordOf(const QWidget* form) {
    if (!form) return -1;
    for (IsForm fixed : FixedSizeWindows)
        if (fixed(form)) return -1;
    for (int n = 0; n < static_cast<int>(std::size(MaximizeWindows)); ++n)
        if (MaximizeWindows[n](form)) return n;
    return -1;
}
} // namespace

void MDIForm1::offerWindowMenu() {
    QMdiSubWindow* active = activeChildFrame();
    if (!active || mnuWinAction.size() <= ActionRestore) return;
    bool minimize = true, maximize = false, restore = false;
    if (active->isMinimized()) {
        minimize = false;
        restore = true;
    } else if (active->isMaximized()) {
        restore = true;
    } else {
        maximize = frameOffersMaximize(*active);
        restore = maximizedRecordOf(active->widget()) >= 0 && !maximize;
        platform::offerFrameMaximize(*active, maximize);
    }
    mnuWinAction[ActionMinimize]->setEnabled(minimize);
    mnuWinAction[ActionMaximize]->setEnabled(maximize);
    mnuWinAction[ActionRestore]->setEnabled(restore);
}

bool MDIForm1::frameOffersMaximize(const QMdiSubWindow& frame) const {
    const int n = maximizedRecordOf(frame.widget());
    return n >= 0 && globals.ChildWindowState[static_cast<std::size_t>(n)][4] != 1;
}

void MDIForm1::checkActiveWindowItem() {
    const QMdiSubWindow* active = activeChildFrame();
    if (!active || active->isMinimized()) return;
    for (int i = 0; i < WindowItemCount && i < static_cast<int>(mnuWin.size()); ++i) {
        if (!WindowItems[i].form || WindowItems[i].form(*this) != active->widget()) continue;
        for (QAction* item : mnuWin)
            item->setChecked(false);
        mnuWin[static_cast<std::size_t>(i)]->setChecked(true);
        globals.ActiveWindowNumber = static_cast<std::int16_t>(i);
        return;
    }
}

void MDIForm1::mnuWin_Click(int Index) {
    for (QAction* item : mnuWin)
        item->setChecked(false);
    // The movie creator is a window of its own, outside the child windows.
    if (Index == ItemMovieCreator) {
        mnuFileNewMovie_Click();
        platform::DoEventsNow();
        mnuWin[static_cast<std::size_t>(Index)]->setChecked(true);
        return;
    }
    platform::Form* form = windowOfItem(Index);
    if (!form) return;
    QMdiSubWindow* frame = form->frame();
    if (Index == ItemChaosGameDesign) {
        form->SetFocus();
        mnuWin[static_cast<std::size_t>(Index)]->setChecked(true);
        return;
    }
    if (Index != ItemTilingOptions && frame && frame->isMinimized()) frame->showNormal();
    form->Show();
    // A box of the window left refused its value and kept the keys, its window the activation.
    if (frame && activeChildFrame() != frame) return;
    form->SetFocus();
    if (Index >= 1) platform::DoEventsNow();
    // The preview checks its own item when it becomes active; already active, it was not activated anew.
    if (Index != ItemPreview)
        mnuWin[static_cast<std::size_t>(Index)]->setChecked(true);
    else
        checkActiveWindowItem();
}

QMdiSubWindow* MDIForm1::activeChildFrame() const {
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    // With no window shown, the area still names the last one active.
    return active && !active->isHidden() ? active : nullptr;
}

void MDIForm1::mnuWinAction_Click(int Index) {
    Globals& s = globals;
    QMdiSubWindow* active = activeChildFrame();
    auto* form = active ? qobject_cast<platform::Form*>(active->widget()) : nullptr;
    if (!form) return;
    const int n = maximizedRecordOf(form);
    // A window that Maximize leaves alone has no record: it reads as never maximized by the menu.
    std::array<std::int32_t, 5> none{};
    auto& state = n >= 0 ? s.ChildWindowState[static_cast<std::size_t>(n)] : none;
    switch (Index) {
    case ActionMinimize:
        active->showMinimized();
        break;
    case ActionMaximize: {
        if (n < 0 || state[4] == 1 || active->isMinimized() || active->isMaximized()) return;
        state[0] = form->Left();
        state[1] = form->Top();
        state[2] = form->Width();
        state[3] = form->Height();
        // The window fills the area from its origin, brought into view, less the scroll bars the
        // other windows need: so it needs none of its own, and no bar covers it.
        platform::scrollToOrigin(*mdiArea);
        const QSize room = platform::roomToFill(*active);
        form->Move(0, 0, static_cast<int>(platform::pixelsToTwips(room.width())),
                   static_cast<int>(platform::pixelsToTwips(room.height())));
        form->update();
        // The flag is set after the move: the window's own resize handling clears it.
        state[4] = 1;
        offerWindowMenu();
        s.PointsPlotted = false;
        break;
    }
    case ActionRestore:
        if (active->isMaximized() || active->isMinimized()) {
            // Maximized or minimized by its frame: back as the frame's own Restore brings it.
            active->showNormal();
        } else if (state[4] == 1) {
            form->Move(state[0], state[1], state[2], state[3]);
            // Back in its place in the area; the view comes to it where the area scrolls.
            platform::scrollIntoView(form);
            form->update();
            state[4] = 0;
            offerWindowMenu();
            s.PointsPlotted = false;
        }
        break;
    default:
        return;
    }
    ResetUndoMenu();
}

void MDIForm1::MDIForm_Activate() {
    for (QAction* item : mnuWin)
        item->setChecked(false);
    const int active = globals.ActiveWindowNumber;
    if (active >= 0 && active < static_cast<int>(mnuWin.size()))
        mnuWin[static_cast<std::size_t>(active)]->setChecked(true);
}

void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        !platform::backFromAnotherProgram(this))
        MDIForm_Activate();
}
