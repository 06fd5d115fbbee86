/*
 * Runs the placement and grid size dialogs modally with scripted typing and clicks, and checks the
 * error prompts, the focus, the dialog result and the values that OK stores. The steps are queued
 * before the dialog is shown, because showing it returns only after they have closed it. The
 * dialogs are shared instances, so texts and settings left by one showing are there at the next,
 * and the grid size test builds on this.
 */
#include "design_window/frmGridSize.h"
#include "design_window/frmPasteData.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace platform;

class DesignDialogsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        QApplication::processEvents();
    }
    // The steps must close the dialog, since the modal call returns only then. The cast relies on
    // D matching the dialog that is passed in.
    template <class D> void run(D& dialog, std::function<void(D&)> steps) {
        answers.modalDrivers.push_back([steps](QDialog& shown) { steps(static_cast<D&>(shown)); });
        // The offscreen platform activates a window again only after another one was active.
        main().activateWindow();
        QApplication::processEvents();
        runModal(dialog);
    }
    static void type(QLineEdit* box, const QString& text) {
        // Selecting the whole text first makes the typed keys replace what an earlier showing left
        // in the box.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Besides collecting the prompts in the order they appeared, this checks that each was an
    // error box with the exclamation style.
    std::vector<QString> prompts() const {
        std::vector<QString> all;
        for (const MessageRequest& m : answers.messages) {
            EXPECT_EQ(m.title, "Error");
            EXPECT_EQ(m.style, vbExclamation);
            all.push_back(m.prompt);
        }
        return all;
    }
};

TEST_F(DesignDialogsTest, PlacementRefusesEachBadBoxInTurnAndKeepsWhatItStored) {
    frmPasteData& p = frmPasteData::get();
    run<frmPasteData>(p, [](frmPasteData& d) {
        EXPECT_EQ(d.windowTitle(), "Placement");
        EXPECT_EQ(QApplication::focusWidget(), d.txtX);
        type(d.txtX, "x");
        QTest::keyClick(d.txtX, Qt::Key_Return);
        // A box is corrected before the next bad one is tried, so each OK gets one box further. A
        // width of 0 and a height of -1 are refused with the same kind of prompt as text that
        // cannot be read.
        type(d.txtX, "2*0.25");
        type(d.txtY, "(");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        type(d.txtY, "1");
        type(d.txtWidth, "0");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        type(d.txtWidth, "3/4");
        type(d.txtHeight, "-1");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // Esc is not Cancel.
        QTest::keyClick(d.txtHeight, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        type(d.txtHeight, "2");
        QTest::mouseClick(d.optCorner[3], Qt::LeftButton);
        // Choosing a corner puts the focus back on the x box, which keeps the typed expression and
        // not its value, so Return there submits the dialog.
        EXPECT_EQ(QApplication::focusWidget(), d.txtX);
        EXPECT_EQ(d.txtX->text(), "2*0.25");
        QTest::keyClick(d.txtX, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    // The comparison is exact, down to the two trailing blanks and the word weight for the width
    // box.
    EXPECT_EQ(prompts(), (std::vector<QString>{"Cannot evaluate expression for x  ",
                                               "Cannot evaluate expression for y  ",
                                               "Cannot evaluate expression for weight  ",
                                               "Cannot evaluate expression for height  "}));
    EXPECT_EQ(g().DialogResult, 1);
    // The stored values are the evaluated expressions: 2*0.25 gives 0.5 and 3/4 gives 0.75.
    EXPECT_FLOAT_EQ(p.PasteX, 0.5f);
    EXPECT_FLOAT_EQ(p.PasteY, 1.0f);
    EXPECT_FLOAT_EQ(p.PasteWidth, 0.75f);
    EXPECT_FLOAT_EQ(p.PasteHeight, 2.0f);
    EXPECT_EQ(p.PasteCorner, 3);
}

TEST_F(DesignDialogsTest, PlacementsCloseBoxIsCancelAfterAnEarlierOk) {
    frmPasteData& p = frmPasteData::get();
    // The result is set to OK beforehand, so the 2 found afterwards must have been written by the
    // closing.
    g().DialogResult = 1;
    run<frmPasteData>(p, [](frmPasteData& d) {
        type(d.txtWidth, "5");
        d.close();
    });
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_FALSE(p.isVisible());
    // The texts stay for the next showing; the values are written by Ok only.
    EXPECT_EQ(p.txtWidth->text(), "5");
    EXPECT_FLOAT_EQ(p.PasteWidth, 0.0f);
    EXPECT_EQ(p.PasteCorner, 0);
}

TEST_F(DesignDialogsTest, GridSizeReadsOneOrTwoSizes) {
    frmDesignGridSize& grid = frmDesignGridSize::get();
    EXPECT_EQ(grid.windowTitle(), "Grid Size");
    // The dialog is driven through its base class, so the template argument has to be named.
    run<frmGridSize>(grid, [](frmGridSize& d) {
        EXPECT_FALSE(d.txtygrid->isVisible());
        EXPECT_EQ(d.lblxgrid->text(), "Grid Size");
        // An unreadable y box is ignored while the sizes are the same.
        d.txtygrid->setText(QStringLiteral("?"));
        type(d.txtGrid, "1/8");
        QTest::keyClick(d.txtGrid, Qt::Key_Enter);
    });
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_FLOAT_EQ(grid.GridX, 0.125f);
    EXPECT_FALSE(grid.differentSizes());

    run<frmGridSize>(grid, [](frmGridSize& d) {
        // The text of the last showing is back and selected, so typing would replace it.
        EXPECT_EQ(d.txtGrid->selectedText(), "1/8");
        d.chkScale->click();
        EXPECT_EQ(d.lblxgrid->text(), "x Grid Size");
        EXPECT_TRUE(d.txtygrid->isVisible());
        EXPECT_TRUE(d.lblygrid->isVisible());
        // The question mark from the first showing is still in the y box. Now that the box counts,
        // OK refuses it and moves the focus there.
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), d.txtygrid);
        type(d.txtygrid, "0");
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
        type(d.txtygrid, "0.3");
        // With y at a valid 0.3 the remaining complaints are about the first box: -1 can be read
        // but is not positive, and abc cannot be read at all.
        type(d.txtGrid, "-1");
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), d.txtGrid);
        type(d.txtGrid, "abc");
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
        QTest::keyClick(d.txtGrid, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        type(d.txtGrid, "0.2");
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
    });
    // The order is the unreadable y, the y of 0, the x of -1 and the unreadable x.
    EXPECT_EQ(prompts(), (std::vector<QString>{"Cannot evaluate expression for y grid size.  ",
                                               "Grid size must be positive.  ", "Grid size must be positive.  ",
                                               "Cannot evaluate expression for grid size.  "}));
    EXPECT_FLOAT_EQ(grid.GridX, 0.2f);
    EXPECT_FLOAT_EQ(grid.GridY, 0.3f);
    EXPECT_TRUE(grid.differentSizes());

    run<frmGridSize>(grid, [](frmGridSize& d) {
        // A second click on the check box returns to a single size and hides the y box again.
        d.chkScale->click();
        EXPECT_EQ(d.lblxgrid->text(), "Grid Size");
        EXPECT_FALSE(d.txtygrid->isVisible());
        d.close();
    });
    // The showing before ended with OK, so the close box has replaced that result with Cancel.
    EXPECT_EQ(g().DialogResult, 2);
}
