// Keys of the designer windows as a desktop sends them: through the main window, where the menus'
// shortcuts are seen before the focused control.
#include "designers/DesignerFixture.h"
#include "designers/game/frmSierpG.h"
#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/frmPythagorean.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::clipboardSetText;
using platform::clipboardText;

namespace {

class DesignerKeysTest : public DesignerFixture {
  protected:
    static void focus(QWidget* w) {
        focusOn(w);
        ASSERT_TRUE(w->hasFocus());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { keyThroughWindow(main(), k, mods); }
};

} // namespace

// Ctrl+V and Ctrl+C in a designer's box are Edit > Paste and Edit > Copy: the pasted text replaces
// the whole text when the box's keys could have typed it, and the whole text is copied.
TEST_F(DesignerKeysTest, CtrlVAndCtrlCInTheTreeAngleBox) {
    openExample(8);
    QLineEdit* angle = frmPythagorean::get().txtTheta;
    focus(angle);
    angle->setCursorPosition(0);
    clipboardSetText(QStringLiteral("60"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(angle->text(), "60");
    clipboardSetText(QStringLiteral("steep"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(angle->text(), "60");

    angle->setText(QStringLiteral("30"));
    angle->setSelection(0, 1);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "30");
}

// Enter presses the line fractal designer's focused button; elsewhere it is Create IFS.
TEST_F(DesignerKeysTest, EnterInTheLineFractalDesigner) {
    openExample(0);
    frmLsystem& d = frmLsystem::get();
    const QString name = g().CurrentIfs.Name;
    const int maps = g().CurrentIfs.MapCount;

    focus(d.cmdEdgeChange[0]); // "+"
    key(Qt::Key_Return);
    EXPECT_EQ(d.SegmentCount, 3);
    EXPECT_EQ(g().CurrentIfs.Name, name);

    focus(d.cmdClose);
    key(Qt::Key_Return);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(g().CurrentIfs.Name, name);
    EXPECT_EQ(g().CurrentIfs.MapCount, maps);
    EXPECT_TRUE(answers.messages.empty());

    openExample(0);
    d.chkOrient->setChecked(true);
    focus(d.txtOrient);
    key(Qt::Key_Return);
    EXPECT_EQ(g().CurrentIfs.Name, QStringLiteral("Line Fractal (%1 segments)").arg(d.SegmentCount));
}

// A designer with menus of its own keeps the keys they name: Ctrl+N there is its New Game, not the
// main window's Design > New.
TEST_F(DesignerKeysTest, TheGameWindowKeepsItsOwnMenuKeys) {
    frmSierpG& game = frmSierpG::get();
    main().mnuNewSTG->trigger();
    QApplication::processEvents();
    const int maps = g().CurrentIfs.MapCount;
    ASSERT_TRUE(main().mnuDesignNew->isEnabled());
    // The canvas acts on no key itself: the window's own key handling hears the moves.
    focusOn(game.picCanvas);
    key(Qt::Key_1);
    ASSERT_EQ(game.lblMoves->text(), "Moves:  1");
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(game.lblMoves->text(), "Moves:  0");
    EXPECT_EQ(g().CurrentIfs.MapCount, maps);
}
