/*
 * Pins down the record's numbered cells against its named columns, the fixed comment width, and
 * the rule for when the current IFS counts as unsaved.
 */
#include "document/DocumentState.h"

#include <gtest/gtest.h>

TEST(IfsRecord, TablesNameTheSameCellsAsTheColumns) {
    IfsRecord r;
    // Rows count from 0 but columns from 1: coef column 1 is A and column 7 is P.
    r.coef(3, 1) = 0.5f;
    r.coef(3, 7) = 0.25f;
    r.move(2, 4) = "H";
    r.cg(1, 8) = 2.0f;
    EXPECT_EQ(r.A[3], 0.5f);
    EXPECT_EQ(r.P[3], 0.25f);
    EXPECT_EQ(r.Move4[2], "H");
    EXPECT_EQ(r.FixedX[1], 2.0f);
}

TEST(IfsRecord, CommentsAreFixedWidth) {
    IfsRecord r;
    EXPECT_EQ(r.Comments[20], QString(100, ' '));
    r.setComment(1, "Fern");
    EXPECT_EQ(r.Comments[1].size(), 100);
    EXPECT_TRUE(r.Comments[1].startsWith("Fern "));
    r.setComment(2, QString(130, 'x'));
    EXPECT_EQ(r.Comments[2], QString(100, 'x'));
}

TEST(DocumentState, UnsavedTests) {
    struct Case {
        const char* name;
        int maps;
        bool modified;
        int edits;
        bool unsaved;
    } cases[] = {{"Untitled", 2, true, 0, true},  {"Untitled", 1, true, 0, false}, {"Fern", 3, true, 0, false},
                 {"Fern", 3, true, 1, true},      {"Fern", 3, false, 2, false},    {"Untitled", 2, false, 0, false}};
    // Modified is needed in both cases; besides that, "Untitled" needs more than one map, while a
    // named IFS needs at least one edit.
    for (const Case& c : cases) {
        DocumentState d;
        d.CurrentIfs.Name = c.name;
        d.CurrentIfs.MapCount = static_cast<std::int16_t>(c.maps);
        d.IfsModified = c.modified;
        d.EditCount = static_cast<std::int16_t>(c.edits);
        EXPECT_EQ(d.currentIfsUnsaved(), c.unsaved) << c.name << " " << c.maps << " " << c.edits;
    }
}
