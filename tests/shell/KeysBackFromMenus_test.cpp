// However the menu bar is left by keys, the control that had the keys has them back: Tab moves on
// from it and a typed character goes into it. Keys go through the window, as a desktop sends them.
#include "function_table/frmfunctions.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <ostream>
#include <vector>

namespace {

// Modifiers default to none, so a plain key is written with one value in the table.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct MenuRound {
    const char* name;
    std::vector<Press> keys;
};

// GoogleTest finds this overload by the parameter's type and prints the name in place of raw
// bytes.
void PrintTo(const MenuRound& round, std::ostream* os) {
    *os << round.name;
}

// After a menu opens, one Esc closes it and leaves the keys on the bar, and a second leaves the
// bar. FileThenCode opens Code between the two, so the bar takes the keys anew without the cell
// having had them back.
const MenuRound MenuRounds[] = {
    {"OneMenu", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Escape}, {Qt::Key_Escape}}},
    {"FileThenCode",
     {{Qt::Key_F, Qt::AltModifier},
      {Qt::Key_Escape},
      {Qt::Key_C, Qt::AltModifier},
      {Qt::Key_Escape},
      {Qt::Key_Escape}}},
    {"DrawThenFractals",
     {{Qt::Key_R, Qt::AltModifier},
      {Qt::Key_Escape},
      {Qt::Key_A, Qt::AltModifier},
      {Qt::Key_Escape},
      {Qt::Key_Escape}}},
    {"MenuThenLoneAlt", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Escape}, {Qt::Key_Alt}}},
    {"LoneAltThenMenu", {{Qt::Key_Alt}, {Qt::Key_C, Qt::AltModifier}, {Qt::Key_Escape}, {Qt::Key_Escape}}},
    {"ArrowsAcrossTheBar",
     {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Escape}, {Qt::Key_Escape}}},
};

class KeysBackFromMenusTest : public StartedProgramFixture,
                              public ::testing::WithParamInterface<MenuRound> {};

TEST_P(KeysBackFromMenusTest, TheControlThatHadTheKeysHasThemBack) {
    frmfunctions& table = frmfunctions::get();
    QLineEdit* cell = table.txta[0];
    cell->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }));
    // Focus by Tab selects the text of a line edit. Setting the cursor drops the selection and
    // puts a typed character at the end.
    cell->setCursorPosition(int(cell->text().size()));
    for (const Press& press : GetParam().keys) {
        // An open menu is a window of its own, so each key goes to the window that has the focus
        // at that moment. Alt by itself needs the helper.
        if (press.key == Qt::Key_Alt)
            altAlone(main());
        else
            QTest::keyClick(QApplication::focusWindow() ? QApplication::focusWindow() : windowOf(main()),
                            press.key, press.modifiers);
        QApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }))
        << "the keys are on "
        << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
    // Typed through the window, the digit reaches the cell only if the keys really go there.
    typeThroughWindow(*cell, QStringLiteral("7"));
    EXPECT_TRUE(cell->text().endsWith(QLatin1Char('7'))) << qPrintable(cell->text());
}

INSTANTIATE_TEST_SUITE_P(Rounds, KeysBackFromMenusTest, ::testing::ValuesIn(MenuRounds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
