// The middle button's paste of X11, clicked by the X server itself (XTest) into the function
// table's boxes and into boxes whose keys are filtered: it goes through the box's rules as every
// other paste does.
#include "designers/line_tree/frmLsystem.h"
#include "engine/frmHowMany.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "support/BoxInput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class BoxPastesTest : public DesktopFixture {
  protected:
    // The left button puts the caret at a place in the box, as a person's click does.
    void caretAt(QLineEdit* box, int position) {
        const QPoint at = box->mapToGlobal(characterPoint(*box, position));
        keys.click(at.x(), at.y());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return box->hasFocus() && box->cursorPosition() == position; }, 5000));
    }

    // The middle button at a place in the box, pasting what is selected elsewhere.
    void middleClick(QLineEdit* box, int position, const QString& selected) {
        QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
        const QPoint at = box->mapToGlobal(characterPoint(*box, position));
        const Clicks clicks(*box);
        keys.click(at.x(), at.y(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&clicks] { return clicks.count > 0; }, 10000))
            << "the middle button's click never reached the box";
    }
};

} // namespace

// "0.5" into the middle of "0.000" would read "0.00.500", which no key could type: refused, and
// leaving the cell changes no number. At the end of the number a digit is taken, after it.
TEST_F(BoxPastesTest, TheMiddleButtonPastesOnlyWhatTheBoxTakes) {
    QLineEdit* cell = table().txtb[1];
    ASSERT_EQ(cell->text(), "0.000");
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    caretAt(cell, 2);
    middleClick(cell, 4, QStringLiteral("0.5"));
    EXPECT_EQ(cell->text(), "0.000");
    EXPECT_EQ(cell->cursorPosition(), 2);

    caretAt(table().txtb[0], 0);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[1], 0.0f);
    EXPECT_EQ(g().EditCount, 0);

    middleClick(cell, 5, QStringLiteral("1"));
    EXPECT_EQ(cell->text(), "0.0001");
    EXPECT_EQ(cell->cursorPosition(), 6);
}

// A frozen fractal bound refuses the middle button's paste with the message, as it refuses keys.
TEST_F(BoxPastesTest, AFrozenBoundRefusesTheMiddleButton) {
    main().mnuDrawFreezeScale->trigger();
    ASSERT_TRUE(main().mnuDrawFreezeScale->isChecked());
    QLineEdit* xmin = table().txtWin[2];
    const QString before = xmin->text();
    const float bound = g().FractalXMin;
    caretAt(xmin, 1);
    middleClick(xmin, 1, QStringLiteral("5"));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Scale is frozen");
    EXPECT_EQ(xmin->text(), before);
    EXPECT_EQ(xmin->cursorPosition(), 1);
    caretAt(table().txtWin[3], 0);
    EXPECT_EQ(g().FractalXMin, bound);
}

// Draw This Many's keys type digits only: "-5000" is refused, text, caret and all, and Ok takes the
// count the box kept. Digits go in where the button is clicked.
TEST_F(BoxPastesTest, TheMiddleButtonTypesNoSignIntoDrawThisMany) {
    frmHowMany& d = frmHowMany::get();
    answers.modalDrivers.push_back([&](QDialog&) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 5000));
        QLineEdit* box = d.txtPlay;
        box->setText(QStringLiteral("10000"));
        caretAt(box, 2);
        middleClick(box, 0, QStringLiteral("-5000"));
        EXPECT_EQ(box->text(), "10000");
        EXPECT_EQ(box->cursorPosition(), 2);
        middleClick(box, 5, QStringLiteral("25"));
        EXPECT_EQ(box->text(), "1000025");
        EXPECT_EQ(box->cursorPosition(), 7);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    platform::runModal(d);
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_EQ(d.Points, 1000025);
    EXPECT_TRUE(answers.messages.empty());
}

// The line fractal's letters box takes F, B, A and G, in upper case: "x9" is refused, "ga" goes in
// as its first letter, "G", the one the box has room for. The second click, at once on the first
// at the same place, is a double-click.
TEST_F(BoxPastesTest, TheMiddleButtonPutsOnlyLettersIntoTheLineFractal) {
    main().mnuDesignExample[0]->trigger();
    frmLsystem& w = frmLsystem::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 5000));
    w.chkOrient->click();
    QLineEdit* box = w.txtOrient;
    box->setText(QStringLiteral("F"));
    caretAt(box, 1);
    middleClick(box, 1, QStringLiteral("x9"));
    EXPECT_EQ(box->text(), "F");
    EXPECT_EQ(box->cursorPosition(), 1);
    middleClick(box, 1, QStringLiteral("ga"));
    EXPECT_EQ(box->text(), "FG");
    EXPECT_EQ(box->cursorPosition(), 2);
    EXPECT_TRUE(answers.messages.empty());
}
