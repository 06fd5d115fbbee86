// The number boxes of the modal dialogs: entered when the dialog opens, however often, and left
// as they were when a message refusing their value gives the keys back.
#include "design_window/frmRotate.h"
#include "engine/frmHowMany.h"
#include "figures/frmTriangle.h"
#include "fractal_window/frmImageSize.h"
#include "fractal_window/frmTracePoint.h"
#include "support/BoxInput.h"
#include "support/ProgramFixture.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

struct DialogBox {
    const char* name;
    // Shows the dialog modally, and runs the steps while it is up with its box.
    std::function<void(TestResponder&, const std::function<void(QDialog&, QLineEdit&)>&)> open;
    const char* refused; // a text its OK refuses with a message
    const char* message;
    const char* more; // typed after the refusal
};

template <class D>
void shown(TestResponder& answers, D& dialog, QLineEdit* D::*box,
           const std::function<void(QDialog&, QLineEdit&)>& steps) {
    answers.modalDrivers.push_back([&dialog, box, steps](QDialog&) {
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        steps(dialog, *(dialog.*box));
        if (dialog.isVisible()) static_cast<QDialog&>(dialog).reject();
    });
    platform::runModal(dialog);
}

const DialogBox Boxes[] = {
    {"ImageSize",
     [](TestResponder& answers, const auto& steps) {
         frmImageSize dialog;
         shown<frmImageSize>(answers, dialog, &frmImageSize::txtSize, steps);
     },
     "0.5", "Size must be at least 1 pixel\r\n(although you won't see much at that size!)", "7"},
    {"TracePoint",
     [](TestResponder& answers, const auto& steps) {
         shown<frmTracePoint>(answers, frmTracePoint::get(), &frmTracePoint::txtX, steps);
     },
     "1+", "Cannot evaluate expression for x  ", "2"},
    {"HowMany",
     [](TestResponder& answers, const auto& steps) {
         g().RandomAlgorithm = true;
         shown<frmHowMany>(answers, frmHowMany::get(), &frmHowMany::txtPlay, steps);
     },
     "2000000000", "Number must be less than 1,000,000,000", "0"},
    {"Rotation",
     [](TestResponder& answers, const auto& steps) {
         shown<frmRotate>(answers, frmRotate::get(), &frmRotate::txtRotate, steps);
     },
     "abc", "Cannot evaluate expression for the rotation angle.  ", "d"},
};

class DialogBoxes : public ProgramFixture, public ::testing::WithParamInterface<DialogBox> {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        QApplication::setActiveWindow(&main());
        // The keys rest on the main window itself: nothing there takes them from a dialog's box.
        main().setFocus();
        QApplication::processEvents();
    }
};

} // namespace

// Opened, typed into and closed, then opened again: each opening enters the box with its whole text
// selected, whatever the last one left in it.
TEST_P(DialogBoxes, EachOpeningEntersTheBox) {
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        bool ran = false;
        GetParam().open(answers, [&](QDialog& dialog, QLineEdit& box) {
            ran = true;
            EXPECT_EQ(QApplication::focusWidget(), &box);
            EXPECT_EQ(box.selectedText(), box.text());
            keyThroughWindow(dialog, Qt::Key_End);
            typeThroughWindow(dialog, QStringLiteral("1"));
            keyThroughWindow(dialog, Qt::Key_Escape);
            if (dialog.isVisible()) dialog.reject();
        });
        EXPECT_TRUE(ran);
    }
}

// A click into the box, even when it comes back to it with the flag set, places the caret where
// it is pressed and selects nothing.
TEST_P(DialogBoxes, AClickPlacesTheCaret) {
    GetParam().open(answers, [&](QDialog& dialog, QLineEdit& box) {
        typeThroughWindow(dialog, QStringLiteral("123"));
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            keyThroughWindow(dialog, Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), &box);
            clickAt(box, 1);
            QApplication::processEvents();
            EXPECT_SOON(QApplication::focusWidget() == &box, "the keys on &box");
            EXPECT_EQ(box.selectedText().toStdString(), "");
        }
    });
}

// Enter with a value the dialog refuses: its message borrows the keys and gives them back to the
// box, which was never left, so the next key goes on after the text typed.
TEST_P(DialogBoxes, ARefusedValueIsKeptForMending) {
    const DialogBox& b = GetParam();
    answers.messagesTakeTheActivation = true;
    answers.messageAnswers.push_back(platform::vbOK);
    b.open(answers, [&](QDialog& dialog, QLineEdit& box) {
        keyThroughWindow(dialog, Qt::Key_Backspace);
        typeThroughWindow(dialog, QString::fromLatin1(b.refused));
        keyThroughWindow(dialog, Qt::Key_Return);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt, QString::fromLatin1(b.message));
        ASSERT_TRUE(dialog.isVisible());
        // The desktop gives the activation back to the dialog.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        EXPECT_EQ(QApplication::focusWidget(), &box);
        typeThroughWindow(dialog, QString::fromLatin1(b.more));
        EXPECT_EQ(box.text().toStdString(), std::string(b.refused) + b.more);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogBoxes, ::testing::ValuesIn(Boxes),
                         [](const auto& info) { return std::string(info.param.name); });

// An equilateral triangle's width pasted from the box's context menu sets its height: the menu
// lends the keys, so the box is still the one being edited.
TEST_F(ProgramFixture, AnEquilateralWidthPastedSetsTheHeight) {
    main().show();
    frmTriangle& d = frmTriangle::get();
    answers.modalDrivers.push_back([&d](QDialog&) {
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        d.optEquil->click();
        d.txtWidth->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        keyThroughWindow(d, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("2"));
        pasteFromContextMenu(*d.txtWidth);
        EXPECT_EQ(d.txtWidth->text(), "2");
        EXPECT_EQ(d.txtHeight->text(), "1.73205");
        static_cast<QDialog&>(d).reject();
    });
    platform::runModal(d);
}

// Tab reaches a group of option buttons at its chosen button, whichever button comes first in the
// tab order, and leaves the group past the others; Space there keeps the choice.
TEST_F(ProgramFixture, TabEntersTheUnitsAtTheChosenOne) {
    main().show();
    frmImageSize dialog(&main());
    answers.modalDrivers.push_back([&dialog](QDialog&) {
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        QRadioButton* pixels = dialog.optUnits[1];
        ASSERT_TRUE(pixels->isChecked());
        ASSERT_EQ(QApplication::focusWidget(), dialog.txtSize);
        keyThroughWindow(dialog, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), pixels);
        keyThroughWindow(dialog, Qt::Key_Space);
        EXPECT_TRUE(pixels->isChecked());
        keyThroughWindow(dialog, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        EXPECT_TRUE(after != dialog.optUnits[0] && after != dialog.optUnits[2] && after != pixels)
            << after->objectName().toStdString();
        keyThroughWindow(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), pixels);
        // The arrow keys still move the choice within the group.
        keyThroughWindow(dialog, Qt::Key_Down);
        EXPECT_TRUE(dialog.optUnits[2]->isChecked() || dialog.optUnits[0]->isChecked());
        EXPECT_TRUE(QApplication::focusWidget() == dialog.optUnits[0] ||
                    QApplication::focusWidget() == dialog.optUnits[2]);
        static_cast<QDialog&>(dialog).reject();
    });
    platform::runModal(dialog);
}
