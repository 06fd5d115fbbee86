/*
 * Drives the image size dialog through simulated keys and clicks and checks what it leaves in the
 * globals. A test hands its steps to run, which queues them as the driver for the next modal
 * dialog and then opens that dialog. The steps look at the widgets while the dialog is open; the
 * result code, the stored size in twips and the recorded messages are checked after it has gone.
 * The fixture's messages pile up over several runs within one test.
 */
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmImageSize.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ImageSizeDialogTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        frmFractal::get().Show();
        QApplication::processEvents();
        // A marker for an untouched size: at 15 twips a pixel, 4321 is no whole number of pixels.
        // Tests that end in a cancel expect to find it again.
        g().ImageSizeTwips = 4321;
    }

    // Shows the dialog, driven by the given steps.
    void run(std::function<void(frmImageSize&)> steps) {
        // The driver must be queued before runModal, which returns only once the dialog is closed,
        // so steps have to end by closing it. The cast holds because the dialog opened next is a
        // frmImageSize.
        answers.modalDrivers.push_back([steps](QDialog& d) { steps(static_cast<frmImageSize&>(d)); });
        frmImageSize dialog(&main());
        platform::runModal(dialog);
    }

    // Replaces the size text with typed keys and presses Ok.
    static void typeAndOk(frmImageSize& d, const QString& text) {
        // The text goes in key by key, so the dialog's key filter sees it; setText would go round
        // the filter.
        d.txtSize->setFocus();
        d.txtSize->selectAll();
        QTest::keyClick(d.txtSize, Qt::Key_Backspace);
        QTest::keyClicks(d.txtSize, text);
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    }

    // Picks a unit with the keyboard, as a user tabbing to it and pressing space.
    static void choose(QRadioButton* option) {
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
    }

    static const QString tooSmall;
};

// Compared whole, so the line break must stay a carriage return and a line feed.
const QString ImageSizeDialogTest::tooSmall =
    QStringLiteral("Size must be at least 1 pixel\r\n(although you won't see much at that size!)");

} // namespace

TEST_F(ImageSizeDialogTest, StartsInPixelsWithThePictureWidthAndTheLimits) {
    const int width = frmFractal::get().picfractal->pixelWidth();
    run([&](frmImageSize& d) {
        EXPECT_EQ(d.windowTitle(), "Fractal Image Size");
        EXPECT_EQ(d.txtSize->text(), QString::number(width));
        // The units are indexed 0 for inches, 1 for pixels and 2 for centimetres.
        EXPECT_TRUE(d.optUnits[1]->isChecked());
        EXPECT_EQ(d.lblpixels->text(), "Max 2112 pixels");
        EXPECT_EQ(d.lblInches->text(), "Max 22 inches");
        EXPECT_EQ(d.lblcms->text(), "Max 55 cms");
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    // The dialog reports 2 for a cancel and 1 for an accepted Ok.
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(g().ImageSizeTwips, 4321);
}

TEST_F(ImageSizeDialogTest, PixelsBeyondTheLimitsAreRefusedAndTheLimitIsAccepted) {
    run([&](frmImageSize& d) {
        typeAndOk(d, "2113");
        EXPECT_TRUE(d.isVisible());
        typeAndOk(d, "0.5");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.txtSize);
        typeAndOk(d, "2112");
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].prompt, "Size must be at most 2112 pixels");
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_EQ(answers.messages[0].style, 48);
    EXPECT_EQ(answers.messages[1].prompt, tooSmall);
    EXPECT_EQ(g().DialogResult, 1);
    // 2112 pixels at 15 twips each make 31680.
    EXPECT_EQ(g().ImageSizeTwips, 31680);
}

TEST_F(ImageSizeDialogTest, InchesAndCentimetresUpToTheirLimits) {
    run([&](frmImageSize& d) {
        choose(d.optUnits[0]);
        typeAndOk(d, "22.5");
        typeAndOk(d, "22");
    });
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].prompt, "Size cannot exceed 22 inches");
    // 22 inches at 1440 twips give 31680, the same size as 2112 pixels.
    EXPECT_EQ(g().ImageSizeTwips, 31680);

    run([&](frmImageSize& d) {
        choose(d.optUnits[2]);
        typeAndOk(d, "55.5");
        typeAndOk(d, "0");
        typeAndOk(d, "55");
    });
    // One message is left from the first run, so this run's two refusals are at index 1 and 2.
    ASSERT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(answers.messages[1].prompt, "Size cannot exceed 55 cm");
    EXPECT_EQ(answers.messages[2].prompt, tooSmall);
    // 55 / 2.54 * 1440 is 31181.1, stored as whole twips.
    EXPECT_EQ(g().ImageSizeTwips, 31181);
    EXPECT_EQ(g().DialogResult, 1);
}

TEST_F(ImageSizeDialogTest, ChangingTheUnitRewritesTheTextAndKeysAreFiltered) {
    run([&](frmImageSize& d) {
        choose(d.optUnits[0]);
        d.txtSize->selectAll();
        QTest::keyClick(d.txtSize, Qt::Key_Backspace);
        QTest::keyClicks(d.txtSize, "-1x.5.");
        // The minus, the x and the second point are dropped, which leaves 1.5.
        EXPECT_EQ(d.txtSize->text(), "1.5");
        d.txtSize->setText("1");
        choose(d.optUnits[2]);
        EXPECT_EQ(d.txtSize->text(), "2.540");
        choose(d.optUnits[0]);
        EXPECT_EQ(d.txtSize->text(), "1.000");
        choose(d.optUnits[1]);
        // One inch is 2.54 cm or 96 pixels; pixels are written without decimals.
        EXPECT_EQ(d.txtSize->text(), "96");
        d.txtSize->clear();
        choose(d.optUnits[2]);
        // An empty box stays empty instead of turning into a zero.
        EXPECT_EQ(d.txtSize->text(), "");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(g().ImageSizeTwips, 4321);
}

TEST_F(ImageSizeDialogTest, ClosingAfterARefusedOkIsACancel) {
    run([&](frmImageSize& d) {
        typeAndOk(d, "5000");
        d.close();
    });
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(g().ImageSizeTwips, 4321);
}

// A pasted text escapes the key filter: a huge or negative size is refused, and changing the unit
// rewrites any size, without an integer conversion that could overflow.
TEST_F(ImageSizeDialogTest, PastedHugeAndNegativeSizesAreRefused) {
    run([&](frmImageSize& d) {
        choose(d.optUnits[0]);
        for (const char* pasted : {"-1e30", "-3000000000", "-0.0001"}) {
            d.txtSize->setText(QString::fromLatin1(pasted));
            QTest::mouseClick(d.cmdOk, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << pasted;
        }
        d.txtSize->setText("1e300");
        choose(d.optUnits[1]);
        // 1e300 inches times 96 is 9.6e301, a number of 302 digits.
        EXPECT_EQ(d.txtSize->text().size(), 302);
        EXPECT_TRUE(d.txtSize->text().startsWith("96"));
        d.txtSize->setText("-1e300");
        choose(d.optUnits[2]);
        choose(d.optUnits[0]);
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Three refusals come from the loop and one from the negative size carried through two unit
    // changes.
    ASSERT_EQ(answers.messages.size(), 4u);
    for (const platform::MessageRequest& m : answers.messages)
        EXPECT_EQ(m.prompt, tooSmall);
    EXPECT_EQ(g().ImageSizeTwips, 4321);
}
