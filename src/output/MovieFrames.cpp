/*
 * Computes the IFS of each frame of a movie, either between two fractals or with one map turning
 * about a centre. padToSameCount first gives both ends the same number of maps and
 * ConvertToScaleRotation fills the tables; ComputeFrameIfs then blends or turns the maps for frame
 * k and has matrixOf turn the result back into coefficients. The frame record must already carry
 * the common map count. The last functions read the numbers typed for a movie.
 */
#include "output/MovieFrames.h"

#include "common/Module1.h"
#include "function_table/Conversions.h"
#include "output/MovieRender.h"

#include <algorithm>
#include <cmath>

namespace movie {

namespace {

// The clamp keeps loops over the maps inside the record's arrays even when MapCount is out of
// range.
int mapCountOf(const IfsRecord& ifs) {
    return std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
}

// Clears maps from up to but not including to, and makes to the new count. With from equal to to
// only the count is written.
void zeroMaps(IfsRecord& ifs, int from, int to) {
    for (int i = from; i < to; ++i)
        ifs.A[i] = ifs.B[i] = ifs.C[i] = ifs.D[i] = ifs.E[i] = ifs.F[i] = 0;
    ifs.MapCount = static_cast<std::int16_t>(to);
}

float rounded6(double value) {
    return static_cast<float>(ftable::roundHalfEven(value, 6));
}

} // namespace

// The shorter record is filled up in place with zero maps. With 3 and 5 maps, indexes 3 and 4 of
// the initial record are zeroed, so these maps grow from nothing during the movie. Returns the
// common count.
int padToSameCount(IfsRecord& initial, IfsRecord& final) {
    const int ni = mapCountOf(initial), nf = mapCountOf(final);
    if (nf < ni)
        zeroMaps(final, nf, ni);
    else
        zeroMaps(initial, ni, nf);
    return std::max(ni, nf);
}

void ConvertToScaleRotation(const IfsRecord& ifs, ScaleRotationTable& table, bool positiveAngles) {
    const int n = mapCountOf(ifs);
    for (int i = 0; i < n; ++i) {
        const ftable::Polar p = ftable::polarOf(ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i]);
        ScaleRotation& m = table[static_cast<std::size_t>(i)];
        m.r = static_cast<float>(p.r);
        m.s = static_cast<float>(p.s);
        m.theta = p.theta;
        m.phi = p.phi;
        // Moves negative angles up by a full turn, -90 to 270. The map stays the same, but a blend
        // between two angles then passes through other values.
        if (positiveAngles) {
            if (m.theta < 0) m.theta += 360;
            if (m.phi < 0) m.phi += 360;
        }
        m.e = ifs.E[i];
        m.f = ifs.F[i];
    }
}

void matrixOf(const ScaleRotation& map, float& a, float& b, float& c, float& d) {
    const double theta = double(map.theta) * ftable::DegToRad;
    const double phi = double(map.phi) * ftable::DegToRad;
    a = rounded6(double(map.r) * std::cos(theta));
    b = rounded6(-double(map.s) * std::sin(phi));
    c = rounded6(double(map.r) * std::sin(theta));
    d = rounded6(double(map.s) * std::cos(phi));
}

Rotation RotationCenter(const IfsRecord& ifs, int m, const PolygonRecord& unitSquare) {
    // The centre is the middle of the box around the map's image of the unit square.
    const WorldBox box = MapPolygonExtent(ifs, m, unitSquare);
    Rotation r;
    r.map = m;
    r.cx = (box.xmax + box.xmin) / 2;
    r.cy = (box.ymax + box.ymin) / 2;
    return r;
}

Rotation RotationCenterCentroid(const IfsRecord& ifs, int m, const PolygonRecord& triangle) {
    double sx = 0, sy = 0;
    // The three corners are at indexes 1 to 3. Each is sent through map m, and the mean of the
    // images is the centre.
    for (int j = 1; j <= 3; ++j) {
        sx += ifs.A[m] * triangle.x[j] + ifs.B[m] * triangle.y[j] + ifs.E[m];
        sy += ifs.C[m] * triangle.x[j] + ifs.D[m] * triangle.y[j] + ifs.F[m];
    }
    Rotation r;
    r.map = m;
    r.cx = static_cast<float>(sx / 3);
    r.cy = static_cast<float>(sy / 3);
    return r;
}

float frameParameter(int k, int n) {
    // Frames count from 1: k = 1 gives 0 and k = n + 1 gives 1, so n steps need n + 1 frames. n
    // must not be 0.
    return static_cast<float>(double(k - 1) / double(n));
}

void ComputeFrameIfs(IfsRecord& frame, int k, int n, const FrameSource& source) {
    const int count = mapCountOf(frame);
    const float t = frameParameter(k, n);
    const IfsRecord& initial = *source.initial;
    const IfsRecord& final = *source.final;

    // A rotation movie goes through the scale and rotation form whatever the method is.
    if (!source.rotationMovie && source.method == Method::AverageMatrices) {
        // At t = 0.25 a coefficient going from 0.4 to 0.8 becomes 0.5.
        for (int i = 0; i < count; ++i)
            for (int column = 1; column <= 6; ++column)
                frame.coef(i, column) = static_cast<float>(double(t) * final.coef(i, column) +
                                                           (1.0 - double(t)) * initial.coef(i, column));
    } else {
        for (int i = 0; i < count; ++i) {
            const auto row = static_cast<std::size_t>(i);
            // A copy, so the initial table is unchanged and every frame starts from it; rounding
            // errors do not add up over the movie.
            ScaleRotation m = (*source.initialSR)[row];
            if (source.rotationMovie) {
                if (i == source.rotation.map) {
                    // With sigma 1 the map makes one full turn over the movie, so t = 0.25 gives
                    // 90 degrees; a negative sigma turns it the other way.
                    const double alpha = double(t) * 360.0 * source.rotation.sigma;
                    m.theta = static_cast<float>(m.theta + alpha);
                    m.phi = static_cast<float>(m.phi + alpha);
                    const double turn = alpha * ftable::DegToRad;
                    // The shift must turn about the centre as well, or the map would spin about
                    // the origin. Both offsets are taken before m.e changes, as m.f needs the old
                    // values.
                    const double dx = double(m.e) - source.rotation.cx, dy = double(m.f) - source.rotation.cy;
                    m.e = static_cast<float>(dx * std::cos(turn) - dy * std::sin(turn) + source.rotation.cx);
                    m.f = static_cast<float>(dy * std::cos(turn) + dx * std::sin(turn) + source.rotation.cy);
                }
            } else {
                const ScaleRotation& to = (*source.finalSR)[row];
                const auto mix = [t](float from, float end) {
                    return static_cast<float>(double(t) * end + (1.0 - double(t)) * from);
                };
                m = {mix(m.r, to.r),     mix(m.s, to.s), mix(m.theta, to.theta),
                     mix(m.phi, to.phi), mix(m.e, to.e), mix(m.f, to.f)};
            }
            matrixOf(m, frame.A[row], frame.B[row], frame.C[row], frame.D[row]);
            frame.E[row] = m.e;
            frame.F[row] = m.f;
        }
    }
    // Comes last because it works on the finished coefficients of this frame.
    conversions::PropProb(frame, count);
}

std::int32_t typedCount(const QString& text, std::int32_t lo, std::int32_t hi) {
    const double value = Module1::leadingNumber(text);
    // The comparisons are negated so that a value that is not a number gives lo. Limiting before
    // the cast also keeps it within the integer's range.
    if (!(value >= lo)) return lo;
    if (!(value <= hi)) return hi;
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::optional<int> stepCount(const QString& text) {
    const double steps = std::nearbyint(Module1::leadingNumber(text));
    // The test follows the rounding: 0.6 counts as 1 step, while 0.5 rounds to the even 0 and is
    // refused.
    if (!(steps >= 1 && steps <= 32767)) return std::nullopt;
    return static_cast<int>(steps);
}

QString stepCountRefusal() {
    return QStringLiteral("Number of transitions must be between 1 and 32767");
}

int playKeyAction(int shift) {
    // Halves round to even under the default mode, so shift 0 gives 1, shifts 1, 2 and 3 give 2,
    // and shift 4 gives 3.
    return static_cast<int>(std::nearbyint(shift / 2.0 + 1));
}

} // namespace movie
