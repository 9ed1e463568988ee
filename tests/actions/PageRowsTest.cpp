#include "ActionFixture.h"

#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "engine/Engine.h"

#include <cmath>

namespace {

// Page 1 with a stored file button and an active button on it, and the
// action boxes its areas open.
struct PageRows : ActionFixture {
    static constexpr platform::WindowId Window = 0x700;
    int stored = 0, active = 0;

    PageRows()
    {
        os.files.addFile(QStringLiteral("/data/a.txt"));
        stored = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1], 3000);
        activeButton(Window, QStringLiteral("Editor"));
        active = button(41, 1, platform::windowIdText(Window), form.SidePanelTray[1], 1500);
    }

    int pageBox() { return openFromInfoBar(form.viewer.Left() / 2); }
    int storedBox() { return openFromInfoBar(form.MainPanel.Left() + 500); }
    int boxSectionBox()
    {
        const double x = (form.viewer.Left() + form.MPEdgeWidth * 15.0 + form.MainPanel.Left()) / 2;
        return openFromInfoBar(x);
    }

    double top(int bidx) { return form.ButtTray[bidx].Top(); }
    void place(int bidx, double t) { form.ButtTray[bidx].setTop(t); }
    bool isCurrent(int lidx) { return form.NewBoxxBut.Tag == QString::number(lidx); }
};

// "Stack High" in a page action box: Alt alone stacks only the active
// buttons, Shift alone only the stored ones, any other mask all of them; in
// the Stored Section's box the mask plays no part.
TEST_F(PageRows, StackHighByModifier)
{
    const int lidx = pageBox();
    ASSERT_NE(lidx, 0);
    keepBox(lidx);
    struct Case {
        const char* mask;
        int shift;
        bool activeMoves, storedMoves;
    };
    for (const Case& c : {Case{"none", 0, true, true}, Case{"Alt", forms::vbAltMask, true, false},
                          Case{"Shift", forms::vbShiftMask, false, true},
                          Case{"Alt+Shift", forms::vbAltMask | forms::vbShiftMask, true, true},
                          Case{"Ctrl", forms::vbCtrlMask, true, true},
                          Case{"Ctrl+Alt", forms::vbCtrlMask | forms::vbAltMask, true, true}}) {
        SCOPED_TRACE(c.mask);
        place(active, 1500);
        place(stored, 3000);
        clickRow(form.CompActionBoxx_StH[lidx], c.shift);
        EXPECT_EQ(top(active) != 1500, c.activeMoves);
        EXPECT_EQ(top(stored) != 3000, c.storedMoves);
        EXPECT_EQ(std::min(top(active), top(stored)), 30);
        EXPECT_EQ(form.SidePanelTray[1].Top(), 0);
        EXPECT_TRUE(isCurrent(lidx));
    }

    const int a = button(50, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 900);
    const int b = button(51, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 2400);
    const int mp = storedBox();
    ASSERT_NE(mp, 0);
    keepBox(mp);
    for (int shift : {int(forms::vbAltMask), int(forms::vbShiftMask), 0}) {
        SCOPED_TRACE(shift);
        place(a, 900);
        place(b, 2400);
        place(stored, 3000);
        clickRow(form.CompActionBoxx_StH[mp], shift);
        EXPECT_EQ(top(a), 30);
        // The next button two pixels below the first.
        EXPECT_EQ(top(b), 30 + form.ButtTray[a].Height() + 30);
        EXPECT_EQ(top(stored), 3000);
    }
}

// The skootch and stack rows by modifier: which buttons move, and which way.
TEST_F(PageRows, SkootchAndStackLowByModifier)
{
    const int lidx = pageBox();
    ASSERT_NE(lidx, 0);
    keepBox(lidx);
    struct Case {
        const char* row;
        forms::ControlArray<forms::Label>* rows;
        int shift;
        int activeWay, storedWay; // -1 up, 0 stays, 1 down
    };
    const Case cases[] = {
        {"Skootch Up", &form.CompActionBoxx_SkU, 0, -1, -1},
        {"Skootch Up, Alt", &form.CompActionBoxx_SkU, forms::vbAltMask, -1, 0},
        {"Skootch Up, Shift", &form.CompActionBoxx_SkU, forms::vbShiftMask, 0, -1},
        {"Skootch Down", &form.CompActionBoxx_SkD, 0, 1, 1},
        {"Skootch Down, Alt", &form.CompActionBoxx_SkD, forms::vbAltMask, 1, 0},
        {"Skootch Down, Shift", &form.CompActionBoxx_SkD, forms::vbShiftMask, 0, 1},
        {"Skootch Down, Alt+Shift", &form.CompActionBoxx_SkD, forms::vbAltMask | forms::vbShiftMask, 1, 1},
        {"Stack Low", &form.CompActionBoxx_StL, 0, 1, 1},
        {"Stack Low, Alt", &form.CompActionBoxx_StL, forms::vbAltMask, 1, 0},
        {"Stack Low, Shift", &form.CompActionBoxx_StL, forms::vbShiftMask, 0, 1},
    };
    const auto way = [](double before, double after) { return after < before ? -1 : after > before ? 1 : 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        place(active, 1500);
        place(stored, 3000);
        clickRow((*c.rows)[lidx], c.shift);
        EXPECT_EQ(way(1500, top(active)), c.activeWay);
        EXPECT_EQ(way(3000, top(stored)), c.storedWay);
    }
}

// Every row acts once per press: the second release of a double click, and a
// release that follows no press, do nothing.
TEST_F(PageRows, EveryRowActsOncePerPress)
{
    const int lidx = pageBox();
    ASSERT_NE(lidx, 0);
    keepBox(lidx);
    place(stored, 3000);
    place(active, 1500);
    input.dblClick(form.CompActionBoxx_SkD[lidx], {}, forms::vbShiftMask);
    EXPECT_EQ(top(stored), 3150);
    input.release(form.CompActionBoxx_SkD[lidx]);
    EXPECT_EQ(top(stored), 3150);
    EXPECT_EQ(form.CompActionBoxx_SkD[lidx].Tag, "0");

    const int bab = boxSectionBox();
    ASSERT_NE(bab, 0);
    keepBox(bab);
    form.Boxx[lidx].setLeft(-20000);
    input.dblClick(form.BAB_Mov[bab]);
    EXPECT_GE(form.Boxx[lidx].Left(), 0);
    form.Boxx[lidx].setLeft(-20000);
    input.release(form.BAB_Mov[bab]);
    EXPECT_EQ(form.Boxx[lidx].Left(), -20000);
}

// "Move Off Screen Boxes Into Visible Area" brings a box left taller or
// wider than the Box Section (by a larger window) wholly into view, so the
// end of its list and its scroll bar can be reached.
TEST_F(PageRows, MoveOffScreenBoxesFitsABoxLargerThanTheBoxSection)
{
    const int bab = boxSectionBox();
    ASSERT_NE(bab, 0);
    keepBox(bab);
    forms::PictureBox& box = form.Boxx[bab];
    const forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    // Cut to the Box Section in the larger direction, it keeps its other
    // size and its place across.
    const double width = box.Width(), height = box.Height();
    const double inside = form.viewer.Width() - area.Left();
    struct Case {
        const char* larger;
        QRectF from, to;
    };
    for (const Case& c :
         {Case{"taller", {300, 300, width, 3 * form.viewer.Height()}, {300, 0, width, form.viewer.Height()}},
          Case{"wider", {300, 300, 3 * form.viewer.Width(), height}, {0, 300, inside, height}}}) {
        SCOPED_TRACE(c.larger);
        box.Move(c.from.left(), c.from.top(), c.from.width(), c.from.height());
        clickRow(form.BAB_Mov[bab]);
        EXPECT_EQ(QRectF(box.Left(), box.Top(), box.Width(), box.Height()), c.to);
    }
}

// "(Also Remove This Box)" ticked, the box goes after its row's action;
// unticked, it stays as the current box.
TEST_F(PageRows, AlsoRemoveThisBox)
{
    struct Case {
        const char* row;
        int (PageRows::*open)();
        forms::ControlArray<forms::Label>* rows;
    };
    const Case cases[] = {
        {"Skootch Buttons Up", &PageRows::pageBox, &form.CompActionBoxx_SkU},
        {"Stack High", &PageRows::storedBox, &form.CompActionBoxx_StH},
        {"Press Active Buttons", &PageRows::pageBox, &form.CompActionBoxx_Brin},
        {"Deactivate Active Items", &PageRows::pageBox, &form.CompActionBoxx_Clos},
        {"Move Off Screen Boxes", &PageRows::boxSectionBox, &form.BAB_Mov},
    };
    for (const Case& c : cases) {
        for (bool ticked : {true, false}) {
            SCOPED_TRACE(std::string(c.row) + (ticked ? " ticked" : " unticked"));
            const int lidx = (this->*c.open)();
            ASSERT_NE(lidx, 0);
            ASSERT_EQ(form.CloseBoxx[lidx].Value(), forms::vbChecked);
            if (!ticked)
                keepBox(lidx);
            clickRow((*c.rows)[lidx]);
            EXPECT_EQ(form.Boxx.exists(lidx), !ticked);
            if (!ticked) {
                EXPECT_TRUE(isCurrent(lidx));
                boxes::RemoveBoxx(form, lidx);
            }
        }
    }
}

// "Remove All Buttons" leaves the page a fresh page marker and nothing else;
// in the Stored Section's box it empties the Stored Section and leaves the
// page alone. The secondary button clicks a row as the primary does.
TEST_F(PageRows, RemoveAllButtons)
{
    const int stack = button(50, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 900);
    const int lidx = pageBox();
    ASSERT_NE(lidx, 0);
    clickRow(form.CompActionBoxx_Cle[lidx], 0, forms::vbRightButton);
    EXPECT_FALSE(form.ButtTray.exists(stored));
    EXPECT_FALSE(form.ButtTray.exists(active));
    const QStringList left = core::ChainItems(form.SidePanelTray[1].Tag);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(core::IsPageMarkerButton(form, left[0].toInt()));
    EXPECT_TRUE(form.ButtTray.exists(stack));

    stored = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1], 3000);
    const int mp = storedBox();
    ASSERT_NE(mp, 0);
    clickRow(form.CompActionBoxx_Cle[mp]);
    EXPECT_FALSE(form.ButtTray.exists(stack));
    EXPECT_TRUE(form.ButtTray.exists(stored));
    EXPECT_FALSE(form.Boxx.exists(mp));
}

// "Remove Active Buttons" and "Remove Stored Buttons" take only their kind.
TEST_F(PageRows, RemoveActiveOrStoredButtons)
{
    int lidx = pageBox();
    clickRow(form.CompActionBoxx_CleA[lidx]);
    EXPECT_FALSE(form.ButtTray.exists(active));
    EXPECT_TRUE(form.ButtTray.exists(stored));
    active = button(41, 1, platform::windowIdText(Window), form.SidePanelTray[1], 1500);
    lidx = pageBox();
    clickRow(form.CompActionBoxx_CleS[lidx]);
    EXPECT_TRUE(form.ButtTray.exists(active));
    EXPECT_FALSE(form.ButtTray.exists(stored));
}

// A page these rows leave without buttons keeps the width it needed, also
// when the user turns to it again.
TEST_F(PageRows, AnEmptiedPageKeepsItsWidth)
{
    clickRow(form.CompActionBoxx_CleA[pageBox()]);
    const double needed = form.CompMaxW[1];
    ASSERT_GT(needed, window::GetMinSPWidth()) << "its stored button needs more than the narrowest";
    clickRow(form.CompActionBoxx_CleS[pageBox()]);
    ASSERT_FALSE(form.ButtTray.exists(stored));
    EXPECT_EQ(form.CompMaxW[1], needed);
    pages::AddNewPageByName(form, QStringLiteral("Spare"));
    window::SetSPWidth(form, window::GetMinSPWidth());
    pages::ShowPage(form, 1, true, false);
    EXPECT_NEAR(form.SidePanelTray_tray.Width(), needed, 15);
}

// "Press Stored Buttons" opens the page's stored items, or the Stored
// Section's in its own box.
TEST_F(PageRows, PressStoredButtons)
{
    os.files.addFile(QStringLiteral("/data/b.txt"));
    button(50, 0, QStringLiteral("/data/b.txt"), form.AllStoredTray, 900);
    shell.calls.clear();
    clickRow(form.CompActionBoxx_Act[pageBox()]);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /data/a.txt")});
    shell.calls.clear();
    clickRow(form.CompActionBoxx_Act[storedBox()]);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /data/b.txt")});
}

// "Delete Files" sends the page's files to the trash, after the question,
// and their buttons go. A link made from text names the placeholder page
// every link shares, no file of the user's: it stays, and so does the page.
TEST_F(PageRows, DeleteFilesGoToTheTrash)
{
    const QString placeholder = core::PMDirectory() + QStringLiteral("_PM.htm");
    os.files.addFile(placeholder);
    const int link = dropText(form.SidePanelTray[1], QStringLiteral("my precious note"), QPointF(300, 4500));
    ASSERT_NE(link, 0);
    ASSERT_EQ(form.ButtIcon[link].Tag, placeholder);
    services.prompt.expect(QStringLiteral("/data/a.txt"), forms::vbYes);
    clickRow(form.CompActionBoxx_Del[pageBox()]);
    ASSERT_EQ(os.files.trashCalls.size(), 1);
    EXPECT_EQ(os.files.trashCalls[0], QStringList{QStringLiteral("/data/a.txt")});
    EXPECT_FALSE(form.ButtTray.exists(stored));
    EXPECT_TRUE(form.ButtTray.exists(active));
    EXPECT_TRUE(form.ButtTray.exists(link));
}

// "Clone Entire Page" makes a new page of the same name with copies of the
// buttons and of the boxes that are kept, and shows it; the transient action
// boxes stay behind.
TEST_F(PageRows, CloneEntirePageEqualsItsSource)
{
    const int folder = folderBoxOn(1, QStringLiteral("/data"));
    click(stored, forms::vbRightButton); // a Stored Action box: not kept
    const int lidx = pageBox();
    ASSERT_NE(lidx, 0);
    keepBox(lidx);
    const QString name = form.TopPageButText.Caption();
    clickRow(form.CompActionBoxx_Clon[lidx]);
    const int copy = core::GetCurrentPage(form);
    ASSERT_NE(copy, 1);
    EXPECT_EQ(form.TopPageButText.Caption(), name);
    EXPECT_TRUE(form.Boxx.exists(lidx));
    EXPECT_TRUE(isCurrent(lidx));

    const auto describeButtons = [&](int page) {
        QStringList out;
        for (const QString& b : core::ChainItems(form.SidePanelTray[page].Tag)) {
            const int bidx = b.toInt();
            if (!core::IsPageMarkerButton(form, bidx))
                out << QStringLiteral("%1 %2 %3 %4")
                           .arg(form.ButtTray[bidx].Tag, form.ButtIcon[bidx].Tag, form.ButtNickname[bidx].Tag)
                           .arg(form.ButtTray[bidx].Top());
        }
        out.sort();
        return out;
    };
    // Places in whole pixels: a copy is made at whole pixels.
    const auto px = [](double v) { return int(std::floor(v / 15)); };
    const auto describeBoxes = [&](int page, bool keptOnly) {
        QStringList out;
        for (int b : boxesOn(page)) {
            const int kind = core::BoxxKindOf(form, b);
            if (keptOnly && (kind == core::KindStoredAction || kind == core::KindActiveAction))
                continue;
            const forms::PictureBox& box = form.Boxx[b];
            out << QStringLiteral("%1 %2 %3,%4 %5x%6")
                       .arg(kind)
                       .arg(form.BoxxTitleText[b].Tag)
                       .arg(px(box.Left()))
                       .arg(px(box.Top()))
                       .arg(px(box.Width()))
                       .arg(px(box.Height()));
        }
        out.sort();
        return out;
    };
    EXPECT_EQ(describeButtons(copy).join(u'|'), describeButtons(1).join(u'|'));
    EXPECT_EQ(describeBoxes(copy, false).join(u'|'), describeBoxes(1, true).join(u'|'));
    EXPECT_EQ(describeBoxes(1, true).size(), 2); // the folder box and the page box
    EXPECT_TRUE(form.Boxx.exists(folder));
}

// Cloned with the page's action box set to close, the copy leaves that box
// behind; it opens with its Button Section as wide as its source's buttons
// need, and needs that room also when the user turns to it again.
TEST_F(PageRows, ACloneLeavesAClosingActionBoxBehindAndKeepsTheWidth)
{
    const int lidx = pageBox();
    ASSERT_NE(lidx, 0);
    ASSERT_EQ(form.CloseBoxx[lidx].Value(), forms::vbChecked);
    clickRow(form.CompActionBoxx_Clon[lidx]);
    const int copy = core::GetCurrentPage(form);
    ASSERT_NE(copy, 1);
    EXPECT_TRUE(boxesOn(copy).empty());
    engine::ActionLoop(form, form.SidePanelTray[1].Tag, QStringLiteral("SETMAXW"));
    const double needed = form.CompMaxW[1];
    ASSERT_GT(needed, window::GetMinSPWidth()) << "the source's buttons need more than the narrowest";
    EXPECT_NEAR(form.SidePanelTray_tray.Width(), needed, 15);
    EXPECT_EQ(form.CompMaxW[copy], needed);
    pages::ShowPage(form, 1, true, false);
    pages::ShowPage(form, copy, true, false);
    EXPECT_NEAR(form.SidePanelTray_tray.Width(), std::max(needed, window::GetMinSPWidth()), 15);
}

// "Remove Entire Page" takes the page at once, its boxes with it, whatever
// "(Also Remove This Box)" says.
TEST_F(PageRows, RemoveEntirePage)
{
    pages::AddNewPageByName(form, QStringLiteral("Spare"));
    showPage(1);
    const int lidx = pageBox();
    keepBox(lidx);
    clickRow(form.CompActionBoxx_Rem[lidx]);
    EXPECT_FALSE(form.SidePanelTray.exists(1));
    EXPECT_FALSE(form.Boxx.exists(lidx));
    EXPECT_FALSE(form.ButtTray.exists(stored));
}

// The Box Section's rows: "Remove All Boxes" empties the current page's Box
// Section, this box with it, and leaves other pages' boxes.
TEST_F(PageRows, RemoveAllBoxxesOfTheCurrentPageOnly)
{
    const int other = folderBoxOn(2, QStringLiteral("/other"));
    folderBoxOn(1, QStringLiteral("/data"));
    const int lidx = boxSectionBox();
    ASSERT_NE(lidx, 0);
    clickRow(form.BAB_Rem[lidx]);
    EXPECT_TRUE(boxesOn(1).empty());
    EXPECT_TRUE(form.Boxx.exists(other));
}

// Hovering a stacking row says what its variants do, in the page's box; the
// Stored Section's box says it shortly.
TEST_F(PageRows, HintsOfTheStackingRows)
{
    const int page = pageBox();
    input.move(form.CompActionBoxx_StH[page]);
    EXPECT_EQ(form.InfoCaption.Caption(),
              "Click to stack buttons at the top of the current page / Alt+click moves only active buttons / "
              "Shift+click moves only stored buttons.");
    const int mp = storedBox();
    input.move(form.CompActionBoxx_SkU[mp]);
    EXPECT_EQ(form.InfoCaption.Caption(), "Click to skootch all buttons upward.");
    input.move(form.CompActionBoxx_Act[mp]);
    EXPECT_EQ(form.InfoCaption.Caption(), "Click to press all stored buttons(from top down) in the current page.");
}

// Each row of the page's box says what its click does: coming from another
// row, none keeps that row's words. In the Stored Section's box "Remove All
// Buttons" speaks of the Stored Section, which it empties there.
TEST_F(PageRows, EachRowSaysWhatItsClickDoes)
{
    const int page = pageBox();
    ASSERT_NE(page, 0);
    const struct {
        forms::ControlArray<forms::Label>* row;
        const char* words;
    } rows[] = {
        {&form.CompActionBoxx_Clon,
         "Click to add a new page of the same name with copies of all buttons and boxes of the current page."},
        {&form.CompActionBoxx_CleA, "Click to remove all active buttons from the current page."},
        {&form.CompActionBoxx_CleS, "Click to remove all stored and fancy buttons from the current page."},
        {&form.CompActionBoxx_Cle, "Click to remove all buttons from the current page."},
        {&form.CompActionBoxx_Rem, "Click to remove the current page with all its buttons and boxes."},
        {&form.CompActionBoxx_Brin, "Click to press all active buttons(from top down) in the current page, which "
                                    "brings their windows to the front."},
        {&form.CompActionBoxx_Clos, "Click to close the windows of all active buttons in the current page."},
        {&form.CompActionBoxx_Del, "Click to delete the files of all stored buttons in the current page from the file "
                                   "system, and remove those buttons."},
    };
    for (const auto& r : rows) {
        forms::Label& row = (*r.row)[page];
        SCOPED_TRACE(row.Caption().toStdString());
        ASSERT_TRUE(row.isShowing());
        input.move(form.CompActionBoxx_Act[page]);
        input.move(row);
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(), r.words);
    }

    const int mp = storedBox();
    ASSERT_NE(mp, 0);
    input.move(form.CompActionBoxx_Act[mp]);
    input.move(form.CompActionBoxx_Cle[mp]);
    EXPECT_EQ(form.InfoCaption.Caption().toStdString(), "Click to remove all buttons from the Stored Section.");
}

} // namespace
