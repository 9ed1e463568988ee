/*
 * Checks how button labels get their text and their place: names cut to a width, nicknames set
 * under a button or a strip, tooltips of renamed buttons and the wording of hints. A test builds
 * trays and buttons in the fixture's form, calls a function with that form and mostly a button
 * index, then reads the result back from captions, tags and positions. State that outlives a call,
 * such as the strip member shown last, sits in control tags, so the order of calls matters. Width
 * limits in the cutting table are measured with the nickname font, which has to be loaded before
 * measuring.
 */
#include "buttons/Nicknames.h"
#include "buttons/ButtonLayout.h"
#include "core/ButtonModel.h"
#include "window/Window.h"

#include "ButtonFixture.h"

#include "core/Geometry.h"

namespace {

using namespace buttons;

struct NicknamesTest : ButtonFixture {
    // Width of a text of n characters in the nickname font (fixed-width measurer).
    double widthOf(qsizetype n)
    {
        window::CopyFontToWidthBuddy(form, form.ButtNickname[0]);
        return window::GetTextWidth(form, QString(n, QLatin1Char('x')));
    }
    QString fit(double width, const QString& text, int bidx = 0)
    {
        // FitNickToWidth can write to the width it is given; here that is this helper's own copy,
        // so a caller's value stays as it was. Loading the font first makes the fit measure with
        // the same font as widthOf.
        window::CopyFontToWidthBuddy(form, form.ButtNickname[0]);
        return FitNickToWidth(form, width, 8.25, text, bidx);
    }
};

TEST_F(NicknamesTest, FitNickToWidthCutsTheMiddle)
{
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    struct Case {
        double width;
        QString text;
        const char* expected;
    };
    // A cut name keeps k characters at each end around three dots, so it takes 2k + 3. With twenty
    // letters and room for 13, k = 7 takes 17 and k = 6 takes 15, while k = 5 takes just 13. With
    // fifteen letters and room for 9, k = 3 would fit, but the search goes from 4 straight to 2
    // and ends with 7 characters.
    const Case cases[] = {
        {widthOf(5) + 1, QStringLiteral("Short"), "Short"}, // narrower than W: whole
        {widthOf(5), QStringLiteral("Short"), "Sh..."},     // exactly W is cut; no candidate
        {widthOf(6), QStringLiteral("Sixsix"), "Si..."},    // below 8 characters: no candidate
        {widthOf(17) + 1, twenty, "ABCDEFG...NOPQRST"},     // k = 7 fits first
        {widthOf(13) + 1, twenty, "ABCDE...PQRST"},         // k = 7, 6 do not fit
        {widthOf(9) + 1, fifteen, "AB...NO"},               // k runs 4, 4, 2, 2: never 3
        {widthOf(11) + 1, fifteen, "ABCD...LMNO"},
        {1, twenty, "AB..."}, // nothing fits
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit(c.width, c.text), QLatin1String(c.expected)) << c.text.toStdString() << " " << c.width;
    EXPECT_DOUBLE_EQ(form.font().Size, 8.25);
}

TEST_F(NicknamesTest, StripMemberMayUseItsNicknameLeftToo)
{
    forms::PictureBox& members = strip(30, form.AllStoredTray);
    button(31, core::ClassStored, QStringLiteral("/a"), members);
    // The label's Left is added to the width passed in, 100 + 600 = 700, and the sum comes back
    // through the argument.
    form.ButtNickname[31].setLeft(600);
    double width = 100;
    window::CopyFontToWidthBuddy(form, form.ButtNickname[31]);
    FitNickToWidth(form, width, 8.25, QStringLiteral("x"), 31);
    EXPECT_DOUBLE_EQ(width, 700);
}

TEST_F(NicknamesTest, NicknamesAndFullNamesFitTheirTray)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    form.AllActiveTray.setWidth(3000);
    button(1, core::ClassStored, QStringLiteral("/a"), form.AllStoredTray);
    button(2, core::ClassStored, QStringLiteral("/b"), page1);
    SetButtonType(form, 1);
    SetButtonType(form, 2);
    const QString longName(80, QLatin1Char('n'));
    SetButtonNickname(form, 1, longName);
    SetButtonFullname(form, 1, longName);
    // The Tag keeps the whole name while only the caption is shortened, so the full text can still
    // be read after a cut.
    EXPECT_EQ(form.ButtNickname[1].Tag, longName);
    EXPECT_TRUE(form.ButtNickname[1].Caption().contains(QStringLiteral("...")));
    EXPECT_EQ(form.ButtFullname[1].Caption(), longName); // in a stack: whole

    SetButtonFullname(form, 2, longName);
    EXPECT_EQ(form.ButtFullname[2].Tag, longName);
    EXPECT_TRUE(form.ButtFullname[2].Caption().contains(QStringLiteral("...")));
    // The limit is 3000 - 640 - 300 = 2060, where 3000 is the width given to AllActiveTray above,
    // although button 2 sits on a page.
    EXPECT_LT(form.ButtFullname[2].Width(), 3000 - 640 - 300);
}

TEST_F(NicknamesTest, RenamedButtonsCarryTheirFullNameAsTooltip)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    button(1, core::ClassPage, QStringLiteral("1"), page1);
    button(2, core::ClassPage, QStringLiteral("1"), page1);
    form.ButtFullname[1].Tag = QStringLiteral("One");
    form.ButtFullname[2].Tag = QStringLiteral("One");
    // With a tooltip already there, the test can tell a replaced tooltip from one that was merely
    // left alone.
    form.ButtNickname[1].setToolTipText(QStringLiteral("mine"));
    SetButtonNickname(form, 1, QStringLiteral("My page"));
    // This nickname equals the full name, so a tooltip would add nothing and stays empty.
    SetButtonNickname(form, 2, QStringLiteral("One"));
    EXPECT_EQ(form.ButtNickname[1].ToolTipText(), "One");
    EXPECT_EQ(form.ButtNickname[2].ToolTipText(), "");
}

TEST_F(NicknamesTest, PlaceNicknameCentresAtTheBottom)
{
    button(1, core::ClassFancy, QStringLiteral("Button Strip"), form.AllStoredTray);
    forms::PictureBox& tray = form.ButtTray[1];
    tray.setWidth(3000);
    form.ButtNickname[1].setCaption(QStringLiteral("Strip"));
    // The tag is filled beforehand so that the last check shows PlaceNickname emptying it.
    LoadedButtDT(form, 1).Tag = QStringLiteral("7");
    PlaceNickname(form, 1);
    const forms::Label& nick = form.ButtNickname[1];
    EXPECT_DOUBLE_EQ(nick.Top(), core::SnapToPixels(600 - nick.Height() - 60));
    // Half the tray's width of 3000 is 1500; the label is centred on that point and then moved 30
    // to the left.
    EXPECT_DOUBLE_EQ(nick.Left(), core::SnapToPixels(1500 - nick.Width() / 2 - 30));
    EXPECT_TRUE(nick.Visible());
    EXPECT_EQ(form.ButtDT[1].Tag, "");
}

TEST_F(NicknamesTest, StripMemberNicknameShowsUnderTheStrip)
{
    forms::PictureBox& members = strip(30, form.AllStoredTray);
    form.ButtTray[30].setWidth(3000);
    members.setWidth(2900);
    button(31, core::ClassStored, QStringLiteral("/a"), members);
    button(32, core::ClassStored, QStringLiteral("/b"), members);
    // Near the right end of the strip a centred nickname would run past the edge, so this member
    // tests the right-hand limit.
    form.ButtTray[32].setLeft(2800);
    members.Tag = QStringLiteral(",31,32,");
    form.ButtNickname[31].Tag = QStringLiteral("Left one");
    form.ButtNickname[32].Tag = QStringLiteral("Right one");

    ShowStripNick(form, 31);
    const forms::Label& left = form.ButtNickname[31];
    EXPECT_EQ(left.container(), &form.ButtTray[30]);
    EXPECT_DOUBLE_EQ(left.Left(), 30); // 2 px from the strip's left end
    EXPECT_TRUE(left.Visible());
    // The strip's ButtDT tag remembers the member whose nickname is showing; the repeated call
    // further down depends on it.
    EXPECT_EQ(form.ButtDT[30].Tag, "31");
    EXPECT_FALSE(form.ButtNickname[30].Visible());

    ShowStripNick(form, 32);
    const forms::Label& right = form.ButtNickname[32];
    EXPECT_DOUBLE_EQ(right.Left(), core::SnapToPixels(3000 - right.Width() - 90)); // 6 px from the right end
    EXPECT_DOUBLE_EQ(left.Top(), core::SnapToPixels(-1972));                       // the other nickname is hidden away

    // Showing the same member again places nothing.
    form.ButtNickname[32].setLeft(5);
    ShowStripNick(form, 32);
    EXPECT_DOUBLE_EQ(right.Left(), 5);
    // After the strip's own nickname is placed, the next hover places afresh.
    PlaceNickname(form, 30);
    // PlaceNickname empties the tag that held 32, so the member no longer counts as already shown
    // and its label leaves the 5 set by hand.
    ShowStripNick(form, 32);
    EXPECT_NE(right.Left(), 5);
}

TEST_F(NicknamesTest, HintTails)
{
    forms::PictureBox& page1 = page(1, QStringLiteral("One"));
    forms::PictureBox& members = strip(30, page1);
    button(1, core::ClassStored, QStringLiteral("/a"), page1);
    button(2, core::ClassStored, QStringLiteral("/a"), members);
    button(3, core::ClassActive, QStringLiteral("5"), page1);
    // The page's copy of a launched program's button is promised only while
    // the option makes it.
    form.ConfigForm.AddActive_ck.setValue(forms::vbUnchecked);
    EXPECT_EQ(GetButtonHintTail(form, 1, 0), "\"");
    form.ConfigForm.AddActive_ck.setValue(forms::vbChecked);
    EXPECT_EQ(GetButtonHintTail(form, 1, 0), "\" and place active button at the top of this page");
    // With the option on, a button inside a strip and an active button still get only the closing
    // quote, since neither leads to a copy on the page.
    EXPECT_EQ(GetButtonHintTail(form, 2, 0), "\"");
    EXPECT_EQ(GetButtonHintTail(form, 3, 0), "\"");

    const QString hint = QStringLiteral(" / Hold down mouse button to rename");
    form.ConfigForm.RenameAct_ck.setValue(forms::vbUnchecked);
    EXPECT_EQ(GetRenameHint(form, 3, hint, form.ConfigForm.RenameAct_ck), "");
    // The unchecked option silences the rename hint for the active button 3 only; the stored
    // button 1 keeps it.
    EXPECT_EQ(GetRenameHint(form, 1, hint, form.ConfigForm.RenameAct_ck), hint);
    form.ConfigForm.RenameAct_ck.setValue(forms::vbChecked);
    EXPECT_EQ(GetRenameHint(form, 3, hint, form.ConfigForm.RenameAct_ck), hint);
    EXPECT_TRUE(GetButtonHelpTail().startsWith(QStringLiteral(" / Click with secondary")));
}

} // namespace
