/*
 * Builds the example fractals as sets of affine maps and plays the chaos game on them to get
 * finished pictures. The maps are worked out in double precision and packed into an IFS record
 * with a probability for each; drawing then measures that record's attractor, fits its box to the
 * square picture and plots points through the fitted transform. The only state kept between calls
 * is the colour table, built on first use and unchanged after.
 */
#include "shell/AboutExamples.h"

#include "engine/ChaosGame.h"
#include "engine/ScaleToFit.h"

#include <cmath>
#include <numbers>

namespace about {

namespace {

// A point (x, y) goes to (a x + b y + e, c x + d y + f); the brace lists below give the numbers in
// this order.
struct Map {
    double a, b, c, d, e, f;
};

// A similarity: scale s, rotation by deg degrees, then a translation.
Map similarity(double s, double deg, double e, double f) {
    const double t = deg * std::numbers::pi / 180.0;
    return {s * std::cos(t), -s * std::sin(t), s * std::sin(t), s * std::cos(t), e, f};
}

// The last map takes what the rounded probabilities before it leave, so that they add up to 1:
// three maps of scale 0.5 weigh 0.25 each and get 0.3333, 0.3333 and 0.3334. The maps must fit the
// record's arrays.
IfsRecord makeIfs(const QString& name, const std::vector<Map>& maps) {
    IfsRecord r;
    r.Name = name;
    r.MapCount = static_cast<std::int16_t>(maps.size());
    double total = 0;
    std::vector<double> weight;
    for (const Map& m : maps) {
        // Probabilities follow the area a map keeps, with a floor so flat maps still draw.
        const double w = std::max(std::abs(m.a * m.d - m.b * m.c), 0.01);
        weight.push_back(w);
        total += w;
    }
    float sum = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        r.A[i] = float(maps[i].a);
        r.B[i] = float(maps[i].b);
        r.C[i] = float(maps[i].c);
        r.D[i] = float(maps[i].d);
        r.E[i] = float(maps[i].e);
        r.F[i] = float(maps[i].f);
        r.P[i] = i + 1 < maps.size() ? float(std::round(weight[i] / total * 1e4) / 1e4) : 1.0f - sum;
        sum += r.P[i];
    }
    return r;
}

const std::array<platform::ColorLong, 100>& exampleColours() {
    static const std::array<platform::ColorLong, 100> colours = [] {
        std::array<platform::ColorLong, 100> c{};
        const platform::ColorLong base[] = {platform::RGB(200, 30, 30),  platform::RGB(30, 120, 200),
                                            platform::RGB(20, 150, 60),  platform::RGB(210, 140, 0),
                                            platform::RGB(140, 40, 170), platform::RGB(0, 150, 150),
                                            platform::RGB(90, 90, 90)};
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = base[i % 7];
        return c;
    }();
    return colours;
}

} // namespace

QString exampleName(int k) {
    switch (k) {
    case 1: return QStringLiteral("Sierpinski Triangle");
    case 2: return QStringLiteral("Durer's Pentagons");
    case 3: return QStringLiteral("Heighway's Dragon");
    case 4: return QStringLiteral("Barnsley's Wreath (made with Quillory)");
    case 5: return QStringLiteral("Snowflake (made with Quillory)");
    case 6: return QStringLiteral("Spiral (made with Quillory)");
    case 7: return QStringLiteral("IFS Tree (made with Quillory)");
    default: return QString();
    }
}

IfsRecord exampleIfs(int k) {
    const double h = std::sqrt(3.0) / 2;
    switch (k) {
    // Each half-size copy keeps one corner of the triangle in place: (0, 0), (1, 0) and (0.5, h).
    case 1: return makeIfs(exampleName(1), {similarity(0.5, 0, 0, 0), similarity(0.5, 0, 0.5, 0), similarity(0.5, 0, 0.25, h / 2)});
    case 2: {
        // Five pentagons round a sixth turned half a revolution, each scaled by (3 - sqrt 5) / 2.
        const double r = (3 - std::sqrt(5.0)) / 2;
        std::vector<Map> maps;
        // Moving by (1 - r) times a corner of the unit pentagon keeps that corner fixed. The first
        // is the top one: r is about 0.382, so its copy moves by (0, 0.618).
        for (int i = 0; i < 5; ++i) {
            const double t = (90 + 72 * i) * std::numbers::pi / 180;
            maps.push_back(similarity(r, 0, (1 - r) * std::cos(t), (1 - r) * std::sin(t)));
        }
        maps.push_back(similarity(r, 180, 0, 0));
        return makeIfs(exampleName(2), maps);
    }
    // Both maps shrink by the square root of one half, turned 45 and 135 degrees; each keeps half
    // the area, so each gets probability 0.5.
    case 3: return makeIfs(exampleName(3), {{0.5, -0.5, 0.5, 0.5, 0, 0}, {-0.5, -0.5, 0.5, -0.5, 1, 0}});
    case 4: {
        // A ring of turned copies round a small centre.
        std::vector<Map> maps;
        // Each copy is turned 30 degrees further than its place on the ring: i = 1 sits at 45
        // degrees and is turned 75. As 0.68 + 0.32 = 1, the copies stay within the unit circle.
        for (int i = 0; i < 8; ++i) {
            const double t = i * 45.0 * std::numbers::pi / 180;
            maps.push_back(similarity(0.32, i * 45.0 + 30, 0.68 * std::cos(t), 0.68 * std::sin(t)));
        }
        return makeIfs(exampleName(4), maps);
    }
    case 5: {
        // The hexaflake: a centre and six neighbours, each a third of the whole.
        std::vector<Map> maps{similarity(1.0 / 3, 0, 0, 0)};
        for (int i = 0; i < 6; ++i) {
            const double t = i * 60.0 * std::numbers::pi / 180;
            maps.push_back(similarity(1.0 / 3, 0, 2.0 / 3 * std::cos(t), 2.0 / 3 * std::sin(t)));
        }
        return makeIfs(exampleName(5), maps);
    }
    case 6:
        return makeIfs(exampleName(6), {similarity(0.9, 25, 0, 0), similarity(0.3, -40, 0.75, 0)});
    case 7:
        // The first map flattens everything onto the trunk and keeps no area; the floor in makeIfs
        // still gives it 0.01 / 0.7256, about 0.0138. The next two are the branches, turned 45
        // degrees left and right.
        return makeIfs(exampleName(7), {{0, 0, 0, 0.5, 0, 0},
                                        {0.42, -0.42, 0.42, 0.42, 0, 0.2},
                                        {0.42, 0.42, -0.42, 0.42, 0, 0.2},
                                        {0.1, 0, 0, 0.1, 0, 0.2}});
    default: return IfsRecord{};
    }
}

QImage drawExample(int k, int side) {
    IfsRecord ifs = exampleIfs(k);
    QImage picture(side, side, QImage::Format_RGB32);
    // A new QImage has unset pixels, so the fill comes before the early returns, which then give a
    // plain white square.
    picture.fill(Qt::white);
    if (ifs.MapCount == 0)
        return picture;
    engine::GameRandom random(static_cast<std::uint64_t>(k));
    const engine::AttractorMeasure measure = engine::measureAttractor(ifs, ifs.MapCount, random);
    if (measure.status != engine::AttractorMeasure::Measured)
        return picture;
    const engine::WorldBox box = engine::fittedBounds(measure.box);
    platform::PixelTransform t;
    // World xmin lands on column 0 and xmax on side; ay is negative because rows count downwards,
    // so ymax lands on row 0. With side 200 and y from -1 to 1, ay is -100 and by is 100.
    t.ax = side / double(box.xmax - box.xmin);
    t.bx = -box.xmin * t.ax;
    t.ay = -side / double(box.ymax - box.ymin);
    t.by = -box.ymax * t.ay;

    engine::PointColouring colouring;
    colouring.prepareMapColours(exampleColours(), ifs.MapCount, platform::vbWhite);
    engine::GameRun run;
    run.maps = engine::MapTable::fromIfs(ifs, ifs.MapCount);
    // Needs run.maps filled first: the cumulative table is computed from it.
    run.chooser = engine::MapChooser(engine::cumulativeTable(run.maps), ifs.MapCount);
    run.random = &random;
    run.colour = &colouring;
    run.visible = engine::PlotTarget::of(picture, t);
    run.backing = run.visible;
    run.limit = 120000;
    const bool keepGoing = true;
    // The run holds pointers to these locals, so they must live until playLoop returns.
    run.keepGoing = &keepGoing;
    std::int64_t count = 0;
    float x = 0, y = 0;
    engine::playLoop(run, count, x, y);
    return picture;
}

} // namespace about
