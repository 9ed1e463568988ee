#include "FirstStartFixture.h"

#include "core/TagChain.h"
#include "support/PageInput.h"

#include "forms/Units.h"
#include "pages/Pages.h"
#include "window/ScrollArrows.h"
#include "window/Window.h"

#include <QApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>

namespace {

using forms::Px;

// One scrolled area: its content, the viewport's height to use, its arrows
// and where the height its rows need is kept.
struct Area {
    const char* name;
    std::function<forms::PictureBox&(FirstStart&)> content;
    std::function<forms::PictureBox&(FirstStart&, bool down)> arrow;
    std::function<void(FirstStart&, double)> setNeeded;
};

std::vector<Area> Areas()
{
    return {
        {"Button Section", [](FirstStart& t) -> forms::PictureBox& { return t.page(); },
         [](FirstStart& t, bool down) -> forms::PictureBox& { return down ? t.form.Bpanel_down : t.form.Bpanel_Up; },
         [](FirstStart& t, double h) { t.form.PageStackH[core::GetCurrentPage(t.form)] = h; }},
        {"ActiveStack", [](FirstStart& t) -> forms::PictureBox& { return t.form.AllActiveTray; },
         [](FirstStart& t, bool down) -> forms::PictureBox& {
             return down ? t.form.AllActive_down : t.form.AllActive_up;
         },
         [](FirstStart& t, double h) { t.form.ActiveStackH = h; }},
        {"Stored Section", [](FirstStart& t) -> forms::PictureBox& { return t.form.AllStoredTray; },
         [](FirstStart& t, bool down) -> forms::PictureBox& {
             return down ? t.form.AllStored_down : t.form.AllStored_up;
         },
         [](FirstStart& t, double h) { t.form.StoredStackH = h; }},
        {"PageMenu", [](FirstStart& t) -> forms::PictureBox& { return t.form.PageMenuTray; },
         [](FirstStart& t, bool down) -> forms::PictureBox& {
             return down ? t.form.PageMenu_down : t.form.PageMenu_up;
         },
         [](FirstStart& t, double h) { t.form.NextPageMenuTop = h - t.form.PageMenuItem[0].Height() - Px(10); }},
    };
}

// A click on an arrow moves the content by the step the rest beyond the
// viewport asks for, and never past the content's last row, even when the
// content is stretched taller than its rows.
TEST(ScrollArrows, StepTableOfEveryArea)
{
    struct Case {
        bool down;
        double rest, move; // as parts of the viewport's height
    };
    const Case cases[] = {{true, 1.5, 0.5},  {true, 0.35, 0.25}, {true, 0.15, 0.15}, {false, 1.25, 1},
                          {false, 0.6, 0.5}, {false, 0.3, 0.25}, {false, 0.1, 0.1}};
    for (const Area& area : Areas()) {
        for (const Case c : cases) {
            SCOPED_TRACE(testing::Message() << area.name << (c.down ? " down " : " up ") << c.rest);
            FirstStart t;
            forms::PictureBox& content = area.content(t);
            auto& viewport = dynamic_cast<forms::Control&>(*content.container());
            if (&content == &t.form.PageMenuTray) {
                // The menu open, its viewport as tall as the window allows.
                pages::SetVisPageMenu(t.form, true);
                area.setNeeded(t, 100000);
                pages::SetPageMenuHeight(t.form, 3000);
            } else if (&content != &t.page()) {
                viewport.setHeight(3000);
            }
            const double H = viewport.Height();
            area.setNeeded(t, H + c.rest * H);
            content.setHeight(3 * H + c.rest * H);
            content.setTop(c.down ? 0 : -c.rest * H);
            window::SetScrollArrows(t.form, content);
            forms::PictureBox& arrow = area.arrow(t, c.down);
            ASSERT_TRUE(arrow.Visible());
            const double before = content.Top();
            t.input.click(arrow);
            EXPECT_NEAR(content.Top(), before + (c.down ? -1 : 1) * c.move * H, 0.01);
            // At the end the arrow of that side goes.
            EXPECT_EQ(arrow.Visible(), c.move < c.rest);
        }
    }
}

// Each area has its own pair: the Stored Section's arrows are never the
// Button Section's.
TEST(ScrollArrows, EveryAreaShowsItsOwnPair)
{
    FirstStart t;
    core::BaseForm& form = t.form;
    const double bpanelTop = form.Bpanel_down.Top();
    const bool bpanelShown = form.Bpanel_down.Visible();
    form.AllStoredTray_tray.setHeight(1500);
    form.StoredStackH = 3000;
    form.AllStoredTray.setTop(-Px());
    window::SetScrollArrows(form, form.AllStoredTray);
    EXPECT_TRUE(form.AllStored_down.Visible());
    EXPECT_TRUE(form.AllStored_up.Visible());
    EXPECT_EQ(form.AllStored_down.Top(), form.AllStoredTray_tray.Top() + 1500 + Px(1.5));
    EXPECT_EQ(form.AllStored_up.Top(), form.AllStoredTray_tray.Top() - form.AllStored_up.Height() - Px(2));
    EXPECT_EQ(form.Bpanel_down.Top(), bpanelTop);
    EXPECT_EQ(form.Bpanel_down.Visible(), bpanelShown);

    // Content as tall as its viewport shows no down arrow; a viewport under
    // 16 pixels shows neither.
    form.StoredStackH = 1500;
    form.AllStoredTray.setTop(0);
    window::SetScrollArrows(form, form.AllStoredTray);
    EXPECT_FALSE(form.AllStored_down.Visible());
    EXPECT_FALSE(form.AllStored_up.Visible());
    form.StoredStackH = 3000;
    form.AllStoredTray.setTop(-Px());
    form.AllStoredTray_tray.setHeight(Px(15));
    window::SetScrollArrows(form, form.AllStoredTray);
    EXPECT_FALSE(form.AllStored_down.Visible());
    EXPECT_FALSE(form.AllStored_up.Visible());
    EXPECT_FALSE(form.AllStoredTray_tray.Visible());
}

// The sample page of a first start is taller than its viewport: clicking the
// down arrow brings its last button into view and stops there.
TEST(ScrollArrows, FirstStartPageScrollsToItsLastButton)
{
    FirstStart t;
    forms::PictureBox& page = t.page();
    const double H = t.form.SidePanelTray_tray.Height();
    const double needed = t.form.PageStackH[core::GetCurrentPage(t.form)];
    ASSERT_GT(needed, H);
    ASSERT_TRUE(t.form.Bpanel_down.Visible());
    for (int i = 0; i < 20 && t.form.Bpanel_down.Visible(); ++i)
        t.input.click(t.form.Bpanel_down);
    EXPECT_FALSE(t.form.Bpanel_down.Visible());
    EXPECT_NEAR(page.Top() + needed, H, 0.01);
    EXPECT_TRUE(t.form.Bpanel_Up.Visible());
    for (int i = 0; i < 20 && t.form.Bpanel_Up.Visible(); ++i)
        t.input.click(t.form.Bpanel_Up);
    EXPECT_EQ(page.Top(), 0);
}

// The sample page's Text Blocks laid out tall at a narrow width and short
// again, each way a user brings that about, in a low window: the down arrow
// scrolls to the last button and goes, never past it into an empty page.
TEST(ScrollArrows, AfterNarrowTextBlocksTheDownArrowStopsAtTheLastButton)
{
    struct Way {
        const char* what;
        std::function<void(FirstStart&, PageInput&)> make;
    };
    const std::vector<Way> ways{
        {"the Button Section dragged to its narrowest and back",
         [](FirstStart& t, PageInput& user) {
             const double by = t.form.viewer.Left();
             user.drag(t.form.viewer, {90, 3000}, {-by, 0});
             user.drag(t.form.viewer, {90, 3000}, {by - t.form.viewer.Left(), 0});
         }},
        {"the MainPanel over the window, tidied, and the window made smaller",
         [](FirstStart& t, PageInput&) {
             t.input.dblClick(t.form.MPedge[1], QPointF(Px(4), 3000));
             ASSERT_EQ(t.form.MainPanel.Left(), 0);
             t.input.dblClick(t.form.MPedge[1], QPointF(Px(4), 3000));
             t.form.widget()->resize(900, 520);
             QApplication::processEvents();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        FirstStart t({1280, 1024});
        PageInput user{t.input, t.form};
        t.form.Show();
        t.form.widget()->resize(1067, 560);
        QApplication::processEvents();
        way.make(t, user);
        const forms::PictureBox& page = t.page();
        ASSERT_TRUE(t.form.Bpanel_down.Visible());
        for (int i = 0; i < 20 && t.form.Bpanel_down.Visible(); ++i)
            t.input.click(t.form.Bpanel_down);
        EXPECT_FALSE(t.form.Bpanel_down.Visible());
        double lowest = 0;
        for (const QString& item : core::ChainItems(page.Tag))
            if (const forms::PictureBox* b = t.form.ButtTray.find(item.toInt()); b && b->container() == &page)
                lowest = std::max(lowest, b->Top() + b->Height());
        const double viewport = t.form.SidePanelTray_tray.Height();
        EXPECT_LE(page.Top() + lowest, viewport);
        EXPECT_GT(page.Top() + lowest, viewport - Px(10)) << "scrolled past the last button";
    }
}

TEST(ScrollArrows, HoverOverTheActiveStackUpArrowSaysWhatItsClickDoes)
{
    FirstStart t;
    t.form.AllActiveTray_tray.setHeight(1500);
    t.form.ActiveStackH = 3000;
    t.form.AllActiveTray.setTop(-Px());
    window::SetScrollArrows(t.form, t.form.AllActiveTray);
    t.form.Timer4title.setEnabled(false);
    t.input.move(t.form.AllActive_up);
    EXPECT_EQ(t.form.InfoCaption.Caption(), QStringLiteral("Click to scroll the ActiveStack up."));
    EXPECT_EQ(window::GetinContainer(t.form, t.form.MainPanel), nullptr);
}

// Something held still over an arrow's tiny picture scrolls once; moved off
// it onto its box and back, once more. The picture sits in the middle of its
// box, 2 pixels down.
TEST(ScrollArrows, DragsJiggledOverTheTinyPictureScrollOneStepAtATime)
{
    FirstStart t;
    core::BaseForm& form = t.form;
    form.AllStoredTray_tray.setHeight(1500);
    form.StoredStackH = 6000;
    form.AllStoredTray.setTop(0);
    window::SetScrollArrows(form, form.AllStoredTray);
    forms::PictureBox& box = form.AllStored_down;
    forms::Image& picture = form.AllStored_down_img;
    ASSERT_TRUE(box.Visible());
    EXPECT_EQ(picture.Left(), box.Width() / 2 - picture.Width() / 2);
    EXPECT_EQ(picture.Top(), Px(2));
    EXPECT_FALSE(picture.Picture().isNull());

    QMimeData text;
    text.setText(QStringLiteral("a note"));
    t.input.oleOver(picture, text);
    EXPECT_EQ(form.AllStoredTray.Top(), -750);
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Jiggle over tiny arrow picture to scroll the Stored Section of the MainPanel."));
    t.input.oleOver(picture, text);
    EXPECT_EQ(form.AllStoredTray.Top(), -750) << "held still: no second step";
    t.input.oleOver(box, text, QPointF(15, 50));
    t.input.oleOver(picture, text);
    EXPECT_EQ(form.AllStoredTray.Top(), -1500);
    t.input.oleLeave();

    t.input.click(form.AllStored_up_img);
    EXPECT_EQ(form.AllStoredTray.Top(), 0) << "a click on the picture is a click on its box: a whole viewport up";
}

// The splitter's arrows show what a click does: fit the ActiveStack to its
// buttons, or hide it.
TEST(ScrollArrows, TheSplittersArrowsHaveTheirPictures)
{
    FirstStart t;
    core::BaseForm& form = t.form;
    window::SetScrollArrows(form, form.AllActiveTray);
    EXPECT_EQ(form.MPua.Picture(), form.UpArr2F.Picture());
    EXPECT_EQ(form.MPda.Picture(), form.TidyUp.Picture());
    EXPECT_FALSE(form.TidyUp.Picture().isNull());
    EXPECT_NE(form.TidyUp.Picture(), form.UpArr2F.Picture());
}

} // namespace
