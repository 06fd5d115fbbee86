#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

// The program as it starts, the function table at its default place and size.
class TableLayoutTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        QApplication::processEvents();
    }
};

TEST_F(TableLayoutTest, TextsShowWholeAndNoScrollBarIsNeededAtTheDefaultSize) {
    frmfunctions& t = frmfunctions::get();
    ASSERT_TRUE(t.Visible());
    QLabel* caption = t.Label7;
    EXPECT_EQ(caption->text(), "Number of functions");
    EXPECT_LE(caption->sizeHint().width(), caption->width());
    // The count box does not cover the end of its caption.
    EXPECT_GE(t.txtMaps->x(), caption->x() + caption->sizeHint().width());
    EXPECT_TRUE(t.hbarPic->isHidden());

    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (!shots.isEmpty()) t.frame()->grab().save(shots + "/function-table.png");
}

// In a chaos game the legend of the move letters shares the row of the Number of functions box
// and stands clear of it and of its caption, inside the table.
TEST_F(TableLayoutTest, TheChaosGameLegendStandsClearOfTheCountBox) {
    main().mnuNewChaosGame->trigger();
    QApplication::processEvents();
    frmfunctions& t = frmfunctions::get();
    ASSERT_TRUE(t.lblChaosGameCode->isVisible());
    const QRect legend = t.lblChaosGameCode->geometry();
    EXPECT_FALSE(legend.intersects(t.txtMaps->geometry()));
    EXPECT_FALSE(legend.intersects(t.Label7->geometry()));
    EXPECT_LE(legend.left() + t.lblChaosGameCode->sizeHint().width(), t.picCompact->width());

    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (!shots.isEmpty()) t.frame()->grab().save(shots + "/function-table-chaos-game.png");
}

} // namespace
