#include "shell/MDIForm1.h"

#include "design_ops/frmScaleCG.h"
#include "function_table/frmfunctions.h"
#include "platform/AccessKeys.h"
#include "platform/ChildFrames.h"
#include "platform/Clicks.h"
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/KeyMarks.h"
#include "platform/Keys.h"
#include "platform/MdiKeys.h"
#include "platform/MenuBars.h"
#include "platform/Minimizing.h"
#include "platform/ModalWindows.h"
#include "platform/System.h"
#include "platform/TabChain.h"
#include "platform/TextBoxes.h"
#include "platform/X11Windows.h"
#include "shell/ProgramIcon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <cassert>

namespace {
// The main window of the running program; a test makes a fresh one for a fresh program.
MDIForm1* g_instance = nullptr;
} // namespace

Globals& g() {
    return MDIForm1::instance().globals;
}

MDIForm1::MDIForm1(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      ProgramFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {
    assert(g_instance == nullptr && "one main window at a time");
    g_instance = this;
    platform::selectNumbersWhole();
    platform::buttonsTakeEnter(*this);
    platform::followTabChain();
    platform::showKeyMarks();
    platform::shareScreenColormap();
    platform::pairKeyRepeats();
    platform::keepModalWindowsOnScreen();
    platform::keepWindowsInReach();
    setWindowTitle(QStringLiteral("Quillory"));
    // Set before any window exists: every window, the child windows' frames among them, takes it.
    QApplication::setWindowIcon(shell::programIcon());
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // A child window passing an edge of the area is brought on view by scrolling.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    platform::ignoreOtherPrograms(mdiArea);
    Toolbar = addToolBar(QStringLiteral("Toolbar"));
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    buildMenus();
    buildToolbar();
    platform::answerMdiKeys(this, mdiArea, [this] { return activeChildFrame(); });
    platform::menuShortcutsFirst(menuBar(), mdiArea);
    platform::controlAccessKeysFirst(*this);
    platform::showKeyboardTitle(menuBar());
    platform::menuLettersSkipWhatIsNotOffered(*this);
    platform::paintChildFramesAsTheyAre(mdiArea);
    platform::followActiveChildWindow(mdiArea, mnuWindow, [this](bool backFromMinimized) {
        if (backFromMinimized) checkActiveWindowItem();
        offerWindowMenu();
    });
    platform::maximizeAsTheAreaDoes(
        mdiArea, [this](const QMdiSubWindow& frame) { return frameOffersMaximize(frame); });
    platform::unreachableWindowsTakeNoClick(mdiArea);
    platform::restoreChildWindowsAsTheyWere(mdiArea);
    // Its usual size, or what a smaller or scaled screen has room for: the status bar and the
    // lower windows stay on the screen.
    resize(1200, 800);
    platform::fitOnScreen(*this);
}

MDIForm1::~MDIForm1() {
    // Forms are Qt children of this window; they go with it, and hear of no focus leaving meanwhile.
    platform::windowGoing(this);
    if (g_instance == this) g_instance = nullptr;
}

MDIForm1& MDIForm1::instance() {
    assert(g_instance && "no main window");
    return *g_instance;
}

bool MDIForm1::exists() {
    return g_instance != nullptr;
}

// Every window that writes its boxes into the current IFS as they are left.
bool MDIForm1::commitTypedValue(bool withBounds) {
    if (hasForm<frmfunctions>() &&
        !frmfunctions::get().commitTypedValue(withBounds ? frmfunctions::TypedBounds::Commit
                                                         : frmfunctions::TypedBounds::Wait))
        return false;
    return !hasForm<frmScaleCG>() || frmScaleCG::get().commitTypedValue();
}

void MDIForm1::adoptForm(QWidget* form, bool mdiChild) {
    if (mdiChild) {
        static_cast<platform::Form*>(form)->attachTo(mdiArea);
    } else {
        // A window of its own (the help) stays one: the window system keeps it beside the main
        // window rather than over it, and minimizes it alone.
        const Qt::WindowType kind = form->windowType() == Qt::Window ? Qt::Window : Qt::Dialog;
        form->setParent(this, form->windowFlags() | kind);
    }
}

void MDIForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuCode = bar->addMenu(QStringLiteral("&Code"));
    mnuDesign = bar->addMenu(QStringLiteral("&Design"));
    mnuDraw = bar->addMenu(QStringLiteral("D&raw"));
    mnuFractals = bar->addMenu(QStringLiteral("Fr&actals"));
    mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    mnuHelpMenu = bar->addMenu(QStringLiteral("&Help"));
    const std::pair<QMenu*, const char*> names[] = {
        {mnuFile, "mnuFile"},     {mnuEdit, "mnuEdit"},         {mnuCode, "mnuCode"},
        {mnuDesign, "mnuDesign"}, {mnuDraw, "mnuDraw"},         {mnuFractals, "mnuFractals"},
        {mnuWindow, "mnuWindow"}, {mnuHelpMenu, "mnuHelpMenu"},
    };
    for (const auto& [menu, name] : names)
        menu->setObjectName(QString::fromLatin1(name));
    buildFileMenu();
    buildRecentMenu();
    buildNewMenu();
    buildFractalsMenu();
    buildUndoMenu();
    buildExamplesMenu();
    buildDesignMenu();
    buildPolygonMenu();
    buildDesignViewMenu();
    buildDrawMenu();
    buildOverlayMenu();
    buildTraceMenu();
    buildWindowMenu();
    buildHelpMenu();
    buildFunctionTableMenu();
    buildCommentMenu();
    buildDeterministicMenu();
    buildImageItemsMenu();
    buildToolTipsMenu();
    buildColourMenu();
    buildOutputMenus();
}
