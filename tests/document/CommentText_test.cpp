#include "document/CommentText.h"

#include <gtest/gtest.h>

namespace {
// Ten units a character: a width of 100 holds ten characters.
double tenEach(const QString& text) {
    return 10.0 * text.size();
}
QStringList store(const QString& text) {
    return comments::linesOf(text, tenEach, 100);
}
} // namespace

TEST(CommentTextTest, StoredLinesBecomeTextWithoutTheirSemicolonPrefix) {
    IfsRecord ifs;
    EXPECT_EQ(comments::textOf(ifs), "");
    ifs.setComment(1, "  ;  first line  ");
    ifs.setComment(2, "no semicolon here");
    ifs.setComment(3, "x; a;b");
    ifs.setComment(4, "ignored: beyond the count");
    ifs.CommentCount = 3;
    EXPECT_EQ(comments::textOf(ifs), "first line\nno semicolon here\na;b\n");
}

TEST(CommentTextTest, LinesAreStoredWithTheirPrefixAndEmptyLinesSkipped) {
    EXPECT_EQ(store("one\n\ntwo\n"), QStringList({"; one", "; two"}));
    EXPECT_EQ(store("one\r\ntwo   "), QStringList({"; one", "; two"}));
    // A line of spaces is stored; a text of nothing but spaces and breaks is no comment.
    EXPECT_EQ(store("a\n   \nb"), QStringList({"; a", ";    ", "; b"}));
    EXPECT_TRUE(store("  \n \n").isEmpty());
}

TEST(CommentTextTest, TwentyFiveLinesKeepTheFirstTwenty) {
    QString text;
    for (int i = 1; i <= 25; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    IfsRecord ifs;
    EXPECT_TRUE(comments::store(ifs, text, tenEach, 100));
    EXPECT_EQ(ifs.CommentCount, 20);
    EXPECT_EQ(ifs.Comments[20].trimmed(), "; line 20");
    EXPECT_EQ(ifs.Comments[20].size(), 100);
}

TEST(CommentTextTest, LongLinesBreakAtTheLastSpaceThatFits) {
    // "aaaa bbbb " is ten characters wide; the rest keeps its leading spaces.
    EXPECT_EQ(store("aaaa bbbb cccc"), QStringList({"; aaaa bbbb ", "; cccc"}));
    EXPECT_EQ(store("aaaa bbbbbbbbbb"), QStringList({"; aaaa ", "; bbbbbbbbbb"}));
    EXPECT_EQ(store("aaaa  bbbbbbbbb"), QStringList({"; aaaa  ", "; bbbbbbbbb"}));
}

TEST(CommentTextTest, AWordWiderThanTheLineIsBrokenWhereItStopsFitting) {
    EXPECT_EQ(store("abcdefghijklmnopqrstuvwxyz"), QStringList({"; abcdefghij", "; klmnopqrst", "; uvwxyz"}));
    // A space far too late to help: the word before it is broken first.
    EXPECT_EQ(store("abcdefghijkl mn"), QStringList({"; abcdefghij", "; kl mn"}));
    // Even a measure that finds no character narrow enough makes progress.
    const QStringList wide = comments::linesOf(
        "abc", [](const QString&) { return 1000.0; }, 100);
    EXPECT_EQ(wide, QStringList({"; a", "; b", "; c"}));
}

TEST(NameLayoutTest, WidthsAreRoundedAfterEveryCharacter) {
    // 0.5 + 0.5 + 0.5: 0 (half to even), then 0.5 -> 0, ...; 1.5 each: 2, 4 (3.5 -> 4), 6 (5.5 -> 6)
    EXPECT_EQ(namelayout::nameWidth("aaa", [](QChar) { return 0.5; }), 0);
    EXPECT_EQ(namelayout::nameWidth("aaa", [](QChar) { return 1.5; }), 6);
    EXPECT_EQ(namelayout::nameWidth("", [](QChar) { return 1.5; }), 0);
}

TEST(NameLayoutTest, TwentyFiveNamesStandInColumnsOfTenTenAndFive) {
    std::vector<int> widths(25, 500);
    widths[7] = 900;
    const auto p = namelayout::places(widths, 15, 15, 285);
    ASSERT_EQ(p.size(), 25u);
    EXPECT_EQ(p[0].left, 15);
    EXPECT_EQ(p[9].top, 15 + 9 * 285);
    EXPECT_EQ(p[10].left, 15 + 1100);
    EXPECT_EQ(p[10].top, 15);
    EXPECT_EQ(p[24].left, 15 + 2200);
    EXPECT_EQ(p[24].top, 15 + 4 * 285);
    EXPECT_EQ(p[7].width, 900);
}
