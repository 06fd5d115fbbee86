// Windows open within reach: child windows inside the main window's area, top-level windows with
// their frames on the screen; a main window too small for its windows scrolls to them. The test
// registration gives the program a screen of 1600 x 1000.
#include "design_window/frmDesign.h"
#include "designers/DesignerFixture.h"
#include "designers/game/frmSierpG.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmSymmetric.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "platform/Twips.h"
#include "shell/SettingsFile.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <functional>
#include <ostream>

// Rectangles in failure messages as a person reads them.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
}
void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << "," << p.y();
}

namespace {

class WindowsInReachTest : public DesignerFixture {
  protected:
    void SetUp() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->availableGeometry(), QRect(0, 0, 1600, 1000))
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/data/screens/1600x1000.json";
        DesignerFixture::SetUp();
        sizeMainWindow(1384, 840);
    }
    void sizeMainWindow(int width, int height) {
        main().resize(width, height);
        QApplication::processEvents();
    }
    QRect area() { return main().mdiArea->viewport()->rect(); }
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QRect outer(const platform::Form& form) { return form.frame()->geometry(); }
    frmSierpG& openGame() {
        main().mnuNewSTG->trigger();
        QApplication::processEvents();
        return frmSierpG::get();
    }
    frmCombinations& openMovieCreator() {
        main().mnuFileNewMovie->trigger();
        QApplication::processEvents();
        return frmCombinations::get();
    }

    QScrollBar& across() { return *main().mdiArea->horizontalScrollBar(); }
    QScrollBar& down() { return *main().mdiArea->verticalScrollBar(); }
    // Clicks a scroll bar's page area next to one of its arrows until the bar is at that end.
    static void scrollToEnd(QScrollBar& bar, bool far = true) {
        const bool horizontal = bar.orientation() == Qt::Horizontal;
        const int arrow = horizontal ? bar.height() : bar.width();
        const int along = far ? (horizontal ? bar.width() : bar.height()) - arrow - 2 : arrow + 2;
        const QPoint at = horizontal ? QPoint(along, bar.height() / 2) : QPoint(bar.width() / 2, along);
        for (int i = 0; i < 20 && bar.value() != (far ? bar.maximum() : bar.minimum()); ++i)
            QTest::mouseClick(&bar, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // Both bars at their far ends.
    void scrollAway() {
        scrollToEnd(across());
        scrollToEnd(down());
        ASSERT_GT(across().value(), 0);
        ASSERT_GT(down().value(), 0);
    }
    // The title bar's buttons, in the area's view.
    static QRect titleButtons(const QMdiSubWindow& frame) {
        QRect buttons;
        for (QStyle::SubControl button :
             {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarCloseButton})
            buttons |= titleButton(frame, button);
        return buttons.translated(frame.pos());
    }
    // The frame's own maximize button, on its title bar.
    static void clickMaximize(QMdiSubWindow& frame) {
        const QPoint maximize = titleButton(frame, QStyle::SC_TitleBarMaxButton).center();
        QTest::mouseMove(&frame, maximize);
        QTest::mouseClick(&frame, Qt::LeftButton, {}, maximize);
    }
    // The restore button of a maximized frame, which the menu bar's corner holds.
    void clickRestore() {
        ASSERT_TRUE(clickMenuBarRestore(*main().menuBar())) << "no restore button on the menu bar";
    }
    // The four windows of a user's layout: the three main windows and a designer of Design > Examples.
    std::vector<platform::Form*> openFourWindows() {
        openExample(9);
        EXPECT_TRUE(frmSymmetric::get().Visible());
        return {&frmfunctions::get(), &frmFractal::get(), &frmDesign::get(), &frmSymmetric::get()};
    }
    // A window's place in the area and its size, in twips.
    static QRect placeOf(const platform::Form& form) {
        return QRect(form.Left(), form.Top(), form.Width(), form.Height());
    }
    // A Window-menu item chosen with the mouse: the menu opened from the menu bar, the item
    // clicked, which closes the menu before the item acts.
    void choose(QAction* item) { chooseByMouse(main().menuBar(), item); }
    // A user's pause between two commands: the loop turns until the events that laying out posts
    // meanwhile have come in too.
    static void pause() { QTest::qWait(30); }
    static std::vector<QPoint> placesOf(const std::vector<platform::Form*>& forms) {
        std::vector<QPoint> places;
        for (const platform::Form* form : forms)
            places.emplace_back(form->Left(), form->Top());
        return places;
    }
};

} // namespace

TEST_F(WindowsInReachTest, TheGameOpensWhollyInsideTheMainWindowsArea) {
    const frmSierpG& game = openGame();
    ASSERT_TRUE(game.Visible());
    EXPECT_TRUE(area().contains(outer(game))) << ::testing::PrintToString(outer(game));
    // The whole board is there to play on.
    const QRect board(game.picCanvas->mapTo(main().mdiArea->viewport(), QPoint()), game.picCanvas->size());
    EXPECT_TRUE(area().contains(board)) << ::testing::PrintToString(board);
}

TEST_F(WindowsInReachTest, AChildWindowMovesOnlyAsFarAsItMustAndGoesTopLeftWhenTooLarge) {
    // The start-up's layout is in reach: every window is where its place says.
    const std::pair<const platform::Form*, ShellState::WindowPos> places[] = {
        {&frmfunctions::get(), g().FunctionsWindowPos},
        {&frmFractal::get(), g().FractalWindowPos},
        {&frmDesign::get(), g().DesignWindowPos},
    };
    for (const auto& [form, place] : places)
        EXPECT_EQ(outer(*form).topLeft(),
                  QPoint(platform::twipsToPixels(place[1]), platform::twipsToPixels(place[2])))
            << form->Caption().toStdString();

    frmFractal& f = frmFractal::get();
    const auto openAt = [&](QPoint at, QSize size) {
        f.Hide();
        f.frame()->setGeometry(QRect(at, size));
        f.Show();
        QApplication::processEvents();
        return outer(f);
    };
    const QSize small(400, 300);
    const int right = area().width(), bottom = area().height();
    // Within reach it stays where it was put, as stored places do.
    EXPECT_EQ(openAt({100, 80}, small), QRect(QPoint(100, 80), small));
    // Past the right and bottom edges it comes in just to them; past the left edge to that one.
    EXPECT_EQ(openAt({right - 100, bottom - 50}, small), QRect(QPoint(right - 400, bottom - 300), small));
    EXPECT_EQ(openAt({-30, 60}, small), QRect(QPoint(0, 60), small));
    // Larger than the area: at its top-left corner, its title bar in reach.
    const QSize large(right + 20, 300);
    EXPECT_EQ(openAt({50, 50}, large), QRect(QPoint(0, 0), large));
}

TEST_F(WindowsInReachTest, RestoreGivesTheGameBackItsPlaceAndTheViewComesToIt) {
    frmSierpG& game = openGame();
    const QRect opened = outer(game);
    const QRect place = placeOf(game);
    main().mnuWin[10]->trigger();
    main().mnuWinAction[2]->trigger();
    EXPECT_EQ(outer(game).topLeft(), QPoint(0, 0));
    // The main window, as large as before, gets the game back where it was.
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(outer(game), opened);

    // Shrunk meanwhile, the main window scrolls to show the game whole in its place.
    main().mnuWinAction[2]->trigger();
    sizeMainWindow(900, 800);
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(placeOf(game), place);
    EXPECT_TRUE(area().contains(outer(game))) << ::testing::PrintToString(outer(game));
    EXPECT_EQ(outer(game).right(), area().right());

    // Too small for it, the main window shows the game's top-left corner with its title bar.
    main().mnuWinAction[2]->trigger();
    sizeMainWindow(500, 400);
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(placeOf(game), place);
    EXPECT_EQ(outer(game).topLeft(), QPoint(0, 0));
}

TEST_F(WindowsInReachTest, TheMovieCreatorOpensWithItsFrameOnTheScreen) {
    EXPECT_TRUE(screenArea().contains(main().frameGeometry()));
    frmCombinations& movie = openMovieCreator();
    ASSERT_TRUE(movie.isVisible());
    EXPECT_TRUE(screenArea().contains(movie.frameGeometry()));

    // Left by the user hanging over the screen's bottom-right corner, it opens again whole,
    // in the corner.
    movie.move(screenArea().bottomRight() - QPoint(200, 150));
    QApplication::processEvents();
    movie.close();
    ASSERT_FALSE(movie.isVisible());
    openMovieCreator();
    const QRect frame = movie.frameGeometry();
    EXPECT_TRUE(screenArea().contains(frame));
    EXPECT_EQ(frame.bottomRight(), screenArea().bottomRight());
    // The frame is the window's, beyond its inside.
    EXPECT_NE(frame, movie.geometry());
}

// ---- the main window's area scrolls to the windows that pass its edges ----

TEST_F(WindowsInReachTest, ASmallMainWindowScrollsToTheWindowsPassingItsEdges) {
    const std::vector<platform::Form*> forms = openFourWindows();
    const std::vector<QPoint> places = placesOf(forms);
    EXPECT_FALSE(across().isVisible());
    EXPECT_FALSE(down().isVisible());

    sizeMainWindow(600, 400);
    ASSERT_TRUE(across().isVisible());
    ASSERT_TRUE(down().isVisible());
    // The title bars' buttons of the windows further right are out of view ...
    const auto buttonsInView = [&](const platform::Form& form) {
        return area().contains(titleButtons(*form.frame()));
    };
    EXPECT_FALSE(buttonsInView(frmFractal::get()));
    EXPECT_FALSE(buttonsInView(frmDesign::get()));
    // ... and scrolling brings them in.
    scrollToEnd(across());
    EXPECT_GT(across().value(), 0);
    for (const platform::Form* form : {forms[1], forms[2], forms[3]})
        EXPECT_TRUE(buttonsInView(*form)) << form->Caption().toStdString();
    // Scrolled down to its end, the area shows the lowest window's bottom edge.
    scrollToEnd(down());
    int lowest = 0;
    for (const platform::Form* form : forms)
        lowest = std::max(lowest, form->frame()->geometry().bottom());
    EXPECT_EQ(lowest, area().bottom());
    // Scrolling moves no window within the area.
    EXPECT_EQ(placesOf(forms), places);

    // Grown back, the main window holds them all where they were, and needs no scroll bar.
    sizeMainWindow(1384, 840);
    EXPECT_FALSE(across().isVisible());
    EXPECT_FALSE(down().isVisible());
    EXPECT_EQ(placesOf(forms), places);
    for (const platform::Form* form : forms)
        EXPECT_EQ(form->frame()->pos(),
                  QPoint(platform::twipsToPixels(form->Left()), platform::twipsToPixels(form->Top())));
}

TEST_F(WindowsInReachTest, WindowsKeepTheirPlacesInTheAreaWhileItScrolls) {
    const std::vector<platform::Form*> forms = openFourWindows();
    const std::vector<QPoint> places = placesOf(forms);
    sizeMainWindow(800, 560);
    scrollAway();
    frmFractal& f = frmFractal::get();
    const QRect fractal = placeOf(f);

    // Window > Maximize fills the view; Restore, after scrolling back, puts the window back in its
    // place.
    main().mnuWin[1]->trigger();
    main().mnuWinAction[2]->trigger();
    EXPECT_EQ(f.frame()->geometry(), area());
    scrollToEnd(across(), false);
    scrollToEnd(down(), false);
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(placeOf(f), fractal);

    // The frame's own maximize fills the whole area, without scroll bars, and brings the area back
    // to its origin; restored, the window is back in its place, not shifted by that scrolling.
    scrollToEnd(across());
    ASSERT_GT(across().value(), 0);
    clickMaximize(*f.frame());
    QApplication::processEvents();
    ASSERT_SOON(f.frame()->isMaximized(), "f.frame() maximized");
    EXPECT_SOON(!across().isVisible(), "no scroll bar across once maximized");
    EXPECT_SOON(!down().isVisible(), "no scroll bar down once maximized");
    EXPECT_SOON(f.frame()->geometry() == main().mdiArea->rect(), "the maximized window filling the area");
    f.frame()->showNormal(); // the restore button, which the menu bar holds while it is maximized
    QApplication::processEvents();
    EXPECT_SOON(placeOf(f) == fractal, "the fractal window back at its place");

    // Minimized while scrolled, restored from the Window menu after the area has come back to its origin.
    scrollAway();
    main().mnuWinAction[1]->trigger();
    ASSERT_TRUE(f.frame()->isMinimized());
    sizeMainWindow(1384, 840);
    main().mnuWin[1]->trigger();
    EXPECT_FALSE(f.frame()->isMinimized());
    EXPECT_EQ(placeOf(f), fractal);

    // The places written at exit are those of the unscrolled area.
    sizeMainWindow(800, 560);
    scrollAway();
    main().mnuExit->trigger();
    settings::Values written;
    settings::readSettingsFile(QDir(folder.path()).filePath("Quillory.ini"), {0, 0, 18000, 12000},
                               {g().BuiltInMapColors, g().BuiltInTilingColors}, written);
    const std::pair<const ShellState::WindowPos&, QPoint> stored[] = {{written.FunctionsWindowPos, places[0]},
                                                                      {written.FractalWindowPos, places[1]},
                                                                      {written.DesignWindowPos, places[2]}};
    for (const auto& [pos, place] : stored)
        EXPECT_EQ(QPoint(pos[1], pos[2]), place);
}

TEST_F(WindowsInReachTest, AWindowMaximizedFromTheWindowMenuNeedsNoScrollBarOfItsOwn) {
    frmFractal& f = frmFractal::get();
    frmDesign& d = frmDesign::get();
    frmfunctions::get().frame()->close();
    d.frame()->close();
    sizeMainWindow(600, 400);
    // The fractal window alone passes the edges; maximized, it fills the whole area.
    ASSERT_TRUE(across().isVisible());
    main().mnuWin[1]->trigger();
    main().mnuWinAction[2]->trigger();
    QApplication::processEvents();
    EXPECT_SOON(!across().isVisible(), "no scroll bar across once maximized");
    EXPECT_SOON(!down().isVisible(), "no scroll bar down once maximized");
    EXPECT_SOON(f.frame()->geometry() == main().mdiArea->rect(), "the maximized window filling the area");
    main().mnuWinAction[3]->trigger();

    // Beside a window passing the right edge, it fills what the scroll bar leaves.
    main().mnuWin[2]->trigger();
    d.Move(f.Left() + 3000, 0);
    QApplication::processEvents();
    ASSERT_SOON(across().isVisible(), "a scroll bar across for the window passing the edge");
    main().mnuWin[1]->trigger();
    main().mnuWinAction[2]->trigger();
    QApplication::processEvents();
    EXPECT_SOON(across().isVisible(), "the scroll bar across kept beside the maximized window");
    EXPECT_SOON(f.frame()->geometry() == area(), "f.frame() at its place");
}

// The three ends a scrolled area can be at: across, down, and both.
struct ScrollEnd {
    const char* name;
    bool across, down;
};
constexpr ScrollEnd ScrollEnds[] = {{"scrolled across", true, false},
                                    {"scrolled down", false, true},
                                    {"scrolled across and down", true, true}};

TEST_F(WindowsInReachTest, MaximizeInAScrolledAreaLeavesTheWindowWhollyInTheViewFillingIt) {
    const auto scrollTo = [&](const ScrollEnd& end) {
        scrollToEnd(across(), end.across);
        scrollToEnd(down(), end.down);
    };
    const auto maximizeAndRestore = [&](int item, platform::Form& form, const char* layout) {
        for (const ScrollEnd& end : ScrollEnds) {
            SCOPED_TRACE(::testing::Message()
                         << layout << ", " << form.Caption().toStdString() << ", " << end.name);
            const QRect place = placeOf(form);
            main().mnuWin[static_cast<std::size_t>(item)]->trigger();
            scrollTo(end);
            main().mnuWinAction[2]->trigger();
            QApplication::processEvents();
            const QRect maximized = outer(form);
            EXPECT_EQ(maximized, area())
                << ::testing::PrintToString(maximized) << " in " << ::testing::PrintToString(area());
            // No bar has been left for the window alone to need.
            const QSize room = main().mdiArea->maximumViewportSize();
            EXPECT_EQ(across().isVisible(), maximized.height() < room.height());
            EXPECT_EQ(down().isVisible(), maximized.width() < room.width());
            main().mnuWinAction[3]->trigger();
            QApplication::processEvents();
            EXPECT_SOON(placeOf(form) == place, "the window back at its place");
        }
    };

    // Several windows pass the edges.
    const std::vector<platform::Form*> forms = openFourWindows();
    sizeMainWindow(600, 400);
    maximizeAndRestore(1, frmFractal::get(), "four windows");
    maximizeAndRestore(2, frmDesign::get(), "four windows");
    // The design window's toolbar, at the window's bottom, is in view.
    main().mnuWin[2]->trigger();
    scrollTo(ScrollEnds[2]);
    main().mnuWinAction[2]->trigger();
    QApplication::processEvents();
    const QWidget& toolbar = *frmDesign::get().Toolbar1;
    EXPECT_TRUE(area().contains(QRect(toolbar.mapTo(main().mdiArea->viewport(), QPoint()), toolbar.size())));
    main().mnuWinAction[3]->trigger();

    // The fractal window alone passes them.
    for (platform::Form* form : forms)
        if (form != &frmFractal::get()) form->frame()->close();
    QApplication::processEvents();
    ASSERT_SOON(across().isVisible(), "a scroll bar across for the window passing the edge");
    ASSERT_SOON(down().isVisible(), "a scroll bar down for the window passing the edge");
    maximizeAndRestore(1, frmFractal::get(), "one window");
}

TEST_F(WindowsInReachTest, RestoreWithBothBarsAtTheirEndsGivesBackThePlaceOnView) {
    frmFractal& f = frmFractal::get();
    // Alone, so that the bars go while it is maximized and come back with Restore.
    frmfunctions::get().frame()->close();
    frmDesign::get().frame()->close();
    sizeMainWindow(600, 400);
    // In its place, and on view along each side: wholly where it fits, else from its start.
    const auto expectBackOnView = [&](const QRect& place, const char* how) {
        EXPECT_EQ(placeOf(f), place) << how;
        const QRect shown = outer(f), view = area();
        const auto onView = [](int start, int size, int viewSize) {
            return size > viewSize ? start == 0 : start >= 0 && start + size <= viewSize;
        };
        EXPECT_TRUE(onView(shown.x(), shown.width(), view.width()) &&
                    onView(shown.y(), shown.height(), view.height()))
            << how << ": " << ::testing::PrintToString(shown) << " in " << ::testing::PrintToString(view);
    };

    // The Window menu, the fractal window larger than the view.
    scrollAway();
    const QRect place = placeOf(f);
    choose(main().mnuWin[1]);
    pause();
    choose(main().mnuWinAction[2]);
    pause();
    ASSERT_SOON(!(across().isVisible()), "the windows laid out after the step");
    choose(main().mnuWinAction[3]);
    pause();
    expectBackOnView(place, "Window > Restore");

    // The frame's own buttons: maximize on its title bar, in view at both ends, and restore in the
    // menu bar's corner.
    f.frame()->resize(280, 200);
    f.Move(f.Left() + 6000, f.Top() + 6000);
    QApplication::processEvents();
    scrollAway();
    const QRect small = placeOf(f);
    ASSERT_TRUE(area().contains(titleButtons(*f.frame())));
    clickMaximize(*f.frame());
    pause();
    ASSERT_SOON(f.frame()->isMaximized(), "the windows laid out after the step");
    clickRestore();
    pause();
    ASSERT_SOON(!(f.frame()->isMaximized()), "the windows laid out after the step");
    expectBackOnView(small, "the frame's restore button");
}

TEST_F(WindowsInReachTest, ADesignerOpensCentredInTheViewOfAScrolledArea) {
    sizeMainWindow(700, 560);
    scrollToEnd(across());
    scrollToEnd(down());
    ASSERT_GT(across().value(), 0);
    ASSERT_GT(down().value(), 0);
    // Centred across the main window as if 4770 twips wide, 100 twips from the top of the view.
    openExample(9);
    const QRect opened = outer(frmSymmetric::get());
    EXPECT_NEAR(opened.x(), (main().frameGeometry().width() - platform::twipsToPixels(4770)) / 2, 1);
    EXPECT_EQ(opened.y(), platform::twipsToPixels(100));
}

// ---- the movie creator, a window of its own, grows on the screen ----

TEST_F(WindowsInReachTest, TheMovieCreatorKeepsItsFrameOnTheScreenWhenItGrows) {
    frmCombinations& movie = openMovieCreator();
    const struct {
        const char* command;
        QAction* before; // makes it small
        QAction* grow;
    } cases[] = {
        {"Options > Show Designs", nullptr, movie.mnuOptionsShowDesigns},
        {"View > a larger size", movie.mnuSizeDim[0], movie.mnuSizeDim[2]},
    };
    for (const auto& c : cases) {
        if (c.before) c.before->trigger();
        // Placed in the screen's bottom-right corner ...
        movie.move(movie.pos() + (screenArea().bottomRight() - movie.frameGeometry().bottomRight()));
        QApplication::processEvents();
        ASSERT_EQ(movie.frameGeometry().bottomRight(), screenArea().bottomRight());
        const QSize size = movie.size();
        // ... it grows into the screen, its frame whole.
        c.grow->trigger();
        QApplication::processEvents();
        EXPECT_GT(movie.width(), size.width()) << c.command;
        EXPECT_TRUE(screenArea().contains(movie.frameGeometry()))
            << c.command << ": " << ::testing::PrintToString(movie.frameGeometry());
        EXPECT_EQ(movie.frameGeometry().bottomRight(), screenArea().bottomRight()) << c.command;
    }
}

TEST_F(WindowsInReachTest, RestoreWhereTheBarsComeBackLeavesTheWindowWhollyInView) {
    frmFractal& f = frmFractal::get();
    frmfunctions::get().frame()->close();
    frmDesign::get().frame()->close();
    sizeMainWindow(600, 400);
    const struct {
        const char* how;
        std::function<void()> maximize, restore;
    } ways[] = {
        {"the Window menu", [&] { choose(main().mnuWinAction[2]); }, [&] { choose(main().mnuWinAction[3]); }},
        {"the frame's buttons", [&] { clickMaximize(*f.frame()); }, [&] { clickRestore(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Alone, passing the view's bottom-right corner with its title bar's buttons in view, the
        // view at its origin.
        scrollToEnd(across(), false);
        scrollToEnd(down(), false);
        f.frame()->setGeometry(
            QRect(main().mdiArea->rect().bottomRight() - QPoint(270, 150), QSize(280, 200)));
        choose(main().mnuWin[1]);
        pause();
        ASSERT_SOON(across().isVisible() && down().isVisible(), "the windows laid out after the step");
        ASSERT_EQ(across().value() + down().value(), 0);
        const QRect place = placeOf(f);

        way.maximize();
        pause();
        ASSERT_SOON(!(across().isVisible() || down().isVisible()), "the windows laid out after the step");
        way.restore();
        pause();
        EXPECT_SOON(placeOf(f) == place, "the fractal window back at its place");
        EXPECT_TRUE(area().contains(outer(f)))
            << ::testing::PrintToString(outer(f)) << " in " << ::testing::PrintToString(area());
    }
}

TEST_F(WindowsInReachTest, AMaximizedStatePassedOnFillsTheAreaAndRestoreGivesBackTheNormalPlace) {
    frmFractal& f = frmFractal::get();
    frmDesign& d = frmDesign::get();
    const QRect fractal = placeOf(f), design = placeOf(d);
    // Maximized, a window lies at the area's origin with the whole view, and the area needs no bar.
    const auto expectFilling = [&](const platform::Form& form, const char* when) {
        EXPECT_TRUE(form.frame()->isMaximized()) << when;
        EXPECT_EQ(outer(form), main().mdiArea->rect())
            << when << ": " << ::testing::PrintToString(outer(form));
        EXPECT_FALSE(across().isVisible() || down().isVisible()) << when;
    };
    clickMaximize(*f.frame());
    pause();
    expectFilling(f, "the fractal window, by its frame");
    // The window left stays maximized behind the one activated until the user restores.
    choose(main().mnuWin[2]);
    pause();
    expectFilling(d, "Window > Design");
    choose(main().mnuWin[1]);
    pause();
    expectFilling(f, "Window > Fractal");

    clickRestore();
    pause();
    EXPECT_SOON(!(f.frame()->isMaximized() || d.frame()->isMaximized()),
                "the windows laid out after the step");
    EXPECT_EQ(placeOf(f), fractal);
    EXPECT_EQ(placeOf(d), design);
}
