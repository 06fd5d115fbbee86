// A value typed into the function table and a command given before the box is left: the command
// works on what the table shows, and the menus do not take the user out of the box.
#include "engine/frmHowMany.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/Menus.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace {

// a of map 0.
ftable::TableBox* firstCell() {
    return frmfunctions::get().txta[0];
}

// The three-entry list loaded at start-up, its first entry (three half-size maps, a = 0.5) shown;
// a value is typed over a of map 0 and the cell is not left.
class TypedValueTest : public StartedProgramFixture {
  public:
    void clickToolbarButton(int index) {
        QTest::mouseClick(main().Toolbar->widgetForAction(main().ToolbarButtons[std::size_t(index)]),
                          Qt::LeftButton);
    }
    // Entry k (from 1) of the Fractals menu.
    QAction* entry(int k) { return main().mnuNames[std::size_t(4 + k)]; }

  protected:
    void SetUp() override {
        StartedProgramFixture::SetUp();
        ASSERT_EQ(g().CurrentIfs.Name, "Triangle");
        ASSERT_EQ(cell()->text(), "0.500");
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    static ftable::TableBox* cell() { return firstCell(); }

    // `text` typed over the whole of a box given the keys, which keeps them.
    static void typeInto(ftable::TableBox* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
    void typeIntoCell(const QString& text = QStringLiteral("0.3")) { typeInto(cell(), text); }

    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// ---- a menu keeps the user in the box ----

struct MenuVisit {
    const char* name;
    std::function<void(MDIForm1&)> openAndClose;
};

void PrintTo(const MenuVisit& c, std::ostream* os) {
    *os << c.name;
}

class MenuOverACell : public TypedValueTest, public ::testing::WithParamInterface<MenuVisit> {};

// A menu opened over a cell being typed into and closed again neither commits the cell (its
// LostFocus) nor takes what it shows as the text to restore (its GotFocus).
TEST_P(MenuOverACell, NeitherLeavesNorEntersTheCell) {
    typeIntoCell();
    GetParam().openAndClose(main());
    // The window's own: the offscreen platform may still count the closed menu as the active window.
    EXPECT_EQ(main().focusWidget(), cell());
    EXPECT_EQ(cell()->text(), "0.3");
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.5f);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    // Esc still puts back the text the cell had when it was entered.
    QTest::keyClick(cell(), Qt::Key_Escape);
    EXPECT_EQ(cell()->text(), "0.500");
}

INSTANTIATE_TEST_SUITE_P(
    FunctionTable, MenuOverACell,
    ::testing::Values(MenuVisit{"AltWithTheMenuKey",
                                [](MDIForm1& m) {
                                    QTest::keyClick(firstCell(), Qt::Key_C, Qt::AltModifier);
                                    ASSERT_TRUE(m.mnuCode->isVisible());
                                    QTest::keyClick(m.mnuCode, Qt::Key_Escape);
                                    QTest::keyClick(m.menuBar(), Qt::Key_Escape);
                                }},
                      MenuVisit{"AltAlone",
                                [](MDIForm1& m) {
                                    QTest::keyPress(firstCell(), Qt::Key_Alt);
                                    QTest::keyRelease(firstCell(), Qt::Key_Alt, Qt::AltModifier);
                                    ASSERT_EQ(QApplication::focusWidget(), m.menuBar());
                                    QTest::keyClick(m.menuBar(), Qt::Key_Escape);
                                }},
                      MenuVisit{"Mouse",
                                [](MDIForm1& m) {
                                    QMenuBar* bar = m.menuBar();
                                    QTest::mouseClick(bar, Qt::LeftButton, {},
                                                      bar->actionGeometry(m.mnuCode->menuAction()).center());
                                    ASSERT_TRUE(m.mnuCode->isVisible());
                                    // Esc leaves the bar to the keyboard; a second one leaves it.
                                    QTest::keyClick(m.mnuCode, Qt::Key_Escape);
                                    QTest::keyClick(bar, Qt::Key_Escape);
                                }}),
    [](const ::testing::TestParamInfo<MenuVisit>& info) { return std::string(info.param.name); });

// ---- commands that replace or drop the IFS ask about the typed value ----

struct DroppingCommand {
    const char* name;
    std::function<void(TypedValueTest&, MDIForm1&)> give;
};

void PrintTo(const DroppingCommand& c, std::ostream* os) {
    *os << c.name;
}

class DroppingCommands : public TypedValueTest, public ::testing::WithParamInterface<DroppingCommand> {};

// The typed value is the user's work: the unsaved-work question comes as it does after Enter, and
// Cancel keeps the value, in the cell and in the IFS.
TEST_P(DroppingCommands, AskAndCancelKeepsTheTypedValue) {
    typeIntoCell();
    answers.messageAnswers.push_back(platform::vbCancel);
    GetParam().give(*this, main());
    QApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    EXPECT_TRUE(answers.files.empty()) << "no file asked for";
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.3f);
    EXPECT_EQ(cell()->text(), "0.300");
    EXPECT_EQ(table().Caption(), "IFS [Triangle*]");
}

INSTANTIATE_TEST_SUITE_P(
    FunctionTable, DroppingCommands,
    ::testing::Values(
        DroppingCommand{"ToolbarNew",
                        [](TypedValueTest& t, MDIForm1&) { t.clickToolbarButton(MDIForm1::tbNew); }},
        DroppingCommand{"FractalsEntry",
                        [](TypedValueTest& t, MDIForm1& m) { chooseByMouse(m.menuBar(), t.entry(2)); }},
        DroppingCommand{"Exit", [](TypedValueTest&, MDIForm1& m) { chooseByMouse(m.menuBar(), m.mnuExit); }},
        DroppingCommand{"Open", [](TypedValueTest&, MDIForm1& m) { chooseByMouse(m.menuBar(), m.mnuOpen); }},
        DroppingCommand{"CloseBox", [](TypedValueTest&, MDIForm1& m) { m.close(); }}),
    [](const ::testing::TestParamInfo<DroppingCommand>& info) { return std::string(info.param.name); });

// ---- commands that read or write the IFS take the typed value ----

TEST_F(TypedValueTest, SaveCurrentWritesTheTypedValueAndTheMarkFollowsTheSave) {
    typeIntoCell();
    const QString path = folder.filePath(QStringLiteral("typed.ifs"));
    answers.answerFile(path);
    chooseByMouse(main().menuBar(), main().mnuSaveCurrent);
    const QList<QByteArray> lines = contents(path).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(" 0.300000  0.000000")) << lines[1].constData();
    EXPECT_EQ(table().Caption(), "IFS [Triangle]");
    // Leaving the cell then finds nothing new: the saved IFS stays saved.
    QTest::keyClick(cell(), Qt::Key_Tab);
    EXPECT_EQ(table().Caption(), "IFS [Triangle]");
    EXPECT_FALSE(g().currentIfsUnsaved());
}

// Draw draws what the table shows, which is unsaved work until it is saved: map 0 squeezed to 0.3
// of the width leaves the gap between it and map 1 empty, where the 0.5 wide map draws.
TEST_F(TypedValueTest, DrawThisManyDrawsTheTypedValue) {
    typeIntoCell();
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmHowMany&>(d);
        dialog.txtPlay->selectAll();
        QTest::keyClicks(dialog.txtPlay, "100000");
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    chooseByMouse(main().menuBar(), main().mnuDrawFixedNumber);
    ASSERT_GT(main().PointCount, 100000);
    const platform::PictureBox& pic = *frmFractal::get().picfractal;
    const QRgb back = platform::pixelOf(pic.BackColor()) | 0xFF000000u;
    int inTheGap = 0, drawn = 0;
    for (int y = 0; y < pic.pixelHeight(); ++y)
        for (int x = 0; x < pic.pixelWidth(); ++x) {
            if ((pic.Image().pixel(x, y) | 0xFF000000u) == back) continue;
            ++drawn;
            const double wx = pic.userX(x + 0.5), wy = pic.userY(y + 0.5);
            inTheGap += wx > 0.33 && wx < 0.47 && wy > 0.01 && wy < 0.2;
        }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(inTheGap, 0);
    EXPECT_EQ(table().Caption(), "IFS [Triangle*]");
}

// Ctrl+H given from a cell, typed into or not: leaving the cell afterwards records nothing, and
// Undo takes back the reflection (of the typed value).
TEST_F(TypedValueTest, AReflectionFromACellStaysTheEditToUndo) {
    for (const char* typed : {"", "0.3"}) {
        SCOPED_TRACE(typed);
        main().mnuNames_Click(5); // the triangle again
        const float a = *typed ? 0.3f : 0.5f;
        cell()->setFocus();
        QApplication::processEvents();
        if (*typed) typeIntoCell(QString::fromLatin1(typed));
        QTest::keyClick(cell(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], -a);
        EXPECT_EQ(main().mnuUndo->text(), "&Undo Reflection");
        QTest::keyClick(cell(), Qt::Key_Tab);
        EXPECT_EQ(main().mnuUndo->text(), "&Undo Reflection");
        main().mnuUndo->trigger();
        EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], a);
        EXPECT_EQ(cell()->text(), *typed ? "0.300" : "0.500");
    }
}

// The scale/rotation form ends the undo of the value typed before it: undone, that entry would put
// a text of the matrix form back. The cell, which keeps the keys, remembers the scale it shows.
TEST_F(TypedValueTest, TheScaleRotationFormEndsTheUndoOfAValueTypedBeforeIt) {
    ftable::TableBox* b = table().txtb[0];
    ASSERT_NO_FATAL_FAILURE(typeInto(b, QStringLiteral("0.3")));
    choose(main().mnuRotation);
    ASSERT_FLOAT_EQ(g().CurrentIfs.B[0], 0.3f);
    ASSERT_EQ(b->text(), "0.583"); // the length of the column (0.3, 0.5)
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.3f);
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_EQ(b->text(), "0.583");
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.3f);
}

// A cell that keeps the keys while a list entry is shown remembers what it shows, not the entry's
// unrounded numbers: left with nothing typed, it commits nothing.
TEST_F(TypedValueTest, ACellKeepingTheKeysThroughAListEntryCommitsNothing) {
    ftable::TableBox* p = table().txtProb[0];
    p->setFocus();
    QApplication::processEvents();
    choose(entry(1));
    ASSERT_SOON(QApplication::focusWidget() == p, "the keys on p");
    ASSERT_EQ(p->text(), "0.333");
    QTest::keyClick(p, Qt::Key_Tab);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FLOAT_EQ(g().CurrentIfs.P[0], 0.333333f);
    EXPECT_EQ(table().Caption(), "IFS [Triangle]");
}

// A value the box refuses stops the command with the box's own message.
TEST_F(TypedValueTest, ARefusedBoundStopsTheCommand) {
    ftable::TableBox* xmin = table().txtWin[2];
    ASSERT_NO_FATAL_FAILURE(typeInto(xmin, QStringLiteral("99")));
    clickToolbarButton(MDIForm1::tbNew);
    QApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Invalid number");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle") << "no new IFS";
    EXPECT_EQ(xmin->text(), g().OldWinText[2]);
}

} // namespace

// ---- Edit > Undo with the caret in a design bounds box ----

namespace {

class UndoBesideABoundTest : public TypedValueTest {
  protected:
    QStringList designTexts() {
        QStringList texts;
        for (ftable::TableBox* box : table().txtDesign)
            texts << box->text();
        return texts;
    }
};

} // namespace

// Enter moves the caret on to y min; the zoom then rewrites that box, which is no value typed:
// Undo takes the zoom back.
TEST_F(UndoBesideABoundTest, ZoomInWithTheCaretLeftInADesignBoxIsUndone) {
    ftable::TableBox* ymax = table().txtDesign[0];
    ASSERT_NO_FATAL_FAILURE(typeInto(ymax, QStringLiteral("1.5")));
    QTest::keyClick(windowOf(*ymax), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), table().txtDesign[1]);
    const QStringList beforeZoom = designTexts();
    chooseByMouse(main().menuBar(), main().mnuDesignZoomIn);
    ASSERT_NE(designTexts(), beforeZoom);
    ASSERT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    chooseByMouse(main().menuBar(), main().mnuUndo);
    EXPECT_EQ(designTexts(), beforeZoom);
    EXPECT_FLOAT_EQ(g().DesignYMax, 1.5f);
    EXPECT_TRUE(answers.messages.empty());
}

// A bound being typed is no edit of the IFS: Undo takes back the text entry before it, and the
// bound is taken when its box is left.
TEST_F(UndoBesideABoundTest, UndoWithADesignBoundTypedUndoesTheEditBefore) {
    typeIntoCell();
    QTest::keyClick(windowOf(*cell()), Qt::Key_Return);
    ASSERT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    ftable::TableBox* xmax = table().txtDesign[3];
    ASSERT_NO_FATAL_FAILURE(typeInto(xmax, QStringLiteral("2.5")));
    chooseByMouse(main().menuBar(), main().mnuUndo);
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.5f);
    EXPECT_EQ(cell()->text(), "0.500");
    EXPECT_EQ(xmax->text(), "2.5");
    QTest::keyClick(windowOf(*xmax), Qt::Key_Tab);
    EXPECT_EQ(xmax->text(), "2.500");
    EXPECT_FLOAT_EQ(g().DesignXMax, 2.5f);
}

// The zoom rewrote the box the caret is in: leaving it finds nothing typed, and the zoom stays the
// edit to undo.
TEST_F(UndoBesideABoundTest, LeavingADesignBoxTheZoomRewroteKeepsTheZoomToUndo) {
    ftable::TableBox* ymin = table().txtDesign[1];
    ymin->setFocus();
    QApplication::processEvents();
    chooseByMouse(main().menuBar(), main().mnuDesignZoomIn);
    menuClosed();
    ASSERT_EQ(QApplication::focusWidget(), ymin);
    ASSERT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    QTest::keyClick(windowOf(*ymin), Qt::Key_Tab);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    EXPECT_TRUE(main().mnuUndo->isEnabled());
}

// Draw > Zoom Out rewrote the fractal box the caret is in: leaving the box finds nothing typed and
// leaves the drawing that was started again.
TEST_F(UndoBesideABoundTest, LeavingAFractalBoxTheZoomRewroteKeepsTheDrawing) {
    ftable::TableBox* ymax = table().txtWin[0];
    ymax->setFocus();
    QApplication::processEvents();
    const QString before = ymax->text();
    chooseByMouse(main().menuBar(), main().mnuDrawZoomOut[1]);
    menuClosed();
    ASSERT_EQ(QApplication::focusWidget(), ymax);
    ASSERT_NE(ymax->text(), before);
    main().PointCount = 5000; // the drawing under way in the zoomed window
    QTest::keyClick(windowOf(*ymax), Qt::Key_Tab);
    EXPECT_EQ(main().PointCount, 5000);
}
