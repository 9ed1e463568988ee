/*
 * Builds action boxes on a test form and checks their rows, separator lines, heights and tags in
 * twips, 15 to a pixel. Make runs CreateBoxx and hands back the new box's index, which then picks
 * that box's element out of every control array the test reads. Some tests go further: they draw
 * the box again with DrawBoxx, restore one with LoadBoxx, or close one with CloseBoxxIfChecked and
 * follow the order of the remaining boxes through chain().
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"

#include <QTemporaryDir>

using namespace boxes;

struct ActionBoxxTest : BoxxFixture {
    // CreateBoxx reports the new index only through form.NewBoxxIdx, which the next creation
    // overwrites, so it is read at once. Tests that make several boxes keep each returned index.
    int Make(int kind, const QString& root, bool init = true)
    {
        double l = 300, t = 300, w = 3615, h = 4095;
        CreateBoxx(form, l, t, w, h, kind, root, init);
        return form.NewBoxxIdx;
    }
};

TEST_F(ActionBoxxTest, StoredAndActiveActionBodies)
{
    const int sab = Make(core::KindStoredAction, QStringLiteral("Stored Action"));
    EXPECT_EQ(form.Boxx[sab].Tag, QStringLiteral("2"));
    EXPECT_EQ(form.CloseBoxx[sab].Top(), 3645);
    EXPECT_EQ(form.CloseBoxx[sab].Value(), forms::vbChecked);
    // The tray ends 375 twips below the top of its check box: 3645 + 375 = 4020.
    EXPECT_EQ(form.SABTray[sab].Height(), 4020);
    EXPECT_FALSE(form.SAB_Cop[sab].Visible() || form.SAB_New[sab].Visible() || form.SAB_NewDD[sab].Visible());
    EXPECT_TRUE(form.SAB_Ope[sab].Visible() && form.SAB_CopToDD[sab].Visible());
    // Drawn: list from 435, menu bar under it, rows under the menu bar.
    EXPECT_EQ(form.FileList[sab].Top(), 435);
    const forms::PictureBox& base = form.BoxxMenuBar_base[sab];
    // 30 twips is a gap of two pixels. This top and the next are worked out from the control
    // above, so the checks hold for whatever height the list is given.
    EXPECT_EQ(base.Top(), form.FileList[sab].Top() + form.FileList[sab].Height() + 30);
    EXPECT_EQ(form.SABTray[sab].Top(), base.Top() + base.Height());

    const int aab = Make(core::KindActiveAction, QStringLiteral("Active Action"));
    EXPECT_EQ(form.Boxx[aab].Tag, QStringLiteral("3"));
    EXPECT_EQ(form.BoxxTitleText[aab].Tag, QStringLiteral("ACTIVE ACTION"));
    EXPECT_EQ(form.BoxxMenuBar_text[aab].Caption(), QStringLiteral(" Available Actions: "));
    EXPECT_EQ(form.CloseBoxx[aab].Top(), 1350);
}

TEST_F(ActionBoxxTest, FirstDrawingFitsTheBoxToItsRows)
{
    const int fitted = Make(core::KindActiveAction, QStringLiteral("Active Action"), true);
    // With true as the last argument the box takes its height from its rows, not from the 4095 it
    // was created with.
    DrawBoxx(form, fitted, core::KindActiveAction, true);
    const forms::PictureBox& rows = form.AABTray[fitted];
    EXPECT_EQ(form.BoxxTray[fitted].Height(), rows.Top() + rows.Height() + 15);
    // 180 is the 90-twip edge counted at top and bottom; 30 is two pixels more.
    EXPECT_EQ(form.Boxx[fitted].Height(), form.BoxxTray[fitted].Height() + 180 + 30);
    double l = 300, t = 300, w = 3615, h = 4095;
    CreateBoxx(form, l, t, w, h, core::KindActiveAction, QStringLiteral("Active Action"), true);
    // The same box drawn with false keeps the height it was asked for, however little its rows
    // need.
    DrawBoxx(form, form.NewBoxxIdx, core::KindActiveAction, false);
    EXPECT_EQ(form.Boxx[form.NewBoxxIdx].Height(), 4095);
}

TEST_F(ActionBoxxTest, PageAndMainPanelActionBodies)
{
    const int page = Make(core::KindPageAction, QStringLiteral("COMPARTMENT ACTION"));
    EXPECT_EQ(form.BoxxTitleText[page].Caption(), QStringLiteral("Current Page - Button Section"));
    // The check box starts 60 twips under the last dark line: 4545 + 60 = 4605.
    EXPECT_EQ(form.CloseBoxx[page].Top(), 4605);
    // Each dark line g pixels under its row's bottom snapped down to a pixel.
    const double dark[] = {345, 1065, 1785, 2490, 3210, 3885, 4545};
    const forms::ControlArray<forms::Line>* pairs[][2] = {
        {&form.ABLine1T, &form.ABLine1B}, {&form.ABLine2T, &form.ABLine2B}, {&form.ABLine3T, &form.ABLine3B},
        {&form.ABLine4T, &form.ABLine4B}, {&form.ABLine5T, &form.ABLine5B}, {&form.ABLine6T, &form.ABLine6B},
        {&form.ABLine7T, &form.ABLine7B}};
    for (int p = 0; p < 7; ++p) {
        EXPECT_EQ((*pairs[p][0])[page].Y1(), dark[p]) << p;
        // The B line of a pair lies one pixel under its T line, so the first pair is at 345 and
        // 360.
        EXPECT_EQ((*pairs[p][1])[page].Y1(), dark[p] + 15) << p;
    }

    const int stored = Make(core::KindMPStoredAction, QStringLiteral("MPSTORED ACTION"));
    const forms::ControlArray<forms::Label>* rows[] = {&form.CompActionBoxx_Cle, &form.CompActionBoxx_Act,
                                                       &form.CompActionBoxx_SkU, &form.CompActionBoxx_SkD,
                                                       &form.CompActionBoxx_StH, &form.CompActionBoxx_StL};
    // Rows are 360 twips apart, except SkU to SkD (780 to 1050) and StH to StL (1410 to 1680),
    // which are 270 apart.
    const double tops[] = {60, 420, 780, 1050, 1410, 1680};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ((*rows[r])[stored].Top(), tops[r]) << r;
    EXPECT_EQ(form.CloseBoxx[stored].Top(), 2055);
    EXPECT_EQ(form.ABLine4T[stored].Y1(), 1980);
    // Lines and rows are loaded only for the kinds that use them: a page action box has all seven
    // pairs, this kind has no fifth. Code that handles several kinds has to ask exists() before it
    // takes an element.
    EXPECT_FALSE(form.ABLine5T.exists(stored));
    EXPECT_FALSE(form.CompActionBoxx_Clon.exists(stored));
}

TEST_F(ActionBoxxTest, BoxSectionActionsOfferRefreshOnlyWithAFolderBox)
{
    const int bare = Make(core::KindBoxxAreaAction, QStringLiteral("BOXXAREA ACTION"));
    EXPECT_FALSE(form.BAB_Pop[bare].Visible());
    // With Refresh hidden, Remove moves up into its place at 455.
    EXPECT_EQ(form.BAB_Rem[bare].Top(), 455);
    EXPECT_EQ(form.CloseBoxx[bare].Top(), 845);

    QTemporaryDir dir;
    Make(core::KindFolder, dir.path());
    // Made after the folder box, so that one is present when the rows are laid out. Refresh takes
    // 455 and pushes the rows below down by 375: 455 to 830 and 845 to 1220.
    const int withFolder = Make(core::KindBoxxAreaAction, QStringLiteral("BOXXAREA ACTION"));
    EXPECT_TRUE(form.BAB_Pop[withFolder].Visible());
    EXPECT_EQ(form.BAB_Pop[withFolder].Top(), 455);
    EXPECT_EQ(form.BAB_Rem[withFolder].Top(), 830);
    EXPECT_EQ(form.CloseBoxx[withFolder].Top(), 1220);
}

TEST_F(ActionBoxxTest, ARestoredActionBoxHasItsCheckBoxUnticked)
{
    SavedBoxx saved;
    saved.lidx = 3;
    saved.cidx = 1;
    saved.Left = 300;
    saved.Top = 300;
    saved.Width = 3615;
    saved.Height = 5000;
    // No kind is set here: the root text alone must lead to the page action box, whose tag is
    // checked below.
    saved.root = QStringLiteral("COMPARTMENT ACTION");
    ASSERT_TRUE(LoadBoxx(form, saved));
    EXPECT_EQ(form.CloseBoxx[3].Value(), forms::vbUnchecked);
    EXPECT_TRUE(form.CloseBoxx[3].Visible());
    EXPECT_EQ(form.Boxx[3].Tag, QStringLiteral("4"));
}

TEST_F(ActionBoxxTest, CloseBoxxIfCheckedRemovesOnlyATickedBox)
{
    const int kept = Make(core::KindPageAction, QStringLiteral("COMPARTMENT ACTION"));
    const int gone = Make(core::KindMPStoredAction, QStringLiteral("MPSTORED ACTION"));
    // New action boxes start ticked, so the tick has to be taken off for this box to survive; the
    // other one is left as created.
    form.CloseBoxx[kept].setValue(forms::vbUnchecked);
    CloseBoxxIfChecked(form, kept);
    EXPECT_TRUE(form.Boxx.exists(kept));
    EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(kept));
    // The newest box comes first in the chain. Declining to close leaves the order as it was and
    // records the box's index in NewBoxxBut.
    EXPECT_EQ(chain(), QStringLiteral(",2,1,"));
    CloseBoxxIfChecked(form, gone);
    EXPECT_FALSE(form.Boxx.exists(gone));
    EXPECT_EQ(chain(), QStringLiteral(",1,"));
}

TEST_F(ActionBoxxTest, TheActionTraysLoadBorderless)
{
    // Runs before Make, so that the box's tray is loaded from templates that are already set up.
    InitBoxxTemplates(form);
    const int i = Make(core::KindBoxxAreaAction, QStringLiteral("BOXXAREA ACTION"));
    EXPECT_EQ(form.BABTray[i].BorderStyle(), 0);
}
