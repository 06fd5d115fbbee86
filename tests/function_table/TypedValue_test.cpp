// A value typed into the function table and a menu opened before the box is left.
#include "function_table/frmfunctions.h"
#include "support/CallSoon.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace {

// a of map 0.
ftable::TextBox* firstCell() {
    return frmfunctions::get().txta[0];
}

// The three-entry list loaded at start-up, its first entry (three half-size maps, a = 0.5) shown,
// and 0.3 typed over a of map 0 without leaving the cell.
class TypedValueTest : public ProgramFixture {
  public:
    void clickToolbarButton(int index) {
        QTest::mouseClick(main().Toolbar->widgetForAction(main().ToolbarButtons[std::size_t(index)]),
                          Qt::LeftButton);
    }
    // Entry k (from 1) of the Fractals menu.
    QAction* entry(int k) { return main().mnuNames[std::size_t(4 + k)]; }

  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs");
        main().show();
        main().MDIForm_Load();
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        ASSERT_EQ(g().CurrentIfs.Name, "Triangle");
        ASSERT_EQ(cell()->text(), "0.500");
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    static ftable::TextBox* cell() { return firstCell(); }

    void typeIntoCell(const QString& text = QStringLiteral("0.3")) {
        cell()->setFocus();
        QApplication::processEvents();
        cell()->selectAll();
        QTest::keyClicks(cell(), text);
        ASSERT_EQ(QApplication::focusWidget(), cell());
    }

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

} // namespace
