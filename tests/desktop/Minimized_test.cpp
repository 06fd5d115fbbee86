// The main window minimized and brought back on a desktop, through the window manager, as another
// program taking the activation and giving it back: the box typed into is neither left nor entered,
// and keeps its text, caret and keys.
#include "design_ops/frmScaleCG.h"
#include "function_table/frmfunctions.h"
#include "support/ChaosGameMoves.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class MinimizedTest : public DesktopFixture {
  protected:
    void typeDigits(const char* text) {
        for (const char* c = text; *c; ++c)
            keys.type({*c == '.' ? KeySym(XK_period) : KeySym(XK_0 + (*c - '0'))});
    }

    void minimizeAndRestore() {
        const auto window = static_cast<Window>(main().winId());
        keys.iconify(window);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return main().isMinimized() && !main().isActiveWindow(); }, 5000))
            << "minimized";
        QTest::qWait(200);
        keys.activate(window);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !main().isMinimized() && main().isActiveWindow(); }, 5000))
            << "restored";
        QTest::qWait(200);
    }

    // Typed over the box's text, the window minimized and restored, then a 5 typed: it goes on
    // after what was typed, and nothing took the typed text meanwhile.
    void typeAcrossAMinimize(QLineEdit* box, const char* typed, const std::function<void()>& untaken) {
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 5000));
        box->selectAll();
        typeDigits(typed);
        const QString text = QString::fromLatin1(typed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == text; }, 5000)) << box->text().toStdString();

        minimizeAndRestore();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), text);
        untaken();
        EXPECT_TRUE(type({XK_5}, [&] { return box->text() == text + QLatin1Char('5'); }))
            << box->text().toStdString();
        untaken();
        EXPECT_TRUE(answers.messages.empty());
    }
};

} // namespace

TEST_F(MinimizedTest, ACellKeepsItsTypingAcrossAMinimize) {
    typeAcrossAMinimize(table().txtb[0], "0.7", [] {
        EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.0f);
        EXPECT_FALSE(g().IfsModified);
    });
}

TEST_F(MinimizedTest, TheMovesEditorKeepsItsTypingAcrossAMinimize) {
    frmScaleCG& editor = movesEditorOfANewChaosGame(main());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return editor.frame()->isVisible() && editor.txtS->isEnabled(); }, 5000));
    typeAcrossAMinimize(editor.txtS, "0.2", [] { EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[0], 0.5f); });
}
