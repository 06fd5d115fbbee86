// A value refused as its box is left has the keys back at once, whatever runs (a drawing yielding to
// events included), in its own window, brought to the front; nothing gives them back later.
#include "design_window/frmDesign.h"
#include "designers/line_tree/frmPythagorean.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/FrameButtons.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

class RefusedValueTest : public StartedProgramFixture {
  protected:
    static frmfunctions& table() { return frmfunctions::get(); }
    QMdiSubWindow* active() { return main().activeChildFrame(); }
    // The child window shown in front of the others.
    QMdiSubWindow* top() {
        QMdiSubWindow* front = nullptr;
        for (QMdiSubWindow* w : main().mdiArea->subWindowList(QMdiArea::StackingOrder))
            if (!w->isHidden()) front = w;
        return front;
    }

    static std::string keysAt() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "nowhere";
    }

    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    }

    // A click into a box of another window: it comes to the front with the keys there.
    void clickInto(QLineEdit* box) {
        click(frmFractal::get().picfractal);
        ASSERT_EQ(active(), frmFractal::get().frame());
        click(box);
        ASSERT_EQ(QApplication::focusWidget(), box) << keysAt();
        box->selectAll();
    }

    // Draws at random, running `whileDrawing` once the drawing has plotted some points; stops it
    // after.
    void drawing(const std::function<void()>& whileDrawing) {
        bool ran = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (ran || !g().IsDrawing || main().PointCount < 1000) return;
            ran = true;
            // Drawn from a menu, which the test platform leaves the active window.
            menuClosed();
            whileDrawing();
            g().IsDrawing = false;
        });
        poll.start(1);
        choose(main().mnuRun);
        ASSERT_TRUE(ran);
    }

    // 0 typed into the count, which a click into the drawing's picture then leaves.
    void countRefusedByAClickIntoThePicture() {
        ASSERT_NO_FATAL_FAILURE(clickInto(table().txtMaps));
        typeThroughWindow(main(), QStringLiteral("0"));
        click(frmFractal::get().picfractal);
    }

    // The keys are in `box`, in its window, active and in front.
    void keysBackIn(QLineEdit* box, QMdiSubWindow* window) {
        EXPECT_EQ(QApplication::focusWidget(), box) << keysAt();
        EXPECT_EQ(active(), window);
        EXPECT_EQ(top(), window);
    }
};

} // namespace

// A count refused as a click into the drawing picture leaves it: the beep, the count in force, and
// the keys in the box at once, though the drawing runs on.
TEST_F(RefusedValueTest, ACountRefusedDuringADrawingHasTheKeysBackAtOnce) {
    QLineEdit* count = table().txtMaps;
    drawing([&] {
        ASSERT_NO_FATAL_FAILURE(countRefusedByAClickIntoThePicture());
        EXPECT_EQ(count->text(), "3");
        EXPECT_EQ(count->selectedText(), "3");
        keysBackIn(count, table().frame());
        EXPECT_TRUE(g().IsDrawing);
    });
    keysBackIn(count, table().frame());
    typeThroughWindow(main(), QStringLiteral("2"));
    EXPECT_EQ(count->text(), "2");
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(RefusedValueTest, AWindowBoundRefusedDuringADrawingHasTheKeysBackAtOnce) {
    QLineEdit* xMax = table().txtWin[3];
    ASSERT_TRUE(xMax->isVisible());
    drawing([&] {
        ASSERT_NO_FATAL_FAILURE(clickInto(xMax));
        typeThroughWindow(main(), QStringLiteral("-99"));
        click(frmFractal::get().picfractal);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt.toStdString(), "Invalid number");
        keysBackIn(xMax, table().frame());
    });
    keysBackIn(xMax, table().frame());
    EXPECT_EQ(answers.messages.size(), 1u);
}

// Draw on the toolbar shows the fractal window and leaves the angle: refused, the angle has the keys
// back for mending while the drawing runs.
TEST_F(RefusedValueTest, AnAngleRefusedByTheToolbarsDrawHasTheKeysBackWhileItDraws) {
    choose(main().mnuDesignExample[8]);
    frmPythagorean& tree = frmPythagorean::get();
    QLineEdit* angle = tree.txtTheta;
    typeOver(angle, QStringLiteral("200"));
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ran || !g().IsDrawing || main().PointCount < 1000) return;
        ran = true;
        keysBackIn(angle, tree.frame());
        g().IsDrawing = false;
    });
    poll.start(1);
    QTest::mouseClick(main().Toolbar->widgetForAction(main().ToolbarButtons[MDIForm1::tbDraw]),
                      Qt::LeftButton);
    ASSERT_TRUE(ran);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt.toStdString(), "Must have 0 < angle < 90 degrees");
    keysBackIn(angle, tree.frame());
}

namespace {

// A box of the IFS window, a value it refuses, the value in force it comes back to, and the messages
// the refusal shows: the count beeps, a bound says why.
struct RefusedBox {
    QLineEdit* box;
    const char* typed;
    const char* inForce;
    std::size_t messages;
};

std::vector<RefusedBox> refusedBoxes() {
    return {{frmfunctions::get().txtMaps, "0", "3", 0}, {frmfunctions::get().txtWin[3], "-99", "1.050", 1}};
}

} // namespace

// A command takes the typed value of the box with the keys before it acts, the box staying where it
// is. A value refused there is given the keys back as a leave's refusal is: the box is entered again,
// and one entered after a click selects its whole text, so that the next key types over it.
TEST_F(RefusedValueTest, AValueRefusedByTheToolbarsDrawIsEnteredAgain) {
    for (const RefusedBox& c : refusedBoxes()) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        answers.messages.clear();
        ASSERT_NO_FATAL_FAILURE(clickInto(c.box));
        typeThroughWindow(main(), QString::fromLatin1(c.typed));
        // Should the drawing run after all, it stops at once.
        QTimer stop;
        QObject::connect(&stop, &QTimer::timeout, [&] { g().IsDrawing = false; });
        stop.start(1);
        QTest::mouseClick(main().Toolbar->widgetForAction(main().ToolbarButtons[MDIForm1::tbDraw]),
                          Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(answers.messages.size(), c.messages);
        keysBackIn(c.box, table().frame());
        EXPECT_EQ(c.box->text().toStdString(), c.inForce);
        EXPECT_EQ(c.box->selectedText(), c.box->text());
        typeThroughWindow(main(), QStringLiteral("2"));
        EXPECT_EQ(c.box->text(), "2");
        typeThroughWindow(main(), QString(QChar(27)));
    }
}

// A click on another window's maximize or minimize button that leaves a value the box refuses,
// with a beep or a message: the refusal wins over the click, which neither maximizes nor minimizes
// anything, and the box's window stays in front with the keys, the value in force selected. The
// pointer comes through the main window, as the window system hands it over.
TEST_F(RefusedValueTest, AValueRefusedByAClickOnAnotherWindowsTitleBarButtonWinsOverTheClick) {
    const std::vector<RefusedBox> boxes = refusedBoxes();
    QMdiSubWindow* windows[] = {frmDesign::get().frame(), frmFractal::get().frame()};
    // The two windows stacked at the right edge, their title bars' buttons in view beside the table.
    const QSize area = main().mdiArea->viewport()->size();
    windows[1]->move(area.width() - windows[1]->width(), 0);
    windows[0]->setGeometry(area.width() - windows[0]->width(), windows[1]->height() + 4, windows[0]->width(),
                            area.height() - windows[1]->height() - 4);
    for (const RefusedBox& b : boxes)
        for (QMdiSubWindow* window : windows)
            for (const QStyle::SubControl button :
                 {QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarMinButton}) {
                SCOPED_TRACE(b.box->objectName().toStdString() + " " +
                             window->widget()->objectName().toStdString() +
                             (button == QStyle::SC_TitleBarMaxButton ? " maximize" : " minimize"));
                answers.messages.clear();
                ASSERT_NO_FATAL_FAILURE(clickInto(b.box));
                typeThroughWindow(main(), QString::fromLatin1(b.typed));
                ASSERT_EQ(top(), table().frame());
                const QRect place = titleButton(*window, button);
                ASSERT_TRUE(window->rect().contains(place.center()));
                const QPoint at = window->mapTo(&main(), place.center());
                ASSERT_TRUE(window->isAncestorOf(main().childAt(at)) || main().childAt(at) == window);
                QTest::mouseMove(main().windowHandle(), at);
                QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {}, at);
                QApplication::processEvents();
                EXPECT_EQ(answers.messages.size(), b.messages);
                EXPECT_FALSE(window->isMaximized());
                EXPECT_FALSE(window->isMinimized());
                keysBackIn(b.box, table().frame());
                EXPECT_EQ(b.box->text().toStdString(), b.inForce);
                EXPECT_EQ(b.box->selectedText(), b.box->text());
                typeThroughWindow(main(), QStringLiteral("2"));
                EXPECT_EQ(b.box->text(), "2");
                typeThroughWindow(main(), QString(QChar(27)));
                if (window->isMaximized() || window->isMinimized()) window->showNormal();
            }
}

// Mended and left for another window, the count is taken there, and no earlier refusal brings its
// window back afterwards.
TEST_F(RefusedValueTest, AMendedCountLeftDuringADrawingStaysLeft) {
    QLineEdit* count = table().txtMaps;
    drawing([&] {
        ASSERT_NO_FATAL_FAILURE(countRefusedByAClickIntoThePicture());
        ASSERT_EQ(QApplication::focusWidget(), count) << keysAt();
        count->selectAll();
        typeThroughWindow(main(), QStringLiteral("2"));
        choose(main().mnuWin[1]);
        EXPECT_EQ(g().CurrentIfs.MapCount, 2);
        EXPECT_EQ(active(), frmFractal::get().frame());
        QTest::qWait(50);
        EXPECT_EQ(active(), frmFractal::get().frame());
    });
    QTest::qWait(50);
    EXPECT_EQ(active(), frmFractal::get().frame());
    EXPECT_NE(QApplication::focusWidget(), count);
}

// Ctrl+F6 leaves a bound it refuses: one message, and the table stays the front window with the
// keys in the bound, whichever window the key would have gone to.
// A guard of the rule, not a test of a known fault: the code before a refusal gave the keys back at
// once, whatever loop ran, passed it too.
TEST_F(RefusedValueTest, ABoundRefusedByCtrlF6KeepsItsWindowInFront) {
    choose(main().mnuWin[2]);
    choose(main().mnuWin[1]);
    choose(main().mnuWin[0]);
    QLineEdit* xMin = table().txtWin[2];
    ASSERT_TRUE(xMin->isVisible());
    typeOver(xMin, QStringLiteral("99"));
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.messages.empty(); }, 10000))
        << "the bound's refusal was never told";
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt.toStdString(), "Invalid number");
    keysBackIn(xMin, table().frame());
    // Entered again, the bound has its whole text selected.
    typeThroughWindow(main(), QStringLiteral("1"));
    EXPECT_EQ(xMin->text(), "1");
}

namespace {

// A place of a child window's frame where a gesture of the pointer lands, and the state the window
// must keep through it.
struct FramePart {
    const char* name;
    QMdiSubWindow* window;
    QStyle::SubControl part;
    bool minimized; // its icon
};

} // namespace

// A double click is one gesture: after a refusal its second press reaches nothing either, wherever
// it lands (another window's title, its maximize or close button, a minimized window's icon): no
// window is activated, maximized, closed or restored, the refusal is told once, and the next key
// goes to the box. The pointer comes through the main window, as the window system hands it over.
TEST_F(RefusedValueTest, ADoubleClickOnAnotherWindowAfterARefusalReachesNothing) {
    QMdiSubWindow* design = frmDesign::get().frame();
    QMdiSubWindow* fractal = frmFractal::get().frame();
    const QSize area = main().mdiArea->viewport()->size();
    fractal->move(area.width() - fractal->width(), 0);
    design->move(area.width() - design->width(), fractal->height() + 4);
    const FramePart parts[] = {
        {"design title", design, QStyle::SC_TitleBarLabel, false},
        {"design maximize", design, QStyle::SC_TitleBarMaxButton, false},
        {"fractal close", fractal, QStyle::SC_TitleBarCloseButton, false},
        {"design minimized", design, QStyle::SC_TitleBarLabel, true},
    };
    // A minimized window's icon last: the window restored takes another place.
    for (const FramePart& p : parts)
        for (const RefusedBox& b : refusedBoxes()) {
            SCOPED_TRACE(b.box->objectName().toStdString() + ", " + p.name);
            if (p.minimized) {
                p.window->showMinimized();
                // Its icon moved beside the table, which would cover it.
                p.window->move(area.width() - p.window->width(), area.height() - p.window->height());
            }
            answers.messages.clear();
            ASSERT_NO_FATAL_FAILURE(clickInto(b.box));
            typeThroughWindow(main(), QString::fromLatin1(b.typed));
            const QPoint at = p.window->mapTo(&main(), placeOf(*p.window, p.part));
            ASSERT_EQ(main().childAt(at), p.window);
            QTest::mouseMove(main().windowHandle(), at);
            QTest::mouseDClick(main().windowHandle(), Qt::LeftButton, {}, at);
            QApplication::processEvents();
            EXPECT_EQ(answers.messages.size(), b.messages);
            EXPECT_TRUE(p.window->isVisible());
            EXPECT_FALSE(p.window->isMaximized());
            EXPECT_EQ(p.window->isMinimized(), p.minimized);
            keysBackIn(b.box, table().frame());
            EXPECT_EQ(b.box->text().toStdString(), b.inForce);
            typeThroughWindow(main(), QStringLiteral("2"));
            EXPECT_EQ(b.box->text(), "2");
            typeThroughWindow(main(), QString(QChar(27)));
            if (!p.window->isVisible()) p.window->show();
            if (p.window->isMaximized() || p.window->isMinimized()) p.window->showNormal();
        }
}

// A bound refused by a press on another window's minimize or maximize button shows its message,
// which takes the click's release. The click ends there: the next click on the button, the pointer
// resting where it was, minimizes or maximizes the window at once.
TEST_F(RefusedValueTest, TheClickAfterARefusedBoundsMessageActsAtOnce) {
    QMdiSubWindow* design = frmDesign::get().frame();
    const QSize area = main().mdiArea->viewport()->size();
    design->move(area.width() - design->width(), area.height() - design->height());
    QLineEdit* xMax = table().txtWin[3];
    answers.messagesTakeTheActivation = true;
    // The pointer rests where it pressed, whichever window the release goes to.
    QPoint pressed;
    answers.whileMessageShows = [&pressed](QWidget& message) {
        QTest::mouseRelease(message.windowHandle(), Qt::LeftButton, {}, message.mapFromGlobal(pressed));
    };
    for (const QStyle::SubControl button : {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton}) {
        const bool minimize = button == QStyle::SC_TitleBarMinButton;
        SCOPED_TRACE(minimize ? "minimize" : "maximize");
        answers.messages.clear();
        answers.messageAnswers = {platform::vbOK};
        ASSERT_NO_FATAL_FAILURE(clickInto(xMax));
        typeThroughWindow(main(), QStringLiteral("-99"));
        const QPoint at = design->mapTo(&main(), titleButton(*design, button).center());
        ASSERT_EQ(main().childAt(at), design);
        // The pointer brought there as the window system brings it: into the window, then moving.
        pressed = main().mapToGlobal(at);
        QCursor::setPos(pressed);
        QTest::mouseMove(main().windowHandle(), at);
        QTest::mousePress(main().windowHandle(), Qt::LeftButton, {}, at);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_FALSE(design->isMinimized() || design->isMaximized());
        keysBackIn(xMax, table().frame());
        EXPECT_EQ(xMax->text(), "1.050");
        QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(minimize ? design->isMinimized() : design->isMaximized(), true);
        EXPECT_EQ(answers.messages.size(), 1u);
        design->showNormal();
    }
}

// A click on a window's title bar leaves its frame ready to move on the next press there. The
// pointer then leaves for the count, is refused, and jumps straight to the window's close button:
// the refusal swallows that click, and the next click, the pointer resting, closes the window.
TEST_F(RefusedValueTest, TheClickAfterASwallowedOneActsThoughATitleBarClickCameBefore) {
    QMdiSubWindow* fractal = frmFractal::get().frame();
    const QSize area = main().mdiArea->viewport()->size();
    fractal->move(area.width() - fractal->width(), 0);
    QLineEdit* count = table().txtMaps;
    QWindow* window = main().windowHandle();
    const QPoint title = fractal->mapTo(&main(), placeOf(*fractal, QStyle::SC_TitleBarLabel));
    const QPoint close = fractal->mapTo(&main(), placeOf(*fractal, QStyle::SC_TitleBarCloseButton));
    const QPoint into = count->mapTo(&main(), count->rect().center());
    ASSERT_EQ(main().childAt(close), fractal);
    ASSERT_EQ(main().childAt(into), count);
    QTest::mouseMove(window, title);
    QTest::mouseClick(window, Qt::LeftButton, {}, title);
    QTest::mouseMove(window, into);
    QTest::mouseClick(window, Qt::LeftButton, {}, into);
    ASSERT_EQ(QApplication::focusWidget(), count) << keysAt();
    count->selectAll();
    typeThroughWindow(main(), QStringLiteral("0"));
    QTest::mouseMove(window, close);
    QTest::mouseClick(window, Qt::LeftButton, {}, close);
    QApplication::processEvents();
    EXPECT_TRUE(fractal->isVisible());
    keysBackIn(count, table().frame());
    EXPECT_EQ(count->text(), "3");
    QTest::mouseClick(window, Qt::LeftButton, {}, close);
    QApplication::processEvents();
    EXPECT_FALSE(fractal->isVisible()) << "the click only activated the window";
}
