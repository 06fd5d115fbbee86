// A frozen scale holds: no way of editing a fractal bound gets past it, entering and leaving a
// bound applies nothing, and Edit > Undo Zoom is refused as the zooms are.
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "support/Menus.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QMenuBar>

#include <array>
#include <functional>
#include <utility>

namespace {

class FrozenScaleTest : public StartedProgramFixture {
  protected:
    static frmfunctions& table() { return frmfunctions::get(); }

    void freeze(bool frozen) {
        if (main().mnuDrawFreezeScale->isChecked() != frozen) choose(main().mnuDrawFreezeScale);
        ASSERT_EQ(main().mnuDrawFreezeScale->isChecked(), frozen);
    }
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    }
    void expectScaleIsFrozen() {
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt, "Scale is frozen");
        EXPECT_EQ(answers.lastMessage().title, "Not permitted");
        EXPECT_EQ(answers.lastMessage().style, platform::vbExclamation);
        answers.messages.clear();
    }

    // The fractal window's bounds, their boxes and the scale of its picture.
    struct View {
        std::array<float, 4> bounds;
        std::array<QString, 4> boxes;
        std::array<double, 4> scale;
        bool operator==(const View&) const = default;
    };
    static View view() {
        const Globals& s = g();
        const platform::PictureBox& pic = *frmFractal::get().picfractal;
        View v{{s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax},
               {},
               {pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight()}};
        for (int k = 0; k < 4; ++k)
            v.boxes[k] = table().txtWin[k]->text();
        return v;
    }
};

} // namespace

// Every key and paste is refused with the message and leaves text and caret alone, so leaving the
// box moves no bound; unfrozen, Delete deletes again.
TEST_F(FrozenScaleTest, AFrozenBoundTakesNoEditByAnyRoute) {
    QLineEdit* xmin = table().txtWin[2];
    platform::clipboardSetText(QStringLiteral("0.9"));
    freeze(true);
    const View before = view();
    const QString text = xmin->text();
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"Delete", [this] { deleteThroughWindow(main()); }},
        {"Ctrl+Delete", [this] { keyThroughWindow(main(), Qt::Key_Delete, Qt::ControlModifier); }},
        {"Shift+Insert", [this] { keyThroughWindow(main(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Ctrl+V", [this] { keyThroughWindow(main(), Qt::Key_V, Qt::ControlModifier); }},
        {"Edit > Paste", [this] { choose(main().mnuEditPaste); }},
    };
    for (const auto& [name, edit] : routes) {
        SCOPED_TRACE(name);
        focusOn(xmin);
        xmin->setCursorPosition(0);
        edit();
        expectScaleIsFrozen();
        EXPECT_EQ(xmin->text(), text);
        EXPECT_EQ(xmin->cursorPosition(), 0);
        focusOn(table().txtWin[3]);
        EXPECT_TRUE(view() == before);
        EXPECT_TRUE(answers.messages.empty());
    }

    // Even where the key would change nothing.
    focusOn(xmin);
    xmin->setCursorPosition(int(text.size()));
    deleteThroughWindow(main());
    expectScaleIsFrozen();
    EXPECT_EQ(xmin->text(), text);

    freeze(false);
    focusOn(xmin);
    xmin->setCursorPosition(0);
    deleteThroughWindow(main());
    EXPECT_EQ(xmin->text(), text.mid(1));
    EXPECT_TRUE(answers.messages.empty());
}

// Clicking into a bound and out again types nothing: the deterministic drawing keeps its level and
// its picture.
TEST_F(FrozenScaleTest, EnteringAndLeavingAFrozenBoundAppliesNothing) {
    choose(main().mnuDrawType[1]);
    choose(main().mnuRun);
    ASSERT_EQ(g().IterationLevel, 1);
    freeze(true);
    const View before = view();
    const QImage drawn = frmFractal::get().picfractal->Image().copy();

    click(table().txtWin[2]);
    click(table().txtWin[3]);
    click(table().txta[0]);

    EXPECT_EQ(g().IterationLevel, 1);
    EXPECT_TRUE(frmFractal::get().picfractal->Image() == drawn);
    EXPECT_TRUE(view() == before);
    EXPECT_TRUE(answers.messages.empty());
}

// A value typed before the freeze is not applied when the box is left while frozen: the bound goes
// back to the one the window is drawn at.
TEST_F(FrozenScaleTest, ABoundTypedBeforeTheFreezeGoesBackWhenLeftFrozen) {
    QLineEdit* xmax = table().txtWin[3];
    const View before = view();
    focusOn(xmax);
    xmax->selectAll();
    typeThroughWindow(*xmax, QStringLiteral("9"));
    ASSERT_EQ(xmax->text(), "9");
    freeze(true);
    click(table().txta[0]);
    EXPECT_TRUE(view() == before);
}

// Undo Zoom is refused while frozen and stays on offer; unfrozen, it goes back.
TEST_F(FrozenScaleTest, UndoZoomIsRefusedWhileFrozen) {
    const View fitted = view();
    choose(main().mnuDrawZoomOut[4]); // Zoom Out by 200%
    ASSERT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    const View zoomed = view();
    ASSERT_FALSE(zoomed == fitted);

    freeze(true);
    choose(main().mnuUndo);
    expectScaleIsFrozen();
    EXPECT_TRUE(view() == zoomed);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    EXPECT_TRUE(main().mnuUndo->isEnabled());

    freeze(false);
    choose(main().mnuUndo);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(view().bounds, fitted.bounds);
    EXPECT_EQ(view().boxes, fitted.boxes);
}
