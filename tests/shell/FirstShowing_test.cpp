// A child window's first showing is an activation like any other: the window takes the Window menu
// as its Activate sets it, whichever command shows it first.
#include "support/ChildWindows.h"
#include "support/StartedProgram.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>
#include <optional>

namespace {

// Window > Maximize and Restore as each window's Activate sets them for a window that is not
// maximized; none where its Activate leaves them alone.
struct Offer {
    std::optional<bool> maximize, restore;
};
const std::map<int, Offer> OffersOnActivation = {
    {3, {false, false}},
    {4, {false, false}},
    {5, {false, false}},
    {6, {true, false}},
    {7, {}},
    {8, {false, false}},
    {9, {false, false}},
    {12, {false, false}},
    {13, {true, false}},
    {14, {true, false}},
    {15, {false, false}},
    {16, {false, false}},
    {17, {true, false}},
    {18, {false, false}},
    {19, {false, false}},
    {20, {false, false}},
    {21, {false, false}},
};

class FirstShowingTest : public StartedProgramFixture, public ::testing::WithParamInterface<ChildWindow> {};

std::vector<ChildWindow> toolWindows() {
    std::vector<ChildWindow> shown;
    for (const ChildWindow& w : childWindows())
        if (OffersOnActivation.count(w.item)) shown.push_back(w);
    return shown;
}

} // namespace

TEST_P(FirstShowingTest, TakesTheWindowMenuAsItsActivateSetsIt) {
    const ChildWindow& w = GetParam();
    const Offer offer = OffersOnActivation.at(w.item);
    // The table, active at the start, offers the opposite of what the window's Activate sets.
    if (offer.maximize) main().mnuWinAction[2]->setEnabled(!*offer.maximize);
    if (offer.restore) main().mnuWinAction[3]->setEnabled(!*offer.restore);

    w.open(main(), answers, folder.path());
    QApplication::processEvents();

    platform::Form* form = main().windowOfItem(w.item);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Visible());
    ASSERT_EQ(main().mdiArea->activeSubWindow(), form->frame());
    for (int i = 0; i < static_cast<int>(main().mnuWin.size()); ++i)
        EXPECT_EQ(main().mnuWin[static_cast<std::size_t>(i)]->isChecked(), i == w.item) << "item " << i;
    EXPECT_EQ(g().ActiveWindowNumber, w.item);
    if (offer.maximize) {
        EXPECT_EQ(main().mnuWinAction[2]->isEnabled(), *offer.maximize) << "Maximize";
    }
    if (offer.restore) {
        EXPECT_EQ(main().mnuWinAction[3]->isEnabled(), *offer.restore) << "Restore";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryToolWindow, FirstShowingTest, ::testing::ValuesIn(toolWindows()),
                         [](const auto& info) { return std::string(info.param.name); });
