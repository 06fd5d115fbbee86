#pragma once

#include "designers/line_tree/TreeDrawing.h"
#include "document/IfsRecord.h"

#include <QString>

#include <cstdint>
#include <optional>

class Evaluator;

// Binary trees: a vertical trunk from (0, 0) to (0, 1) with two branches at its top, turned by
// an angle to the left and to the right and shortened by a ratio, repeated at every level. Their
// IFS for the deterministic and the random drawing, the self-contacting ratio, the test that an
// IFS is still a symmetric tree and the recursive drawing.
namespace bintree {

// ---- the parameters ----
// The text boxes of the designer, in their tab order.
enum class Box { Angle, AngleRight, Ratio, RatioRight };

struct Refusal {
    QString message;
    Box box = Box::Angle;
};

// The values the designer keeps; each evaluation writes its own, so a refusal leaves the earlier
// ones changed.
struct Parameters {
    float BranchAngle = 0, ScalingRatio = 0, BranchAngleRight = 0, ScalingRatioRight = 0;
};
struct Texts {
    QString angle, ratio, angleRight, ratioRight;
};
// Create IFS's checks in their order; the right branch only for the non-symmetric tree.
std::optional<Refusal> readParameters(const Texts& texts, bool nonSymmetric, Evaluator& evaluator,
                                      Parameters& values);

// ---- the self-contacting ratio ----
// g of the contact condition: 1/2 when the branches of the tree with ratio R and angle theta
// (degrees, below 90) just touch.
float contactFunction(float R, float theta);
struct SelfContact {
    double ratio = 0;
    // Below 90 degrees the search leaves its last midpoint in ScalingRatio.
    std::optional<float> lastMidpoint;
};
SelfContact selfContactingRatio(float theta);
// The "R" button's checks of the angle text; on success the angle is in `angle`.
std::optional<Refusal> readContactAngle(const QString& angleText, Evaluator& evaluator, float& angle);
// The ratio box's text: 5 decimals (halves to even) in the shortest form, "0" before the period.
QString ratioText(double ratio);

// ---- the IFS ----
enum class Method { Deterministic, Random };

// The probability of the trunk (or of the identity) for the ratio R.
double trunkProbability(double R);
// The trunk length the random drawing presses the tree onto.
float trunkLength(float R, float thetaDegrees);

// The symmetric tree: maps, probabilities, name and three comment lines (texts as typed).
IfsRecord buildSymmetric(float R, float thetaDegrees, Method method, bool tipsOnly, const Texts& texts);
// The tree with separate left and right branches (five comment lines).
IfsRecord buildNonSymmetric(float RL, float thetaL, float RR, float thetaR, Method method,
                            const Texts& texts);

// The short number form of the designers' names: the shortest text of the Single with a blank
// before a number that is not negative.
QString shortNumber(double value);

// True when the first three maps have the form of the symmetric tree for the deterministic drawing.
bool checkBinaryTree(const IfsRecord& ifs);

// ---- the recursive drawing ----
// Turn and ratio of the branches of maps 1 and 2.
struct BranchRule {
    double angle[2] = {0, 0};
    double ratio[2] = {0, 0};
};
BranchRule branchRule(const IfsRecord& ifs);

struct LevelPlan {
    bool ok = true; // false: a value overflowed its integer (the drawing's error)
    int depth = 0;  // generations after which the longer branches are about half a pixel
    int L = 0;      // the level drawn: L + 1 generations below the trunk
    std::int32_t total = 0;
};
LevelPlan levelPlan(const IfsRecord& ifs, double pixelWidth, double trunkLength, int iterationLevel);

// Direction of the line figure's trunk from (x1, y1) to (x2, y2), radians.
float trunkDirection(float x1, float y1, float x2, float y2);

class BranchDrawer {
  public:
    // imageColour: the colour of every branch under Use Image Colors (none: the colour boxes).
    BranchDrawer(trees::TreeCanvas& canvas, const trees::WorldToPixel& toPixel, const BranchRule& rule,
                 std::optional<platform::ColorLong> imageColour, std::int32_t& count, std::int32_t total);
    // The branch from (x, y) of the given length and direction, `level` generations above the
    // smallest; map 0 or 1 a branch of map 1 or 2, 2 the trunk.
    void branch(int level, float x, float y, float length, float dir, int map);
    bool stopped() const { return m_counter.stopped(); }

  private:
    trees::TreeCanvas& m_canvas;
    trees::WorldToPixel m_toPixel;
    BranchRule m_rule;
    std::optional<platform::ColorLong> m_imageColour;
    trees::PieceCounter m_counter;
};

} // namespace bintree
