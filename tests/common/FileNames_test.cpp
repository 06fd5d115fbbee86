#include "common/FileNames.h"

#include <gtest/gtest.h>

// A name offered for a file keeps everything a Linux file name holds and shows; only what it
// cannot hold is replaced, and a name that would be hidden or empty is not offered.
TEST(OfferedFileName, ReplacesOnlyWhatAFileNameCannotHoldOrHides) {
    const struct {
        QString name;
        QString extension;
        QString offered;
    } cases[] = {
        {"Koch Curve (3, 1/3)", ".ifs", "Koch Curve (3, 1_3).ifs"},
        {"Complex Base 2*pi/5 design", "", "Complex Base 2*pi_5 design"},
        {"//a//", ".txt", "__a__.txt"},
        {QString("a") + QChar(0) + "b", ".txt", "a_b.txt"},
        {"Fern: *?<>|\\\"' [1]", ".pdf", "Fern: *?<>|\\\"' [1].pdf"},
        {" Farn \u00e4\u00df ", ".chg", "Farn \u00e4\u00df.chg"},
        {".", ".ifs", "Untitled.ifs"},
        {"..", ".ifs", "Untitled.ifs"},
        {". .hidden", ".ifs", "hidden.ifs"},
        {"", ".ifs", "Untitled.ifs"},
        {"   ", ".pdf", "Untitled.pdf"},
        {"a.b", ".ifs", "a.b.ifs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offeredFileName(c.name, c.extension, "Untitled"), c.offered) << c.name.toStdString();
}
