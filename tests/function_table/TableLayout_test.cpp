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

} // namespace
