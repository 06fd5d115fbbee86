// Another child window chosen from the Window menu, or reached by Ctrl+F6, borrows the keys of the
// box being typed into: back in its window the box was never left, its text and selection are as
// they were, and what the keys do next acts on what was typed. Keys come from the X server.
#include "designers/line_tree/frmKoch.h"
#include "fractal_window/frmFractal.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class LentToAnotherWindowTest : public DesktopFixture {
  protected:
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Window > Fractal, chosen with the keyboard.
    bool windowFractal() {
        return type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }) &&
               type({XK_f}, [this] {
                   return active() == frmFractal::get().frame() && !main().mnuWindow->isVisible();
               });
    }

    // Ctrl+F6 until `frame` is the active child window again.
    bool ctrlF6Until(const QMdiSubWindow* frame) {
        for (int i = 0; i < 8 && active() != frame; ++i) {
            const QMdiSubWindow* was = active();
            if (!type({XK_Control_L, XK_F6}, [this, was] { return active() != was; })) return false;
        }
        return active() == frame;
    }
};

} // namespace

TEST_F(LentToAnotherWindowTest, AKochEdgeLengthComesBackAndEnterDrawsIt) {
    main().mnuDesignExample[4]->trigger();
    frmKoch& koch = frmKoch::get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == koch.frame(); }, 5000));
    koch.txtC->setFocus();
    koch.txtC->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == koch.txtC; }, 5000));
    const QImage before = koch.picCanvas->Image();
    keys.type({XK_0});
    keys.type({XK_period});
    ASSERT_TRUE(type({XK_3}, [&] { return koch.txtC->text() == QLatin1String("0.3"); }))
        << koch.txtC->text().toStdString();

    ASSERT_TRUE(windowFractal());
    ASSERT_TRUE(ctrlF6Until(koch.frame()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == koch.txtC; }, 5000));
    EXPECT_EQ(koch.txtC->text().toStdString(), "0.3");
    EXPECT_TRUE(type({XK_Return}, [&] { return koch.picCanvas->Image() != before; })) << "Enter drew nothing";
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(LentToAnotherWindowTest, ACellComesBackWithItsSelection) {
    ftable::TextBox* cell = table().txta[0];
    cell->setFocus();
    cell->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }, 5000));
    for (KeySym key : {XK_0, XK_period, XK_3})
        keys.type({key});
    ASSERT_TRUE(type({XK_5}, [&] { return cell->text() == QLatin1String("0.35"); }))
        << cell->text().toStdString();
    ASSERT_TRUE(type({XK_Shift_L, XK_Left}, [&] { return cell->selectedText() == QLatin1String("5"); }));
    const int edits = g().EditCount;

    ASSERT_TRUE(windowFractal());
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(type({XK_i}, [&] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cell; }, 5000));
    EXPECT_EQ(g().EditCount, edits) << "taken meanwhile";
    EXPECT_TRUE(type({XK_2}, [&] { return cell->text() == QLatin1String("0.32"); }))
        << cell->text().toStdString();
}
