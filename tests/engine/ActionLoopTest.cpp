// The frame of the verb loop: hooks, the walk, the error path and the repairs.
#include "support/TrayFixture.h"

#include "engine/ActionLoop.h"
#include "engine/ChainRepair.h"

#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

#include <gtest/gtest.h>

namespace {

using engine::ActionLoop;

struct ActionLoopTest : TrayFixture, testing::Test {
    const QStringList& shown() const { return services.prompt.shown(); }
};

TEST_F(ActionLoopTest, EmptyChainRunsNoHook)
{
    form.ActiveMaxW = 500;
    form.Floater.setVisible(true);
    ActionLoop(form, QString(), QStringLiteral("SETMAXW"));
    ActionLoop(form, QString(), QStringLiteral("STACKH"));
    EXPECT_EQ(form.ActiveMaxW, 500);
    EXPECT_TRUE(form.Floater.Visible());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ActionLoopTest, ChainOfNoMembersOwnedByTheFirstTrayThatMatches)
{
    form.AllActiveTray.Tag = QStringLiteral(",");
    form.AllStoredTray.Tag = QStringLiteral(",");
    form.ActiveMaxW = form.MainMaxW = form.StoredMaxW = 500;
    EXPECT_EQ(engine::ChainOwnerName(form, QStringLiteral(",")), "AllActiveTray");
    ActionLoop(form, QStringLiteral(","), QStringLiteral("SETMAXW"));
    EXPECT_EQ(form.ActiveMaxW, 0);
    EXPECT_EQ(form.MainMaxW, 0);
    EXPECT_EQ(form.StoredMaxW, 500);
}

TEST_F(ActionLoopTest, OwnerNames)
{
    forms::PictureBox& one = page(1);
    button(3, one, 0);
    strip(5, one, 600);
    member(6, 5, 0);
    button(7, form.AllStoredTray, 0);
    EXPECT_EQ(engine::ChainOwnerName(form, one.Tag), "SidePanelTray");
    EXPECT_EQ(engine::ChainOwnerName(form, form.AllStoredTray.Tag), "AllStoredTray");
    EXPECT_EQ(engine::ChainOwnerName(form, form.ButtStrip[5].Tag), "ButtStrip");
    page(2);
    EXPECT_EQ(engine::ChainOwnerName(form, one.Tag), "SidePanelTray"); // another page's chain
    EXPECT_EQ(engine::ChainOwnerName(form, QStringLiteral(",99,")), "");
}

TEST_F(ActionLoopTest, UnknownVerbWalksWithoutEffect)
{
    button(4, form.AllStoredTray, 300);
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("reorgtag"));
    EXPECT_EQ(top(4), 300);
    EXPECT_TRUE(shown().isEmpty());
}

// The element x fails the conversion after member 4 was entered: the message
// names the verb and error 13, the chains of the view are rebuilt in index
// order, the user is asked about member 4, and the rebuild of the re-sort
// never runs.
TEST_F(ActionLoopTest, BadElementIsReportedAndTheChainRepaired)
{
    page(1);
    button(6, form.AllStoredTray, 0);
    button(4, form.AllStoredTray, 600);
    form.AllStoredTray.Tag = QStringLiteral(",4,x,6,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in REORGTAG 13 "));
    services.prompt.expect(QStringLiteral("troublesome button:\nfull 4/b4"), forms::vbOK);
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REORGTAG"));
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[0].endsWith(QStringLiteral(" ... will try to fix."))) << shown()[0].toStdString();
    EXPECT_TRUE(shown()[1].startsWith(QStringLiteral("We may have fixed the problem.\nIf not this message will "
                                                     "reappear and clicking 'Cancel' can be used to remove")));
    EXPECT_EQ(form.AllStoredTray.Tag, ",4,6,");
    EXPECT_TRUE(services.prompt.allAnswered());
}

TEST_F(ActionLoopTest, CancelRemovesTheTroublesomeButton)
{
    page(1);
    button(4, form.AllStoredTray, 0);
    button(6, form.AllStoredTray, 600);
    form.AllStoredTray.Tag = QStringLiteral(",4,x,6,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in STACKH 13"));
    services.prompt.expect(QStringLiteral("We may have fixed the problem."), forms::vbCancel);
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("STACKH"));
    EXPECT_FALSE(form.ButtTray.exists(4));
    EXPECT_FALSE(form.ButtNickname.exists(4));
    EXPECT_EQ(form.AllStoredTray.Tag, ",6,");
}

// A member whose controls are missing raises error 340 in its work; the work
// done before it stays, the after-step does not run.
TEST_F(ActionLoopTest, MissingMemberIsReportedWithTheShortQuestion)
{
    forms::PictureBox& one = page(1);
    button(4, one, 300);
    one.Tag = QStringLiteral(",4,9,");
    form.PageStackH[1] = 1;
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in SKOOTCHDOWN 340"));
    services.prompt.expect(QStringLiteral("remove the troublesome button.\n"));
    ActionLoop(form, one.Tag, QStringLiteral("SKOOTCHDOWN"));
    EXPECT_EQ(top(4), 450);
    EXPECT_EQ(form.PageStackH[1], 1); // no re-fit after the error
    EXPECT_EQ(one.Tag, ",4,");
}

TEST_F(ActionLoopTest, OtherErrorsAreACalamityAndNothingIsAsked)
{
    page(1);
    button(4, form.AllStoredTray, 0);
    form.AllStoredTray.Tag = QStringLiteral(",99999,4,");
    services.prompt.expect(QStringLiteral("'Major Calamity' error in SETMAXW 6 "));
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SETMAXW"));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].endsWith(QStringLiteral(" ... that we aren't prepared to handle.")));
    EXPECT_EQ(form.AllStoredTray.Tag, ",4,");
}

TEST_F(ActionLoopTest, TheCallerGoesOnAfterTheErrorPath)
{
    page(1);
    button(4, form.AllStoredTray, 0);
    form.AllStoredTray.Tag = QStringLiteral(",4,x,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in SKOOTCHDOWN"));
    services.prompt.expect(QStringLiteral("We may have fixed"));
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SKOOTCHDOWN"));
    ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("SKOOTCHDOWN"));
    EXPECT_EQ(top(4), 300);
}

// The group rule: a group head after the chain's first member ends the walk,
// and the after-step still runs.
TEST_F(ActionLoopTest, GroupHeadAfterTheFirstMemberEndsTheWalk)
{
    // Each Date & Time button pressed opens the date settings once.
    os.starter.installed.insert(QStringLiteral("gnome-control-center"));
    form.StartingUp = false;
    forms::PictureBox& one = page(1);
    const QString clock = QStringLiteral("Date & Time");
    button(1, one, 0, 450, Fancy, QStringLiteral("Spacer"));
    button(2, one, 500, 450, Fancy, clock);
    button(3, one, 1000, 450, Fancy, QStringLiteral("Separator Line"));
    button(4, one, 1500, 450, Fancy, clock);
    button(5, one, 2000, 450, Fancy, clock);
    ActionLoop(form, one.Tag, QStringLiteral("GROUPACTION"));
    EXPECT_EQ(os.starter.started.size(), 1u);
    os.starter.started.clear();
    ActionLoop(form, QStringLiteral(",3,4,5,"), QStringLiteral("GROUPACTION"));
    EXPECT_EQ(os.starter.started.size(), 2u);
}

// Removing a Button Strip removes its members with it; a member that comes
// later in the same walk is passed over, not taken for a broken chain.
TEST_F(ActionLoopTest, MembersRemovedDuringTheWalkAreSkipped)
{
    forms::PictureBox& one = page(1);
    strip(5, one, 0);
    member(6, 5, 0);
    member(7, 5, 600);
    const QString chain = QStringLiteral(",5,7,");
    ActionLoop(form, chain, QStringLiteral("CLEARSTRIPBUTTONS"));
    EXPECT_TRUE(shown().isEmpty());
    for (int i : {5, 6, 7})
        EXPECT_FALSE(form.ButtTray.exists(i)) << i;
    EXPECT_FALSE(form.ButtStrip.exists(5));
}

// The repair follows the chain's kind, and keeps strip members in their
// strips' chains.
TEST_F(ActionLoopTest, ButtonRepairLeavesStripMembersInTheirStrip)
{
    forms::PictureBox& one = page(1);
    button(2, one, 0);
    strip(5, one, 600);
    member(6, 5, 0);
    one.Tag = QStringLiteral(",2,5,?,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in HIDESTRIPNICKS 13"));
    services.prompt.expect(QStringLiteral("troublesome button:\nfull 5/b5"));
    ActionLoop(form, one.Tag, QStringLiteral("HIDESTRIPNICKS"));
    EXPECT_EQ(one.Tag, ",2,5,");
    EXPECT_EQ(form.ButtStrip[5].Tag, ",6,");
}

TEST_F(ActionLoopTest, BoxChainGetsTheBoxRepair)
{
    forms::PictureBox& area = form.BoxxArea[page(1).Index()];
    area.Tag = QStringLiteral(",x,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in SOMEVERB 13"));
    ActionLoop(form, area.Tag, QStringLiteral("SOMEVERB"));
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(area.Tag, "");
    EXPECT_EQ(engine::DescribeBoxx(form, 7), "A non existing boxx.");
}

// The box repair rebuilds the page's box chain in index order; Cancel
// closes the box that failed.
TEST_F(ActionLoopTest, BoxRepairOffersToCloseTheBox)
{
    forms::PictureBox& area = form.BoxxArea[page(1).Index()];
    for (int k = 0; k < 2; ++k) {
        double left = 300 + k * 4000, top = 300, width = 3000, height = 2000;
        boxes::CreateBoxx(form, left, top, width, height, -1, QStringLiteral("Empty Box"), true);
    }
    ASSERT_EQ(area.Tag, ",1,2,");
    form.BoxxTitleText[2].setCaption(QStringLiteral("Two"));
    EXPECT_EQ(engine::DescribeBoxx(form, 2), "Empty Box/Two");
    area.Tag = QStringLiteral(",2,1,x,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in OTHERVERB 13"));
    services.prompt.expect(QStringLiteral("remove the troublesome boxx:\nEmpty Box/"), forms::vbCancel);
    ActionLoop(form, area.Tag, QStringLiteral("OTHERVERB"));
    EXPECT_FALSE(form.Boxx.exists(1));
    EXPECT_EQ(area.Tag, ",2,");
}

// A broken ActiveStack chain is rebuilt in index order, not in the order it
// had, with the marks of its active buttons.
TEST_F(ActionLoopTest, ActiveStackRepairIsInIndexOrderWithItsMarks)
{
    page(1);
    button(6, form.AllActiveTray, 0, 450, Active, QStringLiteral("4242"));
    button(4, form.AllActiveTray, 600, 450, Active, QStringLiteral("4243"));
    form.AllActiveTray.Tag = QStringLiteral(",a6,x,a4,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in SOMEVERB 13"));
    services.prompt.expect(QStringLiteral("troublesome button:\nfull 6/b6"));
    ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("SOMEVERB"));
    EXPECT_EQ(form.AllActiveTray.Tag, ",a4,a6,");
    EXPECT_TRUE(services.prompt.allAnswered());
}

// The box repair keeps the mark of a Running Programs box.
TEST_F(ActionLoopTest, BoxRepairKeepsTheRunningProgramsMark)
{
    forms::PictureBox& area = form.BoxxArea[page(1).Index()];
    for (const int kind : {-1, int(core::KindRunning)}) {
        double left = 300, top = 300, width = 3000, height = 2000;
        boxes::CreateBoxx(form, left, top, width, height, kind, QStringLiteral("Empty Box"), true);
    }
    ASSERT_EQ(area.Tag, ",1,a2,");
    area.Tag = QStringLiteral(",a2,x,1,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in OTHERVERB 13"));
    services.prompt.expect(QStringLiteral("remove the troublesome boxx:"));
    ActionLoop(form, area.Tag, QStringLiteral("OTHERVERB"));
    EXPECT_EQ(area.Tag, ",1,a2,");
}

TEST_F(ActionLoopTest, BrokenChainOfAnotherPageIsRepairedToo)
{
    forms::PictureBox& two = page(2);
    button(8, two, 0);
    page(1);
    two.Tag = QStringLiteral(",8,x,");
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in SKOOTCHDOWN 13"));
    services.prompt.expect(QStringLiteral("We may have fixed"));
    ActionLoop(form, two.Tag, QStringLiteral("SKOOTCHDOWN"));
    EXPECT_EQ(two.Tag, ",8,");
}

} // namespace
