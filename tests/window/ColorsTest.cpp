/*
 * Pins the colour arithmetic of GetColors to exact results, then checks where SetColors puts such
 * colours on a form. Colours travel as text, decimal or &H hex, with blue in the high byte and red
 * in the low one, so 10841658, &HA56E3A and RGB(58, 110, 165) are one colour. Several colours
 * expected of the form are shades of its base colours, so a change to a shade's arithmetic can
 * show up in both groups of tests.
 */
#include "window/Colors.h"
#include "window/Window.h"

#include "support/BaseFormFixture.h"
#include "support/DarkPalette.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using window::GetColors;

TEST(GetColors, ShadeTable)
{
    struct Case {
        const char* in;
        const char* which;
        const char* out;
    };
    // Shades work on each byte, and fractions are dropped. For &HA56E3A the bytes are 165, 110 and
    // 58: Shadow gives 82, 55 and 29; ShadowSlight is nine tenths, 148, 99 and 52; HighLight is
    // 1.25 times, 206, 137 and 72; HighLightSlighter adds 34, and HighLightBluish adds 10 to green
    // and red.
    const Case cases[] = {
        {"16777215", "HighLight", "&HFFFFFF"},       // 255 x 1.25 stays 255
        {"10841658", "Shadow", "&H52371D"},          // halves, rounded down
        {"10841658", "HighLightSlight", "&HD7A06C"}, // + 50 each
        {"10841658", "HighLightSlighter", "&HC7905C"},
        {"10841658", "HighLightBluish", "&HA57844"}, // blue stays
        {"10841658", "ShadowSlight", "&H946334"},
        {"10841658", "HighLight", "&HCE8948"},
        {"327680", "Safe", "&H050000"},             // leading zero
        {"10841658", "ShadowSlighter", "&HA56E3A"}, // not a shade: unchanged
        {"10841658", "highlight", "&HA56E3A"},      // names are exact
        {"&HA56E3A", "Safe", "&HA56E3A"},           // the hex form reads back
        {"&H1000000", "Safe", "&HFFFFFF"},          // not a colour: white
        {"&H1000000", "Shadow", "&H7F7F7F"},
        {"&H1000000", "ShadowSlight", "&HE5E5E5"},
        {"0", "HighLight", "&H000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetColors(QString::fromLatin1(c.in), QString::fromLatin1(c.which)), QLatin1String(c.out))
            << c.in << " " << c.which;
}

TEST(GetColors, SystemColoursResolveThroughTheTable)
{
    // Written as a signed number, so a system colour with its top bit set becomes a negative
    // decimal that GetColors has to read.
    const QString desktop = QString::number(qint32(forms::SystemColor(forms::vbDesktop)));
    EXPECT_EQ(GetColors(desktop, QStringLiteral("Safe")), QLatin1String("&HA56E3A")); // RGB(58, 110, 165)
    EXPECT_EQ(window::ColorFromText(QStringLiteral("&HA56E3A")), window::ColorFromText(QStringLiteral("10841658")));
}

struct SchemeTest : BaseFormFixture, ::testing::Test {};

TEST_F(SchemeTest, DefaultBaseColoursFollowTheOption)
{
    EXPECT_EQ(GetColors(window::DefaultMainPanelColor(form), QStringLiteral("Safe")), "&H808080");
    EXPECT_EQ(GetColors(window::DefaultTopBarColor(form), QStringLiteral("Safe")), "&HC1C1C1");
    EXPECT_EQ(window::DefaultSidePanelColor(form), "10841658");

    form.ConfigForm.Colors_ck.setValue(forms::vbChecked);
    // With the option on, the default is the system colour itself; passing it through Safe below
    // turns it into plain red, green and blue.
    EXPECT_EQ(window::ColorFromText(window::DefaultMainPanelColor(form)),
              forms::SystemColor(forms::vbInactiveTitleBar));
    const QRgb inactive = forms::toQColor(forms::SystemColor(forms::vbInactiveTitleBar)).rgb();
    EXPECT_EQ(window::ColorFromText(GetColors(window::DefaultMainPanelColor(form), QStringLiteral("Safe"))),
              forms::RGB(qRed(inactive), qGreen(inactive), qBlue(inactive)));
}

// With the desktop's colours under a dark scheme, the page heading, its
// PageMenu mark and the stroke-only kind pictures stand out from what lies
// behind them.
TEST_F(SchemeTest, ADarkDesktopSchemeKeepsTheHeadingAndTheKindPicturesReadable)
{
    const DarkDesktopPalette dark;
    form.ConfigForm.Colors_ck.setValue(forms::vbChecked);
    window::SetColors(form);
    // Distance in grey level, from 0 to 255; two hues of equal brightness count as the same.
    const auto apart = [](QColor a, QColor b) { return std::abs(qGray(a.rgb()) - qGray(b.rgb())); };
    const QColor bar = forms::toQColor(form.BackColor());
    EXPECT_GT(apart(forms::toQColor(form.TopPageButText.ForeColor()), bar), 100);
    EXPECT_GT(apart(form.TopPageButPic.Picture().pixelColor(16, 15), bar), 100);
    const QColor list = forms::toQColor(forms::SystemColor(forms::vbWindowBackground));
    for (const char* kind : {"     4Separator Dots", "     5Separator Line", "     6Spacer"}) {
        SCOPED_TRACE(kind);
        QImage shown(16, 16, QImage::Format_RGB32);
        shown.fill(list);
        // The temporary painter ends with the statement, so the image is finished before its
        // pixels are read. Drawing over the list colour lets transparent parts show that colour.
        QPainter(&shown).drawImage(0, 0, form.FancyImages.ListImages().find(QString::fromLatin1(kind))->Picture());
        // The strongest of the 256 pixels decides, since a stroke-only picture leaves the rest at
        // the background colour.
        int most = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                most = std::max(most, apart(shown.pixelColor(x, y), list));
        EXPECT_GT(most, 100);
    }
}

TEST_F(SchemeTest, SetColorsColoursTheAreasAndTheTemplates)
{
    window::SetColors(form);
    // The page's base colour; Boxx[0] below is expected at nine tenths of it, 52, 99 and 148.
    const forms::OleColor blue = forms::RGB(58, 110, 165);
    EXPECT_EQ(form.SidePanelTray_tray.BackColor(), blue);
    EXPECT_EQ(form.SidePanelTray[0].BackColor(), blue);
    EXPECT_EQ(form.viewer.BackColor(), blue);
    EXPECT_EQ(form.BoxxArea[0].BackColor(), blue);
    EXPECT_EQ(form.MainPanel.BackColor(), forms::RGB(128, 128, 128));
    EXPECT_EQ(form.AllStoredTray.BackColor(), forms::RGB(128, 128, 128));
    EXPECT_EQ(form.BackColor(), forms::RGB(193, 193, 193));
    EXPECT_EQ(form.TopPageButText.ForeColor(), 0u);
    // The splitter's grip lines follow the top bar, not the MainPanel.
    EXPECT_EQ(form.Sp1.BorderColor(), forms::RGB(241, 241, 241));
    // 193 x 1.25 is 241 and half of 193 is 96, fractions dropped; shades of the MainPanel's 128
    // would be 160 and 64.
    EXPECT_EQ(form.Sp2.BorderColor(), forms::RGB(96, 96, 96));
    EXPECT_EQ(form.Div1Line[4].BorderColor(), form.Div1Line[1].BorderColor());
    EXPECT_EQ(form.ButtText[0].BackColor(), forms::SystemColor(forms::vbInfoBackground));
    // A box made after the scheme has the slightly darker page colour as its frame.
    EXPECT_EQ(form.Boxx[0].BackColor(), forms::RGB(52, 99, 148));
    EXPECT_EQ(form.drag1[0].BorderColor(), forms::RGB(241, 241, 241));
    EXPECT_EQ(form.dragR[0].BorderColor(), forms::RGB(96, 96, 96));
    // The action boxes, the close box and the box-top bar's edges share the top bar's colours.
    const forms::OleColor top = forms::RGB(193, 193, 193);
    const std::initializer_list<const forms::Control*> trays{&form.AABTray[0], &form.SABTray[0], &form.BABTray[0],
                                                             &form.CompActionBoxxTray[0], &form.CloseBoxx[0]};
    for (const forms::Control* c : trays)
        EXPECT_EQ(c->BackColor(), top) << c->Name().toStdString();
    EXPECT_EQ(form.cont_top.BorderColor(), forms::RGB(241, 241, 241));
    EXPECT_EQ(form.cont_rig.BorderColor(), forms::RGB(96, 96, 96));
    EXPECT_EQ(form.ABLine4T[0].BorderColor(), forms::RGB(96, 96, 96));
    EXPECT_EQ(form.ABLine4B[0].BorderColor(), forms::RGB(241, 241, 241));
    // Derived from the nickname's colour at run time, so the check holds whatever colour that
    // template has; QString::number gives the decimal text that GetColors reads.
    const forms::OleColor activate =
        window::ColorFromText(GetColors(QString::number(form.ButtNickname[0].ForeColor()), "HighLightSlighter"));
    EXPECT_EQ(form.cr[0].ForeColor(), activate);
    EXPECT_EQ(form.CommandRunner[0].ForeColor(), activate);
}

TEST_F(SchemeTest, UnknownAreaChangesNothing)
{
    const forms::OleColor before = form.viewer.BackColor();
    // The area is spelt with a small a, unlike the form's BoxxArea; 255 would be pure red, as red
    // is the low byte.
    window::SetAreaColors(form, QStringLiteral("Boxxarea"), QStringLiteral("255"));
    EXPECT_EQ(form.viewer.BackColor(), before);
}

} // namespace
