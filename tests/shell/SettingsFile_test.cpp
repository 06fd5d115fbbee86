/*
 * Feeds settings text to the reader and checks the values it fills in and the flags of its report,
 * then checks that the writer's text reads back the same. Most inputs are the complete fixture,
 * split into bare lines, changed in one place by a lambda and joined again, so a test shows just
 * the line that matters. The expected results follow two rules: a fault in the earlier sections
 * discards the whole file, while a fault from the hidden flags onwards costs only its own group
 * and the later ones. Each read starts from a fresh Values, so nothing carries over between cases.
 */
#include "shell/SettingsFile.h"

#include "support/ProgramFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Left, top, width and height of the main window. Every position in the complete fixture lies
// inside it, so an unedited read corrects nothing; the preview's default left is also measured
// from its right edge.
const settings::MainWindowBox MainBox{0, 0, 18000, 12000};

// Gives every built-in colour its own value, so a failed comparison shows the table and index it
// came from: 500010 is map colour 10, 600003 tiling colour 3. The fixture's map colours checked
// here run from 7 to 99007, so a colour read from the file cannot pass for a built-in one.
settings::BuiltInColors builtInColors() {
    settings::BuiltInColors b;
    for (int k = 0; k < ShellState::MapColorCount; ++k)
        b.map[k] = 500000 + k;
    for (int k = 0; k < ShellState::TilingColorCount; ++k)
        b.tiling[k] = 600000 + k;
    return b;
}
const settings::BuiltInColors BuiltIn = builtInColors();

settings::Values freshState() {
    return settings::Values{};
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and this function must return
// one. A fixture that cannot be opened is recorded as a failure and the caller goes on with empty
// bytes.
QByteArray fixture(const char* name) {
    QFile f(testDataPath(QStringLiteral("settings/") + QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Lines of the complete fixture, edited by a test and joined again.
QByteArray editedComplete(const std::function<void(QList<QByteArray>&)>& edit) {
    QList<QByteArray> lines = fixture("complete.ini").split('\n');
    // Line ends come off first, so that the edits compare and replace bare text; the join below
    // puts CRLF back on each line.
    for (auto& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    // Text that ends in a line end splits into one extra empty item. Left in, it would be joined
    // back as a blank line at the end of the file.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    edit(lines);
    return lines.join("\r\n") + "\r\n";
}

// Matches a whole line exactly, case and blanks included. A header that is not there gives -1,
// which the edits add to without checking, so its spelling must be the fixture's.
qsizetype indexOf(const QList<QByteArray>& lines, const char* header) {
    return lines.indexOf(QByteArray(header));
}

// What the complete fixture holds.
void expectCompleteValues(const settings::Values& s) {
    EXPECT_EQ(s.MapColors[0], 7);
    EXPECT_EQ(s.MapColors[99], 99007);
    EXPECT_EQ(s.DefaultMapColors, s.MapColors);
    // Element 0 of a position is unused and stays 0; 1 to 4 are left, top, width and height. The
    // tiling options keep only 1 and 2, as that window has no stored size.
    EXPECT_EQ(s.FunctionsWindowPos, (settings::WindowPos{0, 10, 20, 9000, 7000}));
    EXPECT_EQ(s.FractalWindowPos, (settings::WindowPos{0, 5000, 30, 5200, 6000}));
    EXPECT_EQ(s.DesignWindowPos, (settings::WindowPos{0, 5100, 900, 5955, 6000}));
    EXPECT_EQ(s.FractalBackColor, 12345);
    EXPECT_EQ(s.FractalAxisColor, 255);
    EXPECT_EQ(s.TilingColors[0], 100);
    EXPECT_EQ(s.TilingColors[8], 108);
    EXPECT_EQ(s.TilingOptionsWindowPos[1], 900);
    EXPECT_EQ(s.TilingOptionsWindowPos[2], 100);
    EXPECT_EQ(s.PreviewWindowPos, (settings::WindowPos{0, 12000, 0, 2925, 3315}));
    EXPECT_FALSE(s.FunctionsHidden);
    EXPECT_TRUE(s.FractalHidden);
    EXPECT_FALSE(s.DesignHidden);
    EXPECT_EQ(s.ColorStealingWindowPos, (settings::WindowPos{0, 200, 150, 9300, 5985}));
    EXPECT_EQ(s.DesignBackColor, 65535);
    EXPECT_EQ(s.DesignAxesColor, 32768);
    EXPECT_FALSE(s.ShowToolTips);
    // The index of the last entry in use, not a count: 1 means two files, -1 means none.
    EXPECT_EQ(s.RecentFileLast, 1);
    EXPECT_EQ(s.RecentFiles[0], "/home/ann/fractals/ferns.ifs");
    EXPECT_EQ(s.RecentFiles[1], "/home/ann/a, b/dragon.chg");
    EXPECT_EQ(s.RecentFiles[2], "");
}

// Holds only for reads made with MainBox and BuiltIn, since the colours come from the one and the
// preview's left, 18000 - 3125 = 14875, from the other.
void expectAllDefaults(const settings::Values& s) {
    EXPECT_EQ(s.MapColors, BuiltIn.map);
    EXPECT_EQ(s.DefaultMapColors, BuiltIn.map);
    EXPECT_EQ(s.TilingColors, BuiltIn.tiling);
    EXPECT_EQ(s.FunctionsWindowPos, (settings::WindowPos{0, 0, 0, 10010, 7500}));
    EXPECT_EQ(s.FractalWindowPos, (settings::WindowPos{0, 5610, 0, 5200, 6000}));
    EXPECT_EQ(s.DesignWindowPos, (settings::WindowPos{0, 5610, 800, 5955, 6000}));
    EXPECT_EQ(s.TilingOptionsWindowPos[1], 900);
    EXPECT_EQ(s.TilingOptionsWindowPos[2], 100);
    EXPECT_EQ(s.PreviewWindowPos, (settings::WindowPos{0, 18000 - 3125, 0, 2925, 3315}));
    EXPECT_EQ(s.ColorStealingWindowPos, (settings::WindowPos{0, 100, 100, 9300, 5985}));
    EXPECT_EQ(s.FractalBackColor, 16777215);
    EXPECT_EQ(s.DesignBackColor, 16777215);
    EXPECT_EQ(s.FractalAxisColor, 0);
    EXPECT_EQ(s.DesignAxesColor, 0);
    EXPECT_TRUE(s.ShowToolTips);
    EXPECT_FALSE(s.FunctionsHidden || s.FractalHidden || s.DesignHidden);
    EXPECT_EQ(s.RecentFileLast, -1);
    for (const auto& f : s.RecentFiles)
        EXPECT_TRUE(f.isEmpty());
}

// Compared character for character, so the CRLF in the middle and the three blanks at the end
// count.
const QString InvalidMessage = QStringLiteral("Invalid ini file.\r\nDefault settings will be used.   ");

} // namespace

TEST(SettingsFile, CompleteFileIsReadInFullWithoutMessage) {
    settings::Values s = freshState();
    const auto report = settings::readSettings(fixture("complete.ini"), MainBox, BuiltIn, s);
    EXPECT_TRUE(report.fileRead);
    EXPECT_FALSE(report.invalid);
    EXPECT_TRUE(report.message().isEmpty());
    EXPECT_TRUE(report.fileRead);
    EXPECT_FALSE(report.defaulted);
    EXPECT_FALSE(report.changed);
    expectCompleteValues(s);
}

// A missing file and a faulty one both count as invalid and both give every default; they differ
// in fileRead and in the message, which a missing file does not get.
TEST(SettingsFile, WholeFileFaultsGiveAllDefaults) {
    struct Case {
        const char* name;
        std::optional<QByteArray> data;
        bool message;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, false},
        {"empty file", fixture("empty.ini"), true},
        {"negative colour", fixture("negative_colour.ini"), true},
        {"101 colours",
         editedComplete([](auto& l) { l.insert(indexOf(l, "[Function Window Position]"), "5"); }), true},
        {"lower-case first header", editedComplete([](auto& l) { l[0] = "[ifs colors]"; }), true},
        {"negative axis colour",
         editedComplete([](auto& l) { l[indexOf(l, "[Fractal Window Axis Color]") + 1] = "-2"; }), true},
        {"negative tiling options",
         editedComplete([](auto& l) { l[indexOf(l, "[Tiling Options Window Position]") + 1] = "-1"; }), true},
        {"cut inside the tiling colours",
         editedComplete([](auto& l) { l.resize(indexOf(l, "[Fractal Tiling Colors]") + 4); }), true},
        {"unreadable position",
         editedComplete([](auto& l) { l[indexOf(l, "[Design Window Position]") + 2] = "12x"; }), true},
        {"colour beyond 32 bits", editedComplete([](auto& l) { l[3] = "99999999999"; }), true},
        {"garbage", QByteArray("\x00\xff[\r\n\"\"\"\r", 8), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings::Values s = freshState();
        const auto report = settings::readSettings(c.data, MainBox, BuiltIn, s);
        EXPECT_EQ(report.fileRead, c.data.has_value());
        EXPECT_TRUE(report.invalid);
        EXPECT_EQ(report.message(), c.message ? InvalidMessage : QString());
        EXPECT_TRUE(report.defaulted);
        expectAllDefaults(s);
    }
}

// The same outcome as the std::nullopt case above, reached through a path in an empty folder.
TEST(SettingsFile, MissingFileOnDiskGivesDefaultsAndNoMessage) {
    QTemporaryDir dir;
    settings::Values s = freshState();
    const auto report = settings::readSettingsFile(settings::settingsPath(dir.path()), MainBox, BuiltIn, s);
    EXPECT_FALSE(report.fileRead);
    EXPECT_TRUE(report.message().isEmpty());
    EXPECT_TRUE(report.defaulted);
    expectAllDefaults(s);
}

// Only the place is set to 0; the width and height are kept. Neither defaulted nor changed is set,
// so this correction leaves no trace in the report.
TEST(SettingsFile, NegativePositionBecomesZeroSilently) {
    settings::Values s = freshState();
    const auto report = settings::readSettings(fixture("negative_position.ini"), MainBox, BuiltIn, s);
    EXPECT_FALSE(report.invalid);
    EXPECT_FALSE(report.defaulted);
    EXPECT_FALSE(report.changed);
    EXPECT_EQ(s.FunctionsWindowPos, (settings::WindowPos{0, 0, 0, 9000, 7000}));
    EXPECT_EQ(s.FractalWindowPos[1], 5000);
}

// The report can say defaulted while the message stays empty: losing only the end of the file is
// not put to the user.
TEST(SettingsFile, FileCutAfterToolTipsKeepsEverythingButTheRecentFiles) {
    settings::Values s = freshState();
    const auto report = settings::readSettings(fixture("cut_after_tooltips.ini"), MainBox, BuiltIn, s);
    EXPECT_TRUE(report.message().isEmpty());
    EXPECT_TRUE(report.defaulted);
    EXPECT_FALSE(s.ShowToolTips);
    EXPECT_EQ(s.DesignBackColor, 65535);
    EXPECT_TRUE(s.FractalHidden);
    EXPECT_EQ(s.RecentFileLast, -1);
}

// The design colours form one group and fall back together, and reading does not pick up again at
// a later header, so the tool tips and recent files are defaulted too.
TEST(SettingsFile, UnreadableLineInTheTailDefaultsThatGroupAndTheRest) {
    settings::Values s = freshState();
    const auto report = settings::readSettings(fixture("unreadable_line.ini"), MainBox, BuiltIn, s);
    EXPECT_TRUE(report.message().isEmpty());
    EXPECT_TRUE(report.defaulted);
    // Read before the fault.
    EXPECT_EQ(s.MapColors[5], 5007);
    EXPECT_TRUE(s.FractalHidden);
    EXPECT_EQ(s.ColorStealingWindowPos[1], 200);
    // The failing group and the ones after it.
    EXPECT_EQ(s.DesignBackColor, 16777215);
    EXPECT_EQ(s.DesignAxesColor, 0);
    EXPECT_TRUE(s.ShowToolTips);
    EXPECT_EQ(s.RecentFileLast, -1);
}

TEST(SettingsFile, FileCutInTheTailDefaultsFromTheCut) {
    // Cut after the preview section: the hidden flags, colour stealing, design colours and tool tips default.
    settings::Values s = freshState();
    s.FractalHidden = true; // a hidden flag defaults to False even when the group was never reached
    // Keeps the header and the first of the three flags. The flags are one group, so the one that
    // was read is dropped with the others.
    auto report = settings::readSettings(
        editedComplete([](auto& l) { l.resize(indexOf(l, "[Whether main windows are hidden]") + 2); }),
        MainBox, BuiltIn, s);
    EXPECT_TRUE(report.defaulted);
    EXPECT_EQ(s.PreviewWindowPos, (settings::WindowPos{0, 12000, 0, 2925, 3315}));
    EXPECT_FALSE(s.FunctionsHidden || s.FractalHidden || s.DesignHidden);
    EXPECT_EQ(s.ColorStealingWindowPos, (settings::WindowPos{0, 100, 100, 9300, 5985}));
    EXPECT_TRUE(s.ShowToolTips);

    // The design background read but the axis colour missing: both design colours default.
    settings::Values t = freshState();
    settings::readSettings(
        editedComplete([](auto& l) { l.resize(indexOf(l, "[Design Window Axis Color]")); }), MainBox, BuiltIn,
        t);
    EXPECT_EQ(t.DesignBackColor, 16777215);
    EXPECT_EQ(t.ColorStealingWindowPos[1], 200);

    // Cut after the second recent file: both entries stay.
    settings::Values u = freshState();
    // Keeps the header and two of the three entries. Unlike the design colours, entries read
    // before the cut are not given up, although the report still says defaulted.
    report = settings::readSettings(
        editedComplete([](auto& l) { l.resize(indexOf(l, "[Recent Files]") + 3); }), MainBox, BuiltIn, u);
    EXPECT_TRUE(report.defaulted);
    EXPECT_EQ(u.RecentFileLast, 1);
    EXPECT_EQ(u.RecentFiles[1], "/home/ann/a, b/dragon.chg");
}

TEST(SettingsFile, ShortColourSectionTakesBuiltInColoursForTheRest) {
    settings::Values s = freshState();
    const auto report =
        settings::readSettings(editedComplete([](auto& l) { l.remove(11, 90); }), MainBox, BuiltIn, s);
    EXPECT_FALSE(report.invalid);
    EXPECT_FALSE(report.defaulted);
    EXPECT_TRUE(report.changed); // rewritten at exit with 100 colours
    EXPECT_EQ(s.MapColors[9], 9007);
    EXPECT_EQ(s.MapColors[10], 500010);
    EXPECT_EQ(s.DefaultMapColors[99], 500099);
    // The next header ends the short section, so the sections after it are still read in full.
    EXPECT_EQ(s.DesignAxesColor, 32768);
}

TEST(SettingsFile, TextConversionsOfTheFile) {
    // Colour lines take their leading number, blanks ignored, halves to even.
    EXPECT_EQ(settings::leadingWholeNumber(""), 0);
    // Blanks are skipped between digits as well, and reading stops at the first letter: "  12
    // 34abc" gives 1234.
    EXPECT_EQ(settings::leadingWholeNumber("  12 34abc"), 1234);
    EXPECT_EQ(settings::leadingWholeNumber("2.5"), 2);
    EXPECT_EQ(settings::leadingWholeNumber("3.5"), 4);
    EXPECT_EQ(settings::leadingWholeNumber("1e3"), 1000);
    EXPECT_EQ(settings::leadingWholeNumber("red"), 0);
    // Above 2147483647, the largest signed 32-bit value, there is no result rather than a wrapped
    // one; text without a number gives 0 instead.
    EXPECT_EQ(settings::leadingWholeNumber("3000000000"), std::nullopt);

    // Blanks around a header, LF-only line ends, comma-separated fields and decimals in positions.
    settings::Values s = freshState();
    QByteArray text = editedComplete([](auto& l) {
        l[0] = "  [IFS Colors]\t";
        const auto f = indexOf(l, "[Function Window Position]");
        // The section held 10, 20, 9000 and 7000 on four lines. Left and top now share one line
        // and the width moves up to the second, so the old width line must go, or it would be read
        // as the height. 9000.5 rounds to the even 9000.
        l[f + 1] = "10,20";
        l[f + 2] = " 9000.5 ";
        l.remove(f + 3);
    });
    // Done after the edit, because editedComplete joins with CRLF whatever the lines held.
    text.replace("\r\n", "\n");
    const auto report = settings::readSettings(text, MainBox, BuiltIn, s);
    EXPECT_FALSE(report.invalid);
    EXPECT_FALSE(report.defaulted);
    EXPECT_EQ(s.FunctionsWindowPos, (settings::WindowPos{0, 10, 20, 9000, 7000}));
}

TEST(SettingsFile, PositionsOutsideTheMainWindowAreCorrected) {
    settings::Values s = freshState();
    const auto report = settings::readSettings(editedComplete([](auto& l) {
                                                   const auto fr = indexOf(l, "[Fractal Window Position]");
                                                   l[fr + 1] = "40000"; // beyond 0 + 18000
                                                   const auto de = indexOf(l, "[Design Window Position]");
                                                   l[de + 2] = "13000"; // below 0 + 12000
                                                   const auto pr = indexOf(l, "[Preview Window Position]");
                                                   l[pr + 1] = "19000";
                                                   const auto cs =
                                                       indexOf(l, "[Color Stealing Window Position]");
                                                   l[cs + 2] = "12001";
                                               }),
                                               MainBox, BuiltIn, s);
    EXPECT_FALSE(report.defaulted);
    EXPECT_TRUE(report.changed);
    // The function table's left 10 plus its width 9000, less the fractal window's own width 5200,
    // plus 800: 4610. The correction is worked out from the neighbouring window, not taken from
    // the default 5610.
    EXPECT_EQ(s.FractalWindowPos[1], 10 + 9000 - 5200 + 800);
    // The same rule downwards, from the fractal window's top 30 and height 6000, less the design
    // window's height 6000, plus 800: 830.
    EXPECT_EQ(s.DesignWindowPos[2], 30 + 6000 - 6000 + 800);
    EXPECT_EQ(s.PreviewWindowPos[1], 18000 - 3125);
    // 12001 is one past the bottom edge at 12000; this window goes back to its fixed default top,
    // 100.
    EXPECT_EQ(s.ColorStealingWindowPos[2], 100);
}

TEST(SettingsFile, WideScreenPositionsBeyond16BitsAreKept) {
    // Wide enough to hold the places below. Against MainBox a left of 40000 would be corrected,
    // and the test would no longer show whether numbers above 32767 survive.
    const settings::MainWindowBox wide{0, 0, 60000, 20000};
    settings::Values s = freshState();
    s.FractalWindowPos = {0, 40000, 0, 33000, 18000};
    s.TilingOptionsWindowPos = {0, 45000, 100};
    s.PreviewWindowPos = {0, 50000, 0, 2925, 3315};
    const QByteArray text = settings::settingsText(s);
    settings::Values t = freshState();
    const auto report = settings::readSettings(text, wide, BuiltIn, t);
    EXPECT_FALSE(report.invalid);
    EXPECT_FALSE(report.defaulted);
    EXPECT_EQ(t.FractalWindowPos, s.FractalWindowPos);
    EXPECT_EQ(t.TilingOptionsWindowPos[1], 45000);
    EXPECT_EQ(t.PreviewWindowPos[1], 50000);
}

TEST(SettingsFile, WriterRoundTripsAndMatchesTheFileFormat) {
    settings::Values s = freshState();
    settings::readSettings(fixture("complete.ini"), MainBox, BuiltIn, s);
    // The writer reproduces the complete fixture byte for byte.
    EXPECT_EQ(settings::settingsText(s), fixture("complete.ini"));

    // Quotes and a comma inside the name try the quoting of an entry, and the ü tries the text
    // encoding, on the way to disk and back.
    s.RecentFiles[2] = QStringLiteral("/tmp/\"quoted\" name, ü.ifs");
    // Raised along with the new third entry, since the index has to point at the last entry in
    // use.
    s.RecentFileLast = 2;
    QTemporaryDir dir;
    const QString path = settings::settingsPath(dir.path());
    ASSERT_TRUE(settings::writeSettingsFile(path, s));
    settings::Values t = freshState();
    const auto report = settings::readSettingsFile(path, MainBox, BuiltIn, t);
    EXPECT_FALSE(report.invalid);
    EXPECT_FALSE(report.defaulted);
    EXPECT_EQ(t.RecentFiles, s.RecentFiles);
    EXPECT_EQ(t.RecentFileLast, 2);
}

TEST(SettingsFile, EmptyRecentEntryBetweenTwoIsNotCounted) {
    settings::Values s = freshState();
    // The list reads ferns, empty, z. The reader closes the gap, so z moves from index 2 to 1 and
    // the last index in use is 1.
    settings::readSettings(editedComplete([](auto& l) {
                               const auto r = indexOf(l, "[Recent Files]");
                               l[r + 2] = "\"\"";
                               l[r + 3] = "\"/x/y/z.ifs\"";
                           }),
                           MainBox, BuiltIn, s);
    EXPECT_EQ(s.RecentFileLast, 1);
    // Entries in use stay together at the top.
    EXPECT_EQ(s.RecentFiles[0], "/home/ann/fractals/ferns.ifs");
    EXPECT_EQ(s.RecentFiles[1], "/x/y/z.ifs");
    EXPECT_EQ(s.RecentFiles[2], "");
}

// The parent folder does not exist, so the file cannot be created; the writer reports this by
// returning false.
TEST(SettingsFile, WriteToAnUnwritableFolderFailsQuietly) {
    settings::Values s = freshState();
    EXPECT_FALSE(settings::writeSettingsFile(QStringLiteral("/nonexistent-folder/Quillory.ini"), s));
}
