/*
 * Checks what the pointer does on the tray of a folder box: its two arrows, the splitter,
 * secondary clicks, presses that reach the menu bar's area, and the Shift drag. The arrows and the
 * splitter both move the filter row up or down, and the folder part's state is read back from
 * where that row stands. The tests play their input through the fixture and then look at the
 * form's controls, so a press, its moves and its release must come in that order on the same tray.
 */
#include "MenuBarFixture.h"

#include "boxes/FolderBoxxLayout.h"
#include "boxes/MenuBar.h"

namespace {

struct BoxxTray : MenuBarFixture {
    // A point of box i's tray that no part of it covers: its left margin.
    QPointF margin(int i) { return {forms::Px(), form.BoxxTray[i].Height() / 2}; }
};

// Open shows the folder list, ListHidden leaves the history strip without the list, and Collapsed
// hides both, with the filter right under the menu bar.
enum class Part { Open, ListHidden, Collapsed };

// Derives the state from the filter's position, as the tests have no stored flag to ask. Whatever
// is neither under the menu bar nor under the history strip counts as Open, so a list of any
// height, full or partly shrunk, gives the same answer.
Part State(const core::BaseForm& form, int i)
{
    if (boxes::IsFilterUnderMenuBar(form, i))
        return Part::Collapsed;
    if (boxes::IsFilterUnderFoldHist(form, i))
        return Part::ListHidden;
    return Part::Open;
}

// Gives the states as text, so that a failed comparison prints words instead of enum numbers. The
// return after the switch serves a value outside the three.
const char* Name(Part p)
{
    switch (p) {
    case Part::Open:
        return "open";
    case Part::ListHidden:
        return "list hidden";
    case Part::Collapsed:
        return "collapsed";
    }
    return "";
}

TEST_F(BoxxTray, ArrowsStepTheFolderPartByItsEntries)
{
    // With sub-folders, the down arrow opens a collapsed part and then swaps between the open list
    // and the hidden one, while the up arrow collapses whatever is showing and opens what is
    // collapsed. Without sub-folders there is no list to open, so either arrow swaps between
    // Collapsed and ListHidden.
    struct Case {
        const char* what;
        QStringList subFolders;
        Part from;
        int arrow;
        Part to;
    };
    const QStringList three = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    const Case cases[] = {
        {"collapsed, down arrow", three, Part::Collapsed, 1, Part::Open},
        {"collapsed, up arrow", three, Part::Collapsed, 2, Part::Open},
        {"open at full size, down arrow", three, Part::Open, 1, Part::ListHidden},
        {"open at full size, up arrow", three, Part::Open, 2, Part::Collapsed},
        {"list hidden, down arrow", three, Part::ListHidden, 1, Part::Open},
        {"list hidden, up arrow", three, Part::ListHidden, 2, Part::Collapsed},
        {"no sub-folders, collapsed, down arrow", {}, Part::Collapsed, 1, Part::ListHidden},
        {"no sub-folders, strip shown, down arrow", {}, Part::ListHidden, 1, Part::Collapsed},
        {"no sub-folders, collapsed, up arrow", {}, Part::Collapsed, 2, Part::ListHidden},
        {"no sub-folders, strip shown, up arrow", {}, Part::ListHidden, 2, Part::Collapsed},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass gets a folder of its own, f1, f2 and so on, so the sub-folders of one case
        // cannot turn up in another.
        const int i = folderBox(300, 300, folder(QStringLiteral("f%1").arg(++n), c.subFolders));
        // A new box with sub-folders starts Open and one without starts as ListHidden, so just the
        // other starting states have to be set. The assertion below confirms the start before the
        // arrow is clicked.
        if (c.from == Part::Collapsed)
            boxes::HideFolderListAndHist(form, i);
        else if (c.from == Part::ListHidden && !c.subFolders.isEmpty())
            boxes::HideFolderList(form, i);
        ASSERT_STREQ(Name(State(form, i)), Name(c.from));
        forms::Image& arrow = c.arrow == 1 ? form.BoxxArr1[i] : form.BoxxArr2[i];
        ASSERT_TRUE(arrow.isShowing());
        input.click(arrow, QPointF(60, 60));
        EXPECT_STREQ(Name(State(form, i)), Name(c.to));
        EXPECT_EQ(core::CurrentBoxx(form), i);
        boxes::RemoveBoxx(form, i);
    }
}

// A quick click on the up arrow after one on the down arrow is the second
// click of a double click: it presses nothing, so its release does not step
// the folder part back.
TEST_F(BoxxTray, TheSecondClickOfADoubleClickOnTheOtherArrowDoesNothing)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a"), {QStringLiteral("x")}));
    boxes::HideFolderListAndHist(form, i);
    input.click(form.BoxxArr1[i], QPointF(60, 60));
    ASSERT_EQ(State(form, i), Part::Open);
    // Taken as a click of its own, this would collapse the part, as the "open at full size, up
    // arrow" case above shows.
    input.secondClick(form.BoxxArr2[i], QPointF(60, 60));
    EXPECT_EQ(State(form, i), Part::Open);
}

TEST_F(BoxxTray, FolderListAtMaxWorkedExample)
{
    const QStringList five = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                              QStringLiteral("e")};
    const int i = box(300, 300, 3000, 6000, core::KindFolder, folder(QStringLiteral("five"), five));
    // The window font of the example: 13 pixels a line.
    form.setFont(forms::Font{});
    forms::ListView& folders = form.FolderList[i];
    ASSERT_EQ(folders.ListItems().Count(), 5);
    ASSERT_EQ(form.TextHeight(folders.ListItems().item(1).Text()), 195);
    // needed = 195 x 6 + 60 + 75 x 5 = 1605 twips, with room to grow beyond it.
    folders.setHeight(1605);
    EXPECT_TRUE(boxes::IsFolderListAtMax(form, i));
    // One pixel, 15 twips, short of the 1605 needed, while the tray still has room below.
    folders.setHeight(1590);
    EXPECT_FALSE(boxes::IsFolderListAtMax(form, i));
    const double room = form.BoxxTray[i].Height() - 2 * core::BoxEdgeTwips(form) - forms::Px(2) - folders.Top();
    // Shortens the tray until the room equals the list's 1590, so the list is at its maximum
    // although it is still below 1605.
    form.BoxxTray[i].setHeight(form.BoxxTray[i].Height() - (room - 1590));
    EXPECT_TRUE(boxes::IsFolderListAtMax(form, i)) << "no room to grow";
}

TEST_F(BoxxTray, SplitterFollowsThePressUntilTheRelease)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a"), {QStringLiteral("x"), QStringLiteral("y")}));
    forms::PictureBox& tray = form.BoxxTray[i];
    // A reference, so its Y1 gives the splitter's new place when it is grabbed a second time
    // below.
    const forms::Line& upper = form.drag1[i];
    ASSERT_TRUE(upper.isShowing());
    const double x = (upper.X1() + upper.X2()) / 2;
    // Halfway between the first and the last splitter line, so the press lands on the splitter
    // itself.
    const double y = (upper.Y1() + form.drag4[i].Y2()) / 2;
    const double filterTop = form.Filter[i].Top();

    input.press(tray, QPointF(x, y));
    input.move(tray, QPointF(x, y + 450));
    // The filter follows by the distance moved, 450 twips or 30 pixels; one pixel of slack allows
    // for snapping.
    EXPECT_NEAR(form.Filter[i].Top(), filterTop + 450, forms::Px());
    input.release(tray, QPointF(x, y + 450));
    EXPECT_EQ(form.SplitterDrag, 0);
    input.move(tray, QPointF(x, y + 900));
    EXPECT_NEAR(form.Filter[i].Top(), filterTop + 450, forms::Px()) << "a free move leaves it";

    // Up it stops one row under the history strip.
    input.press(tray, QPointF(x, upper.Y1()));
    // Zero is far above the history strip, so the stop and not the pointer decides where the
    // filter ends.
    input.move(tray, QPointF(x, 0));
    input.release(tray, QPointF(x, 0));
    const forms::PictureBox& strip = form.FoldHistTray[i];
    EXPECT_DOUBLE_EQ(form.Filter[i].Top(), strip.Top() + strip.Height() + core::BoxxRowHeight());
    // The row left free under the strip still counts as a hidden list.
    EXPECT_EQ(State(form, i), Part::ListHidden);
}

TEST_F(BoxxTray, SecondaryClickOpensAvailableActionsUnderTheTitleBar)
{
    const QString path = folder(QStringLiteral("a"));
    const int i = folderBox(300, 210, path);
    // Fixed values for the shadow line make the new box's Top easy to work out: 210 + 300 + 30 =
    // 540, the box's own Top plus the lower edge of the shadow.
    form.BoxxTitleTrayShad[i].setTop(300);
    form.BoxxTitleTrayShad[i].setHeight(30);
    const QPointF empty = margin(i);

    input.click(form.BoxxTray[i], empty, forms::vbRightButton);
    const int first = form.NewBoxxIdx;
    // Stops here if no box was made, since NewBoxxIdx would then still be i and the checks below
    // would look at the folder box itself.
    ASSERT_NE(first, i);
    const forms::PictureBox& sab = form.Boxx[first];
    EXPECT_EQ(sab.Tag, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(sab.Top(), 540);
    EXPECT_DOUBLE_EQ(sab.Left(), form.Boxx[i].Left());
    EXPECT_DOUBLE_EQ(sab.Width(), form.Boxx[i].Width());
    EXPECT_TRUE(sab.Visible());
    ASSERT_EQ(form.FileList[first].ListItems().Count(), 1);
    // The single entry stands for the folder the box shows, its path following the key prefix.
    EXPECT_EQ(form.FileList[first].ListItems().item(1).Key(), boxes::ItemKeyPrefix(first, 2) + path);
    EXPECT_EQ(form.SABTray[first].Width(), form.BoxxTray[first].Width() - 2 * form.SABTray[first].Left());

    // The first one now covers the tray; the title bar still shows.
    input.click(form.BoxxTitleTray[i], QPointF(600, 100), forms::vbRightButton);
    EXPECT_NE(form.NewBoxxIdx, first) << "every secondary click makes another";

    const int special = box(3600, 200, 3000, 4500, core::KindFolder, QStringLiteral("Special Folders"));
    input.click(form.BoxxTray[special], margin(special), forms::vbRightButton);
    // NewBoxxIdx still names the special box because nothing was created after it.
    EXPECT_EQ(form.NewBoxxIdx, special) << "the tray of a special box opens none";

    input.click(form.BoxxTitleTray[special], QPointF(600, 100), forms::vbRightButton);
    EXPECT_EQ(form.Boxx[form.NewBoxxIdx].Tag, QStringLiteral("2")) << "its title bar does";
}

TEST_F(BoxxTray, PressesOverTheMenuBarGoToIt)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    const forms::PictureBox& base = form.BoxxMenuBar_base[i];
    // The edges of the bar count as inside it.
    EXPECT_FALSE(boxes::IsOutsideBoxxMenuBar(form, i, base.Left(), base.Top()));
    EXPECT_FALSE(boxes::IsOutsideBoxxMenuBar(form, i, base.Left() + base.Width(), base.Top() + base.Height()));
    // A single twip to the left is already outside.
    EXPECT_TRUE(boxes::IsOutsideBoxxMenuBar(form, i, base.Left() - 1, base.Top()));

    // A press that began outside the bar and is released over it opens nothing.
    forms::PictureBox& tray = form.BoxxTray[i];
    // Where the press began decides: this one starts in the margin, so ending over the bar does
    // not turn it into a menu click.
    const QPointF below = margin(i);
    input.press(tray, below);
    input.move(tray, QPointF(base.Left() + 300, base.Top() + 100));
    input.release(tray, QPointF(base.Left() + 300, base.Top() + 100));
    EXPECT_FALSE(form.ItemsPanel.Visible());

    input.click(tray, QPointF(base.Left() + base.Width(), base.Top() + base.Height()));
    EXPECT_TRUE(form.ItemsPanel.Visible()) << "a press on the bar's edge reaching the tray";
}

TEST_F(BoxxTray, ShiftPressDragsTheBoxAfterMoreThanTwoPixels)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    forms::PictureBox& tray = form.BoxxTray[i];
    const QPointF at = margin(i);
    input.press(tray, at, forms::vbLeftButton, 1);
    // Exactly two pixels is still a click; the third starts the drag. The last argument, 1, is the
    // Shift state and goes with the press, both moves and the release.
    input.move(tray, at + QPointF(forms::Px(2), 0), 1);
    EXPECT_FALSE(app.drag().dragging());
    input.move(tray, at + QPointF(forms::Px(3), 0), 1);
    EXPECT_TRUE(app.drag().dragging());
    input.release(tray, at + QPointF(forms::Px(3), 0), forms::vbLeftButton, 1);
}

} // namespace
