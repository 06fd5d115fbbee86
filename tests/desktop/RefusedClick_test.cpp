// A click on the maximize or minimize button of another child window, made by the X server's own
// pointer, leaves a box that refuses its value: the refusal wins over the click, whichever box
// refused it. The clicked window is neither maximized nor minimized, and the box's window stays the
// active one, in front, with the keys in the box and the value in force selected.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "support/CallSoon.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

#include <functional>
#include <string>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

// Counts the releases of a button that the window system hands to the program, whatever its
// widgets then make of them. Installed last, it hears them first.
class Releases : public QObject {
  public:
    Releases() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each release reaches one window of the program first.
        if (event->type() == QEvent::MouseButtonRelease && event->spontaneous() && watched->isWindowType())
            ++count;
        return false;
    }
};

class RefusedClickTest : public DesktopFixture {
  protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The fractal and design windows stacked at the right edge, their title bars' buttons in
        // view beside the table.
        QMdiSubWindow* fractal = frmFractal::get().frame();
        QMdiSubWindow* design = frmDesign::get().frame();
        const QSize area = main().mdiArea->viewport()->size();
        fractal->move(area.width() - fractal->width(), 0);
        design->setGeometry(area.width() - design->width(), fractal->height() + 4, design->width(),
                            area.height() - fractal->height() - 4);
    }

    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }
    QMdiSubWindow* front() { return main().mdiArea->subWindowList(QMdiArea::StackingOrder).last(); }

    static std::string keysAt() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "no control";
    }

    // `typed` (a minus and digits) typed over the whole text of `box`, given the keys by a click.
    void typeInto(QLineEdit* box, const char* typed) {
        ASSERT_NO_FATAL_FAILURE(clickAt(*box, box->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 5000)) << keysAt();
        box->selectAll();
        for (const char* c = typed; *c; ++c)
            keys.type({*c == '-' ? KeySym(XK_minus) : KeySym(XK_0 + (*c - '0'))});
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == QLatin1String(typed); }, 5000))
            << box->text().toStdString();
    }

    // `button` of `frame`'s title bar clicked; waits for the release to reach the main window.
    void clickTitleButton(QMdiSubWindow& frame, QStyle::SubControl button) {
        ASSERT_TRUE(frame.windowFlags().testFlag(button == QStyle::SC_TitleBarMaxButton
                                                     ? Qt::WindowMaximizeButtonHint
                                                     : Qt::WindowMinimizeButtonHint));
        const QPoint at = frame.mapToGlobal(titleButton(frame, button).center());
        ASSERT_EQ(QApplication::widgetAt(at), &frame) << "the button can be clicked";
        const Releases released;
        keys.click(at.x(), at.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return released.count > 0; }, 5000)) << "the click arrived";
    }

    // A double click at `at` on the screen; waits for both releases to reach the main window.
    void doubleClickAt(QPoint at) {
        const Releases released;
        keys.doubleClick(at.x(), at.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return released.count > 1; }, 5000)) << "the double click arrived";
    }

    // The box has the keys in its active window, in front, showing `inForce` selected; a digit then
    // types over it.
    void keysBackIn(QLineEdit* box, const char* inForce, KeySym digit, const char* typed) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000)) << keysAt();
        EXPECT_EQ(box->text().toStdString(), inForce);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(active(), table().frame());
        EXPECT_EQ(front(), table().frame());
        EXPECT_TRUE(type({digit}, [&] { return box->text() == QLatin1String(typed); }))
            << box->text().toStdString();
    }
};

} // namespace

TEST_F(RefusedClickTest, ACountOrABoundRefusedByAClickOnAMaximizeOrMinimizeButtonKeepsItsWindow) {
    const struct {
        const char* name;
        QLineEdit* box;
        const char* typed;
        const char* inForce;
        std::size_t messages;
        QMdiSubWindow* window;
        QStyle::SubControl button;
        KeySym next; // typed over the value in force
        const char* nextText;
    } cases[] = {
        {"count, design window maximized", table().txtMaps, "0", "3", 0, frmDesign::get().frame(),
         QStyle::SC_TitleBarMaxButton, XK_3, "3"},
        {"count, fractal window minimized", table().txtMaps, "0", "3", 0, frmFractal::get().frame(),
         QStyle::SC_TitleBarMinButton, XK_3, "3"},
        {"x max, design window maximized", table().txtWin[3], "-99", "1.050", 1, frmDesign::get().frame(),
         QStyle::SC_TitleBarMaxButton, XK_2, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.messages.clear();
        ASSERT_NO_FATAL_FAILURE(typeInto(c.box, c.typed));
        ASSERT_NO_FATAL_FAILURE(clickTitleButton(*c.window, c.button));
        EXPECT_EQ(answers.messages.size(), c.messages);
        EXPECT_FALSE(c.window->isMaximized());
        EXPECT_FALSE(c.window->isMinimized());
        keysBackIn(c.box, c.inForce, c.next, c.nextText);
        if (c.window->isMaximized() || c.window->isMinimized()) c.window->showNormal();
    }
}

// The same while a drawing runs and yields to the click.
TEST_F(RefusedClickTest, ACountRefusedByAClickOnAMaximizeButtonDuringADrawingKeepsItsWindow) {
    QLineEdit* count = table().txtMaps;
    QMdiSubWindow* fractal = frmFractal::get().frame();
    bool ran = false;
    const CallSoon during(
        [&] {
            ran = true;
            ASSERT_NO_FATAL_FAILURE(typeInto(count, "0"));
            ASSERT_NO_FATAL_FAILURE(clickTitleButton(*fractal, QStyle::SC_TitleBarMaxButton));
            EXPECT_FALSE(fractal->isMaximized());
            keysBackIn(count, "3", XK_3, "3");
            EXPECT_TRUE(g().IsDrawing);
            g().IsDrawing = false;
        },
        300);
    main().mnuRun->trigger();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(fractal->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), count);
    EXPECT_EQ(active(), table().frame());
    EXPECT_TRUE(answers.messages.empty());
}

// A double click is one gesture: after a refusal its second press reaches nothing either, wherever
// it lands (another window's title, its maximize or close button, a minimized window's icon): no
// window is activated, maximized, closed or restored, the refusal is told once, and the next key
// goes to the box.
TEST_F(RefusedClickTest, ADoubleClickOnAnotherWindowAfterARefusalReachesNothing) {
    QMdiSubWindow* fractal = frmFractal::get().frame();
    QMdiSubWindow* design = frmDesign::get().frame();
    const struct {
        const char* name;
        QLineEdit* box;
        const char* typed;
        const char* inForce;
        std::size_t messages;
        KeySym next; // typed over the value in force
        const char* nextText;
    } boxes[] = {
        {"count", table().txtMaps, "0", "3", 0, XK_3, "3"},
        {"x max", table().txtWin[3], "-99", "1.050", 1, XK_2, "2"},
    };
    const struct {
        const char* name;
        QMdiSubWindow* window;
        QStyle::SubControl part;
        bool minimized; // its icon
    } parts[] = {
        {"design title", design, QStyle::SC_TitleBarLabel, false},
        {"design maximize", design, QStyle::SC_TitleBarMaxButton, false},
        {"fractal close", fractal, QStyle::SC_TitleBarCloseButton, false},
        {"design minimized", design, QStyle::SC_TitleBarLabel, true},
    };
    const QSize area = main().mdiArea->viewport()->size();
    for (const auto& b : boxes)
        for (const auto& p : parts) {
            SCOPED_TRACE(std::string(b.name) + ", " + p.name);
            if (p.minimized) {
                p.window->showMinimized();
                // Its icon moved beside the table, which would cover it.
                p.window->move(area.width() - p.window->width(), area.height() - p.window->height());
            }
            answers.messages.clear();
            ASSERT_NO_FATAL_FAILURE(typeInto(b.box, b.typed));
            const QPoint at = p.window->mapToGlobal(placeOf(*p.window, p.part));
            ASSERT_EQ(QApplication::widgetAt(at), p.window) << "the frame can be clicked";
            ASSERT_NO_FATAL_FAILURE(doubleClickAt(at));
            EXPECT_EQ(answers.messages.size(), b.messages);
            EXPECT_TRUE(p.window->isVisible());
            EXPECT_FALSE(p.window->isMaximized());
            EXPECT_EQ(p.window->isMinimized(), p.minimized);
            keysBackIn(b.box, b.inForce, b.next, b.nextText);
            // The digit typed is given up: the value in force stays for the next case.
            EXPECT_TRUE(typeArrived({XK_Escape}));
            if (!p.window->isVisible()) p.window->show();
            if (p.window->isMaximized() || p.window->isMinimized()) p.window->showNormal();
        }
}

// Without a refusal a double click is the window's: on a minimized window's icon it restores the
// window.
TEST_F(RefusedClickTest, ADoubleClickOnAMinimizedWindowsIconRestoresIt) {
    QMdiSubWindow* design = frmDesign::get().frame();
    const QSize area = main().mdiArea->viewport()->size();
    design->showMinimized();
    // Its icon moved beside the table, which would cover it.
    design->move(area.width() - design->width(), area.height() - design->height());
    const QPoint at = design->mapToGlobal(placeOf(*design, QStyle::SC_TitleBarLabel));
    ASSERT_EQ(QApplication::widgetAt(at), design) << "the icon can be clicked";
    ASSERT_NO_FATAL_FAILURE(doubleClickAt(at));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !design->isMinimized(); }, 5000)) << "still minimized";
    EXPECT_FALSE(design->isMaximized());
    EXPECT_TRUE(answers.messages.empty());
}

// A bound refused by a click on another window's minimize or maximize button shows its message,
// which keeps the click's release from the window. The click ends there: the next click on the
// button, the pointer resting where it was, minimizes or maximizes the window at once, and one on
// the title only activates the window, however soon after the first it comes.
TEST_F(RefusedClickTest, TheClickAfterARefusedBoundsMessageActsAtOnce) {
    QMdiSubWindow* design = frmDesign::get().frame();
    QLineEdit* xMax = table().txtWin[3];
    answers.messagesTakeTheActivation = true;
    const struct {
        const char* name;
        QStyle::SubControl part;
        bool minimized;
        bool maximized;
    } cases[] = {
        {"minimize", QStyle::SC_TitleBarMinButton, true, false},
        {"maximize", QStyle::SC_TitleBarMaxButton, false, true},
        {"title", QStyle::SC_TitleBarLabel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.messages.clear();
        answers.messageAnswers = {platform::vbOK};
        ASSERT_NO_FATAL_FAILURE(typeInto(xMax, "-99"));
        const QPoint at = design->mapToGlobal(placeOf(*design, c.part));
        ASSERT_EQ(QApplication::widgetAt(at), design) << "the frame can be clicked";
        keys.click(at.x(), at.y());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !answers.messages.empty() && QGuiApplication::mouseButtons() == Qt::NoButton; },
            5000))
            << "the click arrived";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == xMax; }, 5000)) << keysAt();
        EXPECT_EQ(xMax->text(), "1.050");
        EXPECT_EQ(active(), table().frame());
        EXPECT_FALSE(design->isMinimized() || design->isMaximized());
        const Releases released;
        keys.click(at.x(), at.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return released.count > 0; }, 5000)) << "the click arrived";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return active() == design && design->isMinimized() == c.minimized &&
                       design->isMaximized() == c.maximized;
            },
            5000))
            << "active " << (active() == design) << ", minimized " << design->isMinimized() << ", maximized "
            << design->isMaximized();
        EXPECT_EQ(answers.messages.size(), 1u);
        design->showNormal();
    }
}

// A click on a window's title bar leaves its frame ready to move on the next press there. After a
// refused count, the pointer jumps straight to that window's close button: the refusal swallows the
// click, and the next click there, the pointer resting, closes the window.
TEST_F(RefusedClickTest, TheClickAfterASwallowedOneActsThoughATitleBarClickCameBefore) {
    QMdiSubWindow* fractal = frmFractal::get().frame();
    QLineEdit* count = table().txtMaps;
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*fractal));
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == fractal; }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeInto(count, "0"));
    const QPoint at = fractal->mapToGlobal(titleButton(*fractal, QStyle::SC_TitleBarCloseButton).center());
    ASSERT_EQ(QApplication::widgetAt(at), fractal) << "the button can be clicked";
    const Releases released;
    keys.click(at.x(), at.y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return released.count > 0; }, 5000)) << "the click arrived";
    keysBackIn(count, "3", XK_3, "3");
    EXPECT_TRUE(fractal->isVisible());
    // Apart from the first by more than a double click's time: a second click, not a double one.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    keys.click(at.x(), at.y());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fractal->isVisible(); }, 5000))
        << "the click only activated the window";
}
