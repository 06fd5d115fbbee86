// The figure dialogs on a desktop: the first showing in a run, opened from the Draw menu with the
// X server's keys, takes the keys typed into it at once.
#include "figures/frmTriangle.h"
#include "fractal_window/frmFractal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

using FigureDialogKeysTest = DesktopFixture;

} // namespace

// The corner typed over the selected "0" of x goes into the triangle that Enter draws: the window
// is widened to take a triangle from x = 5 to 6.
TEST_F(FigureDialogKeysTest, TheTrianglesFirstShowingTakesTheTypedCorner) {
    ASSERT_FALSE(main().hasForm<frmTriangle>());
    ASSERT_TRUE(type({XK_F8}, [this] { return main().mnuDrawType[1]->isChecked(); }));
    bool driven = false;
    answers.modalDrivers.push_back([&](QDialog& dialog) {
        driven = true;
        auto& d = static_cast<frmTriangle&>(dialog);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return d.isActiveWindow() && QApplication::focusWidget() == d.txtX; }, 10000))
            << "the dialog active with the keys in x";
        EXPECT_EQ(d.txtX->selectedText(), "0");
        EXPECT_TRUE(type({XK_5}, [&] { return d.txtX->text() == QLatin1String("5"); }))
            << d.txtX->text().toStdString();
        ASSERT_TRUE(type({XK_Return}, [&] { return !d.isVisible(); }));
    });
    ASSERT_TRUE(type({XK_Alt_L, XK_r}, [this] { return main().mnuDraw->isVisible(); }));
    QMenu* figures = main().mnuDrawAddFigureItems->menu();
    ASSERT_TRUE(type({XK_a}, [figures] { return figures->isVisible(); }));
    for (int i = 0; i < 3; ++i)
        keys.type({XK_Down});
    ASSERT_TRUE(QTest::qWaitFor(
        [figures, this] { return figures->activeAction() == main().mnuDrawAddFigure[3]; }, 5000));
    ASSERT_TRUE(type({XK_Return}, [&] { return driven && !frmTriangle::get().isVisible(); }));

    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_FLOAT_EQ(frmTriangle::get().CornerX, 5);
    EXPECT_GT(g().FractalXMax, 6);
    EXPECT_TRUE(main().mnuDrawAddFigure[3]->isChecked());
    EXPECT_TRUE(answers.messages.empty());
}
