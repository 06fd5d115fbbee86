// The control with the keys acts on its own keys before its window's key handling, and a change
// made with the keys leaves them on the control that made it. Keys go through the window, as a
// desktop sends them.
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/line_tree/frmLsystem.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmPrint.h"
#include "platform/PictureBox.h"
#include "platform/TabChain.h"
#include "support/WindowKeys.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>
#include <ostream>

namespace {

class ControlKeysTest : public DesignerFixture {
  protected:
    static void giveKeys(QWidget* control) {
        control->window()->activateWindow();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }))
            << "the keys never reached " << control->objectName().toStdString();
    }

    // The stop Tab goes to from `control`, which Shift+Tab leaves again.
    static QWidget* stopAfter(QWidget* control) {
        keyThroughWindow(*control, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        keyThroughWindow(*control, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), control);
        return next;
    }
};

struct KeyedBox {
    const char* name;
    // Shows the box's window and returns the box.
    std::function<QCheckBox*(QAction* lineFractal)> open;
};

void PrintTo(const KeyedBox& c, std::ostream* os) {
    *os << c.name;
}

const KeyedBox KeyedBoxes[] = {
    {"PrintFractalImage",
     [](QAction*) {
         frmPrint::get().show();
         return frmPrint::get().chkwhat[0];
     }},
    {"GifOfTheDesignWindow",
     [](QAction*) {
         frmAnimatedGifSize::get().show();
         return frmAnimatedGifSize::get().chkDesignMovie;
     }},
    {"LineFractalGrid",
     [](QAction* lineFractal) {
         lineFractal->trigger();
         return frmLsystem::get().chkGrid;
     }},
};

class KeyedBoxTest : public ControlKeysTest, public ::testing::WithParamInterface<KeyedBox> {};

// Space ticks the box and leaves the keys on it: Tab goes on from there to the next stop.
TEST_P(KeyedBoxTest, SpaceTicksTheBoxAndKeepsTheKeysOnIt) {
    QCheckBox* box = GetParam().open(main().mnuDesignExample[0]);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box->window()));
    ASSERT_NO_FATAL_FAILURE(giveKeys(box));
    const bool before = box->isChecked();
    keyThroughWindow(*box, Qt::Key_Space);
    EXPECT_NE(box->isChecked(), before);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The change may have enabled the control after it.
    QWidget* next = platform::nextTabStop(box, true);
    ASSERT_NE(next, box);
    keyThroughWindow(*box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    box->window()->hide();
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeyedBoxTest, ::testing::ValuesIn(KeyedBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

class LineFractalKeysTest : public ControlKeysTest {
  protected:
    void SetUp() override {
        ControlKeysTest::SetUp();
        openExample(0);
    }
    frmLsystem& w() { return frmLsystem::get(); }
};

// Space presses the button with the keys; the window's own keys move the view only from controls
// that do not act on them.
TEST_F(LineFractalKeysTest, SpacePressesTheButtonAndArrowsOnItMoveTheView) {
    QPushButton* create = w().cmdSetup;
    ASSERT_NO_FATAL_FAILURE(giveKeys(create));
    QSignalSpy pressed(create, &QPushButton::clicked);
    keyThroughWindow(*create, Qt::Key_Space);
    EXPECT_EQ(pressed.count(), 1);

    ASSERT_NO_FATAL_FAILURE(giveKeys(w().chkGrid));
    const float left = w().viewXMin();
    keyThroughWindow(*w().chkGrid, Qt::Key_Right);
    EXPECT_GT(w().viewXMin(), left);
    EXPECT_EQ(QApplication::focusWidget(), w().chkGrid);
}

// The arrows choose among the group's options, and the keys stay in the group.
TEST_F(LineFractalKeysTest, ArrowsChooseAmongTheDirections) {
    QRadioButton* horizontal = w().optDirection[0];
    QRadioButton* vertical = w().optDirection[1];
    ASSERT_TRUE(horizontal->isChecked());
    ASSERT_NO_FATAL_FAILURE(giveKeys(horizontal));
    const float left = w().viewXMin();
    keyThroughWindow(*horizontal, Qt::Key_Down);
    EXPECT_TRUE(vertical->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), vertical);
    keyThroughWindow(*vertical, Qt::Key_Left);
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_EQ(w().viewXMin(), left);
}

// Down steps the count of segments; Alt+Down opens its list.
TEST_F(LineFractalKeysTest, DownAndAltDownActOnTheSegmentCount) {
    QComboBox* count = w().cmbEdges;
    ASSERT_NO_FATAL_FAILURE(giveKeys(count));
    const int before = count->currentIndex();
    ASSERT_LT(before + 1, count->count());
    keyThroughWindow(*count, Qt::Key_Down);
    EXPECT_EQ(count->currentIndex(), before + 1);
    EXPECT_EQ(QApplication::focusWidget(), count);
    QTest::keyClick(windowOf(*count), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([count] { return count->view()->isVisible(); }));
    count->hidePopup();
}

// Arrows between buttons go round the Tab chain's stops only: Right on Help never gives the keys
// to the grid, which is no stop.
TEST_F(ControlKeysTest, ArrowsBetweenButtonsKeepToTheTabChain) {
    openExample(1);
    frmBoxFractal& box = frmBoxFractal::get();
    ASSERT_NO_FATAL_FAILURE(giveKeys(box.cmdHelp));
    QWidget* next = stopAfter(box.cmdHelp);
    ASSERT_NE(next, static_cast<QWidget*>(box.picBox));
    ASSERT_NE(next, box.cmdHelp);
    keyThroughWindow(*box.cmdHelp, Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, static_cast<QWidget*>(box.picBox));
    for (const auto& [arrow, to] : {std::pair{Qt::Key_Right, next}, std::pair{Qt::Key_Down, next},
                                    std::pair{Qt::Key_Left, before}, std::pair{Qt::Key_Up, before}}) {
        ASSERT_NO_FATAL_FAILURE(giveKeys(box.cmdHelp));
        keyThroughWindow(*box.cmdHelp, arrow);
        EXPECT_EQ(QApplication::focusWidget(), to) << "arrow " << arrow;
    }
}

} // namespace
