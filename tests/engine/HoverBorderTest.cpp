#include "engine/HoverBorder.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "pages/PageCreation.h"
#include "window/Window.h"

#include "forms/Units.h"
#include "support/BaseFormFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using forms::Px;

// The page tray is 3000 wide and the stored section 2400. The stretched widths expected below
// follow from these: 2925 and 2940 on the page, 2370 in the section.
struct HoverBorder : BaseFormFixture, ::testing::Test {
    HoverBorder()
    {
        form.StartingUp = false;
        pages::AddLoadedPageTrays(form, 1);
        form.SidePanelTray[1].setWidth(3000);
        form.AllStoredTray.setWidth(2400);
    }

    // Puts a button at 30, 300 with 1500 by 450, so its frame runs from a pixel above 300 to a
    // pixel below 750 unless a test moves it.
    forms::PictureBox& button(int bidx, forms::Container& in, const QString& kind = QStringLiteral("/tmp"), int cls = 0)
    {
        buttons::LoadButton(form, bidx, cls, QString());
        form.ButtIcon[bidx].Tag = kind;
        forms::PictureBox& tray = form.ButtTray[bidx];
        tray.setContainer(in);
        tray.Move(30, 300, 1500, 450);
        return tray;
    }

    // Builds the outer tray as a button of class 10 and returns the inner ButtStrip of the same
    // index. Members go into that inner box, while a hover over the strip as a whole uses
    // ButtTray.
    forms::PictureBox& strip(int bidx)
    {
        forms::PictureBox& tray = button(bidx, form.SidePanelTray[1], QStringLiteral("Button Strip"), 10);
        forms::PictureBox& members = form.ButtStrip.load(bidx);
        members.setContainer(tray);
        members.Move(0, 0, 2400, 450);
        return members;
    }

    // The order matters: line coordinates count from the container, so the lines have to be in the
    // right one before they are placed around the control.
    void hover(forms::Control& obj)
    {
        engine::PlaceButtonBorder(form, form.butbord, *obj.container());
        engine::PlaceHoverBorder(form, obj, false);
    }

    QRectF frame() const
    {
        return QRectF(QPointF(form.butbord[4].X1(), form.butbord[1].Y1()),
                      QPointF(form.butbord[2].X1(), form.butbord[3].Y1()));
    }
    bool shown() const { return form.butbord[1].Visible(); }
};

// Expected values for one control. x1 is where the top line starts, one pixel to the right of the
// left edge line; width is the control's own width once the hover has had its chance to stretch
// it.
struct Case {
    const char* what;
    std::function<forms::Control&(HoverBorder&)> make;
    double x1, x2, top, bottom;
    double width; // after the hover
};

TEST_F(HoverBorder, FrameAndWidthFollowTheKindOfControl)
{
    // Buttons and strips lying directly in a tray are stretched, from 1500 to 2925 for a page
    // button, while a strip member keeps its 300. The strip case uses the comma operator to create
    // strip 2 before ButtTray[2] is looked up. The cases share one form, so each takes button
    // indices of its own.
    const Case cases[] = {
        {"page button", [](HoverBorder& t) -> forms::Control& { return t.button(1, t.form.SidePanelTray[1]); }, 30,
         2925 + Px(), 300 - Px(), 750 + Px(), 2925},
        {"page strip", [](HoverBorder& t) -> forms::Control& { return t.form.ButtTray[(t.strip(2), 2)]; }, 30,
         2940 + Px(), 300 - Px(), 750 + Px(), 2940},
        {"stored section button", [](HoverBorder& t) -> forms::Control& { return t.button(3, t.form.AllStoredTray); },
         30, 2370 + Px(), 300 - Px(), 750 + Px(), 2370},
        {"strip member",
         [](HoverBorder& t) -> forms::Control& {
             // The strip has to exist before the member, which is placed in its ButtStrip.
             t.strip(4);
             forms::PictureBox& m = t.button(5, t.form.ButtStrip[4]);
             m.Move(600, 30, 300, 400);
             return m;
         },
         600, 600 + 300 + Px(), 30 - Px(), 430 + Px(), 300},
        {"page menu entry",
         [](HoverBorder& t) -> forms::Control& {
             // The entry may already be loaded, and an index must not be loaded twice. Its width
             // of 500 gives way to one derived from the container's 2000.
             forms::PictureBox& e =
                 t.form.PageMenuItem.exists(1) ? t.form.PageMenuItem[1] : t.form.PageMenuItem.load(1);
             e.container()->setWidth(2000);
             e.Move(45, 100, 500, 240);
             return e;
         },
         45, 2000 - 90 - Px(2) + Px(3), 100 - Px(), 340 + Px(), 2000 - 90 - Px(2)},
        {"more options",
         [](HoverBorder& t) -> forms::Control& {
             t.form.BigButton.Move(9000, 60, 1800, 260);
             return t.form.BigButton;
         },
         9000, 9000 + 1800 + Px(), 60 - Px(4), 320 + Px(), 1800},
        {"scroll arrow",
         [](HoverBorder& t) -> forms::Control& {
             t.form.Bpanel_Up.Move(45, 600, 615, 100);
             return t.form.Bpanel_Up;
         },
         45, 45 + 615 + Px(), 600 - Px(25), 600 - Px(25) + 100 + Px(2), 615},
        {"sizer image", [](HoverBorder& t) -> forms::Control& { return t.form.MPsizer[7]; }, 20, 20 + 240 + Px(),
         40 - Px(), 280, 240},
        {"page turner arrow", [](HoverBorder& t) -> forms::Control& { return t.form.Comp_nex; }, 285, 285 + 285 + Px(),
         -20 - Px(), 300, 285},
        {"new box button", [](HoverBorder& t) -> forms::Control& { return t.form.NewBoxxBut; }, 1800, 1800 + 780 + Px(),
         8040 - Px(), 8860 + Px(), 780},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Control& obj = c.make(*this);
        hover(obj);
        // The left line stands a pixel outside x1 and the bottom line runs a pixel past x2, which
        // closes the corners of the frame.
        EXPECT_EQ(frame(), QRectF(QPointF(c.x1 - Px(), c.top), QPointF(c.x2, c.bottom)));
        EXPECT_EQ(form.butbord[1].X1(), c.x1);
        EXPECT_EQ(form.butbord[3].X2(), c.x2 + Px());
        EXPECT_EQ(obj.Width(), c.width);
        EXPECT_TRUE(shown());
        // The lines must have moved along into each control's own container.
        EXPECT_EQ(form.butbord[1].container(), obj.container());
    }
}

TEST_F(HoverBorder, PageHeadingFrameEndsWhereTheHeadingEnds)
{
    form.TopPageButCount.setVisible(false);
    form.TopPageButText.Move(105, 45, 900, 240);
    // The tray ends at 615 but the text reaches 105 + 900 = 1005. The border follows the text plus
    // four pixels, and GetPageHeadingRight has to give the same edge.
    form.TopPageButTray.Move(15, 20, 600, 300);
    hover(form.TopPageButText);
    EXPECT_EQ(form.butbord[2].X1(), 105 + 900 + Px(4));
    EXPECT_EQ(window::GetPageHeadingRight(form), 105 + 900 + Px(4));
}

TEST_F(HoverBorder, TheMarkKeepsARepeatedHoverFromMovingTheBorder)
{
    forms::PictureBox& a = button(1, form.SidePanelTray[1]);
    forms::PictureBox& b = button(2, form.SidePanelTray[1]);
    b.setTop(1000);
    hover(a);
    EXPECT_EQ(form.butbord[1].Tag, "ButtTray1");
    // A false position serves as a probe: it survives the second hover over the same button, and
    // the hover over another one overwrites it.
    form.butbord[1].setY1(5);
    hover(a);
    EXPECT_EQ(form.butbord[1].Y1(), 5);
    hover(b);
    EXPECT_EQ(form.butbord[1].Tag, "ButtTray2");
    EXPECT_EQ(form.butbord[1].Y1(), 1000 - Px());
    // Hidden from outside, the same control gets no border back ...
    engine::SetHoverBorderVis(form, false);
    // SetHoverBorderVis hides the lines but leaves the mark in place, so this hover is still taken
    // for a repeat.
    hover(b);
    EXPECT_FALSE(shown());
    // ... until the mark was cleared.
    engine::HideHoverBorder(form);
    EXPECT_EQ(form.butbord[1].Tag, "0");
    hover(b);
    EXPECT_TRUE(shown());
}

TEST_F(HoverBorder, MembersOfACrowdedStripGetNoBorder)
{
    strip(4);
    forms::PictureBox& m = button(5, form.ButtStrip[4]);
    // A "1" in this Tag of the strip marks it as crowded. The member is hovered twice, because the
    // repeat takes another path than the first hover.
    form.ButtFullname[4].Tag = QStringLiteral("1");
    hover(m);
    EXPECT_FALSE(shown());
    hover(m);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(engine::IsStripCrowded(form, 4));
    form.ButtFullname[4].Tag = QStringLiteral("0");
    // The mark has to go first, or the hover could pass for a repeat and prove nothing about the
    // strip.
    engine::HideHoverBorder(form);
    hover(m);
    EXPECT_TRUE(shown());
}

TEST_F(HoverBorder, BorderIsRaisedFromTheColourBehindIt)
{
    forms::PictureBox& a = button(1, form.SidePanelTray[1]);
    // The colour is set before the hover, since the shades are worked out when the border enters
    // the tray: from 100 come 125 for the top and left lines and 50 for the right and bottom ones,
    // which looks raised.
    form.SidePanelTray[1].setBackColor(forms::RGB(100, 100, 100));
    hover(a);
    EXPECT_EQ(form.butbord[1].BorderColor(), forms::RGB(125, 125, 125));
    EXPECT_EQ(form.butbord[4].BorderColor(), forms::RGB(125, 125, 125));
    EXPECT_EQ(form.butbord[2].BorderColor(), forms::RGB(50, 50, 50));
    EXPECT_EQ(form.butbord[3].BorderColor(), forms::RGB(50, 50, 50));
    // Placing it where it already lies changes nothing, colours included.
    form.butbord[1].setBorderColor(forms::RGB(1, 2, 3));
    engine::PlaceButtonBorder(form, form.butbord, form.SidePanelTray[1]);
    EXPECT_EQ(form.butbord[1].BorderColor(), forms::RGB(1, 2, 3));
}

TEST_F(HoverBorder, ParkingHidesTheBorderOutOfEveryTray)
{
    hover(button(1, form.SidePanelTray[1]));
    engine::HideHoverBorderInOrangeBox(form);
    EXPECT_FALSE(shown());
    EXPECT_EQ(form.butbord[3].container(), &form.OrangeBox);
    // The negative height puts the line above the top of its container, out of sight even if it
    // were visible.
    EXPECT_EQ(form.butbord[2].Y1(), -1972);
    engine::ParkHoverBorder(form);
    EXPECT_EQ(form.butbord[4].container(), &form.BoxxArea[0]);
}

TEST_F(HoverBorder, AResetHidesOnlyABorderOutsideTheMainTrays)
{
    form.MainPanel.setLeft(6690);
    hover(button(1, form.SidePanelTray[1]));
    // The button lies directly in a page tray, so its border outlives the reset, which also starts
    // TimerAA.
    engine::ResetMouseOver(form, 1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(form.TimerAA.Enabled());

    strip(4);
    hover(button(5, form.ButtStrip[4]));
    ASSERT_TRUE(shown());
    form.MousePointer = 0;
    // This border lies inside a strip, so the reset hides it and clears the mark. The pointer goes
    // from 0 to 1, as the x of 1 is far from the panel's edge at 6690.
    engine::ResetMouseOver(form, 1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(form.butbord[1].Tag, "0");
    EXPECT_EQ(form.MousePointer, 1);

    // Over the MainPanel's edge strip the pointer stays as it is.
    form.MousePointer = 9;
    engine::ResetMouseOver(form, 6690 + 10);
    EXPECT_EQ(form.MousePointer, 9);
}

TEST_F(HoverBorder, ItemsPanelFrameHasSixLinesAlongTheInsideEdges)
{
    forms::ControlArray<forms::Line> ipanel_line(form, QStringLiteral("ipanel_line"));
    ipanel_line.define(0, &form).setVisible(false);
    forms::PictureBox& panel = form.create<forms::PictureBox>(QStringLiteral("ItemsPanel"), &form);
    panel.Move(0, 0, 1500, 900);
    // The lines are brought into the panel first and then moved to its edges, again because their
    // coordinates count from the container.
    engine::PlaceButtonBorder(form, ipanel_line, panel);
    engine::MoveBorderToEdges(ipanel_line, panel);
    for (int i = 1; i <= 6; ++i) {
        ASSERT_TRUE(ipanel_line.exists(i)) << i;
        EXPECT_TRUE(ipanel_line[i].Visible());
        EXPECT_EQ(ipanel_line[i].container(), &panel);
    }
    EXPECT_EQ(ipanel_line[5].X1(), ipanel_line[2].X1() - Px());
    EXPECT_EQ(ipanel_line[6].Y1(), ipanel_line[3].Y1() - Px());
    EXPECT_EQ(ipanel_line[2].BorderColor(), forms::SystemColor(forms::vb3DDKShadow));
}

} // namespace
