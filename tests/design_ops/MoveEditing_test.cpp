#include "design_ops/MoveEditing.h"

#include <gtest/gtest.h>

using design::Steps;

namespace {

struct StepEdit {
    Steps before;
    char op; // '+' add, '-' remove, 's' swap
    int k;   // check box 1-4 for + and -, else the first step (1-4) of a swap with step j
    int j;
    Steps after;
};

} // namespace

TEST(MoveEditing, StepEditsKeepTheSequenceCompact) {
    const StepEdit edits[] = {
        {{"R", "S", "H", ""}, '-', 1, 0, {"R", "H", "", ""}},
        {{"R", "H", "", ""}, '+', 1, 0, {"R", "H", "S", ""}},
        {{"S", "R", "H", ""}, 's', 1, 3, {"H", "R", "S", ""}},
        {{"S", "R", "H", ""}, 's', 2, 2, {"S", "R", "H", ""}},
        {{"S", "R", "H", "V"}, '-', 4, 0, {"S", "R", "H", ""}},
        {{"", "", "", ""}, '+', 4, 0, {"V", "", "", ""}},
        // No room: the letter cannot go in; a letter not present cannot come out.
        {{"S", "S", "R", "H"}, '+', 4, 0, {"S", "S", "R", "H"}},
        {{"S", "", "", ""}, '-', 2, 0, {"S", "", "", ""}},
        // Letters compare as written.
        {{"r", "", "", ""}, '-', 2, 0, {"r", "", "", ""}},
    };
    for (const StepEdit& e : edits) {
        Steps got;
        if (e.op == '+')
            got = design::withStepAdded(e.before, design::stepLetter(e.k));
        else if (e.op == '-')
            got = design::withStepRemoved(e.before, design::stepLetter(e.k));
        else
            got = design::withStepsSwapped(e.before, e.k - 1, e.j - 1);
        EXPECT_EQ(got, e.after) << e.before[0].toStdString() << e.before[1].toStdString()
                                << e.before[2].toStdString() << e.before[3].toStdString() << ' ' << e.op
                                << e.k;
    }
}

TEST(MoveEditing, TypedAnglesBecomeWholeDegreesWithinOneTurnEachWay) {
    const std::pair<double, int> cases[] = {
        {725, 5},   {-725, -5},   {360, 360}, {-360, -360}, {720, 0},  {361, 1},
        {22.5, 23}, {-22.5, -22}, {30.4, 30}, {359.6, 360}, {-0.5, 0},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(design::reducedAngle(typed), kept) << typed;
    // However large, the result lies in one turn either way.
    for (double v : {3.4e38, -3.4e38, 1e17 + 7, -1e17 - 7}) {
        const int a = design::reducedAngle(v);
        EXPECT_GE(a, -360) << v;
        EXPECT_LE(a, 360) << v;
    }
}

TEST(MoveEditing, TheRatioSliderRoundsHalvesToEven) {
    EXPECT_EQ(design::ratioSliderValue(0.5), 500);
    EXPECT_EQ(design::ratioSliderValue(0.0025), 2);
    EXPECT_EQ(design::ratioSliderValue(0.0035), 4);
    EXPECT_EQ(design::ratioSliderValue(0.9974), 997);
    EXPECT_EQ(design::ratioSliderValue(1), 1000);
}
