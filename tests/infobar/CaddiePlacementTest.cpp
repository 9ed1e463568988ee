#include "infobar/CaddieFixture.h"

#include "core/Geometry.h"
#include "infobar/Caddie.h"
#include "pages/Pages.h"

namespace {

using CaddiePlacement = CaddieFixture;

// The pointer pushes the Caddie's left edge and its right edge follows the
// pointer a pixel beyond it; the tray's edges hold it.
TEST_F(CaddiePlacement, FollowsThePointerInsideTheTray)
{
    copy(QStringLiteral("note"));
    forms::PictureBox& tray = form.SidePanelTray[1];
    forms::PictureBox& f = form.Floater;
    over(tray, 200 * px, 200 * px);
    const double w = f.Width(), fh = f.Height();
    EXPECT_EQ(f.Left(), 200 * px - w + px);
    EXPECT_EQ(f.Top(), core::SnapToPixels(200 * px - fh + 2 * px));
    over(tray, 130 * px, 130 * px);
    EXPECT_EQ(f.Left(), 130 * px);
    EXPECT_EQ(f.Top(), 130 * px);
    over(tray, 0, 130 * px);
    EXPECT_EQ(f.Left(), 0);
    tray.setWidth(3000);
    over(tray, tray.Width() - px, 130 * px);
    EXPECT_EQ(f.Left() + w, tray.Width());
    EXPECT_TRUE(f.Visible());
}

// Leaving a button downwards the Caddie sits right below it, upwards right
// above it; where it would touch the button it hides.
TEST_F(CaddiePlacement, SitsInTheGapsBetweenButtons)
{
    copy(QStringLiteral("note"));
    forms::PictureBox& tray = form.SidePanelTray[1];
    forms::PictureBox& f = form.Floater;
    const int b = button(3, 0, QStringLiteral("/home/u/a.txt"), tray, 3000);
    const int other = button(4, 0, QStringLiteral("/home/u/b.txt"), tray, 6000);
    const double top = form.ButtTray[b].Top(), bottom = top + form.ButtTray[b].Height();
    over(tray, 300, top - 600);
    input.move(face(b), facePoint(b));
    over(tray, 300, bottom + 2 * px);
    EXPECT_EQ(f.Top(), bottom + px);
    EXPECT_TRUE(f.Visible());
    input.move(face(b), facePoint(b));
    over(tray, 300, top - 2 * px);
    EXPECT_EQ(f.Top(), top - f.Height() - px);
    EXPECT_TRUE(f.Visible());
    // With another button hovered last, the pointer just below the button
    // pulls the Caddie down over it.
    input.move(face(other), facePoint(other));
    over(tray, 300, bottom + 60);
    EXPECT_FALSE(f.Visible());
}

// In the MainPanel the Caddie stays inside the edge strip and above the
// new-box button.
TEST_F(CaddiePlacement, MainPanelKeepsItInsideItsEdgeAndAboveTheNewBoxButton)
{
    forms::PictureBox& panel = form.MainPanel;
    infobar::PlaceFloater(form, panel, panel.Width() - 1, form.NewBoxxBut.Top() - 1);
    const forms::PictureBox& f = form.Floater;
    EXPECT_LE(f.Left() + f.Width(), panel.Width() - form.MPEdgeWidth * px);
    EXPECT_LE(f.Top() + f.Height() + 2 * px, form.NewBoxxBut.Top());
}

// Crossing between the page areas and the scrolled stacks the Caddie keeps
// about its height on the screen.
TEST_F(CaddiePlacement, TopCarriedAcrossTrays)
{
    form.AllActiveTray.setTop(-600);
    form.AllStoredTray.setTop(-900);
    form.AllActiveTray_tray.setTop(165);
    form.AllStoredTray_tray.setTop(4000);
    struct Case {
        const char* what;
        forms::PictureBox* from;
        forms::PictureBox* to;
        double expected; // for a Caddie Top of 1200
    };
    const Case cases[] = {
        {"Box Section into the ActiveStack", &form.BoxxArea[1], &form.AllActiveTray, 600 + 1200},
        {"ActiveStack into the Box Section", &form.AllActiveTray, &form.BoxxArea[1], -600 + 1200},
        {"page into the Stored Section", &form.SidePanelTray[1], &form.AllStoredTray, 900 + 1200 - (4000 - 165)},
        {"Stored Section into a page", &form.AllStoredTray, &form.SidePanelTray[1], 1200 - 900 + 4000 - 10 * px},
        {"page into the Box Section", &form.SidePanelTray[1], &form.BoxxArea[1], 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Floater.setContainer(*c.from);
        form.Floater.setTop(1200);
        EXPECT_EQ(infobar::GetFloaterFormY(form, *c.to), c.expected);
    }
}

// The Caddie's X across the window, by the area it sits in.
TEST_F(CaddiePlacement, FormXByArea)
{
    forms::PictureBox& stored = strip(6, form.AllStoredTray, 300);
    forms::PictureBox& onPage = strip(7, form.SidePanelTray[1], 300);
    const double mainPanel = form.MainPanel.Left() + form.MPEdgeWidth * px;
    struct Case {
        const char* what;
        forms::Container* in;
        double expected; // for a Caddie Left of 300
    };
    const Case cases[] = {
        {"page", &form.SidePanelTray[1], 300},
        {"strip on a page", &onPage, 300 + form.SidePanelTray[1].Left()},
        {"strip in the Stored Section", &stored, 300 + mainPanel + form.AllStoredTray.Left()},
        {"Box Section", &form.BoxxArea[1], 300 + form.BoxxArea[0].Left() + form.viewer.Left()},
        {"ActiveStack", &form.AllActiveTray, 300 + mainPanel},
        {"Stored Section", &form.AllStoredTray, 300 + mainPanel},
        {"MainPanel", &form.MainPanel, form.MainPanel.Left() + px},
        {"elsewhere", &form.PageBack, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Floater.setContainer(*c.in);
        form.Floater.setLeft(300);
        EXPECT_EQ(infobar::GetFloaterFormX(form), c.expected);
    }
}

// Removing the page the Caddie sits on parks it, hidden; the next move over
// a page shows it again.
TEST_F(CaddiePlacement, RemovedPageParksIt)
{
    copy(QStringLiteral("note"));
    showPage(2);
    over(form.SidePanelTray[2]);
    ASSERT_EQ(form.Floater.container(), &form.SidePanelTray[2]);
    pages::RemovePage(form, 2);
    EXPECT_EQ(form.Floater.container(), &form.SidePanelTray_tray);
    EXPECT_FALSE(form.Floater.Visible());
    over(form.SidePanelTray[1]);
    EXPECT_TRUE(form.Floater.Visible());
}

// The hover frame lies on the Caddie and goes with it: once the pointer has
// left for the top bar, which hides the Caddie, and double clicked there, no
// frame is left on show in the Button Section.
TEST_F(CaddiePlacement, TheHoverFrameGoesWithTheCaddie)
{
    forms::PictureBox& tray = form.SidePanelTray[1];
    const auto frameInSection = [&] {
        for (int i = 1; i <= 4; ++i) {
            const forms::Line& line = form.butbord[i];
            if (line.isShowing() && (line.container() == &tray || line.container() == &form.Floater))
                return true;
        }
        return false;
    };
    for (const char* copied : {"", "note"}) {
        SCOPED_TRACE(copied);
        const QPointF topBar(form.MainPanel.Left() + 600, 10);
        copy(QString::fromLatin1(copied));
        over(tray, 100 * px, 100 * px);
        over(tray, 200 * px, 200 * px);
        ASSERT_TRUE(form.Floater.Visible());
        EXPECT_TRUE(frameInSection()) << "the half under the pointer is framed";
        input.move(form, topBar);
        EXPECT_FALSE(form.Floater.Visible());
        EXPECT_FALSE(frameInSection());
        input.dblClick(form, topBar);
        EXPECT_FALSE(frameInSection());
    }
}

// Over a page's Button Section the InfoBar names what a click on the
// background does there, then the secondary click.
TEST_F(CaddiePlacement, PageHint)
{
    over(form.SidePanelTray[1]);
    const QString hint = form.InfoCaption.Caption();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Click to "))) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(QStringLiteral(" / Click with the secondary mouse button to display the PageMenu.")))
        << hint.toStdString();
}

} // namespace
