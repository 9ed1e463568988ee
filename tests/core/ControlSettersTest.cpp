/*
 * Checks the helpers that change a control only where the change would show, and those that find a
 * free index in a control array. Positions and sizes snap down to whole pixels of 15 twips, and a
 * value within the pixel already shown is not written. The tests build their own small window of
 * nested trays, so moves between containers, loads and unloads do not affect one another. Time
 * comes from the fixture's clock, which moves when a test advances it.
 */
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"

#include "forms/ControlArray.h"
#include "forms/FormsFixture.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

#include <gtest/gtest.h>

using forms::ControlArray;
using forms::PictureBox;

namespace {

// A main window with two SidePanelTray elements and a button tray inside the first.
struct Trays : FormsFixture {
    // The form comes first because the arrays and the viewer are built on it. The viewer sits
    // directly on the form and belongs to no array.
    forms::Form BaseForm{app, QStringLiteral("BaseForm")};
    ControlArray<PictureBox> SidePanelTray{BaseForm, QStringLiteral("SidePanelTray")};
    ControlArray<PictureBox> ButtTray{BaseForm, QStringLiteral("ButtTray")};
    PictureBox& viewer = BaseForm.create<PictureBox>(QStringLiteral("viewer"), &BaseForm);

    Trays()
    {
        SidePanelTray.define(0, &BaseForm);
        SidePanelTray.load(1);
        SidePanelTray.load(2);
        // The template lies in SidePanelTray[1], so the button tray loaded from it starts there
        // too. It is shown so that a later hiding can be noticed.
        ButtTray.define(0, &SidePanelTray[1]);
        ButtTray.load(1).setVisible(true);
    }
};

} // namespace

TEST(ControlSetters, GeometryIsWrittenOnlyWhenThePixelChanges)
{
    Trays t;
    PictureBox& b = t.ButtTray[1];
    // Snapping goes downwards, not towards zero: -20 becomes -30. In the second row 1229 lies in
    // the pixel at 1215 and 1234 in the one at 1230, so the value is written. In the first row the
    // odd 1231 survives, which proves that nothing was written.
    const struct {
        double current;
        double requested;
        double after;
    } lefts[] = {
        {1231, 1234, 1231}, // both snap to 1230: nothing written
        {1229, 1234, 1230},
        {0, -20, -30},
    };
    for (const auto& c : lefts) {
        b.setLeft(c.current);
        core::SetObjectLeft(b, c.requested);
        EXPECT_EQ(b.Left(), c.after) << c.current << " -> " << c.requested;
        b.setTop(c.current);
        core::SetObjectTop(b, c.requested);
        EXPECT_EQ(b.Top(), c.after) << c.current << " -> " << c.requested;
    }
    b.setWidth(15);
    // A negative size becomes 0, whereas a negative position is kept and snapped.
    core::SetObjectWidth(b, -40);
    EXPECT_EQ(b.Width(), 0);
    b.setHeight(100);
    core::SetObjectHeight(b, 44);
    EXPECT_EQ(b.Height(), 30);

    core::SetObjectVis(b, false);
    core::SetObjectEnabled(b, false);
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(b.Enabled());
    core::SetCaptionIfChanged(t.BaseForm, "Pendrowmack");
    EXPECT_EQ(t.BaseForm.Caption(), "Pendrowmack");
}

TEST(ControlSetters, LineEndsCaptionsAndTexts)
{
    Trays t;
    auto& line = t.BaseForm.create<forms::Line>(QStringLiteral("butbord"), &t.BaseForm);
    line.setY1(31);
    core::SetLineY1(line, 44); // both in the pixel at 30
    EXPECT_EQ(line.Y1(), 31);
    core::SetLineY2(line, -20);
    EXPECT_EQ(line.Y2(), -30);

    auto& label = t.BaseForm.create<forms::Label>(QStringLiteral("InfoBar"), &t.BaseForm);
    // The doubled ampersand is stored as given; the setter does not turn it into a single one.
    core::SetCaptionIfChanged(label, "Tom && Jerry");
    EXPECT_EQ(label.Caption(), "Tom && Jerry");
}

TEST(ControlSetters, PutInContainerMovesOnlyIntoAnotherContainer)
{
    Trays t;
    PictureBox& b = t.ButtTray[1];
    int HoverBidx = 7;
    // The button is already in this tray, so it is neither hidden nor moved and the hover index
    // stays.
    core::PutInContainer(b, t.SidePanelTray[1], HoverBidx);
    EXPECT_TRUE(b.Visible());
    EXPECT_EQ(HoverBidx, 7);

    // A real move hides the control, puts it last among the new container's children and clears
    // the hover index passed in by reference.
    core::PutInContainer(b, t.SidePanelTray[2], HoverBidx);
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(b.container(), &t.SidePanelTray[2]);
    EXPECT_EQ(t.SidePanelTray[2].children().back(), &b);
    EXPECT_EQ(HoverBidx, 0);

    // From the main window only to another container.
    PictureBox& v = t.viewer;
    v.setVisible(true);
    HoverBidx = 3;
    core::PutInContainer(v, t.BaseForm, HoverBidx);
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(HoverBidx, 3);
    core::PutInContainer(v, t.SidePanelTray[1], HoverBidx);
    EXPECT_EQ(v.container(), &t.SidePanelTray[1]);
    EXPECT_EQ(HoverBidx, 0);
}

TEST(ControlSetters, IfArrayObjectTable)
{
    Trays t;
    // What counts is membership of an array, not the type: the viewer is a PictureBox as well.
    EXPECT_TRUE(core::IfArrayObject(t.ButtTray[1]));
    EXPECT_FALSE(core::IfArrayObject(t.viewer));
    EXPECT_FALSE(core::IfArrayObject(t.BaseForm));
}

TEST(ControlSetters, TranslateColorTable)
{
    // Red is in the lowest byte, so RGB(1, 2, 3) is 0x030201. A top byte of 2 is dropped and the
    // colour below it kept; a top byte of 1 or FF, or an unknown system colour, gives -1.
    const struct {
        forms::OleColor in;
        qint32 out;
    } cases[] = {
        {forms::RGB(1, 2, 3), 0x030201},
        {forms::SystemColor(forms::vbDesktop), forms::RGB(58, 110, 165)},
        {0x02112233u, 0x112233},
        {forms::SystemColor(99), -1},
        {0x01000005u, -1},
        {0xFF000000u, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::TranslateColor(c.in), c.out) << std::hex << c.in;
}

TEST(ControlSetters, TimerAAKeepsItsBeatWhenSetAgain)
{
    Trays t;
    forms::Timer TimerAA(t.BaseForm, QStringLiteral("TimerAA"));
    TimerAA.setInterval(300);
    int ticks = 0;
    TimerAA.onTimer = [&ticks](forms::Timer&) { ++ticks; };
    core::SetTimerAAEnabled(TimerAA, true);
    // Every hover switches it on again: the tick still comes 300 ms after the first.
    for (int ms = 100; ms <= 300; ms += 100) {
        t.services.clock.advance(100);
        // Whole-number division gives 0 at 100 and 200 ms and 1 at 300. If switching on again
        // restarted the interval, the tick would still be missing at 300.
        EXPECT_EQ(ticks, ms / 300) << ms;
        core::SetTimerAAEnabled(TimerAA, true);
    }
    core::SetTimerAAEnabled(TimerAA, false);
    EXPECT_FALSE(TimerAA.Enabled());
    // 600 ms would bring two more ticks if the timer were still running.
    t.services.clock.advance(600);
    EXPECT_EQ(ticks, 1);

    core::SetPointer(t.BaseForm, 11);
    EXPECT_EQ(t.BaseForm.MousePointer, 11);
}

TEST(IndexAllocation, NextAvlReusesTheLowestFreeIndex)
{
    Trays t;
    t.ButtTray.load(2);
    t.ButtTray.load(4);
    // Elements 0, 1, 2 and 4 exist, so the gap at 3 is handed out and the highest index stays 4.
    int MaxBidx = 4;
    EXPECT_EQ(core::NextAvl(t.ButtTray, MaxBidx), 3);
    EXPECT_EQ(MaxBidx, 4);
    t.ButtTray.load(3);
    // Without a gap the next index is one past the highest, and MaxBidx rises at once, before the
    // caller loads the element.
    EXPECT_EQ(core::NextAvl(t.ButtTray, MaxBidx), 5);
    EXPECT_EQ(MaxBidx, 5);
    t.ButtTray.unload(2);
    EXPECT_EQ(core::NextAvl(t.ButtTray, MaxBidx), 2);
    EXPECT_EQ(MaxBidx, 5);
    // Without a highest index to keep, the free index is found from the array alone: 0 to 2 exist,
    // so 3 is next.
    EXPECT_EQ(core::NextAvl(t.SidePanelTray), 3);
    EXPECT_TRUE(core::DoesObjectExist(t.ButtTray, 4));
    EXPECT_FALSE(core::DoesObjectExist(t.ButtTray, 2));
    EXPECT_FALSE(core::DoesObjectExist(t.ButtTray, 40000));
}

TEST(IndexAllocation, AFullFamilyHasNoFreeIndex)
{
    FormsFixture f;
    // Elements outside any container keep loading cheap.
    ControlArray<PictureBox> family{f.form, QStringLiteral("Family")};
    family.define(0, nullptr);
    for (int i = 1; i <= forms::MaxArrayIndex; ++i)
        family.load(i);
    // Starting from a highest index of 0 that is far too low, the search still ends at the limit.
    // The result 0 can mean "none free" because index 0 belongs to the template.
    int MaxBidx = 0;
    EXPECT_EQ(core::NextAvl(family, MaxBidx), 0);
    EXPECT_EQ(MaxBidx, forms::MaxArrayIndex);
}
