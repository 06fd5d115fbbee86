// Windows open within reach: child windows inside the main window's area, top-level windows with
// their frames on the screen. The test registration gives the program a screen of 1600 x 1000.
#include "design_window/frmDesign.h"
#include "designers/DesignerFixture.h"
#include "designers/game/frmSierpG.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <ostream>

// Rectangles in failure messages as a person reads them.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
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

TEST_F(WindowsInReachTest, RestoreDoesNotPutTheGameBackOutOfReach) {
    frmSierpG& game = openGame();
    const QRect opened = outer(game);
    main().mnuWin[10]->trigger();
    main().mnuWinAction[2]->trigger();
    EXPECT_EQ(outer(game).topLeft(), QPoint(0, 0));
    // The main window, as large as before, gets the game back where it was.
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(outer(game), opened);

    // Shrunk meanwhile, it gets the game back whole, as far in as it must come.
    main().mnuWinAction[2]->trigger();
    sizeMainWindow(900, 800);
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(outer(game).size(), opened.size());
    EXPECT_TRUE(area().contains(outer(game)));
    EXPECT_EQ(outer(game).right(), area().right());

    // Too small for it, the main window shows the game's top-left corner with its title bar.
    main().mnuWinAction[2]->trigger();
    sizeMainWindow(500, 400);
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(outer(game), QRect(QPoint(0, 0), opened.size()));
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
