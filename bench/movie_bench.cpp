// A frame of the fractal transformation movie (10,000 chaos-game steps on a 400 x 400 canvas) and
// the IFS of a 50-step movie between two 4-map IFS, against the chaos game's bare loop.
#include "BareLoop.h"
#include "output/frmCombinations.h"
#include "output/MovieFrames.h"
#include "output/MovieRender.h"
#include "shell/MDIForm1.h"

#include "platform/PictureBox.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr std::int32_t Iterations = 10'000;
constexpr int Side = 400;
constexpr int Steps = 50;

IfsRecord ifsOf(const float (&maps)[4][7]) {
    IfsRecord r;
    r.MapCount = 4;
    for (int i = 0; i < 4; ++i)
        for (int column = 1; column <= 7; ++column)
            r.coef(i, column) = maps[i][column - 1];
    return r;
}

// The fern and four half-size copies of the unit square.
IfsRecord fern() {
    const float maps[4][7] = {{0, 0, 0, 0.16f, 0, 0, 0.01f},
                              {0.85f, 0.04f, -0.04f, 0.85f, 0, 1.6f, 0.85f},
                              {0.2f, -0.26f, 0.23f, 0.22f, 0, 1.6f, 0.07f},
                              {-0.15f, 0.28f, 0.26f, 0.24f, 0, 0.44f, 0.07f}};
    return ifsOf(maps);
}
IfsRecord square() {
    const float maps[4][7] = {{0.5f, 0, 0, 0.5f, 0, 0, 0.25f},
                              {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.25f},
                              {0.5f, 0, 0, 0.5f, 0, 0.5f, 0.25f},
                              {0.5f, 0, 0, 0.5f, 0.5f, 0.5f, 0.25f}};
    return ifsOf(maps);
}

// The frame IFS of a whole movie, by either method.
struct Movie {
    IfsRecord initial = fern(), final = square(), frame;
    movie::ScaleRotationTable initialSR{}, finalSR{};
    movie::FrameSource source;
    explicit Movie(movie::Method method) {
        frame.MapCount = static_cast<std::int16_t>(movie::padToSameCount(initial, final));
        movie::ConvertToScaleRotation(initial, initialSR, false);
        movie::ConvertToScaleRotation(final, finalSR, false);
        source = movie::FrameSource{&initial, &final, &initialSR, &finalSR, false, movie::Rotation{}, method};
    }
};

// A 400 x 400 picture in the fern's window.
struct Canvas {
    platform::PictureBox box;
    Canvas() {
        box.setFixedImageSize(true);
        box.setPixelSize(Side, Side);
        box.Scale(-3.0, 10.5, 3.0, -0.5);
    }
};

std::array<QRgb, IfsRecord::MaxMaps> colours() {
    std::array<QRgb, IfsRecord::MaxMaps> c{};
    c.fill(qRgb(0, 128, 0));
    return c;
}

// One frame as the movie draws it into its hidden buffer: cleared, then the chaos game.
void frame(Canvas& canvas, const IfsRecord& ifs, GameRandom& random) {
    canvas.box.Cls();
    movie::renderFrame(ifs, Iterations, random, colours(), PlotTarget::of(canvas.box));
}

// The chaos game's bare loop for the same number of steps on the same picture.
void bareLoop(Canvas& canvas, const IfsRecord& ifs, GameRandom& random) {
    benchsupport::bareChaosLoop(MapTable::fromIfs(ifs, ifs.MapCount), random, PlotTarget::of(canvas.box),
                                qRgb(0, 128, 0), Iterations);
}

void BM_MovieFrame(benchmark::State& state) {
    Canvas canvas;
    GameRandom random(12345);
    const IfsRecord ifs = fern();
    for (auto _ : state)
        frame(canvas, ifs, random);
    state.SetItemsProcessed(state.iterations() * Iterations);
}
BENCHMARK(BM_MovieFrame)->Unit(benchmark::kMicrosecond);

void BM_BareLoopSameSteps(benchmark::State& state) {
    Canvas canvas;
    GameRandom random(12345);
    const IfsRecord ifs = fern();
    for (auto _ : state)
        bareLoop(canvas, ifs, random);
    state.SetItemsProcessed(state.iterations() * Iterations);
}
BENCHMARK(BM_BareLoopSameSteps)->Unit(benchmark::kMicrosecond);

// Both in turn: how many bare loops of the same steps one frame costs.
void BM_FrameOverBareRatio(benchmark::State& state) {
    Canvas canvas;
    GameRandom random(12345);
    const IfsRecord ifs = fern();
    double frameSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double t0 = benchsupport::threadSeconds();
        frame(canvas, ifs, random);
        const double t1 = benchsupport::threadSeconds();
        bareLoop(canvas, ifs, random);
        const double t2 = benchsupport::threadSeconds();
        frameSeconds += t1 - t0;
        bareSeconds += t2 - t1;
    }
    state.counters["frame_us"] = frameSeconds * 1e6 / double(state.iterations());
    state.counters["bare_us"] = bareSeconds * 1e6 / double(state.iterations());
    state.counters["ratio"] = frameSeconds / bareSeconds;
}
BENCHMARK(BM_FrameOverBareRatio)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The frame IFS of all 51 frames of a 50-step movie.
void BM_Interpolation50Steps(benchmark::State& state) {
    Movie m(state.range(0) == 0 ? movie::Method::AverageMatrices : movie::Method::AverageScaleRotation);
    for (auto _ : state)
        for (int k = 1; k <= Steps + 1; ++k) {
            movie::ComputeFrameIfs(m.frame, k, Steps, m.source);
            benchmark::DoNotOptimize(m.frame.P[0]);
        }
    state.SetItemsProcessed(state.iterations() * (Steps + 1));
}
BENCHMARK(BM_Interpolation50Steps)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The window's own Draw of a frame: buffer cleared, chaos game, the canvas given the picture.
void BM_MovieWindowDraw(benchmark::State& state) {
    QTemporaryDir folder;
    MDIForm1 window(folder.path());
    Globals& s = window.globals;
    s.FractalList[1] = fern();
    s.FractalList[2] = square();
    s.FractalList[1].Name = QStringLiteral("Fern");
    s.FractalList[2].Name = QStringLiteral("Square");
    window.SetIFSMenu(2, 0);
    frmCombinations& m = frmCombinations::get();
    m.List1->setCurrentRow(0);
    m.List2->setCurrentRow(1);
    for (auto _ : state)
        m.Draw();
    state.SetItemsProcessed(state.iterations() * Iterations);
    state.counters["canvas_width"] = m.picCanvas->pixelWidth();
}
BENCHMARK(BM_MovieWindowDraw)->Unit(benchmark::kMicrosecond);

} // namespace
