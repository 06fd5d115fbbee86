// The segments of one Koch curve level (n = 3, depth 7: 16,384 segments) drawn into a 1000 x 1000
// picture: one Line call per segment against the batch the recursive drawers use.
#include "designers/line_tree/KochCurve.h"
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct Segment {
    float x1, y1, x2, y2;
};

// Appends the segments in drawing order. The pen position x, y is passed by reference, so each
// piece starts where the one before it ended. The angle is passed by value: turns add up from
// piece to piece within one call, but the caller's heading stays as it was.
void walk(int level, float& x, float& y, float angle, float length, float c, const std::vector<float>& turns,
          std::vector<Segment>& out) {
    // Entry 0 of turns is not used here. For n = 3 the indexes 0 to 4 give 4 pieces, so depth 7
    // yields 4^7 = 16,384 segments.
    const int pieces = static_cast<int>(turns.size()) - 1;
    if (level > 0) {
        for (int k = 1; k <= pieces; ++k) {
            angle += turns[static_cast<std::size_t>(k)];
            walk(level - 1, x, y, angle, koch::pieceLength(k, pieces, length, c), c, turns, out);
        }
        return;
    }
    const auto x2 = static_cast<float>(x + length * std::cos(angle));
    const auto y2 = static_cast<float>(y + length * std::sin(angle));
    out.push_back({x, y, x2, y2});
    x = x2;
    y = y2;
}

// Built on the first call and then shared, so both benchmarks draw the same segments in the same
// order.
const std::vector<Segment>& segments() {
    static const std::vector<Segment> list = [] {
        std::vector<Segment> v;
        const std::vector<float> turns = koch::turnAngles(3); // indexes 0 .. n + 1
        float x = 0, y = 0;
        walk(7, x, y, 0, 1, 1.0f / 3, turns, v);
        return v;
    }();
    return list;
}

void prepare(platform::PictureBox& box) {
    box.setPixelSize(1000, 1000);
    // Both axes span 1.1 units over 1000 pixels, so the curve is not distorted; the larger y comes
    // first, which puts y upwards.
    box.Scale(-0.05, 0.6, 1.05, -0.5);
}

void BM_LinePerCall(benchmark::State& state) {
    platform::PictureBox box;
    prepare(box);
    for (auto _ : state) {
        for (const Segment& s : segments())
            box.Line(s.x1, s.y1, s.x2, s.y2, platform::vbBlue);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments().size()));
}
BENCHMARK(BM_LinePerCall);

void BM_LineBatch(benchmark::State& state) {
    platform::PictureBox box;
    prepare(box);
    for (auto _ : state) {
        // Created anew in each iteration, so the batch's set-up and destruction are part of the
        // measured time.
        platform::LineBatch batch(box);
        for (const Segment& s : segments())
            batch.line(s.x1, s.y1, s.x2, s.y2, platform::vbBlue);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments().size()));
}
BENCHMARK(BM_LineBatch);

} // namespace
