/*
 * Checks how sidebar buttons are sized, placed, coloured and shown, by building them on a form and
 * reading the controls back. A test puts a button of a given class and kind into a container,
 * which may be a page, the stored stack, the active stack or a strip, then calls the layout
 * function under test. The fixture's button() must come first, because class, kind and container
 * decide the result. The expected numbers are exact positions, so a changed margin or scale in the
 * layout code shows up here.
 */
#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"
#include "core/ButtonModel.h"

#include "ButtonFixture.h"

namespace {

using namespace buttons;

// GoogleTest builds a new fixture, and so a new form, for each test, which is why the tests can
// all reuse button numbers from 1 up.
struct ButtonLayoutTest : ButtonFixture {};

TEST_F(ButtonLayoutTest, LayoutByClassAndContainer)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    // The strip is itself a button with its own tray and icon, so it takes number 30 to stay clear
    // of the table's buttons 1 to 8.
    forms::PictureBox& members = strip(30, form.AllStoredTray);
    struct Case {
        int cls;
        const char* kind;
        forms::Container* in;
        double frameHeight, iconSize, nickLeft, nickTop;
    };
    // Row order matters: row n becomes button n, and the checks after the loop name buttons 7 and
    // 8 directly. A page gives a 600 frame and a 480 icon; a stack or strip gives 600 / 1.7, about
    // 353, and 240. The Button Strip row is the exception, keeping full size in the stored stack,
    // so its nickname starts at 75 + 480 + 75 = 630 instead of 75 + 240 + 75 = 390.
    const Case cases[] = {
        {core::ClassStored, "/tmp", &form.AllStoredTray, 600 / 1.7, 240, 75 + 240 + 75, 30 + 45},
        {core::ClassStored, "/tmp", &page1, 600, 480, 640, 30},
        {core::ClassFancy, "Spacer", &form.AllActiveTray, 600 / 1.7, 240, 390, 75},
        {core::ClassPage, "1", &page1, 600, 480, 640, 30},
        {core::ClassBoxxClone, "", &members, 600 / 1.7, 240, 390, 75},
        {core::ClassFancy, "Button Strip", &form.AllStoredTray, 600, 480, 75 + 480 + 75, 30},
        {core::ClassActive, "77", &page1, 600, 480, 1260, 30},
        {core::ClassActive, "77", &form.AllActiveTray, 600 / 1.7, 240, 24 * 15 + 255 + 60, 75},
    };
    int bidx = 1;
    for (const Case& c : cases) {
        button(bidx, c.cls, QLatin1String(c.kind), *c.in);
        SetButtonType(form, bidx);
        EXPECT_DOUBLE_EQ(form.ButtTray[bidx].Height(), c.frameHeight) << bidx;
        EXPECT_DOUBLE_EQ(form.ButtIcon[bidx].Width(), c.iconSize) << bidx;
        EXPECT_DOUBLE_EQ(form.ButtIcon[bidx].Height(), c.iconSize) << bidx;
        EXPECT_DOUBLE_EQ(form.ButtNickname[bidx].Left(), c.nickLeft) << bidx;
        EXPECT_DOUBLE_EQ(form.ButtNickname[bidx].Top(), c.nickTop) << bidx;
        EXPECT_EQ(form.ButtTray[bidx].BackColor(), c.in->BackColor()) << bidx;
        // Ends at 9, one past the last row, so the loop below covers buttons 1 to 8 and leaves out
        // the strip's button 30.
        ++bidx;
    }
    // Only the active buttons here show a miniature; the others load none.
    for (int b = 1; b < bidx; ++b)
        EXPECT_EQ(form.ButtDT.exists(b), core::IsActiveButton(form, b)) << b;
    // The miniature of an active button: full size on a page, half in the stack.
    EXPECT_DOUBLE_EQ(form.ButtDT[7].Width(), 510);
    EXPECT_DOUBLE_EQ(form.ButtDT[8].Width(), 255);
    EXPECT_TRUE(form.ButtWinT.exists(8));
    EXPECT_EQ(form.ButtWinT[8].container(), &form.ButtDT[8]);
}

// Size and position follow different rules on a second typing. The frame and icon keep the stack's
// 600 / 1.7 and 240, though a button first typed on a page gets 600 and 480, while the nickname
// moves to the page's offset of 640.
TEST_F(ButtonLayoutTest, StoredButtonTypedAgainOnAPageKeepsItsRowSize)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    button(1, core::ClassStored, QStringLiteral("/tmp"), form.AllStoredTray);
    SetButtonType(form, 1);
    form.ButtTray[1].setContainer(page1);
    SetButtonType(form, 1);
    EXPECT_DOUBLE_EQ(form.ButtTray[1].Height(), 600 / 1.7);
    EXPECT_DOUBLE_EQ(form.ButtIcon[1].Width(), 240);
    EXPECT_DOUBLE_EQ(form.ButtNickname[1].Left(), 640);
}

// Both buttons share class and kind, so the container alone accounts for the different drop modes.
TEST_F(ButtonLayoutTest, ActiveStackButtonsTakeNoOutsideDrops)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    button(1, core::ClassActive, QStringLiteral("77"), form.AllActiveTray);
    button(2, core::ClassActive, QStringLiteral("77"), page1);
    SetButtonType(form, 1);
    SetButtonType(form, 2);
    EXPECT_EQ(form.ButtTray[1].OLEDropMode, forms::vbOLEDropNone);
    EXPECT_EQ(form.ButtNickname[1].OLEDropMode, forms::vbOLEDropNone);
    EXPECT_EQ(form.ButtTray[2].OLEDropMode, forms::vbOLEDropManual);
    EXPECT_EQ(form.ButtDT[2].OLEDropMode, forms::vbOLEDropManual);
}

TEST_F(ButtonLayoutTest, BoxCloneIconFollowsTheRoot)
{
    button(1, core::ClassBoxxClone, QString(), form.AllStoredTray);
    // The root is read from the full name's Tag, so it must be set before SetButtonType picks the
    // picture.
    form.ButtFullname[1].Tag = QStringLiteral("Empty Box");
    button(2, core::ClassBoxxClone, QString(), form.AllStoredTray);
    form.ButtFullname[2].Tag = QStringLiteral("/home");
    SetButtonType(form, 1);
    SetButtonType(form, 2);
    EXPECT_EQ(form.ButtIcon[1].Picture(), form.BoxIcon[1].Picture());
    EXPECT_EQ(form.ButtIcon[2].Picture(), form.BoxIcon[2].Picture());
    // Without this, the two checks above would also pass if both box icons held the same picture.
    EXPECT_NE(form.BoxIcon[1].Picture(), form.BoxIcon[2].Picture());
}

TEST_F(ButtonLayoutTest, BoxButtonShowsTheBoxPicture)
{
    forms::PictureBox& members = strip(30, form.AllStoredTray);
    button(1, core::ClassBoxx, QStringLiteral("4"), form.AllStoredTray);
    button(2, core::ClassBoxx, QStringLiteral("4"), members);
    SetButtonType(form, 1);
    SetButtonType(form, 2);
    // The picture starts at 24 * 15 = 360 in the stack but at 14 * 15 = 210 in a strip. Labels
    // follow it by its width of 255 plus a gap of 60, giving 675 and 525.
    EXPECT_DOUBLE_EQ(form.ButtDT[1].Left(), 24 * 15);
    EXPECT_DOUBLE_EQ(form.ButtDT[2].Left(), 14 * 15);
    EXPECT_DOUBLE_EQ(form.ButtIcon[2].Left(), 0);
    EXPECT_DOUBLE_EQ(form.ButtNickname[1].Left(), 24 * 15 + 255 + 60);
    EXPECT_DOUBLE_EQ(form.ButtFullname[2].Left(), 14 * 15 + 255 + 60);
    EXPECT_TRUE(form.ButtDT[1].Visible());
    EXPECT_EQ(form.ButtIcon[1].Picture(), form.icbar_ext1.Picture());
}

TEST_F(ButtonLayoutTest, SeparatorRulesSpanTheTray)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    // Matches the width page() gives its tray, so the different line ends below come from the kind
    // of container, not its size.
    form.AllStoredTray.setWidth(3000);
    int bidx = 1;
    for (forms::Container* tray :
         {static_cast<forms::Container*>(&page1), static_cast<forms::Container*>(&form.AllStoredTray)}) {
        button(bidx, core::ClassFancy, QStringLiteral("Separator Line"), *tray);
        forms::Line& top = form.SepTop.load(bidx);
        forms::Line& bottom = form.SepBot.load(bidx);
        top.setContainer(form.ButtTray[bidx]);
        bottom.setContainer(form.ButtTray[bidx]);
        // The call gets just the two lines, without form or button number, so they are put into
        // their tray beforehand.
        SetUpFancySeparator(top, bottom);
        ++bidx;
    }
    // On the page the line leaves 120 on the left and 3000 - 2775 = 225 on the right; in the stack
    // the gaps are 75 and 135.
    EXPECT_DOUBLE_EQ(form.SepTop[1].X1(), 120);
    EXPECT_DOUBLE_EQ(form.SepTop[1].X2(), 2775);
    EXPECT_DOUBLE_EQ(form.SepBot[2].X1(), 75);
    EXPECT_DOUBLE_EQ(form.SepBot[2].X2(), 2865);
    EXPECT_DOUBLE_EQ(form.SepTop[2].Y1(), 300 - 15);
    EXPECT_DOUBLE_EQ(form.SepBot[2].Y2(), 300);
}

TEST_F(ButtonLayoutTest, LabelStylesOnAPage)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    button(1, core::ClassStored, QStringLiteral("/tmp"), page1);
    button(2, core::ClassFancy, QStringLiteral("Date & Time"), page1);
    button(3, core::ClassStored, QStringLiteral("/tmp"), form.AllStoredTray);
    button(4, core::ClassActive, QStringLiteral("5"), form.AllActiveTray);
    for (int b = 1; b <= 4; ++b)
        SetButtonLabelColors(form, b);
    EXPECT_TRUE(form.ButtNickname[1].font().Bold);
    EXPECT_TRUE(form.ButtFullname[1].font().Italic);
    EXPECT_TRUE(form.ButtNickname[2].font().Bold);
    EXPECT_EQ(form.ButtFullname[2].font().Italic, form.ButtFullname[0].font().Italic); // untouched
    // Starts from a font known to be upright, so the second call would be caught if it turned
    // italics on for this kind.
    form.ButtFullname[2].setFont(forms::Font{QStringLiteral("Arial"), 8.25, false, false});
    SetButtonLabelColors(form, 2);
    EXPECT_FALSE(form.ButtFullname[2].font().Italic);
    EXPECT_FALSE(form.ButtNickname[3].font().Bold);
    EXPECT_TRUE(form.ButtNickname[4].font().Bold);
    EXPECT_EQ(form.ButtNickname[4].ForeColor(), forms::SystemColor(forms::vbInactiveCaptionText));
}

TEST_F(ButtonLayoutTest, SecondButtonForTheSameWindowIsADupe)
{
    for (int b = 1; b <= 2; ++b) {
        button(b, core::ClassActive, QStringLiteral("4194311"), form.AllActiveTray);
        // Marking comes before chaining: button 1 is marked before it joins the chain and keeps
        // its window number, while button 2 finds it there and has its Tag replaced by "dupe".
        MarkDupeActive(form, b);
        if (b == 1)
            AddtoButtonChain(form, b);
    }
    EXPECT_EQ(form.ButtIcon[1].Tag, "4194311");
    EXPECT_EQ(form.ButtIcon[2].Tag, "dupe");
}

TEST_F(ButtonLayoutTest, ShowButtonPartsByKind)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    button(1, core::ClassStored, QStringLiteral("/tmp"), page1);
    // Same page as button 1, but this kind shows its nickname without icon or full name.
    button(2, core::ClassFancy, QStringLiteral("Editable Group Title"), page1);
    ShowButtonParts(form, 1);
    ShowButtonParts(form, 2);
    EXPECT_TRUE(form.ButtIcon[1].Visible());
    EXPECT_TRUE(form.ButtFullname[1].Visible());
    EXPECT_TRUE(form.ButtTray[1].Visible());
    EXPECT_TRUE(form.ButtNickname[2].Visible());
    EXPECT_FALSE(form.ButtIcon[2].Visible());
    EXPECT_FALSE(form.ButtFullname[2].Visible());
}

} // namespace
