// The IFS window maximized by its frame as a user maximizes it, with the X server's pointer: its title
// bar's maximize button, or a double click on its title. A value typed there is taken or refused as
// the window is left by the Window menu or Ctrl+F6, as with nothing maximized, and a window whose
// frame offers no maximize opens at its own size in front. Keys and clicks come from the X server.
#include "designers/line_tree/frmKoch.h"
#include "fractal_window/frmFractal.h"
#include "function_table/TableControls.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTest>

#include <string>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

enum class Maximize { Button, TitleDoubleClick };

std::string nameOf(Maximize way) {
    return way == Maximize::Button ? "MaximizeButton" : "TitleDoubleClick";
}

class MaximizedByTheFrame : public DesktopFixture, public ::testing::WithParamInterface<Maximize> {
  protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        QMdiSubWindow& frame = *table().frame();
        main().mnuWin[0]->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return active() == &frame; }, 5000));
        const QPoint at = frame.mapToGlobal(placeOf(
            frame, GetParam() == Maximize::Button ? QStyle::SC_TitleBarMaxButton : QStyle::SC_TitleBarLabel));
        if (GetParam() == Maximize::Button)
            keys.click(at.x(), at.y());
        else
            keys.doubleClick(at.x(), at.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isMaximized(); }, 5000)) << "maximized by its frame";
    }

    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Window > Fractal, chosen with the keyboard.
    bool windowFractal() {
        return type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }) &&
               type({XK_f}, [this] { return !main().mnuWindow->isVisible(); });
    }

    // `box` given the keys, its text selected, and a text of digits, periods and minus signs typed.
    bool typeInto(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000)) return false;
        const QString wanted = QString::fromLatin1(text);
        for (QChar c : wanted)
            keys.type({c == QLatin1Char('.')   ? KeySym(XK_period)
                       : c == QLatin1Char('-') ? KeySym(XK_minus)
                                               : KeySym(XK_0 + c.digitValue())});
        return QTest::qWaitFor([&] { return box->text() == wanted; }, 5000);
    }
};

} // namespace

// A cell typed and left by the Window menu, then by Ctrl+F6: taken each time, as one edit that reaches
// the map, and the fractal window comes up maximized in its place.
TEST_P(MaximizedByTheFrame, ACellIsTakenAtEachLeave) {
    ftable::TableBox* cell = table().txta[0];
    ASSERT_TRUE(typeInto(cell, "0.7"));
    ASSERT_TRUE(windowFractal());
    EXPECT_TRUE(QTest::qWaitFor([&] { return active() == frmFractal::get().frame(); }, 5000));
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.7f);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    EXPECT_TRUE(frmFractal::get().frame()->isMaximized());

    main().mnuWin[0]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == table().frame(); }, 5000));
    ASSERT_TRUE(typeInto(cell, "0.3"));
    ASSERT_TRUE(type({XK_Control_L, XK_F6}, [&] { return active() != table().frame(); }));
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.3f);
    EXPECT_TRUE(answers.messages.empty());
}

// A bound refused as the Window menu leaves it: its message, and the bound in force is back in the box,
// which keeps the keys; Esc after typing brings that bound back too, never the refused one.
TEST_P(MaximizedByTheFrame, ABoundRefusedKeepsTheOneInForce) {
    QLineEdit* xMin = table().txtWin[2];
    const QString inForce = xMin->text();
    ASSERT_TRUE(typeInto(xMin, "99"));
    ASSERT_TRUE(windowFractal());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.messages.empty(); }, 5000)) << "no refusal";
    EXPECT_EQ(answers.lastMessage().prompt.toStdString(), "Invalid number");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == xMin; }, 5000));
    EXPECT_EQ(active(), table().frame());
    EXPECT_EQ(xMin->text(), inForce);
    ASSERT_TRUE(typeInto(xMin, "99"));
    ASSERT_TRUE(type({XK_Escape}, [&] { return xMin->text() != QLatin1String("99"); }));
    EXPECT_EQ(xMin->text(), inForce);
}

// Koch's window, whose frame offers no maximize, opens at its own size in front of the maximized
// window, which stays maximized.
TEST_P(MaximizedByTheFrame, AWindowWithoutMaximizeOpensAtItsOwnSize) {
    main().mnuDesignExample[4]->trigger();
    QMdiSubWindow* koch = frmKoch::get().frame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == koch; }, 5000));
    QApplication::processEvents();
    EXPECT_FALSE(koch->isMaximized());
    EXPECT_TRUE(table().frame()->isMaximized());
    EXPECT_EQ(main().mdiArea->subWindowList(QMdiArea::StackingOrder).last(), koch);
}

INSTANTIATE_TEST_SUITE_P(Ways, MaximizedByTheFrame,
                         ::testing::Values(Maximize::Button, Maximize::TitleDoubleClick),
                         [](const auto& info) { return nameOf(info.param); });
