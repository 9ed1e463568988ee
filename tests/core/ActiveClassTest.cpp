// The running-window tracker over the fake window list.
#include "core/ActiveClass.h"

#include "platform/FakeDesktopWindows.h"

#include <gtest/gtest.h>

namespace {

using platform::WindowId;

// The tracker holds a pointer to desk, so desk is declared first: it is built before the tracker
// and destroyed after it.
struct ActiveClassTest : ::testing::Test {
    platform::FakeDesktopWindows desk;
    core::ActiveClass runners{&desk};

    // Positions in the tracker count from 1 up to and including Count().
    std::vector<WindowId> listed() const
    {
        std::vector<WindowId> ids;
        for (int i = 1; i <= runners.Count(); ++i)
            ids.push_back(runners.hwnd(i));
        return ids;
    }
};

TEST_F(ActiveClassTest, EveryRefreshListsTheWindowsAfreshTopmostFirst)
{
    // A newly opened window goes on top, so opening 1 to 5 lists them as 5 to 1.
    for (WindowId id : {1u, 2u, 3u, 4u, 5u})
        desk.open(id, QStringLiteral("w%1").arg(id));
    runners.Refresh();
    EXPECT_EQ(listed(), (std::vector<WindowId>{5, 4, 3, 2, 1}));
    // Two neighbours close between two refreshes: nothing stale stays behind.
    desk.close(4);
    desk.close(3);
    // Closing 4 and 3 leaves 5, 2, 1; raising 1 then gives 1, 5, 2.
    desk.bringForward(1);
    runners.Refresh();
    EXPECT_EQ(listed(), (std::vector<WindowId>{1, 5, 2}));
    EXPECT_EQ(runners.Caption(1), u"w1");
    // IsActive takes a window id, not a position: the list still has a third entry, but window 3
    // is closed.
    EXPECT_FALSE(runners.IsActive(3));
    EXPECT_TRUE(runners.IsActive(2));
}

TEST_F(ActiveClassTest, EntriesOutsideTheListAreEmpty)
{
    // With a single window listed, 0 and 2 are the positions just outside the list on either side.
    desk.open(7, QStringLiteral("seven"));
    runners.Refresh();
    EXPECT_EQ(runners.Caption(0), QString());
    EXPECT_EQ(runners.hwnd(runners.Count() + 1), 0u);
    EXPECT_TRUE(runners.hIcon(2).isNull());
    EXPECT_EQ(runners.hIcon(1).size(), QSize(32, 32));
    EXPECT_EQ(runners.hIconSm(1).size(), QSize(16, 16));
    EXPECT_FALSE(runners.IsActive(0));
}

TEST_F(ActiveClassTest, TheIdSetIgnoresOrderAndTheFingerprintDoesNot)
{
    desk.open(10, QStringLiteral("a"));
    desk.open(20, QStringLiteral("b"));
    runners.Refresh();
    const QString ids = runners.IdSetText();
    const QString fingerprint = core::FingerprintText(runners.Fingerprint());

    // The list turns from 20, 10 into 10, 20: the same ids in another order.
    desk.bringForward(10);
    runners.Refresh();
    EXPECT_EQ(runners.IdSetText(), ids);
    const QString raised = core::FingerprintText(runners.Fingerprint());
    EXPECT_NE(raised, fingerprint);

    // The unary plus turns each lambda into a plain function pointer, giving the three one common
    // type for the list.
    for (auto change : {+[](platform::DesktopWindow& w) { w.caption += u'!'; },
                        +[](platform::DesktopWindow& w) { w.frame.translate(5, 0); },
                        +[](platform::DesktopWindow& w) { w.minimised = true; }}) {
        // The desk is put back after each change, so every change is compared with the same raised
        // state. Assigning to desk keeps the object in place, and the tracker's pointer stays
        // valid.
        platform::FakeDesktopWindows copy = desk;
        platform::DesktopWindow& front = desk.list.front();
        change(front);
        runners.Refresh();
        EXPECT_NE(core::FingerprintText(runners.Fingerprint()), raised);
        EXPECT_EQ(runners.IdSetText(), ids);
        desk = copy;
    }
    // The fingerprint depends on the windows' present state alone: with the old state back, the
    // old value returns.
    runners.Refresh();
    EXPECT_EQ(core::FingerprintText(runners.Fingerprint()), raised);
}

TEST_F(ActiveClassTest, OnlyListedWindowsAreBroughtForward)
{
    desk.open(30, QStringLiteral("listed"));
    runners.Refresh();
    // Window 31 is on the desk but was opened after the last refresh, so the request for it is
    // refused and does not reach the desk.
    desk.open(31, QStringLiteral("not yet listed"));
    EXPECT_TRUE(runners.BringForward(30));
    EXPECT_FALSE(runners.BringForward(31));
    EXPECT_EQ(desk.requests.size(), 1u);
}

TEST_F(ActiveClassTest, AWindowWithoutInformationGivesNone)
{
    desk.open(40, QStringLiteral("named"));
    // No refresh comes before this: the information is asked for by id, not taken from the list.
    EXPECT_TRUE(runners.GetActiveIconAndInfo(40).has_value());
    // An entry with neither a caption nor icons counts as no information, just like the unknown
    // window 41.
    desk.infos.insert(40, platform::WindowInfo{40, QString(), QImage(), QImage()});
    EXPECT_FALSE(runners.GetActiveIconAndInfo(40).has_value());
    EXPECT_FALSE(runners.GetActiveIconAndInfo(41).has_value());
}

TEST_F(ActiveClassTest, WithoutAWindowListNothingIsListed)
{
    desk.open(50, QStringLiteral("x"));
    // The window is still open, but an unavailable list must count as an empty one.
    desk.available = false;
    runners.Refresh();
    EXPECT_FALSE(runners.available());
    EXPECT_EQ(runners.Count(), 0);
    // A tracker may be built with no window list at all; its calls then do nothing and report
    // failure.
    core::ActiveClass none{nullptr};
    none.Refresh();
    EXPECT_FALSE(none.available());
    EXPECT_FALSE(none.BringForward(50));
}

} // namespace
