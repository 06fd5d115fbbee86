#include "output/MovieFixture.h"

#include <QLineEdit>
#include <QMenuBar>

#include <vector>

namespace {

// Frame 3 of a four-step movie from the triangle to the square, in a canvas zoomed in once.
class MovieStepsTest : public MovieCreatorTest {
  public:
    using MovieCreatorTest::clickEntry;

    // Typed into the box, which keeps the focus.
    void typeSteps(const char* text) {
        frmCombinations& m = mc();
        m.txtSteps->setFocus();
        m.txtSteps->selectAll();
        QTest::keyClicks(m.txtSteps, QLatin1String(text));
    }

    // An item chosen with the mouse: its menu opened from the menu bar, a submenu from its item,
    // then the item clicked, which closes the menus before the item acts.
    void fromMenu(QAction* item) {
        QMenuBar* bar = mc().menuBar();
        std::vector<QMenu*> menus;
        for (QAction* a = item; !bar->actions().contains(a);) {
            QMenu* menu = nullptr;
            for (QObject* o : a->associatedObjects())
                if ((menu = qobject_cast<QMenu*>(o))) break;
            ASSERT_NE(menu, nullptr) << item->text().toStdString();
            menus.insert(menus.begin(), menu);
            a = menu->menuAction();
        }
        ASSERT_FALSE(menus.empty());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus.front()->menuAction()).center());
        ASSERT_TRUE(menus.front()->isVisible());
        for (std::size_t i = 1; i < menus.size(); ++i) {
            menus[i - 1]->setActiveAction(menus[i]->menuAction());
            ASSERT_TRUE(menus[i]->isVisible());
        }
        QTest::mouseClick(menus.back(), Qt::LeftButton, {}, menus.back()->actionGeometry(item).center());
        EXPECT_FALSE(menus.front()->isVisible()) << "the menus closed";
    }

  protected:
    void SetUp() override {
        MovieCreatorTest::SetUp();
        frmCombinations& m = mc();
        m.txtIterations->setText("2000");
        m.txtSteps->setText("4");
        choose(0, 1);
        key(Qt::Key_F);
        key(Qt::Key_F);
        key(Qt::Key_PageUp);
        ASSERT_EQ(m.CurrentFrame, 3);
        ASSERT_EQ(m.txtFrame->text(), " 3");
    }
};

} // namespace

// Opening a menu does not take the focus from the box being typed into: Reset to Frame 1 chosen
// from the menu after a new number of transitions shows frame 1 of the new movie.
TEST_F(MovieStepsTest, AMenuLeavesTheNumberBeingTypedItsFocus) {
    frmCombinations& m = mc();
    typeSteps("6");
    fromMenu(m.mnuEditClear);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(m.CurrentFrame, 1);
    EXPECT_EQ(m.txtFrame->text(), " 1");
}
