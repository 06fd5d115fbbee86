#include "common/FileNames.h"

#include <gtest/gtest.h>

// A name offered for a file keeps everything a Linux file name holds; only what it cannot hold
// is replaced.
TEST(OfferedFileName, ReplacesOnlyWhatAFileNameCannotHold) {
    const struct {
        QString name;
        QString offered;
    } cases[] = {
        {"Koch Curve (3, 1/3).ifs", "Koch Curve (3, 1_3).ifs"},
        {"Complex Base 2*pi/5 design", "Complex Base 2*pi_5 design"},
        {"//a//", "__a__"},
        {QString("a") + QChar(0) + "b.txt", "a_b.txt"},
        {".", "_"},
        {"..", "__"},
        {"...", "..."},
        {"..ifs", "..ifs"},
        {"Fern: *?<>|\\\"' [1].pdf", "Fern: *?<>|\\\"' [1].pdf"},
        {" Farn \u00e4\u00df.chg ", " Farn \u00e4\u00df.chg "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offeredFileName(c.name), c.offered) << c.name.toStdString();
}
