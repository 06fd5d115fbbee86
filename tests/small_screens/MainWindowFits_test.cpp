// The main window opens within a screen that has less room than its usual 1200 x 800. The test
// registration runs these tests on several such screens: the offscreen platform's own 800 x 600,
// and screens scaled by 150 % as laptops are.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>

#include <ostream>

// Rectangles in failure messages as a person reads them.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
}

namespace {

struct StoredLayout {
    const char* name;
    const char* settingsFile; // none: the first start, with the default layout
};

// The layout's name in the test's name.
void PrintTo(const StoredLayout& layout, std::ostream* os) {
    *os << layout.name;
}

class SmallScreenTest : public ProgramFixture, public ::testing::WithParamInterface<StoredLayout> {
  protected:
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

} // namespace

TEST_P(SmallScreenTest, TheMainWindowAndItsWindowsOpenWithinTheScreen) {
    const QSize room = screenArea().size();
    ASSERT_TRUE(room.width() < 1200 || room.height() < 800)
        << "registered on a screen of " << room.width() << " x " << room.height();
    if (GetParam().settingsFile) addDataFile(GetParam().settingsFile, "Quillory.ini");
    main().MDIForm_Load();
    QApplication::processEvents();

    // The whole main window, its status bar with it, is on the screen.
    EXPECT_TRUE(screenArea().contains(main().frameGeometry()))
        << ::testing::PrintToString(main().frameGeometry());
    const QRect status(main().statusBar()->mapToGlobal(QPoint()), main().statusBar()->size());
    EXPECT_TRUE(screenArea().contains(status)) << ::testing::PrintToString(status);
    // It takes what room there is, up to its usual size; the default layout needs no more.
    if (!GetParam().settingsFile) {
        const QSize frame = main().frameGeometry().size() - main().size();
        EXPECT_EQ(main().size(), QSize(1200, 800).boundedTo(room - frame));
    }
    // The child windows it places stand inside its area.
    const QRect area = main().mdiArea->viewport()->rect();
    for (const platform::Form* form : std::initializer_list<const platform::Form*>{
             &frmfunctions::get(), &frmFractal::get(), &frmDesign::get()}) {
        ASSERT_TRUE(form->Visible()) << form->Caption().toStdString();
        EXPECT_TRUE(area.contains(form->frame()->geometry()))
            << form->Caption().toStdString() << ": " << ::testing::PrintToString(form->frame()->geometry())
            << " in " << ::testing::PrintToString(area);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SmallScreenTest,
                         ::testing::Values(StoredLayout{"FirstStart", nullptr},
                                           StoredLayout{"LayoutOfALargeScreen",
                                                        "settings/large_screen_layout.ini"}),
                         [](const ::testing::TestParamInfo<StoredLayout>& info) { return info.param.name; });
