#pragma once

#include "document/IfsRecord.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Evaluator;

// The generalised Koch curve: the unit segment from (0, 0) to (1, 0) whose middle part of length c
// is replaced by the other n - 1 edges of a regular n-gon of side c standing on it. Its IFS, the
// generator's turns, the preview's scale and the depth of the recursive drawing.
namespace koch {

inline constexpr int MinEdges = 3;
inline constexpr int MaxEdges = 60;

// What is wrong with the parameters, in the order they are checked.
enum class Fault { None, CannotEvaluate, TooFewEdges, TooManyEdges, EdgeTooLong };

struct Parameters {
    double n = 0; // the edge count as typed, rounded; wide, so that no typed number overflows
    float c = 0;  // the edge length
    Fault fault = Fault::None;
};

// n: the leading number of its text rounded to the nearest integer (halves to even); c: its text
// evaluated as an expression.
double edgeCount(const QString& nText);
Parameters readParameters(const QString& nText, const QString& cText, Evaluator& evaluator);
// The message of a fault ("" for none).
QString faultText(Fault fault);

// A box's value when Create would accept it: an edge count of 3 to 60, an edge length that
// evaluates below 1. Nothing otherwise.
std::optional<int> usableEdgeCount(const QString& nText);
std::optional<float> usableEdgeLength(const QString& cText, Evaluator& evaluator);

// The turn before each piece of the generator, radians; index 1 .. n + 1 (index 0 unused).
std::vector<float> turnAngles(int n);
// Length of piece k (1 .. pieces) of a segment of the given length: the two outer pieces are
// (1 - c)/2 of it, the others c.
inline float pieceLength(int k, int pieces, float length, float c) {
    return k == 1 || k == pieces ? (1 - c) * length / 2 : c * length;
}

// The IFS of n edges of length c: n + 1 maps, probabilities left at 0, the name and three comment
// lines made from the texts the parameters were typed as.
IfsRecord buildIfs(int n, float c, const QString& nText, const QString& cText);
QString curveName(int n, const QString& cText);
// The ratio the recursive drawing's depth limit is computed from.
float maxRatio(float c);
// The edge length at which the n-gons of the next level just touch.
float selfAvoidingLength(int n);

// The preview's user scale: left, top, right, bottom.
struct View {
    double left = 0, top = 0, right = 0, bottom = 0;
};
View previewScale(int n, float c);

// One Draw of the recursive drawing at deterministic level `level`: the depth of replacement
// (0 or less draws the unit segment) and the number of segments drawn.
struct LevelPlan {
    int depthLimit = 0; // replacements after which the largest piece is about one pixel
    int pieceLimit = 0; // replacements that give about a million segments
    int depth = 0;
    std::int64_t segments = 1;
};
LevelPlan levelPlan(int n, float maxRatio, double pixelWidth, int level);

} // namespace koch
