// Pressing, closing, deleting, cloning, clearing and removing through the
// verb loop, and the destructor of a button.
#include "VerbFixture.h"

#include "engine/ActionLoop.h"
#include "engine/Engine.h"

#include "boxes/BoxxCreation.h"
#include "core/DataDirectory.h"

namespace {

using engine::ActionLoop;
using Request = platform::FakeDesktopWindows::Request;
using Action = platform::FakeDesktopWindows::Action;

struct PressVerbs : VerbFixture {};

TEST_F(PressVerbs, ActivatePressesStoredItemsAndStripMembersButNotActivesOrTheMarker)
{
    os.windows.open(101, QStringLiteral("Editor"));
    form.Runners.Refresh();
    marker(1, 1);
    button(2, Stored, QStringLiteral("/a/1"), page(1), 300);
    button(3, Active, QStringLiteral("101"), page(1), 900);
    // The strip's member opens at the strip's place in the chain, so /a/2 comes between /a/1 and
    // /a/3 although it is in no page chain itself.
    forms::PictureBox& members = strip(4, page(1), 1500);
    button(5, Stored, QStringLiteral("/a/2"), members);
    button(6, Stored, QStringLiteral("/a/3"), page(1), 2100);

    ActionLoop(form, page(1).Tag, QStringLiteral("ACTIVATE"));

    EXPECT_EQ(shell.calls,
              (QStringList{QStringLiteral("open /a/1"), QStringLiteral("open /a/2"), QStringLiteral("open /a/3")}));
    EXPECT_TRUE(os.windows.requests.empty());
}

TEST_F(PressVerbs, GroupActionStopsAtTheNextGroupHead)
{
    // The walk begins at a group head, the Spacer, and does not stop there. The Separator Line is
    // the next head, so /g/c behind it stays closed.
    button(20, Fancy, QStringLiteral("Spacer"), page(1), 0);
    button(21, Stored, QStringLiteral("/g/a"), page(1), 500);
    button(22, Stored, QStringLiteral("/g/b"), page(1), 1000);
    button(23, Fancy, QStringLiteral("Separator Line"), page(1), 1500);
    button(24, Stored, QStringLiteral("/g/c"), page(1), 2000);
    ActionLoop(form, page(1).Tag, QStringLiteral("GROUPACTION"));
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("open /g/a"), QStringLiteral("open /g/b")}));
}

TEST_F(PressVerbs, ShowSPActivesBringsEachWindowForwardThreeTimesInChainOrder)
{
    os.windows.open(101, QStringLiteral("One"));
    os.windows.open(202, QStringLiteral("Two"));
    form.Runners.Refresh();
    // Chain order and not window order counts: 202 was opened second but its button comes first.
    // The active button inside the strip is reached too, and each window gets its three requests
    // before the next one starts.
    button(2, Active, QStringLiteral("202"), page(1));
    forms::PictureBox& members = strip(3, page(1));
    button(4, Active, QStringLiteral("101"), members);
    form.HoverBidx = 2;
    ActionLoop(form, page(1).Tag, QStringLiteral("SHOWSPACTIVES"));
    const Request two{Action::BringForward, 202}, one{Action::BringForward, 101};
    EXPECT_EQ(os.windows.requests, (std::vector<Request>{two, two, two, one, one, one}));
    EXPECT_EQ(form.HoverBidx, 0);
}

TEST_F(PressVerbs, CloseActivesAsksListedWindowsOnlyAndKeepsTheButtons)
{
    os.windows.open(101, QStringLiteral("Editor"));
    form.Runners.Refresh();
    button(2, Active, QStringLiteral("101"), page(1));
    button(3, Active, QStringLiteral("202"), page(1)); // its id is not a listed window
    button(4, Stored, QStringLiteral("/a/1"), page(1));
    form.HoverBidx = 2;
    ActionLoop(form, page(1).Tag, QStringLiteral("CLOSEACTIVES"));
    // The close request is followed by one to bring the same window forward. Window 202 was never
    // opened, so its button leads to no request. Both buttons stay, as the verb asks windows to
    // close and does not remove what stands for them.
    EXPECT_EQ(os.windows.requests, (std::vector<Request>{{Action::Close, 101}, {Action::BringForward, 101}}));
    EXPECT_TRUE(exists(2));
    EXPECT_TRUE(exists(3));
    EXPECT_EQ(form.HoverBidx, 0);
    EXPECT_TRUE(shell.calls.isEmpty());
}

// Only members whose window still runs count: the first is pressed at once,
// the last after the walk.
TEST_F(PressVerbs, PressFirstAndBottomActivePressLiveWindowsOnly)
{
    os.windows.open(101, QStringLiteral("One"));
    os.windows.open(202, QStringLiteral("Two"));
    form.Runners.Refresh();
    // Windows 303 and 404 are never opened, so the outermost active buttons, 2 and 6, are dead
    // ends: the first live one is button 3 and the last is button 5. The stored button between
    // them must not be pressed by either verb.
    button(2, Active, QStringLiteral("303"), form.AllActiveTray, 0);
    button(3, Active, QStringLiteral("101"), form.AllActiveTray, 600);
    button(4, Stored, QStringLiteral("/a/1"), form.AllActiveTray, 1200);
    button(5, Active, QStringLiteral("202"), form.AllActiveTray, 1800);
    button(6, Active, QStringLiteral("404"), form.AllActiveTray, 2400);

    ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("PRESSFIRSTACTIVE"));
    ASSERT_FALSE(os.windows.requests.empty());
    EXPECT_EQ(os.windows.requests.back().id, 101);
    os.windows.requests.clear();

    ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("PRESSBOTTOMACTIVE"));
    ASSERT_FALSE(os.windows.requests.empty());
    EXPECT_EQ(os.windows.requests.back().id, 202);
    EXPECT_TRUE(form.zipT.Tag.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
}

struct RemoveVerbs : VerbFixture {
    // Page 1: its marker, a stored file, an active button, a Fancy Button, page,
    // box and box-clone buttons, and a strip holding a stored file.
    void pageOfEveryKind()
    {
        // Built in this order the page chain is ,1,2,a3,4,5,6,7,8, with an a before an active
        // button's index. Button 9 is found through the strip's chain alone, so it goes or stays
        // with strip 8.
        marker(1, 1);
        button(2, Stored, QStringLiteral("/data/a.txt"), page(1), 300);
        button(3, Active, QStringLiteral("101"), page(1), 900);
        button(4, Fancy, QStringLiteral("Spacer"), page(1), 1500);
        button(5, Page, QStringLiteral("2"), page(1), 2100);
        button(6, Box, QStringLiteral("4"), page(1), 2700);
        button(7, BoxClone, QStringLiteral("*.*"), page(1), 3300);
        forms::PictureBox& members = strip(8, page(1), 3900);
        button(9, Stored, QStringLiteral("/data/b.txt"), members);
    }

    std::vector<int> remaining() const
    {
        std::vector<int> left;
        for (int b = 1; b <= 9; ++b)
            if (exists(b))
                left.push_back(b);
        return left;
    }
};

TEST_F(RemoveVerbs, ClearVerbsKeepTheRightKinds)
{
    // Clearing stored buttons also takes the Fancy Button 4 and the strip 8 with its member 9, but
    // keeps the marker, active, page and box buttons. Clearing actives takes button 3 alone, and
    // clearing all takes even the marker, which leaves an empty chain.
    const struct {
        const char* verb;
        std::vector<int> kept;
        const char* chain;
    } cases[] = {
        {"CLEARSTOREDBUTTONS", {1, 3, 5, 6, 7}, ",1,a3,5,6,7,"},
        {"CLEARACTIVEBUTTONS", {1, 2, 4, 5, 6, 7, 8, 9}, ",1,2,4,5,6,7,8,"},
        {"CLEARALLSPBUTTONS", {}, ""},
    };
    for (const auto& c : cases) {
        // Each row starts from the same page: what the last verb kept is removed first, so that
        // indices 1 to 9 are free to be loaded again. Removing an index that does not exist does
        // nothing, so the loop need not know what is left.
        for (int b = 1; b <= 9; ++b)
            engine::RemoveButton(form, b, 0, true);
        page(1).Tag.clear();
        pageOfEveryKind();
        ActionLoop(form, page(1).Tag, QString::fromUtf8(c.verb));
        EXPECT_EQ(remaining(), c.kept) << c.verb;
        EXPECT_EQ(page(1).Tag, c.chain) << c.verb;
        EXPECT_TRUE(services.prompt.shown().isEmpty()) << c.verb;
    }
}

TEST_F(RemoveVerbs, ClearAllLeavesTheSectionEmptyAtTheTop)
{
    pageOfEveryKind();
    // Starting at -600, as a page scrolled upwards, shows that clearing moves it back to 0 and
    // sets its height to that of the tray around it. The stored tray below goes through the same
    // steps with the MP verb and its own outer tray.
    page(1).setTop(-600);
    ActionLoop(form, page(1).Tag, QStringLiteral("CLEARALLSPBUTTONS"));
    EXPECT_EQ(page(1).Top(), 0);
    EXPECT_EQ(page(1).Height(), form.SidePanelTray_tray.Height());
    EXPECT_EQ(form.PageStackH[1], form.SidePanelTray_tray.Height());

    button(20, Stored, QStringLiteral("/data/c.txt"), form.AllStoredTray);
    button(21, Fancy, QStringLiteral("Spacer"), form.AllStoredTray, 900);
    form.AllStoredTray.setTop(-300);
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("CLEARALLMPBUTTONS"));
    EXPECT_FALSE(exists(20));
    EXPECT_FALSE(exists(21));
    EXPECT_EQ(form.AllStoredTray.Tag, "");
    EXPECT_EQ(form.AllStoredTray.Top(), 0);
    EXPECT_EQ(form.AllStoredTray.Height(), form.AllStoredTray_tray.Height());
    EXPECT_EQ(form.StoredStackH, form.AllStoredTray_tray.Height());
}

// What the user declines stays; web, active, missing and Fancy items are not
// offered.
TEST_F(RemoveVerbs, DeleteFilesMovesConfirmedItemsToTheTrash)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    os.files.addFile(QStringLiteral("/data/b.txt"));
    os.files.addFolder(QStringLiteral("/data/f"));
    button(2, Stored, QStringLiteral("/data/a.txt"), page(1));
    button(3, Stored, QStringLiteral("/data/b.txt"), page(1));
    button(4, Stored, QStringLiteral("/data/f"), page(1));
    button(5, Active, QStringLiteral("101"), page(1));
    button(6, Stored, core::PMDirectory() + QStringLiteral("_PM.htm"), page(1));
    // The address in this Tag makes button 6 a web item, though the item it was created with is a
    // file in the data directory.
    form.ButtFullname[6].Tag = QStringLiteral("https://example.org");
    button(7, Stored, QStringLiteral("/data/gone.txt"), page(1));
    button(8, Fancy, QStringLiteral("Spacer"), page(1));
    // Three prompts are expected, in chain order, for the two files and the folder. Active button
    // 5, web item 6, missing file 7 and Spacer 8 raise none, and since they are not offered they
    // also stay in the chain.
    services.prompt.expect(QStringLiteral("/data/a.txt"), forms::vbYes);
    services.prompt.expect(QStringLiteral("/data/b.txt"), forms::vbNo);
    services.prompt.expect(QStringLiteral("/data/f"), forms::vbYes);

    ActionLoop(form, page(1).Tag, QStringLiteral("DELETEFILES"));

    EXPECT_TRUE(services.prompt.allAnswered());
    EXPECT_EQ(services.prompt.shown().size(), 3);
    EXPECT_EQ(os.files.trashCalls, (QList<QStringList>{{QStringLiteral("/data/a.txt")}, {QStringLiteral("/data/f")}}));
    EXPECT_FALSE(exists(2));
    EXPECT_TRUE(exists(3));
    EXPECT_FALSE(exists(4));
    EXPECT_EQ(page(1).Tag, ",3,a5,6,7,8,");
}

TEST_F(RemoveVerbs, RemovePageButtonsDropsThoseOfGonePagesAndLooksIntoStrips)
{
    button(2, Page, QStringLiteral("2"), page(1));
    // Page 7 does not exist and 0 names no page, so buttons 3, 5 and 6 go. Strip 4 stays although
    // its only member is removed.
    button(3, Page, QStringLiteral("7"), page(1));
    forms::PictureBox& members = strip(4, page(1));
    button(5, Page, QStringLiteral("7"), members);
    button(6, Page, QStringLiteral("0"), page(1));
    ActionLoop(form, page(1).Tag, QStringLiteral("REMOVEPAGEBUTTONS"));
    EXPECT_TRUE(exists(2));
    EXPECT_FALSE(exists(3));
    EXPECT_FALSE(exists(5));
    EXPECT_FALSE(exists(6));
    EXPECT_EQ(page(1).Tag, ",2,4,");
}

TEST_F(RemoveVerbs, RemapPointsDirectBoxButtonsAtTheImportedBoxes)
{
    // Box 3 was imported as box 12. Just button 2 is rewritten: button 5 lies in a strip, and the
    // 3 of button 6 belongs to a stored item and is no box index.
    form.BoxxIndexMap[3] = 12;
    button(2, Box, QStringLiteral("3"), page(1));
    forms::PictureBox& members = strip(4, page(1));
    button(5, Box, QStringLiteral("3"), members);
    button(6, Stored, QStringLiteral("3"), page(1));
    ActionLoop(form, page(1).Tag, QStringLiteral("REMAPBOXXBUTTONS"));
    EXPECT_EQ(form.ButtIcon[2].Tag, "12");
    EXPECT_EQ(form.ButtIcon[5].Tag, "3");
    EXPECT_EQ(form.ButtIcon[6].Tag, "3");
}

TEST_F(RemoveVerbs, RemovingAStripRemovesItsMembersAndLeavesNoControl)
{
    forms::PictureBox& members = strip(8, page(1), 600);
    button(9, Stored, QStringLiteral("/data/b.txt"), members);
    button(10, Stored, QStringLiteral("/data/c.txt"), members);
    form.CalLabel.load(9);
    button(11, Stored, QStringLiteral("/data/d.txt"), page(1), 1500);
    // The Floater is put inside the strip that is about to go. It has to be moved to another
    // container and hidden, or it would lose its parent along with the strip. HoverBidx likewise
    // names a member that vanishes.
    form.Floater.setContainer(members);
    form.Floater.setVisible(true);
    form.HoverBidx = 9;

    engine::RemoveButton(form, 8, 1, false);

    for (int b : {8, 9, 10}) {
        EXPECT_FALSE(form.ButtTray.exists(b)) << b;
        EXPECT_FALSE(form.ButtIcon.exists(b)) << b;
        EXPECT_FALSE(form.ButtNickname.exists(b)) << b;
        EXPECT_FALSE(form.ButtFullname.exists(b)) << b;
        EXPECT_FALSE(form.ButtDT.exists(b)) << b;
        EXPECT_FALSE(form.ButtWin.exists(b)) << b;
        EXPECT_FALSE(form.ButtWinT.exists(b)) << b;
        EXPECT_FALSE(form.ButtStrip.exists(b)) << b;
        EXPECT_FALSE(form.CalLabel.exists(b)) << b;
    }
    EXPECT_EQ(page(1).Tag, ",11,");
    EXPECT_EQ(form.Floater.container(), &form.SidePanelTray_tray);
    EXPECT_FALSE(form.Floater.Visible());
    EXPECT_EQ(form.HoverBidx, 0);
    EXPECT_TRUE(exists(11));
}

TEST_F(RemoveVerbs, RemovingAMissingButtonDoesNothing)
{
    button(2, Stored, QStringLiteral("/data/a.txt"), page(1));
    engine::RemoveButton(form, 7, 1, false);
    // Index 0 is the control array's own first element, not a button, and must survive a call that
    // names it.
    engine::RemoveButton(form, 0, 1, false);
    EXPECT_TRUE(exists(2));
    EXPECT_TRUE(form.ButtTray.exists(0));
}

struct CloneVerbs : VerbFixture {};

TEST_F(CloneVerbs, ClonePageButtonsCopiesAllButTheMarkerInPlace)
{
    marker(1, 1);
    button(2, Stored, QStringLiteral("/data/a.txt"), page(1), 300);
    forms::PictureBox& members = strip(3, page(1), 1500);
    button(4, Stored, QStringLiteral("/data/b.txt"), members);
    button(5, Fancy, QStringLiteral("Spacer"), page(1), 3000);
    marker(9, 2);
    // Page 2 is shown, which makes it the target, while the chain handed to the verb names the
    // source. The markers stay where they are, so page 2 ends with its own marker 9 and three
    // copies.
    showPage(2);

    ActionLoop(form, page(1).Tag, QStringLiteral("CLONEPAGEBUTTONS"));

    const QStringList chain = page(2).Tag.split(u',', Qt::SkipEmptyParts);
    ASSERT_EQ(chain.size(), 4) << page(2).Tag.toStdString();
    EXPECT_EQ(chain[0], "9");
    QStringList kinds;
    QList<double> tops;
    for (const QString& element : chain.mid(1)) {
        kinds << form.ButtIcon[element.toInt()].Tag;
        tops << form.ButtTray[element.toInt()].Top();
    }
    EXPECT_EQ(kinds,
              (QStringList{QStringLiteral("/data/a.txt"), QStringLiteral("Button Strip"), QStringLiteral("Spacer")}));
    EXPECT_EQ(tops, (QList<double>{300, 1500, 3000}));
    // The copied strip got a new index, found as the third element of page 2's chain. Its own
    // chain must lead to a member with the file of button 4.
    const int copiedStrip = chain[2].toInt();
    const QStringList stripChain = form.ButtStrip[copiedStrip].Tag.split(u',', Qt::SkipEmptyParts);
    ASSERT_EQ(stripChain.size(), 1);
    EXPECT_EQ(form.ButtIcon[stripChain[0].toInt()].Tag, "/data/b.txt");
    EXPECT_EQ(page(1).Tag, ",1,2,3,5,");
}

TEST_F(CloneVerbs, ClonePageBoxxesCopiesPlaceAndSizeButNotActionBoxes)
{
    os.files.addFolder(QStringLiteral("/data"));
    double left = 600, top = 450, width = 4200, height = 3000;
    boxes::CreateBoxx(form, left, top, width, height, 0, QStringLiteral("/data"), true);
    const int source = form.NewBoxxIdx;
    double l2 = 6000, t2 = 450, w2 = 4200, h2 = 3000;
    boxes::CreateBoxx(form, l2, t2, w2, h2, 0, QStringLiteral("/data"), true);
    form.Boxx[form.NewBoxxIdx].Tag = QStringLiteral("2"); // a Stored Action box lives only with its button
    const QString chain = form.BoxxArea[1].Tag;
    showPage(2);

    ActionLoop(form, chain, QStringLiteral("CLONEPAGEBOXXES"));

    const QStringList copies = form.BoxxArea[2].Tag.split(u',', Qt::SkipEmptyParts);
    ASSERT_EQ(copies.size(), 1) << form.BoxxArea[2].Tag.toStdString();
    // The copy is measured against the source box itself and not against the numbers passed in, so
    // the test holds even if creation adjusts them.
    const forms::PictureBox& from = form.Boxx[source];
    const forms::PictureBox& copy = form.Boxx[copies[0].toInt()];
    EXPECT_EQ(copy.Left(), from.Left());
    EXPECT_EQ(copy.Top(), from.Top());
    EXPECT_EQ(copy.Width(), from.Width());
    EXPECT_EQ(copy.Height(), from.Height());
    EXPECT_EQ(form.BoxxTitleText[copies[0].toInt()].Tag, form.BoxxTitleText[source].Tag);
}

} // namespace
