// The Pythagorean tree at 45 degrees drawn to depth 17 (2^18 - 1 filled squares, each into the
// drawing and the displayed picture) on a 1000 x 1000 picture: the recursive drawer, with its
// colours, progress and a yield after every square, against a bare loop that fills the same
// squares, whose corners were worked out beforehand, with the same fill.
#include "designers/line_tree/PythagoreanTree.h"
#include "platform/Events.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Times two ways of drawing one and the same tree, so that the difference shows what the
// recursion, callbacks and trigonometry cost beyond the polygon fills. Both benchmarks take their
// images and pen settings from Pictures and their counters from report. The recursive one runs the
// real drawer; the bare loop replays corners and colours that recordSquares stored beforehand.
// Each clears both images outside the timed part and checks the number of squares at the end, so a
// change to the drawer's geometry or colours has to be repeated in recordSquares for the
// comparison to hold.
constexpr int Side = 1000;
constexpr int TrunkLevel = 17;
constexpr std::int32_t Squares = (1 << (TrunkLevel + 1)) - 1;
constexpr platform::ColorLong Background = platform::vbWhite;

// x from -2.5 to 3.5 and y from -1 to 5: the whole tree with a margin, 6 units over 1000 pixels.
const trees::WorldToPixel ToPixel{-2.5f * Side / 6, -5.0f * Side / 6, Side / 6.0f, -Side / 6.0f};

// The canvas points at the two images of this same object, so a copy of a Pictures would still
// draw into the images of the one it was copied from.
struct Pictures {
    QImage level{Side, Side, QImage::Format_RGB32};
    QImage display{Side, Side, QImage::Format_RGB32};
    trees::TreeCanvas canvas;
    Pictures() {
        canvas.level = &level;
        canvas.display = &display;
        // The Recorder below works out the same colours by formula: map 0 gives (0, 120, 255) and
        // map 1 gives (2, 120, 253). Change both together.
        for (std::size_t i = 0; i < canvas.boxes.size(); ++i)
            canvas.boxes[i] = platform::RGB(int(i) * 2, 120, 255 - int(i) * 2);
        for (platform::GdiStyle* style : {&canvas.levelStyle, &canvas.displayStyle}) {
            style->fill = true;
            style->pen = true;
            style->penWidth = 1;
        }
    }
    void clear() {
        level.fill(platform::pixelOf(Background));
        display.fill(platform::pixelOf(Background));
    }
};

void report(benchmark::State& state) {
    // Thousands of iterations per second, inverted, is milliseconds per iteration: 50 trees in 2 s
    // give 0.05 / 2 = 0.025, and 1 / 0.025 = 40 ms.
    state.counters["ms_per_tree"] = benchmark::Counter(
        double(state.iterations()) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["squares_per_s"] =
        benchmark::Counter(double(Squares) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PythagoreanTreeRecursive(benchmark::State& state) {
    Pictures p;
    const IfsRecord tree = pyth::buildIfs(45, "45");
    int shown = 0;
    p.canvas.progress = [&shown](int percent) { shown = percent; };
    // The answer is always false, so no drawing is cut short, while the event handling stays part
    // of the measured time.
    p.canvas.yieldAndTestStop = [] {
        platform::DoEvents();
        return false;
    };
    pyth::SquareColours colours;
    colours.filled = true;
    colours.fillColour = platform::RGB(0, 160, 0);
    colours.borderColour = platform::vbBlack;
    std::int32_t count = 0;
    for (auto _ : state) {
        // Blanking two images of a million pixels each is kept out of the measured time.
        state.PauseTiming();
        p.clear();
        state.ResumeTiming();
        pyth::SquareDrawer drawer(p.canvas, ToPixel, tree, colours, count, Squares);
        // The trunk: lower left corner at the origin, side 1, no rotation, and -1 because no map
        // made it.
        drawer.square(TrunkLevel, 0, 0, 1, 0, -1);
        benchmark::DoNotOptimize(p.level.constBits());
        benchmark::ClobberMemory();
    }
    // The count must be that of a single tree, not a sum over the iterations.
    if (count != Squares || shown != 100) state.SkipWithError("the tree was not drawn whole");
    report(state);
}
BENCHMARK(BM_PythagoreanTreeRecursive)->Unit(benchmark::kMillisecond);

// Every square's corners and colours in drawing order, worked out as the drawer does.
struct Square {
    std::array<QPoint, 4> corners;
    platform::ColorLong fill, border;
};

std::vector<Square> recordSquares() {
    const IfsRecord tree = pyth::buildIfs(45, "45");
    std::vector<Square> out;
    out.reserve(Squares);
    struct Recorder {
        std::vector<Square>& out;
        double theta, c, s;
        void square(int level, float x, float y, float side, float rot, int map) {
            const double cr = std::cos(double(rot)), sr = std::sin(double(rot));
            // The corner at the far end of the left side, where the first branch starts: a square
            // at (0, 0) with side 1 and rotation 0 gives (0, 1).
            const double p1x = x - side * sr, p1y = y + side * cr;
            Square q;
            ToPixel.toPixel(x, y, q.corners[0]);
            ToPixel.toPixel(p1x, p1y, q.corners[1]);
            ToPixel.toPixel(p1x + side * cr, p1y + side * sr, q.corners[2]);
            ToPixel.toPixel(x + side * cr, y + side * sr, q.corners[3]);
            q.fill = map == -1 ? platform::RGB(0, 160, 0) : platform::RGB(map * 2, 120, 255 - map * 2);
            q.border = map == -1 ? platform::vbBlack : q.fill;
            out.push_back(q);
            if (level <= 0) return;
            // The two branches and the parent's top side form a right triangle. For the trunk at
            // 45 degrees the first branch has side 0.7071 and its base runs from (0, 1) to (0.5,
            // 1.5); the second starts there, turned by -45 degrees, and its base ends at the
            // trunk's corner (1, 1).
            const double small1 = side * c;
            square(level - 1, float(p1x), float(p1y), float(small1), float(rot + theta), 0);
            square(level - 1, float(p1x + small1 * std::cos(theta + rot)),
                   float(p1y + small1 * std::sin(theta + rot)), float(side * s),
                   float(rot + theta - trees::HalfPi), 1);
        }
    };
    // The branch angle is read back from the first map, whose A and C are in the ratio of its
    // cosine and sine.
    const double theta = std::atan(double(tree.C[0]) / double(tree.A[0]));
    Recorder{out, theta, std::cos(theta), std::sin(theta)}.square(TrunkLevel, 0, 0, 1, 0, -1);
    return out;
}

void BM_PythagoreanTreeBareLoop(benchmark::State& state) {
    Pictures p;
    const std::vector<Square> squares = recordSquares();
    platform::GdiStyle style = p.canvas.levelStyle;
    for (auto _ : state) {
        state.PauseTiming();
        p.clear();
        state.ResumeTiming();
        for (const Square& q : squares) {
            style.fillColour = q.fill;
            // Only the two colours change per square; fill, pen and pen width stay as copied from
            // the canvas style.
            style.penColour = q.border;
            platform::Polygon(p.level, style, q.corners.data(), 4);
            platform::Polygon(p.display, style, q.corners.data(), 4);
        }
        benchmark::DoNotOptimize(p.level.constBits());
        benchmark::ClobberMemory();
    }
    if (squares.size() != std::size_t(Squares)) state.SkipWithError("wrong number of squares");
    report(state);
}
BENCHMARK(BM_PythagoreanTreeBareLoop)->Unit(benchmark::kMillisecond);

} // namespace
