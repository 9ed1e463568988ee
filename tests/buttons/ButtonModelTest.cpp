/*
 * Checks the functions that describe a button from the state of its controls: which tray it lies
 * in, the text and code it is saved with, and which kind it counts as. Tests build buttons on the
 * form the fixture supplies, set tags, positions or tool tips directly, and read the answers back.
 * Saving and loading codes are covered by separate tests whose tables mirror each other, so a
 * change to the code scheme touches both.
 */
#include "core/ButtonModel.h"

#include "ButtonFixture.h"

#include "core/DataDirectory.h"

namespace {

using namespace buttons;

struct ButtonModelTest : ButtonFixture {};

TEST_F(ButtonModelTest, ChainWritersAppendTheChainElement)
{
    // The expected ",a5,7," shows the chain format: one leading comma, then each index with its
    // own trailing comma, and an "a" before the index of an active button.
    button(5, core::ClassActive, QStringLiteral("123"), form.AllStoredTray);
    button(7, core::ClassStored, QStringLiteral("/tmp"), form.AllStoredTray);
    AddtoButtonChain(form, 5, QStringLiteral("PLACENEWBUTTONS"));
    AddtoButtonChain(form, 7);
    EXPECT_EQ(form.AllStoredTray.Tag, ",a5,7,");

    form.AllActiveTray.Tag = QStringLiteral(",");
    // AddtoButtonChain is given no tray, so the button's current container decides whose Tag
    // grows. Moving 7 first is what sends its element to AllActiveTray.
    form.ButtTray[7].setContainer(form.AllActiveTray);
    AddtoButtonChain(form, 7);
    EXPECT_EQ(form.AllActiveTray.Tag, ",7,");

    // The move list belongs to the form, not to a tray: 5 and 7 now lie in different containers
    // and still end up in one list.
    AddtoButtonMoveList(form, 5);
    AddtoButtonMoveList(form, 7);
    EXPECT_EQ(form.ButtonMoveList, ",a5,7,");
    AddtoAList(form, 5, form.AListActive);
    EXPECT_EQ(form.AListActive, ",a5,");
    EXPECT_EQ(ChainElement(form, 5), "a5,");
}

TEST_F(ButtonModelTest, SaveRecordFieldsByContainer)
{
    forms::PictureBox& page3 = page(3, QStringLiteral("Work"), QStringLiteral("  3.000"));
    forms::PictureBox& members = strip(12, page3);
    button(20, core::ClassStored, QStringLiteral("/a"), members);
    form.ButtTray[20].setLeft(1350);
    button(21, core::ClassStored, QStringLiteral("/b"), page3);
    form.ButtTray[21].setTop(1000.5);
    button(22, core::ClassStored, QStringLiteral("/c"), form.AllStoredTray);
    // The three halves together pin the rounding. Truncating would turn 1001.5 into 1001, rounding
    // up would turn 1000.5 into 1001, and rounding away from zero would turn -2.5 into -3.
    form.ButtTray[22].setTop(1001.5);
    button(23, core::ClassActive, QStringLiteral("99"), form.AllActiveTray);
    form.ButtTray[23].setTop(-2.5);

    // The expected index is that of the nearest container: the strip's 12 for a member, the page's
    // 3 for a button directly on it, and 0 in the Stored and Active trays, which also give no page
    // name.
    struct Row {
        int bidx;
        int position;
        const char* code;
        int index;
        const char* pageName;
    };
    const Row rows[] = {
        {20, 1350, "BS", 12, "Work"},     // strip member on page 3: Left, and the page's name
        {21, 1000, "  3.000", 3, "Work"}, // directly on page 3; halves go to the even number
        {22, 1002, "AS", 0, ""},
        {23, -2, "AA", 0, ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetButtonTop(form, r.bidx), r.position) << r.bidx;
        EXPECT_EQ(GetButtonContainerCode(form, r.bidx), QLatin1String(r.code)) << r.bidx;
        EXPECT_EQ(GetButtonContainerIndex(form, r.bidx), r.index) << r.bidx;
        EXPECT_EQ(GetButtonPageName(form, r.bidx), QLatin1String(r.pageName)) << r.bidx;
    }
    // The page is found through the strip: button 20 has container index 12 but page index 3. For
    // the same reason it is in the side panel tray but not directly on it.
    EXPECT_EQ(GetButtonPageIndex(form, 20), 3);
    EXPECT_EQ(GetButtonContainerName(form, 20), "SidePanelTray");
    EXPECT_TRUE(IsInSidePanelTray(form, 20));
    EXPECT_FALSE(IsOnSidePanelTray(form, 20));
    EXPECT_TRUE(IsInButtStrip(form, 20));
    EXPECT_EQ(GetTrayNameOf(form, members), "SidePanelTray");
    EXPECT_EQ(GetTrayNameOf(form, form.AllStoredTray), "AllStoredTray");
}

TEST_F(ButtonModelTest, PositionsOutside16BitsAreKeptWhole)
{
    button(1, core::ClassStored, QStringLiteral("/a"), form.AllStoredTray);
    // 40000 is above 32767, the largest signed 16-bit value, so a narrower type would overflow or
    // wrap here. The half again goes to the even number.
    form.ButtTray[1].setTop(40000.5);
    EXPECT_EQ(GetButtonTop(form, 1), 40000);
    form.ButtTray[1].setTop(-40000);
    EXPECT_EQ(GetButtonTop(form, 1), -40000);
    // Button 2 was not created in this test; its position reads as 0.
    EXPECT_EQ(GetButtonTop(form, 2), 0);
}

TEST_F(ButtonModelTest, RenamedCodesFollowTheMarkAndTheOption)
{
    // A renamed class saves as its own code with a 1 appended, as 15 becomes 151. Stored and Fancy
    // buttons keep 0 and 10 even with the mark set.
    struct Case {
        int cls;
        int renamedCode;
    };
    const Case cases[] = {{core::ClassActive, 11},     {core::ClassBoxx, 151}, {core::ClassPage, 201},
                          {core::ClassBoxxClone, 251}, {core::ClassStored, 0}, {core::ClassFancy, 10}};
    // The checks after the loop address buttons by their place in the table: 1 is the active one,
    // 2 the box, 3 the page and 4 the clone. Reordering cases breaks them.
    int bidx = 1;
    for (const Case& c : cases) {
        button(bidx, c.cls, QStringLiteral("1"), form.AllStoredTray);
        EXPECT_EQ(GetButtonSaveType(form, bidx), c.cls);
        form.ButtNickname[bidx].setToolTipText(QStringLiteral("mine"));
        EXPECT_EQ(GetButtonSaveType(form, bidx), c.renamedCode) << c.cls;
        ++bidx;
    }
    // An active button's mark counts only while the option is checked (or
    // during start-up).
    form.ConfigForm.RenameAct_ck.setValue(forms::vbUnchecked);
    EXPECT_EQ(GetButtonSaveType(form, 1), 1);
    EXPECT_FALSE(IsRenamedActiveButton(form, 1));
    form.StartingUp = true;
    EXPECT_EQ(GetButtonSaveType(form, 1), 11);
    form.StartingUp = false;
    form.ConfigForm.RenameAct_ck.setValue(forms::vbChecked);
    EXPECT_EQ(GetButtonSaveType(form, 1), 11);
    EXPECT_TRUE(IsRenamedPageOrBoxxButton(form, 2));
    EXPECT_TRUE(IsRenamedPageOrBoxxButton(form, 3));
    // The clone does save as 251 when marked, yet it is not counted among renamed pages and boxes.
    EXPECT_FALSE(IsRenamedPageOrBoxxButton(form, 4));
}

TEST_F(ButtonModelTest, LoadButtonMapsRecordCodes)
{
    // Renamed codes lose their final 1 and put the saved nick back as the tool tip, the mark that
    // saving looks for. For other codes the nick is not kept there; 7 and 2 load as class 0, and 3
    // as class 1.
    struct Case {
        int code;
        const char* tag;
        bool renamed;
    };
    const Case cases[] = {{151, "15", true}, {11, "1", true}, {201, "20", true}, {251, "25", true},
                          {7, "0", false},   {2, "0", false}, {3, "1", false},   {10, "10", false}};
    int bidx = 1;
    for (const Case& c : cases) {
        buttons::LoadButton(form, bidx, c.code, QStringLiteral("Saved nick"));
        EXPECT_EQ(form.ButtTray[bidx].Tag, QLatin1String(c.tag)) << c.code;
        EXPECT_EQ(form.ButtNickname[bidx].ToolTipText(), c.renamed ? "Saved nick" : "") << c.code;
        EXPECT_FALSE(form.ButtIcon[bidx].Visible());
        EXPECT_EQ(form.ButtIcon[bidx].container(), &form.ButtTray[bidx]);
        ++bidx;
    }
}

TEST_F(ButtonModelTest, PageMarkerIsStoredAndSavedWithBlankNames)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    form.ButtTray.load(4).setContainer(page1);
    form.ButtTray[4].Tag = QStringLiteral("0");
    // The icon's Tag "page" makes this a marker, while the body's Tag "0" still makes it a stored
    // button. Its kind is therefore "page", but its nick and save text must stay blank.
    form.ButtIcon.load(4).Tag = QStringLiteral("page");
    EXPECT_TRUE(IsStoredButton(form, 4));
    EXPECT_TRUE(IsPageMarkerButton(form, 4));
    EXPECT_EQ(GetButtonNick(form, 4), "");
    EXPECT_EQ(GetButtonSaveText(form, 4), "");
    EXPECT_EQ(GetButtonKind(form, 4), "page");
    EXPECT_FALSE(IsRenamedPageButton(form, 4));
    // Nothing loaded at all.
    EXPECT_FALSE(IsButtStrip(form, 9));
    EXPECT_FALSE(IsActiveButton(form, 9));
    // 0 is also the code of a stored button, so the save type alone cannot tell an absent button
    // from a stored one.
    EXPECT_EQ(GetButtonSaveType(form, 9), 0);
    EXPECT_EQ(GetButtonKind(form, 9), "");
}

TEST_F(ButtonModelTest, FancyKindsFindAndSaveTexts)
{
    button(1, core::ClassFancy, QStringLiteral("Text Block"), form.AllStoredTray);
    // 600 letters exceed both limits, so the find text is cut to 128 and the save text to 512.
    form.ButtText.load(1).setText(QString(600, QLatin1Char('x')));
    EXPECT_EQ(GetButtonFindText(form, 1, 0).size(), 128);
    EXPECT_EQ(GetButtonSaveText(form, 1).size(), 512);

    button(2, core::ClassFancy, QStringLiteral("Command Runner"), form.AllStoredTray);
    form.ButtFullname[2].Tag = QStringLiteral("Command Runner");
    // What is saved is the command typed into the runner's own text box, not the kind's name.
    form.CommandRunner.load(2).setText(QStringLiteral("ls -l"));
    EXPECT_EQ(GetButtonSaveText(form, 2), "ls -l");

    button(3, core::ClassFancy, QStringLiteral("Date & Time"), form.AllStoredTray);
    form.ButtNickname[3].Tag = QStringLiteral("Date & Time");
    form.ButtNickname[3].setCaption(QStringLiteral("Monday, 3 March"));
    EXPECT_EQ(GetButtonFindText(form, 3, 7), "Monday, 3 March");

    button(4, core::ClassFancy, QStringLiteral("Separator Dots"), form.AllStoredTray);
    EXPECT_TRUE(IsGrouperButton(form, 4));
    EXPECT_FALSE(IsGroupHeadButton(form, 4));
    EXPECT_TRUE(IsSeparatorDotsButton(form, 4));
    button(5, core::ClassStored, QStringLiteral("Spacer"), form.AllStoredTray);
    EXPECT_TRUE(IsGrouperButton(form, 5)); // whatever the class
    EXPECT_FALSE(IsGroupHeadButton(form, 5));
    // The kind is matched with its case: "Spacer" is a grouper, "spacer" is not.
    EXPECT_FALSE(core::IsGrouperKind(QStringLiteral("spacer")));
}

TEST_F(ButtonModelTest, UrlButtonWithTheDefaultIcon)
{
    button(1, core::ClassStored, core::PMDirectory() + QStringLiteral("_PM.htm"), form.AllStoredTray);
    // Both conditions matter: the button carries the _PM.htm path in each check, but only a full
    // name that is a web address passes. The upper-case scheme shows that case is ignored.
    form.ButtFullname[1].Tag = QStringLiteral("HTTPS://example.org/");
    EXPECT_TRUE(IsURLButtDefaultIcon(form, 1));
    form.ButtFullname[1].Tag = QStringLiteral("/home/me/file.htm");
    EXPECT_FALSE(IsURLButtDefaultIcon(form, 1));
}

} // namespace
