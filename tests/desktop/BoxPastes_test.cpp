// The middle button's paste of X11, clicked by the X server itself (XTest) into the function
// table's boxes: it goes through the box's rules as every other paste does.
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "support/BoxInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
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
        keys.click(at.x(), at.y(), 2);
        QTest::qWait(300);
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
