/*
 * Drives the rotation, scale and stretch-and-shear dialogs with key presses and clicks while they
 * run modally. A test queues its steps and starts the dialog; the steps type, press Enter or Esc
 * and so end it. Afterwards the test reads g().DialogResult, 1 for accepted and 2 for cancelled,
 * the values left in the dialog object, and the texts of the recorded message boxes. The dialogs
 * come from get() and keep their values between showings, so the order of the runs within a test
 * matters.
 */
#include "design_window/frmRotate.h"
#include "design_window/frmScale.h"
#include "design_window/frmSkew.h"
#include "support/ProgramFixture.h"
#include "support/Waits.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

class TransformDialogsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        QApplication::setActiveWindow(&main());
    }

    // Shows the dialog modally, driven by the steps.
    template <class D> void run(D& dialog, std::function<void(D&)> steps) {
        // The steps are queued first because runModal returns only when the dialog has closed.
        // They are expected to close it themselves, and the cast holds only while the next modal
        // dialog is the one passed in.
        answers.modalDrivers.push_back([steps](QDialog& d) { steps(static_cast<D&>(d)); });
        platform::runModal(dialog);
    }

    // Types a whole new text into a box, then a key (Enter by default).
    static void type(QLineEdit* box, const QString& text, Qt::Key then = Qt::Key_Return) {
        box->setFocus();
        box->selectAll();
        // Backspace clears the selected text even when the new text is empty and keyClicks sends
        // nothing.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, then);
    }

    // Gives the prompts in the order shown, and checks the title and icon of each on the way. The
    // list runs over several steps, so one call at the end covers all their refusals.
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const platform::MessageRequest& m : answers.messages) {
            EXPECT_EQ(m.title, "Error");
            EXPECT_EQ(m.style, platform::vbExclamation);
            texts.push_back(m.prompt);
        }
        return texts;
    }
};

const QString positive = QStringLiteral("Enter a positive scale value");

} // namespace

TEST_F(TransformDialogsTest, RotationTakesAnyExpressionAndKeepsItsTextAndDirection) {
    frmRotate& d = frmRotate::get();
    EXPECT_EQ(d.windowTitle(), "Rotation");
    EXPECT_EQ(d.RotateAngle, 0);
    run<frmRotate>(d, [&](frmRotate& r) {
        EXPECT_EQ(r.txtRotate->text(), "0");
        EXPECT_EQ(r.txtRotate->selectedText(), "0");
        EXPECT_TRUE(r.optDirection[0]->isChecked());
        type(r.txtRotate, "abc");
        EXPECT_TRUE(r.isVisible());
        // Esc does nothing here.
        QTest::keyClick(r.txtRotate, Qt::Key_Escape);
        EXPECT_TRUE(r.isVisible());
        QTest::mouseClick(r.optDirection[1], Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), r.txtRotate);
        // 400 is taken as it is, not reduced to within a full turn.
        type(r.txtRotate, "400");
        EXPECT_FALSE(r.isVisible());
    });
    // Only abc gave a message; Esc and the 400 gave none.
    EXPECT_EQ(messageTexts(), std::vector<QString>{"Cannot evaluate expression for the rotation angle.  "});
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_EQ(d.RotateAngle, 400);
    // The next showing starts from what was left, the text selected whole.
    run<frmRotate>(d, [&](frmRotate& r) {
        EXPECT_EQ(r.txtRotate->selectedText(), "400");
        EXPECT_TRUE(r.optDirection[1]->isChecked());
        QTest::mouseClick(r.cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(d.RotateAngle, 400);
}

TEST_F(TransformDialogsTest, ScaleRefusesWhatIsNotAPositiveNumberAndEscCancels) {
    frmScale& d = frmScale::get();
    EXPECT_EQ(d.windowTitle(), "Scale");
    EXPECT_EQ(d.ScalePercent, 100);
    run<frmScale>(d, [&](frmScale& s) {
        EXPECT_EQ(s.txtScale->text(), "100");
        for (const char* bad : {"0", "-50", "x", ""}) {
            type(s.txtScale, QLatin1String(bad));
            EXPECT_TRUE(s.isVisible()) << bad;
        }
        // A refused value stays in the box, selected, and in ScalePercent.
        type(s.txtScale, "-5");
        EXPECT_EQ(s.txtScale->selectedText(), "-5");
        // The value is stored before its sign is checked, so ScalePercent is fit for use only when
        // DialogResult is 1.
        EXPECT_EQ(s.ScalePercent, -5);
        // Set to 1 so that the 2 read after the run must come from Esc.
        g().DialogResult = 1;
        QTest::keyClick(s.txtScale, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    const QString cannot = QStringLiteral("Cannot evaluate expression for the scale percentage.  ");
    // 0 and -50 evaluate but are not positive, x and the empty text do not evaluate, and -5 is
    // again not positive.
    EXPECT_EQ(messageTexts(), (std::vector<QString>{positive, positive, cannot, cannot, positive}));
    EXPECT_EQ(g().DialogResult, 2);
    // 50*2 is evaluated to 100, which also replaces the -5 left by the cancelled run.
    run<frmScale>(d, [&](frmScale& s) { type(s.txtScale, "50*2"); });
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_EQ(d.ScalePercent, 100);
}

TEST_F(TransformDialogsTest, StretchAndShearCheckEachBoxInTurn) {
    frmSkew& d = frmSkew::get();
    EXPECT_EQ(d.windowTitle(), "Stretch and Shear");
    run<frmSkew>(d, [&](frmSkew& k) {
        EXPECT_EQ(k.txtStrHori->text(), "100");
        EXPECT_EQ(k.txtSkewVert->text(), "0");
        k.txtStrHori->setFocus();
        k.txtStrHori->selectAll();
        // Nine typed digits leave seven, the longest text the box takes.
        QTest::keyClicks(k.txtStrHori, "123456789");
        EXPECT_EQ(k.txtStrHori->text(), "1234567");
        k.txtStrHori->setText("150");
        // The horizontal stretch is stored before the vertical one is refused.
        type(k.txtStrVert, "0");
        EXPECT_EQ(d.StretchX, 150);
        EXPECT_EQ(QApplication::focusWidget(), k.txtStrVert);
        EXPECT_EQ(k.txtStrVert->selectedText(), "0");
        // The second box has to be valid before Enter gets as far as the shear boxes.
        k.txtStrVert->setText("50");
        // The limits themselves are refused, and so is a value this close to 90, while 89.9
        // passes.
        for (const char* bad : {"90", "-90", "89.999999999"}) {
            type(k.txtSkewHori, QLatin1String(bad));
            EXPECT_TRUE(k.isVisible()) << bad;
        }
        k.txtSkewHori->setText("89.9");
        type(k.txtSkewVert, "1/0");
        type(k.txtSkewVert, "-90");
        // Unlike in the scale dialog, Esc leaves this one open.
        QTest::keyClick(k.txtSkewVert, Qt::Key_Escape);
        EXPECT_TRUE(k.isVisible());
        type(k.txtSkewVert, "-89.9");
        EXPECT_FALSE(k.isVisible());
    });
    const QString shear = QStringLiteral("Enter a shear value between -90 and 90");
    // In order: the 0 for the vertical stretch, the three horizontal shears, 1/0, and the -90.
    EXPECT_EQ(messageTexts(),
              (std::vector<QString>{positive, shear, shear, shear,
                                    "Cannot evaluate expression for vertical shear.  ", shear}));
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_EQ(d.StretchY, 50);
    EXPECT_FLOAT_EQ(d.ShearX, 89.9f);
    EXPECT_FLOAT_EQ(d.ShearY, -89.9f);
}

TEST_F(TransformDialogsTest, TheCloseBoxIsCancelWhateverTheLastDialogAnswered) {
    frmRotate& rotate = frmRotate::get();
    frmScale& scale = frmScale::get();
    frmSkew& skew = frmSkew::get();
    for (QDialog* dialog : std::initializer_list<QDialog*>{&rotate, &scale, &skew}) {
        // An answer of 1 left over from an earlier dialog must not pass for this one's.
        g().DialogResult = 1;
        platform::runModal(*dialog); // no driver: closed by its close box
        EXPECT_EQ(g().DialogResult, 2) << dialog->windowTitle().toStdString();
        EXPECT_FALSE(dialog->isVisible());
    }
}

// A box entered with Tab has its text selected only once a click in the dialog has ended.
TEST_F(TransformDialogsTest, TabSelectsABoxWholeOnlyAfterAClick) {
    frmSkew& d = frmSkew::get();
    run<frmSkew>(d, [&](frmSkew& k) {
        // Shown, the first box has the focus but not a selection.
        QApplication::processEvents();
        EXPECT_SOON(QApplication::focusWidget() == k.txtStrHori, "the keys on k.txtStrHori");
        EXPECT_FALSE(k.txtStrHori->hasSelectedText());
        QTest::keyClick(k.txtStrHori, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_SOON(QApplication::focusWidget() == k.txtStrVert, "the keys on k.txtStrVert");
        EXPECT_FALSE(k.txtStrVert->hasSelectedText());
        // The click itself selects nothing; it only makes the next Tab select the box it enters.
        QTest::mouseClick(k.txtStrVert, Qt::LeftButton);
        EXPECT_FALSE(k.txtStrVert->hasSelectedText());
        QTest::keyClick(k.txtStrVert, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_SOON(QApplication::focusWidget() == k.txtSkewHori, "the keys on k.txtSkewHori");
        EXPECT_EQ(k.txtSkewHori->selectedText(), "0");
        QTest::mouseClick(k.cmdCancel, Qt::LeftButton);
    });
}

TEST_F(TransformDialogsTest, PicturesOfTheDialogs) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    const auto shoot = [&shots](QDialog& d, const char* name) {
        QApplication::processEvents();
        d.grab().save(shots + "/" + name + ".png");
        // Closing ends the modal run, so that the next dialog can be shown.
        d.close();
    };
    run<frmRotate>(frmRotate::get(), [&](frmRotate& d) { shoot(d, "rotate_dialog"); });
    run<frmScale>(frmScale::get(), [&](frmScale& d) { shoot(d, "scale_dialog"); });
    run<frmSkew>(frmSkew::get(), [&](frmSkew& d) { shoot(d, "skew_dialog"); });
}
