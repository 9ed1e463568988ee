// The query verbs: one result per chain.
#include "support/TrayFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

using engine::FunctionLoop;

// Runs a verb over a chain and hands back its result; an invalid QVariant means the verb had
// nothing to report. Verbs that take a reference, such as a button index or a window id, get it
// through inData.
struct FunctionLoopTest : TrayFixture, testing::Test {
    QVariant query(const QString& chain, const char* verb, double inData = 0)
    {
        return FunctionLoop(form, chain, QString::fromLatin1(verb), inData);
    }

    // Box l on page p, of the kind and root given.
    forms::PictureBox& box(int l, int p, double left, double width, int kind = 0,
                           const QString& root = QStringLiteral("/home"))
    {
        forms::PictureBox& b = form.Boxx.load(l);
        b.setContainer(form.BoxxArea[p]);
        b.Move(left, 300, width, 1500);
        b.Tag = QString::number(kind);
        form.BoxxTitleText.load(l).Tag = root;
        forms::PictureBox& area = form.BoxxArea[p];
        // A chain is framed by commas on both ends. An empty Tag therefore gets its leading comma
        // first: box 1 makes ",1," and box 2 then ",1,2,".
        area.Tag = (area.Tag.isEmpty() ? QStringLiteral(",") : area.Tag) + QString::number(l) + u',';
        return b;
    }
};

TEST_F(FunctionLoopTest, EmptyChainGivesEmptyButTheClassStringsGiveAComma)
{
    page(1);
    for (const char* verb :
         {"GETINDEXCOUNT", "CREATEBELOWLIST", "GETGROUPNAMES", "FILELISTFROMBUTTONS", "FIRSTSTRIPLABELEDACTIVES",
          "ISACTIVEIN", "ISPAGEMARKERIN", "STOREDBOXXES", "GETMAXBOXXAREAWIDTH", "NOSUCHVERB"})
        for (const QString& chain : {QString(), QStringLiteral(",")})
            EXPECT_FALSE(query(chain, verb).isValid()) << verb;
    EXPECT_EQ(query(QString(), "ACTIVESTRING").toString(), ",");
    EXPECT_EQ(query(QStringLiteral(","), "STOREDSTRING").toString(), ",");
}

TEST_F(FunctionLoopTest, ClassStringsAndCount)
{
    forms::PictureBox& one = page(1);
    button(4, one, 0, 450, Active);
    button(7, one, 600);
    button(9, one, 1200, 450, Active);
    // The chain writes an a before active buttons. ACTIVESTRING picks those and drops the letter,
    // giving ",4,9,", and STOREDSTRING keeps the rest.
    ASSERT_EQ(one.Tag, ",a4,7,a9,");
    EXPECT_EQ(query(one.Tag, "ACTIVESTRING").toString(), ",4,9,");
    EXPECT_EQ(query(one.Tag, "STOREDSTRING").toString(), ",7,");
    EXPECT_EQ(query(one.Tag, "GETINDEXCOUNT").toInt(), 3);
}

// The buttons below the reference come in their order down the tray, the
// chain's order only between equal Tops.
TEST_F(FunctionLoopTest, CreateBelowListLeavesOutTheReference)
{
    forms::PictureBox& one = page(1);
    button(3, one, 0);
    button(7, one, 600, 450, Active);
    button(5, one, 1200);
    button(8, one, 600, 450, Active);
    button(9, one, 600);
    // Button 7 lies at 600. Buttons 8 and 9 share that Top and count as below it, 5 follows at
    // 1200, and 3 at 0 is left out. Entries keep their a prefix. For button 5, the lowest, the
    // answer is invalid and not an empty chain.
    EXPECT_EQ(query(one.Tag, "CREATEBELOWLIST", 7).toString(), ",a8,9,5,");
    EXPECT_FALSE(query(one.Tag, "CREATEBELOWLIST", 5).isValid());
}

TEST_F(FunctionLoopTest, GroupNamesStopAtTheNextGroupHead)
{
    forms::PictureBox& one = page(1);
    button(1, one, 0, 450, Fancy, QStringLiteral("Spacer"));
    button(2, one, 0);
    button(3, one, 0);
    button(4, one, 0, 450, Fancy, QStringLiteral("Separator Dots"));
    button(5, one, 0);
    button(6, one, 0, 450, Fancy, QStringLiteral("Separator Line"));
    button(7, one, 0);
    EXPECT_EQ(query(one.Tag, "GETGROUPNAMES").toString(), "b1, b2, b3, b5");
    EXPECT_EQ(query(QStringLiteral(",2,3,4,5,6,7,"), "GETGROUPNAMES").toString(), "b2, b3, b5");
    // The dots give no name and the line ends the search, which leaves no result at all.
    EXPECT_FALSE(query(QStringLiteral(",4,6,"), "GETGROUPNAMES").isValid());
}

TEST_F(FunctionLoopTest, RelocateBelowListPushesACascade)
{
    forms::PictureBox& one = page(1);
    button(1, one, 600, 600);
    button(2, one, 900, 600);
    button(3, one, 1300, 600);
    button(4, one, 3000, 600);
    // A deliberately wrong height, so that the last check can tell a new measurement from the old
    // value.
    form.PageStackH[1] = 1;
    query(QStringLiteral(",2,3,4,"), "RELOCATEBELOWLIST", 1);
    // Button 1 ends at 600 + 600 = 1200, so 2 moves to 1200 plus a gap of 37.5. It then ends at
    // 1837.5 and pushes 3 to 1875. That one ends at 2475, short of button 4 at 3000, where the
    // cascade stops.
    EXPECT_EQ(top(2), 1237.5);
    EXPECT_EQ(top(3), 1875);
    EXPECT_EQ(top(4), 3000);
    EXPECT_EQ(form.PageStackH[1], form.SidePanelTray_tray.Height()); // re-measured
}

TEST_F(FunctionLoopTest, FileListHoldsExistingStoredTargets)
{
    os.files.addFile(QStringLiteral("/home/u/a.txt"));
    os.files.addFolder(QStringLiteral("/home/u/docs"));
    page(1);
    strip(5, form.AllStoredTray, 0);
    member(6, 5, 0);
    member(7, 5, 400);
    member(8, 5, 800);
    form.ButtIcon[6].Tag = QStringLiteral("/home/u/a.txt");
    form.ButtIcon[7].Tag = QStringLiteral("/home/u/gone.txt");
    form.ButtIcon[8].Tag = QStringLiteral("/home/u/docs");
    // Files and folders are both listed if they exist, each path closed by a null character, the
    // last one included. gone.txt is unknown to the file system and drops out.
    EXPECT_EQ(query(form.ButtStrip[5].Tag, "FILELISTFROMBUTTONS").toString(),
              QStringLiteral("/home/u/a.txt") + QChar(0) + QStringLiteral("/home/u/docs") + QChar(0));
    // With other classes for members 6 and 8, only 7 is left to be listed, and its target does not
    // exist, so there is no result.
    form.ButtTray[6].Tag = QStringLiteral("10");
    form.ButtTray[8].Tag = QStringLiteral("1");
    EXPECT_FALSE(query(form.ButtStrip[5].Tag, "FILELISTFROMBUTTONS").isValid());
}

// Copies of a strip's members go into the new strip at their Lefts; active
// members are copied only onto a page.
TEST_F(FunctionLoopTest, CloneStripButtonsCopiesTheMembers)
{
    forms::PictureBox& one = page(1);
    strip(5, one, 0);
    member(6, 5, 90);
    member(7, 5, 600);
    form.ButtTray[7].Tag = QStringLiteral("1");
    form.ButtIcon[7].Tag = QStringLiteral("4194305");
    // The window of the active member has to be open and known to Runners before the strip is
    // cloned.
    os.windows.open(4194305, QStringLiteral("Editor"));
    form.Runners.Refresh();
    strip(10, form.AllStoredTray, 0);
    form.NewBidx = 10;
    query(form.ButtStrip[5].Tag, "CLONESTRIPBUTTONS", 10);
    // The strip in AllStoredTray receives the stored member 6 alone. The copy takes the free index
    // 1, keeps Left 90, nickname and target, and NewBidx ends on the copy instead of on strip 10.
    ASSERT_EQ(form.ButtStrip[10].Tag, ",1,");
    EXPECT_EQ(form.ButtIcon[1].Tag, form.ButtIcon[6].Tag);
    EXPECT_EQ(form.ButtNickname[1].Tag, "b6");
    EXPECT_EQ(form.ButtTray[1].Left(), 90);
    EXPECT_EQ(form.NewBidx, 1);

    strip(11, one, 900);
    query(form.ButtStrip[5].Tag, "CLONESTRIPBUTTONS", 11);
    // On the page strip both members are copied, under the next free indices 2 and 3, the active
    // one with its a prefix.
    EXPECT_EQ(form.ButtStrip[11].Tag, ",2,a3,");
    EXPECT_EQ(form.ButtTray[3].Left(), 600);
}

TEST_F(FunctionLoopTest, MembershipTests)
{
    forms::PictureBox& one = page(1);
    button(2, one, 0);
    strip(5, one, 0);
    strip(6, one, 0);
    form.ButtNickname[6].Tag = QStringLiteral("Actives");
    // Strip 5 comes first in the chain but lacks the nickname "Actives", so the answer is 6.
    EXPECT_EQ(query(one.Tag, "FIRSTSTRIPLABELEDACTIVES").toInt(), 6);
    EXPECT_FALSE(query(one.Tag, "ISPAGEMARKERIN").isValid());
    marker(50, 1);
    EXPECT_EQ(query(one.Tag, "ISPAGEMARKERIN"), QVariant(true));
}

// Window ids are compared exactly: these two are one float apart.
TEST_F(FunctionLoopTest, IsActiveInComparesWindowIdsExactly)
{
    button(1, form.AllActiveTray, 0, 450, Active, QStringLiteral("16777217"));
    button(2, form.AllActiveTray, 600, 450, Stored, QStringLiteral("16777216"));
    const QString chain = form.AllActiveTray.Tag;
    // A single-precision float holds 24 bits and would round 16777217 to 16777216. Button 2 has
    // that second number as its text but is a stored button, so asking for it gives false. A chain
    // without active buttons gives no answer at all.
    EXPECT_EQ(query(chain, "ISACTIVEIN", 16777217.0), QVariant(true));
    EXPECT_EQ(query(chain, "ISACTIVEIN", 16777216.0), QVariant(false));
    EXPECT_EQ(query(chain, "ISACTIVEIN", 4294967295.0), QVariant(false));
    EXPECT_FALSE(query(QStringLiteral(",2,"), "ISACTIVEIN", 16777216.0).isValid());
}

TEST_F(FunctionLoopTest, OverlapWithTheCaddie)
{
    forms::PictureBox& one = page(1);
    button(1, one, 1180, 600);
    form.Floater.setContainer(one);
    form.Floater.Move(0, 900, 600, 280);
    form.Floater.setVisible(true);
    // The Floater ends at 900 + 280 = 1180, exactly where the button starts, and touching already
    // counts as an overlap. One twip lower, at 1181, it is shown again. The index 77 names no
    // loaded button and has to be skipped.
    query(one.Tag, "IFOVERLAPPED");
    EXPECT_FALSE(form.Floater.Visible());
    form.ButtTray[1].setTop(1181);
    query(one.Tag + QStringLiteral("77,"), "IFOVERLAPPED");
    EXPECT_TRUE(form.Floater.Visible());
}

TEST_F(FunctionLoopTest, BoxQueries)
{
    page(1);
    box(1, 1, 300, 3000);
    box(2, 1, 3600, 2000, 1, QStringLiteral("Running Programs"));
    box(3, 1, 0, 1000, 0, QStringLiteral("Fancy Buttons"));
    const QString chain = form.BoxxArea[1].Tag;
    // The result is the rightmost edge and not a sum of widths: box 2 ends at 3600 + 2000 = 5600,
    // box 1 at 3300.
    EXPECT_EQ(query(chain, "GETMAXBOXXAREAWIDTH").toDouble(), 5600);
    // Box 1 alone answers yes. A box of another kind, or one of kind 0 whose root is "Fancy
    // Buttons", does not count as stored.
    EXPECT_EQ(query(chain, "STOREDBOXXES"), QVariant(true));
    EXPECT_FALSE(query(QStringLiteral(",2,3,"), "STOREDBOXXES").isValid());

    for (int l : {1, 3}) {
        forms::Label& label = form.ShowFilesText.load(l);
        forms::Font font = label.font();
        font.Underline = true;
        label.setFont(font);
    }
    // The box given in inData keeps its underline and the others lose theirs. Box 2 is in the
    // chain without a ShowFilesText label, so the verb has to cope with that gap.
    query(chain, "SHOWFILESFIX", 3);
    EXPECT_FALSE(form.ShowFilesText[1].font().Underline);
    EXPECT_TRUE(form.ShowFilesText[3].font().Underline);
}

TEST_F(FunctionLoopTest, PageMiniatureMarksEveryButtonAndBox)
{
    forms::PictureBox& one = page(1);
    button(1, one, 0);
    strip(2, one, 2000);
    box(1, 1, 0, 3000);
    page(2);
    button(9, form.SidePanelTray[2], 0, 450, 20, QStringLiteral("1"));
    forms::PictureBox& icon = form.ButtIcon[9];
    // The icon is wiped first, so a pixel that differs from BackColor must come from the two
    // drawing verbs.
    icon.Cls();
    query(one.Tag, "DRAWPAGEBUTTONS", 9);
    query(form.BoxxArea[1].Tag, "DRAWPAGEBOXXES", 9);
    // Twips of the tray per unit of the icon. Dividing a Top by it gives the height at which the
    // mark is expected, as for the strip at 2000; boxes are scaled by the height of their own area
    // instead.
    const double yScale = form.SidePanelTray_tray.Height() / icon.Height();
    EXPECT_EQ(icon.Point(30, 0), forms::RGB(255, 255, 255));
    EXPECT_NE(icon.Point(30, 2000 / yScale), icon.BackColor());
    EXPECT_NE(icon.Point(80, 300 / (form.BoxxArea[1].Height() / icon.Height())), icon.BackColor());
}

} // namespace
