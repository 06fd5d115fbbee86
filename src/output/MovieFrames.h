#pragma once

#include "design_ops/PolygonRecord.h"
#include "document/IfsRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The IFS of every frame of a fractal transformation movie: frame k of a movie of n steps has
// t = (k - 1) / n and lies between the initial IFS (t = 0) and the final IFS (t = 1), or, when
// one IFS is both, shows one of its maps turned by t of a full circle.
namespace movie {

// One map in scale/rotation form: lengths r, s and angles theta, phi (degrees) of the columns
// (a, c) and (d, -b), and the translation e, f.
struct ScaleRotation {
    float r = 0, s = 0, theta = 0, phi = 0, e = 0, f = 0;
};
using ScaleRotationTable = std::array<ScaleRotation, IfsRecord::Rows>;

// Gives the IFS with fewer maps zero maps (a .. f = 0, probabilities untouched) up to the other's
// count; returns the common count.
int padToSameCount(IfsRecord& initial, IfsRecord& final);

// Maps 0 .. N - 1 of an IFS in scale/rotation form. Angles lie in (-180, 180], or in [0, 360)
// when positiveAngles is set.
void ConvertToScaleRotation(const IfsRecord& ifs, ScaleRotationTable& table, bool positiveAngles);

// The matrix of a scale/rotation map, each coefficient rounded to 6 decimals.
void matrixOf(const ScaleRotation& map, float& a, float& b, float& c, float& d);

// The turn of a single-IFS movie: which map, which way (+1 counterclockwise, -1 clockwise) and
// about which centre.
struct Rotation {
    int map = 0;
    int sigma = 1;
    float cx = 0, cy = 0;
};

// Centre of the box of the unit square's image under map m (breaks in the polygon skipped).
Rotation RotationCenter(const IfsRecord& ifs, int m, const PolygonRecord& unitSquare);
// Mean of the images of the triangle's three vertices under map m.
Rotation RotationCenterCentroid(const IfsRecord& ifs, int m, const PolygonRecord& triangle);

enum class Method { AverageMatrices, AverageScaleRotation };

// Everything a frame is computed from, fixed for one run of the movie.
struct FrameSource {
    const IfsRecord* initial = nullptr;
    const IfsRecord* final = nullptr;
    const ScaleRotationTable* initialSR = nullptr;
    const ScaleRotationTable* finalSR = nullptr;
    bool rotationMovie = false; // the same list entry at both ends
    Rotation rotation;
    Method method = Method::AverageMatrices;
};

// The parameter of frame k of n steps, as a Single.
float frameParameter(int k, int n);

// Fills N, a .. f and p of maps 0 .. N - 1 of frame (N = the frame's map count, which the caller
// has set); the frame's other fields are left alone. Probabilities are the shares of |ad - bc|.
void ComputeFrameIfs(IfsRecord& frame, int k, int n, const FrameSource& source);

// ---- numbers typed into the movie window ----

// A count typed as text: the number the text starts with, rounded (a half to even) and kept
// within lo .. hi.
std::int32_t typedCount(const QString& text, std::int32_t lo, std::int32_t hi);

// The number of steps of a movie typed as text, rounded (a half to even); none when it lies
// outside 1 .. 32767: a movie of no steps has no second frame to go to, and a larger number is
// not a 16-bit one.
std::optional<int> stepCount(const QString& text);
// Why a number of steps was refused.
QString stepCountRefusal();

// The action of the P key for a modifier mask (Shift 1, Ctrl 2, Alt 4): mask / 2 + 1 rounded, a
// half to even.
int playKeyAction(int shift);

} // namespace movie
