// Keys of the function table's boxes as a desktop sends them: through the main window, where the
// menus' shortcuts are seen before the focused box.
#include "TableSupport.h"

#include "platform/System.h"
#include "support/WindowKeys.h"

#include <QLineEdit>

#include <vector>

using platform::clipboardSetText;
using platform::clipboardText;

namespace {

class BoxKeysTest : public TableFixture {
  protected:
    static void focus(QLineEdit* box) {
        focusOn(box);
        ASSERT_TRUE(box->hasFocus());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { keyThroughWindow(main(), k, mods); }
    void deleteKey() { deleteThroughWindow(main()); }
    // Two maps in a window from -0.1 to 1.1 each way, design and fractal alike.
    void showTwoMaps() {
        showIfs(2);
        const char* bounds[4] = {"1.100", "-0.100", "-0.100", "1.100"};
        for (int k = 0; k < 4; ++k) {
            table->txtDesign[k]->setText(bounds[k]);
            table->txtWin[k]->setText(bounds[k]);
        }
    }
    struct Box {
        const char* name;
        QLineEdit* box;
    };
    std::vector<Box> numberBoxes() {
        return {{"cell", table->txtb[1]},
                {"fractal bound", table->txtWin[2]},
                {"design bound", table->txtDesign[0]},
                {"map count", table->txtMaps}};
    }
};

} // namespace

// Ctrl+V is Edit > Paste: a number replaces the box's text, any other text is not pasted.
TEST_F(BoxKeysTest, CtrlVPastesNumbersOnly) {
    showTwoMaps();
    for (const Box& b : numberBoxes()) {
        SCOPED_TRACE(b.name);
        focus(b.box);
        const QString before = b.box->text();
        clipboardSetText(QStringLiteral("word"));
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.box->text(), before);
        clipboardSetText(QStringLiteral("7"));
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.box->text(), "7");
        // Not committed yet: Esc takes the paste back like any typing.
        key(Qt::Key_Escape);
        EXPECT_EQ(b.box->text(), before);
    }
    EXPECT_TRUE(answers.messages.empty());
}

// Ctrl+C is Edit > Copy: the box's whole text, whatever part is selected.
TEST_F(BoxKeysTest, CtrlCCopiesTheWholeText) {
    showIfs(2);
    QLineEdit* cell = table->txtE[1];
    focus(cell);
    ASSERT_EQ(cell->text(), "0.100");
    cell->setSelection(2, 2);
    clipboardSetText(QStringLiteral("other"));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "0.100");
}

// Delete types no character, so no key filter refuses it: it deletes as in any box.
TEST_F(BoxKeysTest, DeleteDeletesInEveryBox) {
    showTwoMaps();
    for (const Box& b : numberBoxes()) {
        SCOPED_TRACE(b.name);
        focus(b.box);
        const QString before = b.box->text();
        ASSERT_FALSE(before.isEmpty());
        b.box->setCursorPosition(0);
        deleteKey();
        EXPECT_EQ(b.box->text(), before.mid(1));
        key(Qt::Key_Escape);
    }
}

TEST_F(BoxKeysTest, DeleteEmptiesAMoveCell) {
    showChaosGame(2);
    QLineEdit* move = table->txta[1];
    focus(move);
    ASSERT_EQ(move->text(), "S");
    move->setCursorPosition(0);
    deleteKey();
    EXPECT_EQ(move->text(), "");
}
