// Another program takes the activation and gives it back, as the platform reports it: the program
// is no longer the active application and none of its windows is active, then it is again. The
// user never left the window nor the box being typed into.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "designers/lattice/frmTiling.h"
#include "designers/line_tree/frmKoch.h"
#include "function_table/frmfunctions.h"
#include "support/ChaosGameMoves.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace {

class AnotherProgramTest : public StartedProgramFixture {
  protected:
    void awayAndBack() {
        QEvent away(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &away);
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        ASSERT_SOON(QApplication::focusWidget() == nullptr, "the keys to leave the program's windows");
        QEvent back(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &back);
        QApplication::setActiveWindow(&main());
        QApplication::processEvents();
    }

    static frmfunctions& table() { return frmfunctions::get(); }
};

QLineEdit* kochEdge() {
    MDIForm1::instance().mnuDesignExample[4]->trigger();
    QApplication::processEvents();
    return frmKoch::get().txtC;
}

struct KeptBox {
    const char* name;
    std::function<QLineEdit*()> box; // opens its window
    // Puts the keys in the box and types: "typed" over the whole text, or at its end.
    bool overWhole;
    const char* typed;
    const char* afterwards; // the text once one more digit, 9, is typed after coming back
};

void PrintTo(const KeptBox& c, std::ostream* os) {
    *os << c.name;
}

const KeptBox KeptBoxes[] = {
    {"MovesAngle", [] { return movesEditorOfANewChaosGame(MDIForm1::instance()).txtRotate; }, true, "7",
     "79"},
    {"MovesFactor", [] { return movesEditorOfANewChaosGame(MDIForm1::instance()).txtS; }, true, "0.2",
     "0.29"},
    {"KochEdgeLength", kochEdge, false, "5", "1/359"},
};

class KeptAcrossAnotherProgram : public AnotherProgramTest, public ::testing::WithParamInterface<KeptBox> {};

} // namespace

// Back in the program, the window was not activated again and the box was not entered again: the
// next digit goes on where the typing stopped.
TEST_P(KeptAcrossAnotherProgram, TheNextDigitGoesOnInTheBox) {
    QLineEdit* box = GetParam().box();
    const QString before = box->text();
    if (GetParam().overWhole) {
        typeOver(box, QString::fromLatin1(GetParam().typed));
    } else {
        box->setFocus(Qt::TabFocusReason);
        keyThroughWindow(*box, Qt::Key_End);
        typeThroughWindow(*box, QString::fromLatin1(GetParam().typed));
    }
    const QString typed = box->text();
    ASSERT_NE(typed, before);
    awayAndBack();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), typed);
    typeThroughWindow(*box, QStringLiteral("9"));
    EXPECT_EQ(box->text(), GetParam().afterwards);
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeptAcrossAnotherProgram, ::testing::ValuesIn(KeptBoxes),
                         [](const ::testing::TestParamInfo<KeptBox>& info) {
                             return std::string(info.param.name);
                         });

// The tiling designer's matrix box is not left when another program takes the activation: its
// properties follow the typed entry only when the box is left within the window.
TEST_F(AnotherProgramTest, TheTilingMatrixBoxIsNotLeft) {
    main().mnuDesignExample[6]->trigger();
    QApplication::processEvents();
    frmTiling& tiling = frmTiling::get();
    ASSERT_EQ(tiling.lblDet->text(), "| Det | = 3");
    typeOver(tiling.txtM[0], QStringLiteral("3"));
    awayAndBack();
    EXPECT_EQ(tiling.lblDet->text(), "| Det | = 3");
    EXPECT_EQ(QApplication::focusWidget(), tiling.txtM[0]);
    keyThroughWindow(tiling, Qt::Key_Tab);
    EXPECT_EQ(tiling.lblDet->text(), "| Det | = 5");
}

// A lone Alt or F10 gave the menu bar the keyboard; the window loses the activation, to another
// program or to another window of the program, which ends the bar's keyboard mode, and comes back
// with the keys in the box, its typed value still held.
TEST_F(AnotherProgramTest, TheMenuBarGivesTheKeysBackWhenTheWindowLosesTheActivation) {
    QWidget otherWindow;
    otherWindow.resize(200, 100);
    for (const bool f10 : {false, true}) {
        for (const bool toAnotherProgram : {true, false}) {
            SCOPED_TRACE(std::string(f10 ? "F10" : "a lone Alt") +
                         (toAnotherProgram ? ", another program" : ", another window"));
            QLineEdit* count = table().txtMaps;
            typeOver(count, QStringLiteral("2"));
            if (f10)
                keyThroughWindow(main(), Qt::Key_F10);
            else
                altAlone(main());
            ASSERT_EQ(QApplication::focusWidget(), main().menuBar());
            if (toAnotherProgram) {
                awayAndBack();
                ASSERT_FALSE(HasFatalFailure());
            } else {
                otherWindow.show();
                QApplication::setActiveWindow(&otherWindow);
                QApplication::processEvents();
                otherWindow.hide();
                QApplication::setActiveWindow(&main());
                QApplication::processEvents();
            }
            EXPECT_SOON(QApplication::focusWidget() == count, "the keys on count");
            typeThroughWindow(main(), QStringLiteral("5"));
            EXPECT_EQ(count->text(), "25");
            EXPECT_EQ(g().CurrentIfs.MapCount, 3) << "the typed count is still held";
        }
    }
}
