/*
 * Checks how Fancy Buttons are built: their heights, the parts they own, their colours and
 * pictures, and how the parts are laid out when the frame changes size. Tests create a button with
 * make and use the index it returns to reach that button's element in the form's parallel control
 * arrays. Several checks run both on a page and in the Stored Section, because height, dots and
 * date text depend on the tray. Expected colours are derived from the surrounding colour through
 * shade, so they hold for whatever colours the form has.
 */
#include "PressFixture.h"

#include "buttons/CalendarPicture.h"
#include "engine/Engine.h"

#include "forms/ComboBox.h"
#include "forms/Label.h"

#include <QDir>

namespace {

struct FancyButtons : PressFixture {
    // A new Fancy Button of kind as its creators make one.
    int make(const QString& kind, forms::Container& container, double top = 300)
    {
        // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. After
        // a failed creation the test goes on, and NewBidx may then name an earlier button.
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, top, core::ClassFancy, kind, kind, kind, container));
        return form.NewBidx;
    }

    // Gives the named shade of a colour. The colour goes in as signed decimal text, so one with
    // the high bit set turns negative: 0x8000000F is passed as -2147483633.
    forms::OleColor shade(forms::OleColor color, const char* which)
    {
        return window::ColorFromText(window::GetColors(QString::number(qint32(color)), QLatin1String(which)));
    }
};

TEST_F(FancyButtons, EachKindHasItsHeightAndPartsOnAPageAndElsewhere)
{
    // Read from element 0 of the array instead of written as a number, because two kinds below
    // take the height of this field.
    const double runner = form.CommandRunner[0].Height();
    struct Case {
        const char* kind;
        bool onPage;
        double height; // 0: as the button's class and tray give it
        // The control arrays in which a button of this kind must have an element under its own
        // index.
        std::vector<const forms::ArrayBase*> parts;
    };
    // Some kinds depend on the tray: a Button Strip is 960 high on a page and 720 elsewhere. An
    // unknown kind still makes a button, 120 high and without parts, like a Spacer.
    const Case cases[] = {
        {"Spacer", true, 120, {}},
        {"Separator Line", true, 120, {&form.SepTop, &form.SepBot}},
        {"Separator Dots", false, 120, {}},
        {"Editable Group Title", true, 600 / 1.7, {}},
        {"Date & Time", true, 0, {&form.CalLabel}},
        {"Date & Time", false, 0, {&form.CalLabel}},
        {"Text Block", true, 0, {&form.ButtText}},
        {"Command Runner", false, runner, {&form.CommandRunner, &form.cr}},
        {"Button Strip", true, 960, {&form.ButtStrip}},
        {"Button Strip", false, 720, {&form.ButtStrip}},
        {"ClipBoard Cubby", true, runner, {&form.CommandRunner}},
        {"No Such Kind", true, 120, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.onPage ? " on a page" : " in the Stored Section"));
        forms::Container& tray = c.onPage ? static_cast<forms::Container&>(form.SidePanelTray[1]) : form.AllStoredTray;
        const int b = make(QString::fromLatin1(c.kind), tray);
        // Where no fixed height is given, the button merely has to be taller than the 120 of the
        // plain kinds.
        if (c.height > 0)
            EXPECT_DOUBLE_EQ(form.ButtTray[b].Height(), c.height);
        else
            EXPECT_GT(form.ButtTray[b].Height(), 120);
        // Tests both directions: a listed part must exist and an unlisted one must not. The casts
        // give the braced list a single element type, which the loop needs.
        for (const forms::ArrayBase* part :
             {static_cast<const forms::ArrayBase*>(&form.SepTop), static_cast<const forms::ArrayBase*>(&form.CalLabel),
              static_cast<const forms::ArrayBase*>(&form.ButtText),
              static_cast<const forms::ArrayBase*>(&form.CommandRunner),
              static_cast<const forms::ArrayBase*>(&form.ButtStrip)}) {
            const bool wanted = std::find(c.parts.begin(), c.parts.end(), part) != c.parts.end();
            EXPECT_EQ(part->findControl(b) != nullptr, wanted) << part->name().toStdString();
        }
    }
}

// 101 dots on a page of a 1024-pixel screen, from 10 pixels in; 102 elsewhere,
// from 5. Each is shadow left and above, light on it and right and below.
TEST_F(FancyButtons, SeparatorDotsRunAcrossTheScreen)
{
    for (const bool onPage : {true, false}) {
        SCOPED_TRACE(onPage ? "on a page" : "in the Stored Section");
        forms::Container& tray = onPage ? static_cast<forms::Container&>(form.SidePanelTray[1]) : form.AllStoredTray;
        const int b = make(QStringLiteral("Separator Dots"), tray);
        const QImage& row = form.ButtTray[b].Picture();
        // The row is as wide as the screen in pixels, and the positions checked below rely on that
        // width.
        ASSERT_EQ(row.width(), 1024);
        const QColor shadow = forms::toQColor(shade(tray.BackColor(), "Shadow"));
        const QColor light = forms::toQColor(shade(tray.BackColor(), "HighLight"));
        std::vector<int> dots;
        // Finds dots by a light pixel with shadow to its left. The light pixel to the right of a
        // dot is not counted, as its own left neighbour is light. The bounds keep x - 1 inside the
        // image.
        for (int x = 1; x < row.width() - 1; ++x)
            if (row.pixelColor(x, 3) == light && row.pixelColor(x - 1, 3) == shadow)
                dots.push_back(x);
        ASSERT_FALSE(dots.empty());
        // Dots are 10 pixels apart: from 10 to 1010 makes 101, from 5 to 1015 makes 102.
        EXPECT_EQ(dots.size(), onPage ? 101u : 102u);
        EXPECT_EQ(dots.front(), onPage ? 10 : 5);
        EXPECT_EQ(dots.back(), onPage ? 1010 : 1015);
        const int x = dots.front();
        EXPECT_EQ(row.pixelColor(x, 2), shadow);
        EXPECT_EQ(row.pixelColor(x, 4), light);
        EXPECT_EQ(row.pixelColor(x + 1, 3), light);
        // Five pixels on is halfway to the next dot, where the picture must be transparent.
        EXPECT_EQ(row.pixelColor(x + 5, 3).alpha(), 0) << "the button's own colour shows between the dots";
    }
}

TEST_F(FancyButtons, DateAndTimeShowsTheCalendarWithTheDayAndAnUprightDate)
{
    // Set before the buttons are made, because they show the date from the moment of creation. Day
    // 13 cannot be mistaken for a month.
    services.clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(15, 7, 5)));
    const int onPage = make(QStringLiteral("Date & Time"), form.SidePanelTray[1]);
    const int stored = make(QStringLiteral("Date & Time"), form.AllStoredTray);
    for (const int b : {onPage, stored}) {
        EXPECT_TRUE(form.ButtIcon[b].Picture() == buttons::CalendarPicture());
        EXPECT_EQ(form.CalLabel[b].Caption(), QStringLiteral("13"));
        EXPECT_EQ(form.CalLabel[b].container(), &form.ButtIcon[b]);
        EXPECT_FALSE(form.ButtFullname[b].font().Italic);
        EXPECT_TRUE(form.ButtFullname[b].Tag.contains(QLatin1String("2026")));
    }
    EXPECT_FALSE(form.ButtNickname[onPage].Tag.contains(QLatin1String("2026"))) << "the time alone on a page";
    EXPECT_TRUE(form.ButtNickname[stored].Tag.contains(QLatin1String("2026")));
    EXPECT_EQ(form.ButtNickname[stored].Alignment(), forms::vbCenter);
    // Three pixels of 15 twips, counted from the icon's left edge.
    EXPECT_EQ(form.ButtNickname[stored].Left(), form.ButtIcon[stored].Left() + 3 * 15);
    EXPECT_TRUE(form.CalLabel[onPage].Visible()) << "the sheet's day shows on a page";
    // Laid out again and a second later, the date stays centred on the
    // button, clear of its left border.
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    services.clock.advance(1000);
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("CLOCKS"));
    const forms::Label& nick = form.ButtNickname[stored];
    EXPECT_EQ(nick.Alignment(), forms::vbCenter);
    // The label reaches from its left edge to the right edge of the frame: in a frame 2000 wide, a
    // label starting at 500 is 1500 wide.
    EXPECT_EQ(nick.Width(), form.ButtTray[stored].Width() - nick.Left());
}

TEST_F(FancyButtons, CommandRunnerStripAndCubbyTakeTheirColours)
{
    const int runner = make(QStringLiteral("Command Runner"), form.SidePanelTray[1]);
    forms::PictureBox& frame = form.ButtTray[runner];
    EXPECT_TRUE(form.CommandRunner[runner].Visible()) << "shown once the button is laid out";
    EXPECT_FALSE(form.CommandRunner[runner].TabStop());
    // The field is a little darker than the frame, while the label beside it takes the frame's own
    // colour.
    EXPECT_EQ(form.CommandRunner[runner].BackColor(), shade(frame.BackColor(), "ShadowSlight"));
    EXPECT_EQ(form.cr[runner].BackColor(), frame.BackColor());

    const int strip = make(QStringLiteral("Button Strip"), form.AllStoredTray);
    // A strip takes its colour from the tray it lies in, and its tray, member area and nickname
    // must agree on it.
    const forms::OleColor back = shade(form.AllStoredTray.BackColor(), "ShadowSlight");
    EXPECT_EQ(form.ButtTray[strip].BackColor(), back);
    EXPECT_EQ(form.ButtStrip[strip].BackColor(), back);
    EXPECT_EQ(form.ButtNickname[strip].BackColor(), back);
    EXPECT_EQ(form.ButtTray[strip].Appearance(), 0);
    // Its sunken frame is drawn at every size.
    form.ButtTray[strip].setWidth(2400);
    const QImage& drawn = form.ButtTray[strip].Image();
    // Shadow on the left edge and light on the right make the frame look sunken.
    EXPECT_EQ(drawn.pixelColor(0, 5), forms::toQColor(shade(back, "Shadow")));
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, 5), forms::toQColor(shade(back, "HighLight")));

    // The clipboard is filled first, since the cubby takes over the held text when it is made.
    services.clipboard.setForeign(QStringLiteral("held text"));
    const int cubby = make(QStringLiteral("ClipBoard Cubby"), form.AllStoredTray);
    EXPECT_EQ(form.CommandRunner[cubby].Text(), QStringLiteral("held text"));
    EXPECT_FALSE(form.CommandRunner[cubby].Visible()) << "an empty strip: its field stays hidden";
}

// The parts follow the frame whenever its size changes.
TEST_F(FancyButtons, PartsFollowTheFramesSize)
{
    const int runner = make(QStringLiteral("Command Runner"), form.SidePanelTray[1]);
    // The label's width is set before the frame's, because resizing the frame is what places the
    // parts.
    form.cr[runner].setWidth(600);
    form.ButtTray[runner].setWidth(2000);
    // 2000 - 600 - 45 = 1355 for the label, and the field ends 45 twips before it: 1355 - 45 =
    // 1310.
    EXPECT_EQ(form.cr[runner].Left(), 1355);
    EXPECT_EQ(form.CommandRunner[runner].Width(), 1310);

    const int note = make(QStringLiteral("Text Block"), form.AllStoredTray);
    // The text keeps 90 twips free on either side, 1500 - 180 = 1320, and starts 15 from the top
    // with a height of 600 - 150 = 450.
    form.ButtTray[note].Move(form.ButtTray[note].Left(), form.ButtTray[note].Top(), 1500, 600);
    const forms::TextBox& text = form.ButtText[note];
    EXPECT_EQ(QRectF(text.Left(), text.Top(), text.Width(), text.Height()), QRectF(90, 15, 1320, 450));

    const int strip = make(QStringLiteral("Button Strip"), form.AllStoredTray);
    // The member area is 30 twips narrower than the frame: 300 gives 270. For 20 that would be
    // -10, so the width stops at 0.
    for (const auto& [tray, width] : {std::pair{300.0, 270.0}, {20.0, 0.0}}) {
        form.ButtTray[strip].setWidth(tray);
        EXPECT_EQ(form.ButtStrip[strip].Width(), width) << tray;
    }
}

TEST_F(FancyButtons, KindsHaveTheirPictureKeys)
{
    // A key is five blanks, a digit and the kind, and two kinds share the digit 2. A kind without
    // a key gives an empty text, and so does one in the wrong case, such as "text block".
    const std::pair<const char*, const char*> keys[] = {
        {"Button Strip", "     1Button Strip"},
        {"Command Runner", "     2Command Runner"},
        {"Date & Time", "     2Date & Time"},
        {"Editable Group Title", "     3Editable Group Title"},
        {"Separator Dots", "     4Separator Dots"},
        {"Separator Line", "     5Separator Line"},
        {"Spacer", "     6Spacer"},
        {"Text Block", "     7Text Block"},
        {"ClipBoard Cubby", ""},
        {"text block", ""},
    };
    for (const auto& [kind, key] : keys)
        EXPECT_EQ(buttons::FancyKindIconKey(QString::fromLatin1(kind)), QString::fromLatin1(key)) << kind;
}

// A page with every kind, written where it can be looked at.
TEST_F(FancyButtons, APageWithEveryKindRenders)
{
    double top = 150;
    for (const char* kind : {"Editable Group Title", "Separator Line", "Text Block", "Separator Dots", "Date & Time",
                             "Command Runner", "Spacer", "Button Strip", "Separator Line"}) {
        const int b = make(QString::fromLatin1(kind), form.SidePanelTray[1], top);
        // The next button starts 30 twips below the real height of this one, so buttons of
        // different heights do not overlap.
        top += form.ButtTray[b].Height() + 30;
    }
    form.Show();
    const QImage shot = form.snapshot();
    ASSERT_FALSE(shot.isNull());
    // The name is fixed, so a later run replaces the picture. The test checks that it was drawn
    // and saved; how it looks is left to the eye.
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("pm-fancy-kinds.png"))));
}

} // namespace
