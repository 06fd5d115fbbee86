// The "Sierpinski Triangle Game" window driven through its buttons, keys and menus.
#include "designers/DesignerFixture.h"
#include "designers/game/frmSierpG.h"
#include "platform/PictureBox.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace sgame;

namespace {

// Tests play the one window that frmSierpG::get() returns, with real clicks and key presses, and
// read the results from its labels and its public game. What needs a known course of play searches
// for it first on copies of the game, then repeats it on the window.
class GameWindowTest : public DesignerFixture {
  protected:
    // Opens the game from File > New with the game's random numbers seeded.
    frmSierpG& open(std::uint64_t seed = 11) {
        frmSierpG& w = frmSierpG::get();
        // The seed goes in before the menu opens the game, so that the target and start come out
        // of the known sequence. Seeding after the trigger would be too late for the first game.
        w.random.reseed(seed);
        main().mnuNewSTG->trigger();
        // Pending layout and resize events are handled here, because the tests compare the board
        // with the size of the canvas straight afterwards.
        QApplication::processEvents();
        return w;
    }
    // The window is asked for on each call instead of being kept, so the helpers still reach the
    // right one after a test has rebuilt the main window.
    frmSierpG& w() { return frmSierpG::get(); }
    QString done() { return w().TxtDone->toPlainText(); }

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A corner button clicked just before may hold the focus, so it is moved to the canvas
        // before the key is sent there.
        w().picCanvas->setFocus();
        QTest::keyClick(w().picCanvas, k, m);
    }
    // A press through the button, the digit key or the number pad, taking turns.
    void press(int corner, int how) {
        switch (how % 3) {
        case 0:
            QTest::mouseClick(w().cmdCorner[static_cast<std::size_t>(corner)], Qt::LeftButton);
            break;
        case 1:
            // Qt numbers the digit keys in sequence, so adding the corner to Key_0 gives its key:
            // corner 3 gives Key_3.
            key(static_cast<Qt::Key>(Qt::Key_0 + corner));
            break;
        default:
            key(static_cast<Qt::Key>(Qt::Key_0 + corner), Qt::KeypadModifier);
            break;
        }
    }
    // The position in the list picks the kind of input: {1, 3, 2} clicks button 1, types 3 on the
    // digit row and then 2 on the number pad.
    void play(const std::vector<int>& presses) {
        for (std::size_t i = 0; i < presses.size(); ++i)
            press(presses[i], static_cast<int>(i));
    }

    // The first `length` presses that end with `wanted`, tried on a copy of the window's game.
    std::optional<std::vector<int>> find(int length, Outcome wanted) {
        // Three corners per press make 3^length sequences: 81 for four presses, 729 for six.
        int total = 1;
        for (int i = 0; i < length; ++i)
            total *= 3;
        // The digits of n in base 3, each plus one, are the presses, with the last digit as the
        // last press. For length 4, n = 5 is 0012 and gives 1, 1, 2, 3.
        for (int n = 0; n < total; ++n) {
            // Every sequence has to start from the window's present position, so both the game and
            // the board it draws on are copied afresh. The window itself stays untouched by the
            // search.
            Game trial = w().game;
            QImage board = w().picCanvas->Image().copy();
            std::vector<int> presses(static_cast<std::size_t>(length));
            int m = n;
            for (int i = length - 1; i >= 0; --i, m /= 3)
                presses[static_cast<std::size_t>(i)] = m % 3 + 1;
            Outcome last = Outcome::Moved;
            for (int k : presses)
                last = trial.move(board, k);
            // Only the outcome of the last press counts. Sequences are tried in a fixed order, so
            // the same game gives the same answer on every run.
            if (last == wanted) return presses;
        }
        return std::nullopt;
    }
};

} // namespace

TEST_F(GameWindowTest, OpensFromFileNewWithLevelTwoAndNoRotations) {
    frmSierpG& g = open();
    EXPECT_TRUE(g.Visible());
    EXPECT_TRUE(main().mnuWin[10]->isVisible());
    EXPECT_EQ(g.Caption(), "Sierpinski Triangle Game");
    EXPECT_TRUE(g.mnuGameLevel[1]->isChecked());
    EXPECT_TRUE(g.mnuRotations[0]->isChecked());
    EXPECT_EQ(g.lbllevel->text(), "Level: 2");
    EXPECT_EQ(g.lblRotation->text(), "Rotations: None");
    EXPECT_EQ(g.lblGoal->text(), "Goal:  4");
    EXPECT_EQ(g.lblMoves->text(), "Moves:  0");
    // Each level triples the pieces: 3 at level 1, 9 at level 2 and 243 at level 5.
    EXPECT_EQ(g.game.pieces.size(), 9u);
    EXPECT_FALSE(g.mnuEditUndo->isEnabled());
    EXPECT_FALSE(g.mnuEditPaste->isEnabled());
    // Qt puts the part of a menu text after the tab into the shortcut column, so the key is
    // checked as part of the text. The level array counts from 0, which makes entry 4 level 5.
    EXPECT_EQ(g.mnuGameLevel[4]->text(), "Level 5\tCtrl+5");
    EXPECT_EQ(g.mnuRotations[2]->text(), "Three\tShift+3");
    EXPECT_EQ(g.mnuEditDotSize[1]->text(), QString::fromUtf8("Decrease Dot Size\t  \u2013"));
    // The board fills the window right of the panel and the buttons sit at its corners.
    EXPECT_EQ(g.picCanvas->Image().size(), g.picCanvas->size());
    EXPECT_EQ(g.cmdCorner[1]->pos(), g.game.buttonPositions[1]);
    EXPECT_EQ(g.cmdCorner[1]->width(), 25);
    EXPECT_EQ(g.picCanvas->Image().pixel(g.game.current), StartDotPixel);
}

TEST_F(GameWindowTest, ASeededGameIsPlayedToAWin) {
    frmSierpG& g = open(2024);
    // Four presses match the goal of level 2 without rotations, so a sequence of that length can
    // win outright instead of hitting late.
    const auto win = find(4, Outcome::Won);
    ASSERT_TRUE(win);
    play(*win);
    EXPECT_EQ(done(), "You won!");
    EXPECT_TRUE(g.TxtDone->font().bold());
    EXPECT_EQ(g.TxtDone->font().pointSizeF(), 14);
    EXPECT_EQ(g.lblMoves->text(), "Moves:  4");
    EXPECT_TRUE(g.mnuEditUndo->isEnabled());
    const QString list = g.TxtMoves->toPlainText();
    // Each press adds a blank and a digit to the list, so four presses make eight characters.
    EXPECT_EQ(list.size(), 8);
    // Presses after the win do nothing.
    key(Qt::Key_End);
    EXPECT_EQ(g.TxtMoves->toPlainText(), list);

    // The same seed gives the same game in a fresh program.
    const int target = g.game.target;
    // The old main window is destroyed before the new one is built; assigning alone would let both
    // exist for a moment. From here on g belongs to the old program, hence the saved target and
    // the new call of open.
    window.reset();
    window = std::make_unique<MDIForm1>(folder.path());
    main().show();
    EXPECT_EQ(open(2024).game.target, target);
}

TEST_F(GameWindowTest, MenusAndKeysOfTheGame) {
    frmSierpG& g = open();
    key(Qt::Key_4, Qt::ControlModifier);
    EXPECT_TRUE(g.mnuGameLevel[3]->isChecked());
    EXPECT_FALSE(g.mnuGameLevel[1]->isChecked());
    EXPECT_EQ(g.lbllevel->text(), "Level: 4");
    EXPECT_EQ(g.lblGoal->text(), "Goal:  6");
    EXPECT_EQ(g.game.pieces.size(), 81u);

    key(Qt::Key_Exclam, Qt::ShiftModifier); // Shift+1 ... Shift+3 below
    // With Shift held, Qt reports the character typed and not the digit, so on a US layout Shift+3
    // arrives as the number sign.
    key(Qt::Key_NumberSign, Qt::ShiftModifier);
    EXPECT_TRUE(g.mnuRotations[2]->isChecked());
    EXPECT_EQ(g.lblRotation->text(), "Rotations: Three");
    EXPECT_EQ(g.ruleSet(), RulesThree);
    EXPECT_EQ(g.picfractal[3]->Picture(), g.picfractal[2]->Picture());
    // The goal depends on the rotations as well as on the level: level 4 asks for 6 moves without
    // rotations and 5 with three.
    EXPECT_EQ(g.lblGoal->text(), "Goal:  5");

    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(g.game.pieces.size(), 3u);
    g.mnuGameLevel[4]->trigger();
    EXPECT_EQ(g.game.pieces.size(), 243u);
    EXPECT_EQ(g.lbllevel->text(), "Level: 5");

    // Shift with another key, Ctrl with another key and other keys do nothing.
    key(Qt::Key_4, Qt::ShiftModifier);
    key(Qt::Key_9, Qt::ControlModifier);
    key(Qt::Key_X);
    EXPECT_EQ(g.lblMoves->text(), "Moves:  0");

    // Moves by End, Home and Left; Try Again (Ctrl+A) keeps the target and start.
    const int target = g.game.target;
    const QPoint start = g.game.startPixel;
    key(Qt::Key_End);
    key(Qt::Key_Home);
    key(Qt::Key_Left);
    // End, Home and Left stand for corners 1, 2 and 3, as the list shows.
    EXPECT_EQ(g.TxtMoves->toPlainText(), " 1 2 3");
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(g.game.target, target);
    EXPECT_EQ(g.game.startPixel, start);
    EXPECT_EQ(g.TxtMoves->toPlainText(), "");
    EXPECT_EQ(g.lblMoves->text(), "Moves:  0");
}

TEST_F(GameWindowTest, TheTwentyFifthPressLosesAndUndoTakesPressesBack) {
    frmSierpG& g = open(5);
    // A corner whose repeated presses never win this game.
    int corner = 0;
    for (int k = 1; k <= 3 && !corner; ++k) {
        // Each corner is tried on a new copy. The 24 trial presses are as many as the window
        // allows before the losing one, and |= has no short cut, so every move is really made.
        Game trial = g.game;
        QImage board = g.picCanvas->Image().copy();
        bool won = false;
        for (int i = 0; i < 24; ++i)
            won |= trial.move(board, k) == Outcome::Won;
        if (!won) corner = k;
    }
    // Were each corner to win, corner would stay 0, which is no valid button, so the test stops
    // here.
    ASSERT_NE(corner, 0);
    for (int i = 0; i < 24; ++i)
        press(corner, i);
    EXPECT_NE(done(), "You lose!\nTry again.");
    // The position after 24 presses is kept because the 25th is counted and listed but does not
    // move the dot.
    const QPoint before = g.game.current;
    press(corner, 0);
    EXPECT_EQ(done(), "You lose!\nTry again.");
    EXPECT_EQ(g.lblMoves->text(), "Moves:  25");
    EXPECT_EQ(g.TxtMoves->toPlainText().size(), 50);
    EXPECT_EQ(g.game.current, before);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.lblMoves->text(), "Moves:  24");
    EXPECT_NE(done(), "You lose!\nTry again.");
    // Taking back the losing press leaves the dot where it was, since that press had not moved it.
    // The next undo removes a real move.
    EXPECT_EQ(g.game.current, before);
    g.mnuEditUndo->trigger();
    EXPECT_EQ(g.lblMoves->text(), "Moves:  23");
}

TEST_F(GameWindowTest, MoreMovesThanTheGoalAskForFewer) {
    frmSierpG& g = open(31);
    // Two presses above the goal of 4 means searching sequences of six; the message then names the
    // difference, 6 - 4 = 2.
    const auto late = find(g.game.goal + 2, Outcome::HitLate);
    ASSERT_TRUE(late);
    play(*late);
    EXPECT_EQ(done(), "You hit the target...\nbut can you do it in 2 fewer moves?");
    EXPECT_FALSE(g.game.gameOver);
}

TEST_F(GameWindowTest, UndoDotSizeAndResizeReplayTheSameGame) {
    frmSierpG& g = open(2024);
    const auto win = find(4, Outcome::Won);
    ASSERT_TRUE(win);
    play(*win);
    ASSERT_TRUE(g.game.gameOver);

    // Undo after a win: the same game minus the winning move, and play goes on.
    const int target = g.game.target;
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(g.game.gameOver);
    EXPECT_EQ(g.game.target, target);
    EXPECT_EQ(g.lblMoves->text(), "Moves:  3");
    press(win->back(), 1);
    EXPECT_TRUE(g.game.gameOver);

    // Dot sizes: down to 2 and no further, the moves drawn again.
    const QString list = g.TxtMoves->toPlainText();
    const QPoint end = g.game.current;
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Minus);
    EXPECT_EQ(g.DotSize(), 2);
    key(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(g.DotSize(), 3);
    g.mnuEditDotSize[0]->trigger();
    EXPECT_EQ(g.DotSize(), 4);
    // Changing the dot size draws the whole game again, so the move list, the end point and the
    // result must all come out as before.
    EXPECT_EQ(g.TxtMoves->toPlainText(), list);
    EXPECT_EQ(g.game.current, end);
    EXPECT_EQ(done(), "You won!");

    // A bigger window: the same piece and moves on a bigger board.
    const QSize board = g.picCanvas->Image().size();
    g.frame()->resize(g.frame()->size() + QSize(120, 80));
    QApplication::processEvents();
    EXPECT_EQ(g.picCanvas->Image().size(), board + QSize(120, 80));
    // Pixel positions change with the board, so the target, the move list and the result are
    // compared here and not the dot's position.
    EXPECT_EQ(g.game.target, target);
    EXPECT_EQ(g.TxtMoves->toPlainText(), list);
    EXPECT_EQ(done(), "You won!");

    // New Game (Ctrl+N) puts the result box back to its plain look.
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(g.TxtDone->font().bold());
    EXPECT_EQ(g.TxtDone->font().pointSizeF(), 10);
    EXPECT_EQ(done(), "");
}

TEST_F(GameWindowTest, HowToPlayCopyAndQuit) {
    frmSierpG& g = open();
    key(Qt::Key_F1);
    ASSERT_EQ(answers.urls.size(), 1u);
    EXPECT_EQ(answers.urls[0].toString(),
              "https://quillory.example.org/Quillory/IFShelp/SierpinskiGame.html");
    EXPECT_TRUE(answers.messages.empty());
    // The fixture now reports that the browser failed to open, which leads to the error message
    // instead of silence.
    answers.urlOpens = false;
    g.mnuHelpHowTo->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].title, "URL Failed");
    EXPECT_EQ(answers.messages[0].prompt, "A problem occurred with the browser");
    EXPECT_TRUE(QFile::exists(resourcePath("help/SierpinskiGame.html")));

    if (platform::clipboardAvailable()) {
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(platform::clipboardPicture().size(), g.picCanvas->Image().size());
    }

    // Quit closes the window; opening it again starts afresh.
    key(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier); // any other combination moves
    key(Qt::Key_7, Qt::ControlModifier);
    // The single move comes from Ctrl+Shift+2; Ctrl+7 names no level and adds nothing.
    EXPECT_EQ(g.lblMoves->text(), "Moves:  1");
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(g.Visible());
    EXPECT_FALSE(main().mnuWin[10]->isVisible());
    // The same window object comes back after Quit, so g can still be used, and what is checked is
    // that its state was reset.
    main().mnuNewSTG->trigger();
    EXPECT_TRUE(g.Visible());
    EXPECT_TRUE(g.mnuGameLevel[1]->isChecked());
    EXPECT_EQ(g.lblMoves->text(), "Moves:  0");
    EXPECT_EQ(g.game.pieces.size(), 9u);
}

TEST_F(GameWindowTest, Screenshots) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    frmSierpG& g = open(2024);
    play({1, 3, 2});
    QApplication::processEvents();
    g.frame()->grab().save(shots + "/sierpinski-game-none.png");
    g.mnuRotations[1]->trigger();
    g.mnuGameLevel[2]->trigger();
    play({3, 1});
    QApplication::processEvents();
    g.frame()->grab().save(shots + "/sierpinski-game-one.png");
    g.mnuRotations[2]->trigger();
    play({1, 2});
    QApplication::processEvents();
    g.frame()->grab().save(shots + "/sierpinski-game-three.png");
    // popup returns at once, unlike exec, so the open menu can be grabbed afterwards.
    g.mnuGame->popup(g.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    g.mnuGame->grab().save(shots + "/sierpinski-game-menu.png");
    g.mnuGame->hide();
}
