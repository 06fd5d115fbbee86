#pragma once

#include "document/IfsRecord.h"

#include <optional>
#include <random>

// The colouring IFS of colour stealing: the Unit Square IFS built from the drawing IFS's
// probabilities, and the box around the colouring IFS's attractor that the picture is scaled to.
namespace stealing {

// Maps 0 .. n-1 of `into` become the Unit Square maps for the first n probabilities of `drawing`;
// the map count of `into` becomes n, its other fields stay.
void makeUnitSquareIfs(const IfsRecord& drawing, int n, IfsRecord& into);

struct Box {
    float xmin = 0, xmax = 1, ymin = 0, ymax = 1;
};

// The symmetric binary tree whose maps replace the colouring IFS's while its deterministic
// drawing is on: scaling ratio and branch angle in degrees.
struct BinaryTreeShape {
    float ratio = 0;
    float angleDegrees = 0;
};

// The colouring box: the attractor of the first n maps of `ifs` measured by random iteration,
// widened a little; with equalScale square and then given the proportions of a picture of
// pictureWidth x pictureHeight. Never fails: an attractor that runs off gets the unit box.
Box measureColouringBox(const IfsRecord& ifs, int n, bool equalScale, double pictureWidth,
                        double pictureHeight, std::mt19937& random,
                        const std::optional<BinaryTreeShape>& tree = std::nullopt);

// The size a picture of w x h is shown at in an area of areaW x areaH: made smaller only, keeping
// its proportions (first to the width, then to the height).
void fitPicture(double& w, double& h, double areaW, double areaH);

} // namespace stealing
