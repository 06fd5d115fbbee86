// Sequences of window commands. Child windows closed by their close box: the activation passes to
// a window still shown, and a window shown again from the Window menu lays out every resize that
// follows. A minimized window chosen from the Window menu comes back.
#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/DesignerFixture.h"
#include "designers/game/frmSierpG.h"
#include "designers/lattice/frmTiling.h"
#include "designers/line_tree/frmLsystem.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>

namespace {

class WindowSequencesTest : public DesignerFixture {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        main().resize(1200, 840);
        QApplication::processEvents();
    }

    // An item chosen with the mouse: its menu opened from the menu bar, a submenu from its item,
    // then the item clicked; the event loop turns before the next command, as it does for a user.
    void choose(QAction* item) {
        chooseByMouse(main().menuBar(), item);
        QApplication::processEvents();
        // The test platform can leave the closed menu active; a desktop gives the main window
        // back its activation.
        // The window system is brought into step as well, so that the next menu it shows gets the
        // activation.
        if (!QApplication::activeWindow() || qobject_cast<QMenu*>(QApplication::activeWindow()) ||
            QApplication::activeWindow() == &main()) {
            ASSERT_ACTIVE_WINDOW(main());
        }
    }

    static void clickCloseBox(const platform::Form& form) {
        clickTitleButton(*form.frame(), QStyle::SC_TitleBarCloseButton);
    }
    // The frame's bottom-right corner dragged by `by`.
    static void dragCorner(const platform::Form& form, QPoint by) {
        QMdiSubWindow* frame = form.frame();
        const QPoint corner(frame->width() - 2, frame->height() - 2);
        pointTo(*frame, corner);
        QTest::mousePress(frame, Qt::LeftButton, {}, corner);
        QTest::mouseMove(frame, corner + by);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, corner + by);
        QApplication::processEvents();
    }

    QMdiSubWindow* activeFrame() { return main().mdiArea->currentSubWindow(); }
    std::vector<int> checkedItems() {
        std::vector<int> v;
        for (std::size_t i = 0; i < main().mnuWin.size(); ++i)
            if (main().mnuWin[i]->isChecked()) v.push_back(static_cast<int>(i));
        return v;
    }
    // The Window-menu item of a shown window.
    int itemOf(const QMdiSubWindow* frame) {
        for (int i = 0; i < static_cast<int>(main().mnuWin.size()); ++i)
            if (const platform::Form* form = main().windowOfItem(i); form && form->frame() == frame) return i;
        return -1;
    }
    // The window the activation went to when `closed` was hidden: shown, checked alone in the
    // Window menu, and holding the keyboard's focus.
    void expectActivationPassedOn(const platform::Form& closed) {
        QMdiSubWindow* now = activeFrame();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, closed.frame());
        EXPECT_FALSE(now->isHidden());
        const int item = itemOf(now);
        EXPECT_EQ(checkedItems(), std::vector<int>{item});
        EXPECT_EQ(g().ActiveWindowNumber, item);
        EXPECT_TRUE(now->isAncestorOf(QApplication::focusWidget()))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
    }
};

} // namespace

TEST_F(WindowSequencesTest, TheFractalWindowShownAgainLaysOutItsMaximizeAndItsNextDrag) {
    frmFractal& f = frmFractal::get();
    choose(main().mnuWin[1]);
    platform::PictureBox& pic = *f.picfractal;
    const double x = pic.ScaleLeft() + pic.ScaleWidth() / 2, y = pic.ScaleTop() + pic.ScaleHeight() / 2;
    pic.PSet(x, y, platform::vbRed);
    const int side = f.picfractal->pixelWidth();
    clickCloseBox(f);
    ASSERT_FALSE(f.Visible());
    choose(main().mnuWin[1]);
    ASSERT_TRUE(f.Visible());
    // Shown again, it keeps its picture.
    EXPECT_EQ(f.picfractal->pixelWidth(), side);
    EXPECT_EQ(pic.Point(x, y), platform::vbRed);

    choose(main().mnuWinAction[2]);
    ASSERT_EQ(f.frame()->pos(), QPoint(0, 0));
    const int maximized = f.picfractal->pixelWidth();
    EXPECT_GT(maximized, side + 100);
    EXPECT_EQ(main().txtFractalSize->text(), QStringLiteral(" %1 x %1").arg(maximized));
    // The window's toolbar lies below the picture's status row, not over the picture.
    EXPECT_GE(f.Toolbar1->geometry().top(), f.picOuter->geometry().bottom());

    dragCorner(f, {-300, -200});
    const int dragged = f.picfractal->pixelWidth();
    EXPECT_LT(dragged, maximized - 100);
    EXPECT_EQ(main().txtFractalSize->text(), QStringLiteral(" %1 x %1").arg(dragged));
    EXPECT_EQ(g().ChildWindowState[1][4], 0);
}

TEST_F(WindowSequencesTest, ClosingTheActiveWindowActivatesAShownOneForTheWindowMenu) {
    for (platform::Form* closed :
         std::initializer_list<platform::Form*>{&frmFractal::get(), &frmDesign::get()}) {
        SCOPED_TRACE(closed->Caption().toStdString());
        choose(main().mnuWin[itemOf(closed->frame())]);
        ASSERT_EQ(activeFrame(), closed->frame());
        const QRect hiddenAt = closed->frame()->geometry();
        clickCloseBox(*closed);
        ASSERT_FALSE(closed->Visible());
        expectActivationPassedOn(*closed);

        // Maximize acts on the window now active, and Restore puts it back.
        QMdiSubWindow* now = activeFrame();
        const QRect before = now->geometry();
        choose(main().mnuWinAction[2]);
        EXPECT_EQ(now->geometry().topLeft(), QPoint(0, 0));
        EXPECT_GT(now->width(), before.width());
        EXPECT_EQ(closed->frame()->geometry(), hiddenAt);
        EXPECT_TRUE(main().mnuWinAction[3]->isEnabled());
        choose(main().mnuWinAction[3]);
        EXPECT_EQ(now->geometry(), before);
        choose(main().mnuWin[itemOf(closed->frame())]);
    }
}

TEST_F(WindowSequencesTest, WithNoWindowLeftShownTheWindowCommandsActOnNone) {
    const std::vector<platform::Form*> windows{&frmfunctions::get(), &frmFractal::get(), &frmDesign::get()};
    std::vector<QRect> places;
    for (platform::Form* w : windows) {
        choose(main().mnuWin[itemOf(w->frame())]);
        places.push_back(w->frame()->geometry());
        clickCloseBox(*w);
    }
    for (QAction* action : {main().mnuWinAction[2], main().mnuWinAction[1], main().mnuWinAction[3]})
        choose(action);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        EXPECT_FALSE(windows[i]->Visible());
        EXPECT_FALSE(windows[i]->frame()->isMinimized());
        EXPECT_EQ(windows[i]->frame()->geometry(), places[i]);
        EXPECT_EQ(g().ChildWindowState[i][4], 0);
    }
}

namespace {

// A child window of the Window menu: the commands that open it, and what its layout sizes to the
// window (none for a window of fixed layout).
struct ChildWindow {
    const char* name;
    int item;
    std::vector<QAction* (*)(MDIForm1&)> open;
    QSize (*laidOut)();
};

void PrintTo(const ChildWindow& w, std::ostream* os) {
    *os << w.name;
}

QAction* example(MDIForm1& m, std::size_t index) {
    return m.mnuDesignExample[index];
}

const ChildWindow ChildWindows[] = {
    {"IFS",
     0,
     {[](MDIForm1& m) { return m.mnuWin[0]; }},
     [] { return frmfunctions::get().picOuter->size(); }},
    {"Fractal",
     1,
     {[](MDIForm1& m) { return m.mnuWin[1]; }},
     [] { return frmFractal::get().picfractal->size(); }},
    {"Design",
     2,
     {[](MDIForm1& m) { return m.mnuWin[2]; }},
     [] { return frmDesign::get().picdesign->size(); }},
    {"Preview",
     3,
     {[](MDIForm1& m) { return m.mnuDesignPreview; }},
     [] { return frmPreview::get().picPreview->size(); }},
    {"LineFractals",
     17,
     {[](MDIForm1& m) { return example(m, 0); }},
     [] { return frmLsystem::get().picCanvas->size(); }},
    {"BoxFractals", 4, {[](MDIForm1& m) { return example(m, 1); }}, nullptr},
    {"TriangleFractals", 5, {[](MDIForm1& m) { return example(m, 2); }}, nullptr},
    {"SierpinskiTriangles", 12, {[](MDIForm1& m) { return example(m, 3); }}, nullptr},
    {"KochCurves", 16, {[](MDIForm1& m) { return example(m, 4); }}, nullptr},
    {"ComplexBases", 8, {[](MDIForm1& m) { return example(m, 5); }}, nullptr},
    {"Tilings",
     6,
     {[](MDIForm1& m) { return example(m, 6); }},
     [] { return frmTiling::get().picDraw->size(); }},
    {"TilingOptions",
     7,
     {[](MDIForm1& m) { return example(m, 6); }, [](MDIForm1& m) { return m.mnuDrawTiling; }},
     nullptr},
    {"SymmetricBinaryTrees", 9, {[](MDIForm1& m) { return example(m, 7); }}, nullptr},
    {"PythagoreanTrees", 15, {[](MDIForm1& m) { return example(m, 8); }}, nullptr},
    {"SymmetricFractals", 21, {[](MDIForm1& m) { return example(m, 9); }}, nullptr},
    {"SierpinskiTriangleGame",
     10,
     {[](MDIForm1& m) { return m.mnuNewSTG; }},
     [] { return frmSierpG::get().picCanvas->size(); }},
    {"ColorStealingOptions",
     14,
     {[](MDIForm1& m) { return m.mnuCodeColorStealingOptions; }},
     [] { return frmColorStealing::get().picTest->size(); }},
    {"ColorGradient", 20, {[](MDIForm1& m) { return m.mnuColorsGradient; }}, nullptr},
    {"CreateDetMovie",
     19,
     {[](MDIForm1& m) { return m.mnuDrawType[1]; }, [](MDIForm1& m) { return m.mnuFileSaveAnimGif; }},
     nullptr},
};

class EachChildWindow : public WindowSequencesTest, public ::testing::WithParamInterface<ChildWindow> {
  protected:
    void open(const ChildWindow& w) {
        for (auto command : w.open)
            choose(command(main()));
    }
};

} // namespace

TEST_P(EachChildWindow, ClosedWhileActiveItPassesTheActivationOnAndShownAgainLaysOutItsResizes) {
    const ChildWindow& row = GetParam();
    open(row);
    platform::Form* w = main().windowOfItem(row.item);
    ASSERT_TRUE(w && w->Visible());
    ASSERT_EQ(activeFrame(), w->frame());
    clickCloseBox(*w);
    ASSERT_FALSE(w->Visible());
    expectActivationPassedOn(*w);

    // Shown again from its item while the menu lists it, else by the command that opened it.
    if (main().mnuWin[static_cast<std::size_t>(row.item)]->isVisible())
        choose(main().mnuWin[static_cast<std::size_t>(row.item)]);
    else
        open(row);
    ASSERT_TRUE(w->Visible());
    EXPECT_EQ(activeFrame(), w->frame());
    if (!row.laidOut) return;
    const QSize before = row.laidOut();
    dragCorner(*w, {60, 50});
    EXPECT_NE(row.laidOut(), before);
}

INSTANTIATE_TEST_SUITE_P(ClosedWindows, EachChildWindow, ::testing::ValuesIn(ChildWindows),
                         [](const ::testing::TestParamInfo<ChildWindow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WindowSequencesTest, AMinimizedMovieCreatorChosenFromTheWindowMenuComesBackAtItsPlace) {
    choose(main().mnuFileNewMovie);
    frmCombinations& creator = frmCombinations::get();
    ASSERT_TRUE(creator.isVisible());
    const QRect place = creator.geometry();
    creator.showMinimized();
    QApplication::setActiveWindow(&main());
    QApplication::processEvents();
    ASSERT_SOON(creator.isMinimized(), "creator minimized");

    choose(main().mnuWin[11]);
    EXPECT_FALSE(creator.isMinimized());
    EXPECT_TRUE(creator.isVisible());
    EXPECT_EQ(creator.geometry(), place);
    EXPECT_EQ(QApplication::activeWindow(), &creator);
    EXPECT_EQ(main().checkedWindowItem(), 11);
    for (std::size_t i = 0; i < main().mnuWin.size(); ++i)
        EXPECT_EQ(main().mnuWin[i]->isChecked(), i == 11) << "item " << i;
}
