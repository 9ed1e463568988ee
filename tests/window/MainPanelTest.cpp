#include "buttons/PressFixture.h"

#include "window/Layout.h"
#include "window/MainPanel.h"

#include "core/Geometry.h"
#include "core/TagChain.h"

#include <cmath>

namespace {

// A main window wired as the program wires it, driven through the input
// simulation; the MainPanel as the start-up lays it out.
struct MainPanel : PressFixture {
    const double px = 15;
    double edge() const { return form.MPEdgeWidth * px; }
    void resizeWindow(double width, double height = 9000) { form.Move(form.Left(), form.Top(), width, height); }
    QString hint() const { return form.InfoCaption.Caption(); }
    QPointF splitterPoint(double y) const { return {form.MainPanelSplitter.Width() - 300, y}; }
};

// The MainPanel fills its width at any window size: stacks, splitter and the
// bottom row follow it.
TEST_F(MainPanel, LayoutFollowsTheWindowWidth)
{
    for (double width : {800 * 15.0, 1024 * 15.0, 1920 * 15.0}) {
        SCOPED_TRACE(width);
        resizeWindow(width);
        const double w = form.MainPanel.Width();
        EXPECT_EQ(w, form.ScaleWidth() - form.MainPanel.Left());
        EXPECT_EQ(form.AllActiveTray_tray.Left(), edge());
        EXPECT_EQ(form.AllActiveTray_tray.Width(), core::SnapToPixels(w - 2 * edge()));
        EXPECT_EQ(form.AllStoredTray_tray.Width(), form.AllActiveTray_tray.Width());
        EXPECT_EQ(form.AllActiveTray.Width(), form.AllActiveTray_tray.Width());
        EXPECT_EQ(form.AllStoredTray.Width(), form.AllStoredTray_tray.Width());
        EXPECT_EQ(form.MainPanelSplitter.Left(), 2 * px);
        EXPECT_EQ(form.MainPanelSplitter.Width(), core::SnapToPixels(w - 3 * px));
        EXPECT_EQ(form.NewBoxxBut.Left(), edge());
        EXPECT_EQ(form.Printertray.Width(), form.NewBoxxBut.Width());
        EXPECT_EQ(form.Recycletray.Left(), core::SnapToPixels(w - form.NewBoxxBut.Width() - edge() + px));
        if (w >= window::GetTrayRowMinWidth(form)) {
            EXPECT_LE(form.NewBoxxBut.Left() + form.NewBoxxBut.Width(), form.Printertray.Left());
            EXPECT_LE(form.Printertray.Left() + form.Printertray.Width(), form.Recycletray.Left());
        }
        EXPECT_EQ(form.MPedge[1].Width(), edge());
    }
}

// A primary drag of the splitter shares the height between the stacks; a
// move above the top or into the bottom row is ignored.
TEST_F(MainPanel, SplitterDragSharesTheHeight)
{
    forms::PictureBox& splitter = form.MainPanelSplitter;
    const double grab = 60;
    input.press(splitter, splitterPoint(grab));
    input.move(splitter, splitterPoint(1500 - splitter.Top() + grab));
    EXPECT_EQ(splitter.Top(), 1500);
    EXPECT_EQ(form.AllActiveTray_tray.Height(),
              core::SnapToPixels(1500 - form.AllActiveTray_tray.Top() - form.AllActive_down.Height() - 4 * px));
    EXPECT_EQ(form.AllStoredTray_tray.Top(),
              core::SnapToPixels(1500 + splitter.Height() + form.AllStored_up.Height() + 4 * px));
    input.move(splitter, splitterPoint(-splitter.Top() + grab));
    EXPECT_EQ(splitter.Top(), 1500);
    const double maxTop = window::GetMaxSplitterTop(form);
    input.move(splitter, splitterPoint(maxTop + px - splitter.Top() + grab));
    EXPECT_EQ(splitter.Top(), maxTop);
    EXPECT_EQ(form.AllStoredTray_tray.Height(), 15 * px);
    input.move(splitter, splitterPoint(form.NewBoxxBut.Top() - splitter.Top()));
    EXPECT_EQ(splitter.Top(), maxTop);
    input.release(splitter, splitterPoint(0));
    EXPECT_EQ(form.SizerDragMode, 0);
    input.move(splitter, splitterPoint(grab - 600));
    EXPECT_EQ(splitter.Top(), maxTop);
}

// The secondary button on the splitter, on an arrow or released on the edge
// opens the PageMenu.
TEST_F(MainPanel, SecondaryButtonOpensThePageMenu)
{
    for (forms::Control* c :
         {static_cast<forms::Control*>(&form.MainPanelSplitter), static_cast<forms::Control*>(&form.MPda),
          static_cast<forms::Control*>(&form.MPedge[1])}) {
        SCOPED_TRACE(c->Name().toStdString());
        pages::SetVisPageMenu(form, false);
        input.click(*c, QPointF{60, 100}, forms::vbRightButton);
        EXPECT_TRUE(form.PageMenuTray_tray.Visible());
        EXPECT_EQ(form.SizerDragMode, 0);
    }
}

// The arrows' hints name what a click does, and the click does it; only the
// arrows that do something different are shown.
TEST_F(MainPanel, ArrowsHideAndFitTheActiveStack)
{
    const QString hide = QStringLiteral("Click to hide the ActiveStack Section of the MainPanel.");
    const QString extend = QStringLiteral("Click to extend the ActiveStack Section of the MainPanel.");
    form.ActiveStackH = 900;
    window::FitActiveStack(form);
    ASSERT_TRUE(window::IsActiveStackFullyShown(form));
    EXPECT_FALSE(form.MPda.Visible());
    ASSERT_TRUE(form.MPua.Visible());
    input.move(form.MPua);
    EXPECT_EQ(hint(), hide);
    input.click(form.MPua);
    EXPECT_TRUE(window::IsActiveStackHidden(form));
    EXPECT_FALSE(form.MPua.Visible());
    ASSERT_TRUE(form.MPda.Visible());
    input.move(form.MPda);
    EXPECT_EQ(hint(), extend);
    input.click(form.MPda, {}, forms::vbMiddleButton);
    EXPECT_TRUE(window::IsActiveStackHidden(form));
    input.click(form.MPda);
    EXPECT_TRUE(window::IsActiveStackFullyShown(form));
}

// A stack shown whole follows its buttons: it shrinks when a window closes.
TEST_F(MainPanel, AStackShownWholeShrinksWhenAWindowCloses)
{
    for (platform::WindowId id : {701, 702, 703})
        activeButton(id, QStringLiteral("Window %1").arg(id));
    window::FitActiveStack(form);
    ASSERT_TRUE(window::IsActiveStackFullyShown(form));
    const double before = form.AllActiveTray_tray.Height();
    os.windows.close(703);
    lifecycle::WatchRunningWindows(form);
    EXPECT_LT(form.AllActiveTray_tray.Height(), before);
    EXPECT_NEAR(form.AllActiveTray_tray.Height(), form.ActiveStackH, 15);
}

// The ActiveStack's background says what the stack is.
TEST_F(MainPanel, ActiveStackBackgroundHint)
{
    form.ActiveStackH = 900;
    window::FitActiveStack(form);
    input.move(form.AllActiveTray, QPointF{300, 150});
    EXPECT_EQ(hint(), QStringLiteral("This is the ActiveStack Section of the MainPanel. Buttons for all currently "
                                     "running applications automatically appear here."));
}

// A button dropped on the MainPanel's background below the Stored Section
// lands in the Stored Section; one dropped on the splitter's row nowhere.
TEST_F(MainPanel, DropOnTheBackgroundGoesToTheStackBesideIt)
{
    form.Show();
    const int b = button(10, 0, QStringLiteral("/x/a"), form.SidePanelTray[1], 300);
    const auto dropAt = [&](QPointF at) {
        input.press(face(b), facePoint(b));
        input.move(face(b), facePoint(b) + QPointF(0, 120));
        input.move(form.MainPanel, at);
        input.release(form.MainPanel, at);
    };
    const qsizetype stored = core::ChainItems(form.AllStoredTray.Tag).size();
    const double x = form.MainPanel.Width() / 2;
    dropAt({x, form.MainPanelSplitter.Top() + form.MainPanelSplitter.Height() / 2});
    EXPECT_EQ(core::ChainItems(form.AllStoredTray.Tag).size(), stored);
    dropAt({x, form.NewBoxxBut.Top() - px});
    EXPECT_EQ(core::ChainItems(form.AllStoredTray.Tag).size(), stored + 1);
}

// The MainPanel's bottom row explains the double click, which hides or
// extends the ActiveStack.
TEST_F(MainPanel, BackgroundDoubleClickBelowTheStacks)
{
    form.ActiveStackH = 900;
    window::FitActiveStack(form);
    const QPointF below{form.MainPanel.Width() / 2, form.NewBoxxBut.Top() + 30};
    form.NewBoxxBut.setVisible(false);
    form.Printertray.setVisible(false);
    input.move(form.MainPanel, below);
    EXPECT_EQ(hint(), QStringLiteral("Double click to hide the ActiveStack Section of the MainPanel."));
    input.dblClick(form.MainPanel, below);
    EXPECT_TRUE(window::IsActiveStackHidden(form));
    input.move(form.MainPanel, below);
    EXPECT_EQ(hint(), QStringLiteral("Double click to extend the ActiveStack Section of the MainPanel."));
}

// A double click on the edge spreads the MainPanel over the window; a second
// one tidies it back to what its buttons need.
TEST_F(MainPanel, EdgeDoubleClickExpandsThenTidies)
{
    form.MainMaxW = form.StoredMaxW = 3000;
    input.dblClick(form.MPedge[1], QPointF{60, 2000});
    EXPECT_EQ(form.MainPanel.Left(), 0);
    EXPECT_EQ(form.MainPanel.Width(), form.ScaleWidth());
    input.dblClick(form.MPedge[1], QPointF{60, 2000});
    EXPECT_GT(form.MainPanel.Left(), 0);
    EXPECT_TRUE(window::IsMainPanelTidy(form));
}

// Any button pressed on the edge drags it; only the secondary release opens
// the PageMenu.
TEST_F(MainPanel, EdgeDragWithTheMiddleButton)
{
    const double left = form.MainPanel.Left();
    input.press(form.MPedge[1], QPointF{60, 2000}, forms::vbMiddleButton);
    EXPECT_EQ(form.SizerDragMode, 2);
    input.move(form.MPedge[1], QPointF{60 - 600, 2000});
    EXPECT_EQ(form.MainPanel.Left(), left - 600);
    input.release(form.MPedge[1], QPointF{60, 2000}, forms::vbMiddleButton);
    EXPECT_EQ(form.SizerDragMode, 0);
    EXPECT_FALSE(form.PageMenuTray_tray.Visible());
}

// Tidy within 2 pixels of the target, both ends included.
TEST_F(MainPanel, TidyWithinTwoPixels)
{
    form.MainMaxW = form.StoredMaxW = 3000;
    const double target = core::SnapToPixels(2 * edge() + 3000 + 2 * px);
    struct Case {
        double offset;
        bool tidy;
    };
    for (const Case c :
         {Case{-3 * px, false}, Case{-2 * px, true}, Case{0, true}, Case{2 * px, true}, Case{3 * px, false}}) {
        form.MainPanel.setWidth(target + c.offset);
        EXPECT_EQ(window::IsMainPanelTidy(form), c.tidy) << c.offset;
    }
}

// Tidying sizes the MainPanel for its buttons, never below the bottom row;
// with the ActiveStack hidden the Stored Section's figure alone counts.
TEST_F(MainPanel, TidySizesForTheButtonsOrTheBottomRow)
{
    const double row = window::GetTrayRowMinWidth(form);
    struct Case {
        double mainMaxW, storedMaxW;
        bool activeHidden;
        double content;
    };
    for (const Case c :
         {Case{row + 1500, 900, false, row + 1500}, Case{600, 600, false, row}, Case{row + 1500, 900, true, 900}}) {
        form.MainMaxW = c.mainMaxW;
        form.StoredMaxW = c.storedMaxW;
        form.ActiveStackH = 900;
        if (c.activeHidden)
            input.click(form.MPua);
        else
            window::FitActiveStack(form);
        EXPECT_EQ(window::TidyMainPanel(form, false, QString()), QString());
        EXPECT_NEAR(form.MainPanel.Width(), c.content + 2 * edge(), 2 * px) << c.mainMaxW;
        EXPECT_TRUE(window::IsMainPanelTidy(form));
    }
    EXPECT_EQ(window::TidyMainPanel(form, true, QStringLiteral("Click")),
              QStringLiteral("Click to tidy the MainPanel, then the Box Section of the page."));
}

// A tidy MainPanel shows only the compress image; one at its minimum width
// only the tidy image in its place; otherwise both, 2 pixels apart. The grip
// starts 20 pixels right of the last arrow.
TEST_F(MainPanel, SplitterImagesAndGrip)
{
    forms::Image& compress = form.MPsizer[7];
    forms::Image& tidy = form.MPsizer[8];
    form.MainMaxW = form.StoredMaxW = 3000;
    window::TidyMainPanel(form, false, QString());
    form.MainPanelSplitter.raiseResize();
    EXPECT_TRUE(compress.Visible());
    EXPECT_FALSE(tidy.Visible());
    double minimum = 0;
    window::SetMainPanelWidth(form, minimum);
    form.MainPanelSplitter.raiseResize();
    EXPECT_FALSE(compress.Visible());
    EXPECT_TRUE(tidy.Visible());
    EXPECT_EQ(tidy.Left(), core::SnapToPixels(compress.Left()));
    double wide = 6000;
    window::SetMainPanelWidth(form, wide);
    form.MainPanelSplitter.raiseResize();
    EXPECT_TRUE(compress.Visible() && tidy.Visible());
    EXPECT_EQ(tidy.Left(), core::SnapToPixels(compress.Left() + compress.Width() + 2 * px));
    EXPECT_EQ(form.MPda.Left(), tidy.Left() + tidy.Width() + 4 * px);
    form.MPda.setVisible(false);
    form.MPua.setVisible(false);
    form.MainPanelSplitter.raiseResize();
    EXPECT_EQ(form.Sp1.X1(), form.MPda.Left() + 20 * px);
    EXPECT_EQ(form.Sp1.X2(), form.MainPanelSplitter.Width() - 4 * px);
}

// The bottom row hides while the splitter reaches within 2 pixels of it.
TEST_F(MainPanel, BottomRowHidesUnderTheSplitter)
{
    forms::PictureBox& splitter = form.MainPanelSplitter;
    for (const double below : {0.0, 1.0}) {
        splitter.setTop(form.Recycletray.Top() - splitter.Height() - 2 * px + below);
        resizeWindow(form.Width() + (below > 0 ? -px : px), form.Height());
        const bool shown = below == 0;
        EXPECT_EQ(form.Recycletray.Visible(), shown) << below;
        EXPECT_EQ(form.Printertray.Visible(), shown);
        EXPECT_EQ(form.NewBoxxBut.Visible(), shown);
    }
}

// A stack with fewer buttons than fit is stretched to its viewport's bottom,
// also when scrolled.
TEST_F(MainPanel, StackStretchedToItsViewport)
{
    form.StoredStackH = 0;
    form.AllStoredTray.setTop(-300);
    form.AllStoredTray_tray.setHeight(form.AllStoredTray_tray.Height() + 150);
    EXPECT_EQ(form.AllStoredTray.Height(), form.AllStoredTray_tray.Height() + 300);
}

} // namespace

namespace {

// The new-box button's frame rings sit on its edges; a press pushes it in and
// the release raises it again.
TEST_F(MainPanel, NewBoxButtonFrameAndPressedLook)
{
    const double w = form.NewBoxxBut.Width(), h = form.NewBoxxBut.Height();
    EXPECT_EQ(form.adbutdr[0].X1(), w - px);
    EXPECT_EQ(form.adbutdb[0].Y1(), h - px);
    EXPECT_EQ(form.adbutdb[2].X2(), w - 2 * px);
    const forms::OleColor raised = window::Shade(form.MainPanel.BackColor(), "HighLight");
    input.press(form.NewBoxxBut, QPointF{w / 2, h / 2});
    EXPECT_EQ(form.adbutlt[1].BorderColor(), window::Shade(form.MainPanelSplitter.BackColor(), "Shadow"));
    EXPECT_EQ(form.adbutdr[2].BorderColor(), form.MainPanel.BackColor());
    input.release(form.NewBoxxBut, QPointF{w / 2, h / 2});
    EXPECT_EQ(form.adbutlt[1].BorderColor(), raised);
}

} // namespace
