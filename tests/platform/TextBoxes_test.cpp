#include "platform/TextBoxes.h"

#include <gtest/gtest.h>

using platform::numberSpan;

TEST(TextBoxes, NumberSpanIsTheOneNumberOfAText) {
    const struct {
        const char* text;
        int start, length; // length 0: not one number
    } cases[] = {
        {"0.250", 0, 5}, {" -0.250 ", 1, 6}, {"-3/4", 0, 4},  {"1/0.5", 0, 5},  {"1E-07", 0, 5},
        {".5", 0, 2},    {"5.", 0, 2},       {"+2", 0, 2},    {"", 0, 0},       {"-", 0, 0},
        {".", 0, 0},     {"0.5x", 0, 0},     {"1/2/3", 0, 0}, {"2*0.25", 0, 0}, {"1.2.3", 0, 0},
    };
    for (const auto& c : cases) {
        const platform::TextSpan span = numberSpan(QString::fromLatin1(c.text));
        EXPECT_EQ(span.length, c.length) << c.text;
        if (c.length > 0) {
            EXPECT_EQ(span.start, c.start) << c.text;
        }
    }
}
