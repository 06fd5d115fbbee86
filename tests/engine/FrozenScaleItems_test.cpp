// Draw > Freeze Scale disables the items that change the fractal window's scale, and they stay
// disabled while it is checked, whatever command would enable them.
#include "engine/frmHowMany.h"
#include "figures/FigureDialog.h"
#include "fractal_window/frmFractal.h"
#include "platform/Form.h"
#include "support/Menus.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class FrozenScaleItems : public StartedProgramFixture {
  public:
    using StartedProgramFixture::answers;
    using StartedProgramFixture::main;

    void activateFractalWindow() {
        main().mdiArea->setActiveSubWindow(frmFractal::get().frame());
        QApplication::processEvents();
    }
    void deterministic() { choose(main().mnuDrawType[1]); }

    std::vector<QAction*> scaleItems() {
        MDIForm1& m = main();
        return {m.mnuCalcScale, m.mnuDrawScaleDesign, m.mnuZoom,
                m.mnuDrawZoom,  m.mnuDrawShift,       m.mnuDrawRestore};
    }
    void expectScaleItems(bool enabled, const char* after) {
        for (QAction* item : scaleItems())
            EXPECT_EQ(item->isEnabled(), enabled) << item->objectName().toStdString() << " after " << after;
    }
    QString boundsShown() const {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(g().FractalXMin)
            .arg(g().FractalXMax)
            .arg(g().FractalYMin)
            .arg(g().FractalYMax);
    }

    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    // Runs each step from the drawing's yields once it is ready, each once, in order. A step may
    // start a drawing of its own and the next step runs from that drawing's yields, so each step
    // has its own timer (a timer does not fire again inside its own call).
    void duringTheDrawing(std::vector<Step> steps) {
        m_next = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            auto timer = std::make_unique<QTimer>();
            timer->setInterval(5);
            QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, i, step = steps[i]] {
                if (m_next != i || !g().IsDrawing || !step.ready()) return;
                ++m_next;
                step.act();
            });
            timer->start();
            m_timers.push_back(std::move(timer));
        }
    }

  private:
    std::vector<std::unique_ptr<QTimer>> m_timers;
    std::size_t m_next = 0;
};

// Freeze Scale taken off, a zoom that restarts the drawing, Freeze Scale put back from the menu
// with the fractal window active, and the drawing stopped: the end of the drawing leaves the
// frozen items disabled, and choosing Zoom In does nothing.
TEST_F(FrozenScaleItems, StayDisabledWhenTheDrawingEnds) {
    activateFractalWindow();
    choose(main().mnuDrawFreezeScale);
    choose(main().mnuDrawFreezeScale);
    ASSERT_FALSE(main().mnuDrawFreezeScale->isChecked());
    expectScaleItems(true, "Freeze Scale taken off");

    frmFractal& fractal = frmFractal::get();
    MDIForm1& m = main();
    duringTheDrawing(
        {{[&] { return m.PointCount > 2000; },
          [&] {
              menuClosed();
              keyThroughWindow(*fractal.picfractal, Qt::Key_PageUp);
          }},
         {[&] { return g().ViewZoomed && m.PointCount > 2000; }, [&] { choose(m.mnuDrawFreezeScale); }},
         {[&] { return m.mnuDrawFreezeScale->isChecked(); }, [&] { choose(m.mnuStop); }}});
    choose(main().mnuRun);
    ASSERT_FALSE(g().IsDrawing);
    ASSERT_TRUE(main().mnuDrawFreezeScale->isChecked());
    EXPECT_TRUE(g().ViewZoomed) << "the zoom was made";
    expectScaleItems(false, "the drawing's end");

    activateFractalWindow();
    const QString bounds = boundsShown();
    answers.messages.clear();
    chooseByMouse(main().menuBar(), main().mnuZoom);
    while (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Escape);
    menuClosed();
    EXPECT_EQ(boundsShown(), bounds);
    EXPECT_TRUE(answers.messages.empty()) << "a greyed item does nothing";

    choose(main().mnuDrawFreezeScale);
    expectScaleItems(true, "Freeze Scale taken off again");
}

// Every other command that enables the zoom items leaves them disabled while the scale is frozen.
TEST_F(FrozenScaleItems, StayDisabledWhateverEnablesThem) {
    struct Case {
        const char* name;
        bool deterministic; // the drawing mode before Freeze Scale is checked
        std::function<void(FrozenScaleItems&)> command;
    };
    const Case cases[] = {
        {"Draw This Many", false,
         [](FrozenScaleItems& t) {
             t.answers.modalDrivers.push_back([](QDialog& d) {
                 auto& dialog = static_cast<frmHowMany&>(d);
                 dialog.txtPlay->selectAll();
                 QTest::keyClicks(dialog.txtPlay, "3000");
                 QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
             });
             t.choose(t.main().mnuDrawFixedNumber);
         }},
        {"Draw > Deterministic", false, [](FrozenScaleItems& t) { t.deterministic(); }},
        {"Draw > Random", true, [](FrozenScaleItems& t) { t.choose(t.main().mnuDrawType[0]); }},
        {"Draw > Clear", true, [](FrozenScaleItems& t) { t.choose(t.main().mnuClear); }},
        {"an initial figure", true,
         [](FrozenScaleItems& t) {
             t.answers.modalDrivers.push_back(
                 [](QDialog& d) { QTest::mouseClick(static_cast<FigureDialog&>(d).cmdOk, Qt::LeftButton); });
             t.choose(t.main().mnuDrawAddFigure[0]);
         }},
        {"a list entry", true, [](FrozenScaleItems& t) { t.choose(t.main().mnuNames[6]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.deterministic != main().mnuDrawType[1]->isChecked())
            choose(main().mnuDrawType[c.deterministic ? 1 : 0]);
        activateFractalWindow();
        choose(main().mnuDrawFreezeScale);
        ASSERT_TRUE(main().mnuDrawFreezeScale->isChecked());
        c.command(*this);
        EXPECT_FALSE(g().IsDrawing);
        expectScaleItems(false, c.name);
        choose(main().mnuDrawFreezeScale);
        expectScaleItems(true, "Freeze Scale taken off");
    }
}

} // namespace
