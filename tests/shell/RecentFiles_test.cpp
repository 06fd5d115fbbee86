/*
 * Checks the recent-files list kept in a ShellState: adding, finding, removing and clearing
 * entries, and shortening a path for its caption. The functions work on the state passed in, so
 * each test makes its own and needs no window. RecentFiles holds the paths, newest at index 0, and
 * RecentFileLast is the index of the last one in use, -1 for an empty list.
 */
#include "shell/RecentFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<QString> inUse(const ShellState& s) {
    std::vector<QString> v;
    // The bound is inclusive because RecentFileLast is an index; at -1 the loop does not run and
    // the result is empty.
    for (int k = 0; k <= s.RecentFileLast; ++k)
        v.push_back(s.RecentFiles[k]);
    return v;
}

} // namespace

TEST(RecentFiles, NewestFirstAndTheSeventhDropsTheOldest) {
    ShellState s;
    for (int i = 1; i <= 7; ++i)
        Module4::AddRecentFile(s, QStringLiteral("/f/%1.ifs").arg(i));
    EXPECT_EQ(s.RecentFileLast, 5);
    EXPECT_EQ(inUse(s),
              (std::vector<QString>{"/f/7.ifs", "/f/6.ifs", "/f/5.ifs", "/f/4.ifs", "/f/3.ifs", "/f/2.ifs"}));
    EXPECT_FALSE(s.SettingsChanged); // the callers set it
}

TEST(RecentFiles, ListedFileMovesToTopWithoutDuplicateWhateverItsCase) {
    ShellState s;
    for (const char* f : {"/f/a.ifs", "/f/b.ifs", "/f/c.ifs"})
        Module4::AddRecentFile(s, QString::fromLatin1(f));
    // Three adds put c at 0, b at 1 and a at 2; the search ignores case.
    EXPECT_EQ(Module4::FindRecentFile(s, "/F/A.IFS"), 2);
    Module4::AddRecentFile(s, "/F/A.ifs");
    EXPECT_EQ(inUse(s), (std::vector<QString>{"/F/A.ifs", "/f/c.ifs", "/f/b.ifs"}));
    Module4::AddRecentFile(s, "/F/A.ifs");
    EXPECT_EQ(s.RecentFileLast, 2);
    EXPECT_EQ(Module4::FindRecentFile(s, "/f/none.ifs"), -1);
}

TEST(RecentFiles, RemovingKeepsTheOthersInOrder) {
    ShellState s;
    for (const char* f : {"/f/4.ifs", "/f/3.ifs", "/f/2.ifs", "/f/1.ifs"})
        Module4::AddRecentFile(s, QString::fromLatin1(f));
    // The list reads 1, 2, 3, 4 after the adds, so index 1 takes out 2.ifs and the later two move
    // up.
    Module4::RemoveRecentFile(s, 1);
    EXPECT_EQ(inUse(s), (std::vector<QString>{"/f/1.ifs", "/f/3.ifs", "/f/4.ifs"}));
    EXPECT_EQ(s.RecentFileLast, 2);
    EXPECT_TRUE(s.RecentFiles[3].isEmpty());
    EXPECT_TRUE(s.SettingsChanged);

    // From 1, 3, 4 this drops 4, then 1, then 3.
    Module4::RemoveRecentFile(s, 2);
    Module4::RemoveRecentFile(s, 0);
    Module4::RemoveRecentFile(s, 0);
    EXPECT_EQ(s.RecentFileLast, -1);
    Module4::RemoveRecentFile(s, 0); // nothing left: no change
    EXPECT_EQ(s.RecentFileLast, -1);

    Module4::AddRecentFile(s, "/f/x.ifs");
    Module4::ClearRecentFiles(s);
    EXPECT_EQ(s.RecentFileLast, -1);
    EXPECT_TRUE(s.RecentFiles[0].isEmpty());
    Module4::AddRecentFile(s, "/f/y.ifs");
    EXPECT_EQ(inUse(s), (std::vector<QString>{"/f/y.ifs"}));
}

TEST(RecentFiles, ShortenPath) {
    // A caption keeps the file and its folder; a file at the root or without a folder stays as it
    // is.
    const std::pair<QString, QString> cases[] = {
        {"/home/ann/fractals/ferns.ifs", "/.../fractals/ferns.ifs"},
        {"/data/ferns.ifs", "/.../data/ferns.ifs"},
        {"/ferns.ifs", "/ferns.ifs"},
        {"ferns.ifs", "ferns.ifs"},
        {"", ""},
        {"/a/b/c/d/e/f/g.chg", "/.../f/g.chg"},
    };
    for (const auto& [path, caption] : cases)
        EXPECT_EQ(Module4::ShortenPath(path), caption) << path.toStdString();
}
