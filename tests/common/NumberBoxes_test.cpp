// Number boxes of every kind of window: Ctrl+A and a double-click select the whole number, so
// that typing replaces it, whatever key filter the box has.
#include "design_window/frmGridSize.h"
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmTiling.h"
#include "engine/frmHowMany.h"
#include "function_table/frmfunctions.h"
#include "support/BoxInput.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using NumberBoxesTest = DesignerFixture;

namespace {

// Tries both ways of selecting and leaves the box holding the typed text. The number needs at
// least two characters, since the first click goes to character 1 and puts the cursor inside the
// text with nothing selected beforehand.
void expectTypingReplacesTheNumber(QLineEdit& box, const QString& number, int clickOn, const QString& typed) {
    box.setText(number);
    clickAt(box, 1);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.selectedText(), number);
    QTest::keyClicks(&box, typed);
    EXPECT_EQ(box.text(), typed);

    // The first half replaced the text, so the number is put back before the double-click is
    // tried.
    box.setText(number);
    doubleClickAt(box, clickOn);
    EXPECT_EQ(box.selectedText(), number);
    QTest::keyClicks(&box, typed);
    EXPECT_EQ(box.text(), typed);
}

// Shows a modal dialog and checks one of its boxes while it is open.
template <class D>
void inDialog(TestResponder& answers, D& dialog, QLineEdit* D::*box, QPushButton* D::*cancel,
              const std::function<void(QLineEdit&)>& check) {
    // The driver is queued before the dialog runs because runModal does not return until the
    // dialog closes. Its captures by reference stay valid for the same reason: this call is still
    // active when the driver runs.
    answers.modalDrivers.push_back([&](QDialog& shown) {
        auto& d = static_cast<D&>(shown);
        check(*(d.*box));
        // Cancel closes the dialog, which lets runModal return and keeps the test value from being
        // confirmed.
        QTest::mouseClick(d.*cancel, Qt::LeftButton);
    });
    platform::runModal(dialog);
}

} // namespace

TEST_F(NumberBoxesTest, CtrlAAndADoubleClickSelectTheWholeNumber) {
    struct Box {
        const char* name;
        // Opens the window that owns the box and passes the box to the given check, so plain
        // windows and modal dialogs fit in one table.
        std::function<void(const std::function<void(QLineEdit&)>&)> open;
        const char* number;
        int clickOn; // a character after the period or the sign
        const char* typed;
    };
    // Characters count from 0: in "-0.250" character 3 is the "2" behind the period. A word-wise
    // selection could stop at the period or the sign there, so the full number being selected is a
    // real test.
    const Box boxes[] = {
        {"fractal-space bound",
         [](const auto& check) {
             frmfunctions::get().Show();
             check(*frmfunctions::get().txtWin[2]);
         },
         "-0.250", 3, "-0.3"},
        {"tiling matrix entry",
         [this](const auto& check) {
             openExample(6);
             check(*frmTiling::get().txtM[0]);
         },
         "-12", 2, "5"},
        {"grid size",
         [this](const auto& check) {
             inDialog<frmGridSize>(answers, frmDesignGridSize::get(), &frmGridSize::txtGrid,
                                   &frmGridSize::cmdCancel, check);
         },
         "0.125", 3, "0.5"},
        {"points to draw",
         [this](const auto& check) {
             inDialog<frmHowMany>(answers, frmHowMany::get(), &frmHowMany::txtPlay, &frmHowMany::cmdCancel,
                                  check);
         },
         "2500", 2, "700"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        // Set inside the callback; a dialog that never ran its driver would otherwise let the row
        // pass without one check.
        bool checked = false;
        b.open([&](QLineEdit& box) {
            expectTypingReplacesTheNumber(box, QString::fromLatin1(b.number), b.clickOn,
                                          QString::fromLatin1(b.typed));
            checked = true;
        });
        EXPECT_TRUE(checked);
    }
}
