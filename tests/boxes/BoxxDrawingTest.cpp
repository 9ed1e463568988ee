/*
 * Checks the geometry a box gets from drawing: frame, title bar, menu bar, resize grips, filter
 * and list. Make creates a box of a given size and kind, and the creation already draws it, so
 * most tests read the controls straight away. The others change the size or the title first and
 * call DrawBoxx again, because the inner controls and the recorded size are brought up to date by
 * a drawing.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

using namespace boxes;

struct BoxxDrawingTest : BoxxFixture {
    int Make(double w, double h, int kind = core::KindEmpty, const QString& root = QStringLiteral("Empty Box"))
    {
        double l = 600, t = 600;
        CreateBoxx(form, l, t, w, h, kind, root, true);
        return form.NewBoxxIdx;
    }
};

TEST_F(BoxxDrawingTest, FrameOfTheWorkedExample)
{
    ASSERT_EQ(BoxEdgeTwips(form), 90);
    const int i = Make(3615, 4095);
    const forms::PictureBox& tray = form.BoxxTray[i];
    EXPECT_EQ(tray.Left(), 90);
    EXPECT_EQ(tray.Top(), 90);
    // The tray loses both edges and one more pixel: 3615 - 180 - 15 = 3420, and in height 4095 -
    // 180 - 15 = 3900.
    EXPECT_EQ(tray.Width(), 3420);
    EXPECT_EQ(tray.Height(), 3900);
    EXPECT_EQ(form.Boxx[i].BorderStyle(), 1);
    EXPECT_EQ(form.BoxxTitleTray[i].Width(), 3435);
    EXPECT_EQ(form.titTop[i].X2(), 3435);
    EXPECT_EQ(form.BoxxTitleText[i].Width(), 3345);
    EXPECT_EQ(form.BoxxTitleTrayShad[i].Width(), 3390);
    EXPECT_EQ(form.BoxxMenuBar_base[i].Width(), 3315);
    EXPECT_EQ(form.BoxxMenuBar_tray[i].Width(), 3195);
    // The tags of h1 and v1 hold the width and height of the last drawing as text.
    EXPECT_EQ(form.h1[i].Tag, QStringLiteral("3615"));
    EXPECT_EQ(form.v1[i].Tag, QStringLiteral("4095"));
}

TEST_F(BoxxDrawingTest, GripsOfTheWorkedExample)
{
    const int i = Make(3615, 4095);
    EXPECT_EQ(form.h1[i].Y1(), 435);
    EXPECT_EQ(form.h2[i].Y1(), 450);
    // The far grips mirror the near ones: 4095 - 450 = 3645 and 4095 - 435 = 3660, and across the
    // box 3615 - 450 = 3165 and 3615 - 435 = 3180.
    EXPECT_EQ(form.h3[i].Y1(), 3645);
    EXPECT_EQ(form.h4[i].Y1(), 3660);
    EXPECT_EQ(form.v1[i].X1(), 435);
    EXPECT_EQ(form.v2[i].X1(), 450);
    EXPECT_EQ(form.v3[i].X1(), 3165);
    EXPECT_EQ(form.v4[i].X1(), 3180);
    for (auto* h : {&form.h1, &form.h2, &form.h3, &form.h4}) {
        EXPECT_EQ((*h)[i].X2(), 3615);
        EXPECT_EQ((*h)[i].Y2(), (*h)[i].Y1());
    }
    for (auto* v : {&form.v1, &form.v2, &form.v3, &form.v4}) {
        EXPECT_EQ((*v)[i].Y2(), 4095);
        EXPECT_EQ((*v)[i].X2(), (*v)[i].X1());
    }
    EXPECT_EQ(form.h1[i].X1(), 15);
    EXPECT_EQ(form.v3[i].Y1(), 15);
    EXPECT_EQ(form.BoxxLineT[i].X2(), 3615);
    EXPECT_EQ(form.BoxxLineL[i].Y2(), 4095);
}

TEST_F(BoxxDrawingTest, ALowBoxHasItsGripsAtQuarters)
{
    const int i = Make(3615, 1200);
    // A quarter and three quarters of 1200. Each direction is judged by itself, so the wide side
    // keeps its usual 435.
    EXPECT_EQ(form.h1[i].Y1(), 300);
    EXPECT_EQ(form.h4[i].Y1(), 900);
    EXPECT_EQ(form.v1[i].X1(), 435);
}

TEST_F(BoxxDrawingTest, NoEdgeMeansNoBorder)
{
    // Set before Make, since the creation draws with it. Without an edge the tray is one pixel
    // wider than the box, 3615 + 15 = 3630, instead of narrower.
    form.BoxEdgeWidth = 0;
    const int i = Make(3615, 4095);
    EXPECT_EQ(form.Boxx[i].BorderStyle(), 0);
    EXPECT_EQ(form.BoxxTray[i].Width(), 3630);
    EXPECT_EQ(form.BoxxTray[i].Left(), 0);
}

TEST_F(BoxxDrawingTest, TheRecordedSizeFollowsEveryDrawing)
{
    const int i = Make(3615, 4095);
    form.Boxx[i].Move(0, 0, 5000, 2000);
    DrawBoxx(form, i, core::KindEmpty, false);
    EXPECT_EQ(form.h1[i].Tag, QStringLiteral("5000"));
    EXPECT_EQ(form.v1[i].Tag, QStringLiteral("2000"));
    // 5000 - 180 - 15 is 4805, which is no whole number of pixels; snapped down to one it is 4800.
    EXPECT_EQ(form.BoxxTray[i].Width(), 4800);
}

TEST_F(BoxxDrawingTest, ARunningProgramsBoxTitledFancyButtonsSaysSo)
{
    const int i = Make(4000, 3600, core::KindRunning, QStringLiteral("Running Programs"));
    // DrawBoxx looks at the title, so the caption is changed between creation and drawing. The
    // message does not stop the drawing: filter and list are still laid out.
    form.BoxxTitleText[i].setCaption(QStringLiteral("Fancy Buttons"));
    DrawBoxx(form, i, core::KindRunning, false);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("something's wrong!"));
    // Filter 3 pixels under the menu bar, the list 4 pixels under the filter
    // down to 2 pixels above the tray's bottom.
    const forms::TextBox& filter = form.Filter[i];
    // 420 + 345 is the bottom of the menu bar within the tray.
    EXPECT_EQ(filter.Top(), 420 + 345 + 45);
    EXPECT_EQ(form.FolderList[i].Top(), filter.Top() + filter.Height() + 60);
    EXPECT_EQ(form.FolderList[i].Top() + form.FolderList[i].Height(), form.BoxxTray[i].Height() - 30);
    EXPECT_TRUE(form.FolderList[i].Visible());
}

TEST_F(BoxxDrawingTest, OpeningTheEmptyRootLeavesTheMenuBar)
{
    const int i = Make(3615, 4095);
    EXPECT_EQ(form.BoxxMenuBar_text[i].Caption(), QStringLiteral("Available Items"));
    EXPECT_EQ(form.BoxxTitleText[i].Tag, QStringLiteral("Empty Box"));
    EXPECT_EQ(form.Boxx[i].Tag, QStringLiteral("-1"));
    // Lists are loaded by kind, so an empty box has no FolderList element, while a Running
    // Programs box does.
    EXPECT_FALSE(form.FolderList.exists(i));
}
