// The chaos game's drawing loop against a bare loop of the same algorithm.
#include "BareLoop.h"
#include "engine/ChaosGame.h"

#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include "platform/Events.h"
#include "platform/PictureBox.h"

#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


using namespace engine;

namespace {

constexpr std::int32_t Steps = 10'000'000;
constexpr int Side = 1000;

// The fern: x' = a x + b y + e, y' = c x + d y + f.
MapTable fern() {
    MapTable t;
    t.count = 4;
    const float maps[4][7] = {
        {0, 0, 0, 0.16f, 0, 0, 0.01f},
        {0.85f, 0.04f, -0.04f, 0.85f, 0, 1.6f, 0.85f},
        {0.2f, -0.26f, 0.23f, 0.22f, 0, 1.6f, 0.07f},
        {-0.15f, 0.28f, 0.26f, 0.24f, 0, 0.44f, 0.07f},
    };
    for (int i = 0; i < 4; ++i) {
        t.a[i] = maps[i][0];
        t.b[i] = maps[i][1];
        t.c[i] = maps[i][2];
        t.d[i] = maps[i][3];
        t.e[i] = maps[i][4];
        t.f[i] = maps[i][5];
        t.p[i] = maps[i][6];
    }
    return t;
}

// Two hidden 1000 x 1000 pictures in the fern's scale, as the fractal window has them.
struct Pictures {
    platform::PictureBox visible, backing;
    Pictures() {
        for (platform::PictureBox* box : {&visible, &backing}) {
            box->setFixedImageSize(true);
            box->setPixelSize(Side, Side);
            box->Scale(-3.0, 10.5, 3.0, -0.5);
            box->Cls();
        }
    }
};

// The program's own drawing: MDIForm1::PlayGame into the fractal window, its picture fixed at
// 1000 x 1000 pixels.
struct Program {
    QTemporaryDir folder;
    MDIForm1 window{folder.path()};
    Program() {
        Globals& s = window.globals;
        s.StartupDone = true;
        const MapTable t = fern();
        s.CurrentIfs.MapCount = 4;
        for (int i = 0; i < 4; ++i) {
            s.CurrentIfs.A[i] = t.a[i];
            s.CurrentIfs.B[i] = t.b[i];
            s.CurrentIfs.C[i] = t.c[i];
            s.CurrentIfs.D[i] = t.d[i];
            s.CurrentIfs.E[i] = t.e[i];
            s.CurrentIfs.F[i] = t.f[i];
            s.CurrentIfs.P[i] = t.p[i];
        }
        window.SetUpFunctions(4);
        frmFractal& fr = frmFractal::get();
        fr.Show();
        fr.picfractal->setFixedImageSize(true);
        fr.picfractal->setPixelSize(Side, Side);
        window.setscale(true);
    }
    std::int64_t play() {
        window.PointCount = 0;
        window.globals.PointsPlotted = false;
        window.PlayGame(0, Steps - UnplottedSteps);
        return window.PointCount;
    }
};

// The drawing loop alone as the program runs it: both pictures, the colour mode, the yield every 100 steps
// through the throttled event pass, with the pictures' pixels fetched again after each yield.
std::int64_t playGame(Pictures& pictures) {
    GameRandom random(12345);
    PointColouring colour;
    std::array<ColorLong, 100> colours{};
    colours.fill(platform::RGB(0, 128, 0));
    colour.prepareMapColours(colours, 4, pictures.visible.BackColor());
    GameRun run;
    run.maps = fern();
    run.chooser = MapChooser(cumulativeTable(run.maps), run.maps.count);
    run.random = &random;
    run.colour = &colour;
    run.visible = PlotTarget::of(pictures.visible);
    run.backing = PlotTarget::of(pictures.backing);
    bool drawing = true;
    run.keepGoing = &drawing;
    std::int64_t pointCount = 0;
    QElapsedTimer frame;
    frame.start();
    run.yield = [&](GameRun& r) {
        if (frame.elapsed() >= 15) {
            frame.restart();
            pictures.visible.update();
        }
        platform::DoEvents();
        r.visible = PlotTarget::of(pictures.visible);
        r.backing = PlotTarget::of(pictures.backing);
    };
    run.limit = pointLimit(Steps, 0) - UnplottedSteps;
    float x = 0, y = 0;
    playLoop(run, pointCount, x, y);
    return pointCount;
}

// The same generator, rounding, map choice and transform with one pixel write and nothing else.
std::int64_t bareLoop(Pictures& pictures) {
    GameRandom random(12345);
    benchsupport::bareChaosLoop(fern(), random, PlotTarget::of(pictures.visible),
                                platform::pixelOf(platform::RGB(0, 128, 0)), Steps);
    return Steps;
}

void BM_PlayLoopFern(benchmark::State& state) {
    Pictures pictures;
    std::int64_t steps = 0;
    for (auto _ : state)
        steps += playGame(pictures);
    state.SetItemsProcessed(steps);
    state.counters["steps_per_s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayLoopFern)->Unit(benchmark::kMillisecond);

void BM_MainWindowPlayGameFern(benchmark::State& state) {
    Program program;
    std::int64_t steps = 0;
    for (auto _ : state)
        steps += program.play();
    state.SetItemsProcessed(steps);
    state.counters["steps_per_s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
    state.counters["picture_width"] = frmFractal::get().picfractal->pixelWidth();
}
BENCHMARK(BM_MainWindowPlayGameFern)->Unit(benchmark::kMillisecond);

void BM_BareLoopFern(benchmark::State& state) {
    Pictures pictures;
    std::int64_t steps = 0;
    for (auto _ : state)
        steps += bareLoop(pictures);
    state.SetItemsProcessed(steps);
    state.counters["steps_per_s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareLoopFern)->Unit(benchmark::kMillisecond);

// Both in turn in one iteration: the ratio of the program's drawing speed to the bare loop's.
void BM_DrawingOverBareRatio(benchmark::State& state) {
    Program program;
    Pictures pictures;
    double drawingSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double t0 = benchsupport::threadSeconds();
        program.play();
        const double t1 = benchsupport::threadSeconds();
        bareLoop(pictures);
        const double t2 = benchsupport::threadSeconds();
        drawingSeconds += t1 - t0;
        bareSeconds += t2 - t1;
    }
    state.counters["drawing_steps_per_s"] = double(Steps) * double(state.iterations()) / drawingSeconds;
    state.counters["bare_steps_per_s"] = double(Steps) * double(state.iterations()) / bareSeconds;
    state.counters["ratio"] = bareSeconds / drawingSeconds;
}
BENCHMARK(BM_DrawingOverBareRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
