/*
 * Drives the random-mode drawing as a user would and checks what it leaves behind: step counts,
 * captions, button states, bounds and pixels. A test loads an IFS with useIfs, which writes it to
 * g().CurrentIfs and the function table and by default fits the window to it, and then calls
 * PlayGame or triggers a menu command. Those calls return when the drawing or dialog has ended, so
 * stops and dialog answers must be arranged beforehand. Message boxes are collected in
 * answers.messages, which tests clear themselves when they count messages from one step.
 */
#include "support/ProgramFixture.h"

#include "engine/frmHowMany.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// One affine map, x' = a*x + b*y + e and y' = c*x + d*y + f, with p the probability of choosing
// it.
struct Map {
    float a, b, c, d, e, f, p;
};

// A fresh program with a current IFS shown in the function table and a fitted fractal window.
class DrawingTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        g().StartupDone = true;
        main().show();
        frmfunctions::get();
        frmFractal& fr = frmFractal::get();
        fr.Show();
        // A fixed frame size keeps the pixel-count limits in the tests independent of the window's
        // default size.
        fr.frame()->resize(520, 560);
        // Lets the pending resize and layout events arrive before the picture is fitted to the
        // frame.
        QApplication::processEvents();
        fr.ResizeFractalWin();
    }

    // Loads maps as the current IFS. The probabilities go in as given, not normalised, so a test
    // can load a set whose sum is wrong. Slots beyond maps.size() keep the values of an earlier,
    // longer IFS; MapCount alone marks where the current one ends.
    void useIfs(const std::vector<Map>& maps, bool fit = true) {
        IfsRecord& ifs = g().CurrentIfs;
        ifs.Name = "Test";
        ifs.MapCount = std::int16_t(maps.size());
        for (std::size_t i = 0; i < maps.size(); ++i) {
            ifs.A[i] = maps[i].a;
            ifs.B[i] = maps[i].b;
            ifs.C[i] = maps[i].c;
            ifs.D[i] = maps[i].d;
            ifs.E[i] = maps[i].e;
            ifs.F[i] = maps[i].f;
            ifs.P[i] = maps[i].p;
        }
        main().SetUpFunctions(ifs.MapCount);
        for (std::size_t i = 0; i < maps.size(); ++i)
            frmfunctions::get().picColor[i]->setBackColor(platform::RGB(0, 128, 0));
        // The fit can itself report a fault, so with fit left true a message may already be
        // waiting when useIfs returns. With false the bounds stay as they were.
        if (fit) main().setscale(true);
    }

    // Three half-size maps whose fixed points are the triangle's corners: a shift of (0.25, 0.5)
    // gives (0.25 / 0.5, 0.5 / 0.5) = (0.5, 1). The last probability is a millionth larger so that
    // the three add to 1.
    static std::vector<Map> sierpinski() {
        return {{0.5f, 0, 0, 0.5f, 0, 0, 0.333333f},
                {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f},
                {0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.333334f}};
    }
    // The second map, with probability 0.85, makes the main leaf; the four probabilities add to 1.
    static std::vector<Map> fern() {
        return {{0, 0, 0, 0.16f, 0, 0, 0.01f},
                {0.85f, 0.04f, -0.04f, 0.85f, 0, 1.6f, 0.85f},
                {0.2f, -0.26f, 0.23f, 0.22f, 0, 1.6f, 0.07f},
                {-0.15f, 0.28f, 0.26f, 0.24f, 0, 0.44f, 0.07f}};
    }

    // Pixels of the fractal picture that are not the background colour.
    std::vector<QPoint> drawnPixels() {
        platform::PictureBox& pic = *frmFractal::get().picfractal;
        // The comparison covers all four bytes of the pixel, so pixelOf has to give the same alpha
        // as QImage::pixel does.
        const QRgb back = platform::pixelOf(pic.BackColor());
        std::vector<QPoint> points;
        for (int y = 0; y < pic.pixelHeight(); ++y)
            for (int x = 0; x < pic.pixelWidth(); ++x)
                if (pic.Image().pixel(x, y) != back) points.emplace_back(x, y);
        return points;
    }
};

} // namespace

// A positive second argument of PlayGame asks for that many more points, a negative one for a
// total to reach.
TEST_F(DrawingTest, PointLimitsOfDrawThisManyCounts) {
    useIfs(sierpinski());
    MDIForm1& m = main();
    m.PlayGame(0, 1000); // a fresh window: 1000 plotted after 50 unplotted
    EXPECT_EQ(m.PointCount, 1050);
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_TRUE(g().PointsPlotted);

    // With steps already counted, the 50 unplotted ones are not made again: 5000 + 1000 = 6000,
    // not 6050.
    m.PointCount = 5000; // as after a stop
    m.PlayGame(0, 1000);
    EXPECT_EQ(m.PointCount, 6000);

    // Until 1000 are plotted, with 2000 steps made: no step, but the end states are applied.
    m.PointCount = 2000;
    // The Clear item and the caption are put into wrong states first, so that the checks below
    // prove the call set them although it drew nothing.
    m.mnuClear->setEnabled(false);
    g().FractalCaption = "Fractal (Random)";
    frmFractal::get().setCaption("something else");
    const float x = g().GamePointX, y = g().GamePointY;
    m.PlayGame(0, -1000);
    EXPECT_EQ(m.PointCount, 2000);
    // Exact equality is right for these floats: without a step nothing is computed, so not even
    // rounding may change them.
    EXPECT_EQ(g().GamePointX, x);
    EXPECT_EQ(g().GamePointY, y);
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal (Random)");
    EXPECT_TRUE(m.mnuStop->isEnabled());
    EXPECT_TRUE(m.mnuZoom->isEnabled());
    EXPECT_TRUE(m.mnuClear->isEnabled());
    EXPECT_TRUE(m.ToolbarButtons[MDIForm1::tbDraw]->isEnabled());
    // The two Stop controls differ at rest: the toolbar button is disabled while the menu item
    // above stays enabled.
    EXPECT_FALSE(m.ToolbarButtons[MDIForm1::tbStop]->isEnabled());
    EXPECT_EQ(frmFractal::get().Button(1).Image, "start");
}

TEST_F(DrawingTest, ARestartKeepsTheGamePoint) {
    // One map moving the point right by 0.001 a step: where it ends shows where it started.
    useIfs({{1, 0, 0, 1, 0.001f, 0, 1}}, false);
    MDIForm1& m = main();
    g().PointsPlotted = false;
    m.PlayGame(0, -100); // fresh: starts at the window's lower left corner, 150 steps
    EXPECT_EQ(m.PointCount, 150);
    // The tolerance absorbs the rounding of 150 float additions but is a tenth of one step, so a
    // single step too many or too few fails.
    EXPECT_NEAR(g().GamePointX, g().FractalXMin + 0.150, 1e-4);
    const float before = g().GamePointX;
    // The first argument 1 asks for the restart. The count is 150 again rather than 300, while the
    // point ends about 0.300 from the left edge.
    m.PlayGame(1, -100); // restart: the counter starts again, the point goes on
    EXPECT_EQ(m.PointCount, 150);
    EXPECT_NEAR(g().GamePointX, before + 0.150, 1e-4);
}

TEST_F(DrawingTest, ProbabilitiesMustAddToOne) {
    struct Case {
        float last;
        bool refused;
    };
    // With the first probability 0.5 the sums are 0.9996, 0.9994 and 1.0006. The first passes and
    // the others are refused, as if the sum were rounded to three decimals: 1.000, 0.999 and
    // 1.001.
    for (const Case c : {Case{0.4996f, false}, Case{0.4994f, true}, Case{0.5006f, true}}) {
        SCOPED_TRACE(c.last);
        useIfs({{0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, {0.5f, 0, 0, 0.5f, 0.5f, 0, c.last}}, false);
        // Cleared after loading, so that the message counted below can come from PlayGame alone.
        answers.messages.clear();
        // The accepted case leaves 150 behind; from zero, a refusal must leave 0 and a fresh run
        // must make 100 + 50 steps.
        main().PointCount = 0;
        main().PlayGame(0, 100);
        if (c.refused) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.lastMessage().prompt, "Probabilities do not add to 1");
            EXPECT_EQ(answers.lastMessage().title, "Error");
            EXPECT_EQ(answers.lastMessage().style, 48);
            EXPECT_EQ(main().PointCount, 0);
        } else {
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_EQ(main().PointCount, 150);
        }
    }
}

TEST_F(DrawingTest, AnExpandingIfsEndsWithTheOverflowMessage) {
    // Each step multiplies by 10 and adds 1: from 0 the values run 1, 11, 111 and pass the Single
    // limit of about 3.4e38 near the 40th step. That is why the count checked at the end is below
    // 50, still within the unplotted steps.
    useIfs({{10, 0, 0, 10, 1, 1, 1}}, false);
    g().FractalCaption = "Fractal (Random)";
    main().PlayGame(0, 0);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Overflow error.\r\nIFS may be expanding.");
    EXPECT_EQ(answers.lastMessage().title, "Problem in Drawing");
    EXPECT_EQ(answers.lastMessage().style, 48);
    // A run ended by overflow must restore the caption, menus and start button just as a normal
    // end does.
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal (Random)");
    EXPECT_TRUE(main().mnuDesign->menuAction()->isEnabled());
    EXPECT_EQ(frmFractal::get().Button(1).Image, "start");
    EXPECT_LT(main().PointCount, 50);
}

// An attractor near the end of the Single range fits no window: the overflow message, and the
// window keeps its bounds.
TEST_F(DrawingTest, ScaleToFitNearTheSingleLimitIsAnOverflow) {
    useIfs(sierpinski());
    const float before[] = {g().FractalXMin, g().FractalXMax, g().FractalYMin, g().FractalYMax};
    // The fixed point lies at 3.2e38, still below the Single limit of about 3.4e38, so the point
    // itself can be held but not a window around it. Both signs are tried so that each axis is
    // tested at both ends.
    for (const float e : {1.6e38f, -1.6e38f}) {
        // Must come before useIfs, whose own fit raises the message counted here.
        answers.messages.clear();
        useIfs({{0.5f, 0, 0, 0.5f, e, -e, 1}}); // fixed point (2e, -2e)
        ASSERT_EQ(answers.messages.size(), 1u) << e;
        EXPECT_EQ(answers.lastMessage().prompt, "Overflow error.\r\nIFS may be expanding.");
        EXPECT_EQ(g().FractalXMin, before[0]);
        EXPECT_EQ(g().FractalXMax, before[1]);
        EXPECT_EQ(g().FractalYMin, before[2]);
        EXPECT_EQ(g().FractalYMax, before[3]);
    }
}

TEST_F(DrawingTest, DrawFillsTheTriangleUntilStopped) {
    useIfs(sierpinski());
    // Arranged before the click, because mnuRun_Click does not return until the drawing has
    // stopped.
    stopWhenCounted(200000);
    main().mnuRun_Click();
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_GT(main().PointCount, 20000);
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal (Random)");

    // Every drawn pixel lies in the triangle (0, 0), (1, 0), (0.5, 1), give or take a pixel.
    platform::PictureBox& pic = *frmFractal::get().picfractal;
    const std::vector<QPoint> drawn = drawnPixels();
    const std::size_t area = std::size_t(pic.pixelWidth()) * std::size_t(pic.pixelHeight());
    EXPECT_GT(pic.pixelWidth(), 100);
    EXPECT_GT(drawn.size(), area / 20);
    // One and a half pixels in user units; the absolute value drops the sign of the scale's
    // direction.
    const double pixel = std::abs(pic.ScaleX(1, platform::vbPixels, platform::vbUser)) * 1.5;
    for (const QPoint& p : drawn) {
        // Half a pixel is added to test the pixel's centre rather than its corner.
        const double x = pic.userX(p.x() + 0.5), y = pic.userY(p.y() + 0.5);
        ASSERT_GE(y, -pixel);
        // The left side is y = 2x and the right side y = 2(1 - x), so at x = 0.25 the limit is
        // 0.5. The slack is doubled because on a slope of 2 a sideways error of one pixel becomes
        // two in height.
        ASSERT_LE(y, 2 * x + 2 * pixel) << x << "," << y;
        ASSERT_LE(y, 2 * (1 - x) + 2 * pixel) << x << "," << y;
    }
    // The backing picture holds the same points.
    EXPECT_EQ(frmFractal::get().picImage2->Image(), pic.Image());

    // Draw again continues the same drawing.
    const std::int64_t count = main().PointCount;
    stopWhenCounted(count + 1000);
    main().mnuRun->trigger();
    EXPECT_GT(main().PointCount, count);
}

// A drawing until stopped goes on however long it has run: it resumed here at step 999,999,990 and
// at step 3,000,000,000.
TEST_F(DrawingTest, DrawGoesOnPastAThousandMillionSteps) {
    useIfs(sierpinski());
    // The first value is ten steps short of 1,000,000,000, so the run crosses it almost at once.
    // The second is beyond 2,147,483,647, the largest 32-bit signed integer, so the count has to
    // stay 64 bits wide throughout.
    for (const std::int64_t resumed : {std::int64_t{999'999'990}, std::int64_t{3'000'000'000}}) {
        main().PointCount = resumed;
        // Together with the large count this stands for a drawing that was stopped and is now
        // continued.
        g().PointsPlotted = true;
        stopWhenCounted(resumed + 1000);
        main().mnuRun_Click();
        EXPECT_GT(main().PointCount, resumed + 1000) << resumed;
        EXPECT_FALSE(g().IsDrawing);
    }
}

TEST_F(DrawingTest, DrawThisManyPlotsThatManyPoints) {
    useIfs(sierpinski());
    // Queued before the trigger, which runs the dialog modally and returns after both the dialog
    // and the drawing are done.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmHowMany&>(d);
        dialog.txtPlay->selectAll();
        QTest::keyClicks(dialog.txtPlay, "1x0.000"); // the letter and the point are refused
        EXPECT_EQ(dialog.txtPlay->text(), "10000");
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    main().mnuDrawFixedNumber->trigger();
    EXPECT_EQ(g().DialogResult, 1);
    EXPECT_EQ(g().PointsToDraw, 10000);
    // The count takes in the 50 unplotted steps, 10000 + 50, while the counter box checked below
    // shows the plotted points alone.
    EXPECT_EQ(main().PointCount, 10050);
    EXPECT_GT(drawnPixels().size(), 500u);
    // The counter prints the number as every count box does, a blank before it.
    expectShows(*frmFractal::get().picCount, " 10000");

    // "Draw until this many plotted" with fewer than are plotted: ends at once.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmHowMany&>(d);
        EXPECT_EQ(dialog.txtPlay->text(), "10000"); // the last accepted number
        dialog.txtPlay->selectAll();
        QTest::keyClicks(dialog.txtPlay, "500");
        QTest::mouseClick(dialog.optDrawUntil, Qt::LeftButton);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    main().mnuDrawFixedNumber->trigger();
    // The "until" choice is handed on as a negative number. As 10000 points are already plotted, a
    // total of 500 is met and no step is added.
    EXPECT_EQ(g().PointsToDraw, -500);
    EXPECT_EQ(main().PointCount, 10050);
}

TEST_F(DrawingTest, HowManyLimitsAndCancel) {
    frmHowMany& dialog = frmHowMany::get();
    struct Case {
        bool random;
        const char* text;
        const char* message; // empty: accepted
        // Compared for accepted rows alone; the 0 in a refused row is not used.
        std::int32_t value;
    };
    // Grouping commas are accepted, an empty box counts as 0, and both limits are inclusive:
    // 1000000000 and 100 pass, one more is refused. The row of fourteen nines does not fit 32 bits
    // and must still give the message, not a wrapped number. The order matters, since the Cancel
    // check below relies on the last number accepted in each mode.
    const Case cases[] = {
        {true, "1,000,000", "", 1000000},
        {true, "1000000000", "", 1000000000},
        {true, "1000000001", "Number must be less than 1,000,000,000", 0},
        {true, "99999999999999", "Number must be less than 1,000,000,000", 0},
        {true, "", "", 0},
        {false, "100", "", 100},
        {false, "101", "Number must be less than 100", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g().RandomAlgorithm = c.random;
        answers.messages.clear();
        g().DialogResult = 0;
        answers.modalDrivers.push_back([&](QDialog&) {
            dialog.txtPlay->setText(QString::fromLatin1(c.text));
            QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
            EXPECT_EQ(dialog.isVisible(), *c.message != 0); // refused: the dialog stays open
        });
        platform::runModal(dialog);
        if (*c.message) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.lastMessage().prompt, c.message);
            EXPECT_EQ(answers.lastMessage().title, "Error");
            EXPECT_EQ(answers.lastMessage().style, 48);
        } else {
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_EQ(g().DialogResult, 1);
            // The dialog keeps a separate number for each mode, so the field to compare depends on
            // the mode.
            EXPECT_EQ(c.random ? dialog.Points : dialog.Iterations, c.value);
        }
    }
    // Cancel keeps both numbers; deterministic mode hides the options.
    g().RandomAlgorithm = false;
    answers.modalDrivers.push_back([&](QDialog&) {
        EXPECT_EQ(dialog.Label1->text(), "Number of iterations");
        EXPECT_FALSE(dialog.optDrawAdd->isVisible());
        // The refused 101 has left no trace: the box opens with the last accepted number.
        EXPECT_EQ(dialog.txtPlay->text(), "100");
        dialog.txtPlay->setText("7");
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    platform::runModal(dialog);
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(dialog.Iterations, 100);
    // Zero comes from the empty text, the last row accepted in random mode.
    EXPECT_EQ(dialog.Points, 0);
}

// How Many? is laid out for what each mode shows, every time, as wide as a first showing: the
// options of random mode show their texts whole after a showing in deterministic mode too.
TEST_F(DrawingTest, HowManyIsLaidOutForEachModeAsAtAFirstShowing) {
    // What one showing looked like, measured while the dialog was open.
    struct Look {
        int width = 0;
        QStringList cut; // the options whose text does not show whole
    };
    // Shows the dialog once in the given mode, measures it and cancels, so that its stored numbers
    // do not change. The mode is set before the dialog opens because the layout depends on it. The
    // driver may hold look by reference, as it runs inside runModal.
    const auto show = [this](frmHowMany& dialog, bool random) {
        g().RandomAlgorithm = random;
        Look look;
        answers.modalDrivers.push_back([&look, random](QDialog& d) {
            auto& shown = static_cast<frmHowMany&>(d);
            // The layout has to settle before the widths mean anything.
            QApplication::processEvents();
            look.width = shown.width();
            for (QRadioButton* option : {shown.optDrawAdd, shown.optDrawUntil}) {
                EXPECT_EQ(option->isVisible(), random);
                // A button narrower than its size hint cannot show its whole text.
                if (random && option->width() < option->sizeHint().width())
                    look.cut << QStringLiteral("\"%1\" %2 < %3")
                                    .arg(option->text())
                                    .arg(option->width())
                                    .arg(option->sizeHint().width());
            }
            QTest::mouseClick(shown.cmdCancel, Qt::LeftButton);
        });
        platform::runModal(dialog);
        return look;
    };
    // Builds a new dialog for the measurement, so no earlier showing in the other mode can have
    // influenced its layout.
    const auto firstShowing = [&](bool random) {
        frmHowMany fresh(&main());
        return show(fresh, random);
    };
    const Look firstRandom = firstShowing(true);
    const Look firstDeterministic = firstShowing(false);
    ASSERT_TRUE(firstRandom.cut.isEmpty()) << firstRandom.cut.join(", ").toStdString();

    frmHowMany& dialog = frmHowMany::get();
    // Alternating the modes on one shared dialog covers the change in both directions, and each of
    // them more than once or after an earlier showing.
    for (const bool random : {false, true, false, true}) {
        SCOPED_TRACE(random ? "random" : "deterministic");
        const Look look = show(dialog, random);
        EXPECT_TRUE(look.cut.isEmpty()) << look.cut.join(", ").toStdString();
        EXPECT_EQ(look.width, (random ? firstRandom : firstDeterministic).width);
    }
}

// Enter is the command button's that has the keys, and the default Ok's only from the box: 777
// typed, then Tab to Cancel and Enter cancels, and nothing is drawn.
TEST_F(DrawingTest, EnterInHowManyIsTheFocusedButtons) {
    useIfs(sierpinski());
    const struct {
        const char* name;
        // A pointer to member, because the cases are written before the dialog is at hand; it is
        // applied to the dialog inside the driver.
        QPushButton* frmHowMany::*button; // the button Tab takes the keys to; none: the box keeps them
        int result;
    } cases[] = {{"Box", nullptr, 1}, {"Cancel", &frmHowMany::cmdCancel, 2}, {"Ok", &frmHowMany::cmdOK, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t before = main().PointCount;
        g().DialogResult = 0;
        answers.modalDrivers.push_back([&c](QDialog& d) {
            auto& dialog = static_cast<frmHowMany&>(d);
            // Key focus is reported for the active window, so the dialog is made active before the
            // test waits for the focus.
            QApplication::setActiveWindow(&dialog);
            QApplication::processEvents();
            ASSERT_SOON(QApplication::focusWidget() == dialog.txtPlay, "the keys on dialog.txtPlay");
            typeThroughWindow(dialog, QStringLiteral("777"));
            ASSERT_EQ(dialog.txtPlay->text(), "777");
            // At most six Tabs, so a button that never gets the focus fails the check below
            // instead of looping for ever. Testing c.button first also keeps the null pointer of
            // the Box case from being applied.
            for (int tabs = 0; c.button && tabs < 6 && QApplication::focusWidget() != dialog.*c.button;
                 ++tabs)
                keyThroughWindow(dialog, Qt::Key_Tab);
            if (c.button) {
                ASSERT_EQ(QApplication::focusWidget(), dialog.*c.button);
            }
            keyThroughWindow(dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        main().mnuDrawFixedNumber->trigger();
        EXPECT_EQ(g().DialogResult, c.result);
        if (c.result == 1) {
            // At least, not exactly: a fresh drawing adds the 50 unplotted steps, 827 in all,
            // while a continued one adds 777.
            EXPECT_GE(main().PointCount - before, 777);
        } else {
            EXPECT_EQ(main().PointCount, before);
        }
    }
}

TEST_F(DrawingTest, ScaleToFitShowsTheBoundsInTheTable) {
    // With all factors zero every point lands on (0.33, 0.33). The attractor has no width, yet the
    // fit must give a usable window, here 0.11 wide.
    useIfs({{0, 0, 0, 0, 0.33f, 0.33f, 1}});
    frmfunctions& table = frmfunctions::get();
    // The low bounds are in boxes 2 and 1, the high bounds in 3 and 0.
    EXPECT_EQ(table.txtWin[2]->text(), "0.295");
    EXPECT_EQ(table.txtWin[3]->text(), "0.405");
    EXPECT_EQ(table.txtWin[1]->text(), "0.295");
    EXPECT_EQ(table.txtWin[0]->text(), "0.405");
    EXPECT_EQ(table.lblProbSum->text(), "1.000");
    EXPECT_NEAR(g().FractalXMin, 0.295f, 1e-6);
    EXPECT_NEAR(g().FractalYMax, 0.405f, 1e-6);
    EXPECT_FALSE(g().ViewZoomed);

    // Frozen: the attractor is measured, the bounds and boxes stay.
    main().mnuDrawFreezeScale->trigger();
    EXPECT_FALSE(main().mnuCalcScale->isEnabled());
    EXPECT_FALSE(main().mnuZoom->isEnabled());
    EXPECT_FALSE(main().mnuDrawZoom->isEnabled());
    EXPECT_FALSE(main().mnuDrawShift->isEnabled());
    EXPECT_FALSE(main().mnuDrawRestore->isEnabled());
    // useIfs asks for a fit here too; under the freeze it may update the measured attractor but
    // not the window.
    useIfs({{0, 0, 0, 0, 0.7f, 0.7f, 1}});
    EXPECT_FLOAT_EQ(g().AttractorXMax, 0.7f);
    EXPECT_EQ(table.txtWin[3]->text(), "0.405");
    EXPECT_NEAR(g().FractalXMax, 0.405f, 1e-6);
    main().mnuDrawFreezeScale->trigger();
    EXPECT_TRUE(main().mnuCalcScale->isEnabled());

    // Without rescaling the windows: bounds and boxes, but the picture keeps its scale.
    const double left = frmFractal::get().picfractal->ScaleLeft();
    main().setscale(false);
    EXPECT_EQ(table.txtWin[3]->text(), "0.705");
    EXPECT_EQ(frmFractal::get().picfractal->ScaleLeft(), left);
    // The menu command rescales the picture as well, which setscale(false) left out.
    main().mnuCalcScale->trigger();
    EXPECT_NE(frmFractal::get().picfractal->ScaleLeft(), left);
}

TEST_F(DrawingTest, ScaleToFitFaults) {
    useIfs({{0.5f, 0, 0, 0.5f, 0, 0, 1}});
    frmfunctions& table = frmfunctions::get();
    // The bound from a fit that worked, kept to show that the faults below leave it alone.
    const QString right = table.txtWin[3]->text();
    useIfs({{10, 0, 0, 10, 1, 1, 1}});
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Overflow error.\r\nIFS may be expanding.");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(table.txtWin[3]->text(), right);

    // The sum is 0.6 + 0.401 = 1.001. The table shows that sum although the fit is refused.
    useIfs({{0.5f, 0, 0, 0.5f, 0, 0, 0.6f}, {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.401f}});
    EXPECT_EQ(answers.lastMessage().prompt, "Probabilities do not add to 1");
    EXPECT_EQ(table.lblProbSum->text(), "1.001");
    EXPECT_EQ(table.txtWin[3]->text(), right);

    // Scale to Fit while drawing does nothing.
    g().IsDrawing = true;
    // Loaded without a fit, so that the menu command is the one attempt made while the flag is
    // set.
    useIfs({{0, 0, 0, 0, 0.7f, 0.7f, 1}}, false);
    main().mnuCalcScale->trigger();
    EXPECT_EQ(table.txtWin[3]->text(), right);
    // Reset by hand, as no drawing really ran that would clear it at its end.
    g().IsDrawing = false;
}

TEST_F(DrawingTest, FernInMapColours) {
    useIfs(fern());
    const platform::ColorLong colours[] = {platform::RGB(128, 64, 0), platform::RGB(0, 160, 0),
                                           platform::RGB(0, 0, 255), platform::RGB(255, 0, 0)};
    // Replaces the single green that useIfs gave to all the maps, so that a pixel's colour tells
    // which map plotted it.
    for (int i = 0; i < 4; ++i)
        frmfunctions::get().picColor[i]->setBackColor(colours[i]);
    // Even the rarest map, with probability 0.01, gets about 2000 of these points, enough for its
    // colour to appear.
    main().PlayGame(0, 200000);
    std::map<QRgb, int> seen;
    platform::PictureBox& pic = *frmFractal::get().picfractal;
    for (const QPoint& p : drawnPixels())
        ++seen[pic.Image().pixel(p)];
    // Only the four map colours, the main leaf's the most.
    ASSERT_EQ(seen.size(), 4u);
    // The size is asserted before this loop because operator[] would add an entry for a missing
    // colour.
    for (platform::ColorLong c : colours)
        EXPECT_GT(seen[platform::pixelOf(c)], 0);
    EXPECT_GT(seen[platform::pixelOf(colours[1])], seen[platform::pixelOf(colours[2])]);
    // Saves a picture of the window to the path in the environment variable; unset or empty,
    // nothing is written.
    if (const QByteArray path = qgetenv("QUILLORY_SCREENSHOT"); !path.isEmpty())
        frmFractal::get().frame()->grab().save(QString::fromLocal8Bit(path));
}
