/*
 * Checks how a box changes its height and finds its way back. SetOldDimensions stores Top and
 * height in the form's per-box arrays, CompressBoxx or ExtendBoxFully then resizes the box, and
 * ResizeToOldDimensions reads the arrays again, so the saving has to come first.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "boxes/BoxxSize.h"
#include "core/BoxxModel.h"

using namespace boxes;

struct BoxxSizeTest : BoxxFixture {
    int i = 0;
    BoxxSizeTest()
    {
        // Whole multiples of 15 twips, so the snapping of an exact placement leaves them as given.
        double l = 1005, t = 1995, w = 4005, h = 3000;
        CreateBoxx(form, l, t, w, h, core::KindEmpty, QStringLiteral("Empty Box"), true);
        i = form.NewBoxxIdx;
    }
    forms::PictureBox& box() { return form.Boxx[i]; }
};

TEST_F(BoxxSizeTest, CompressAndUncompressKeepsTheTopWhereTheBoxWasMoved)
{
    SetOldDimensions(form, i, i);
    CompressBoxx(form, i);
    EXPECT_EQ(box().Height(), 525);
    EXPECT_TRUE(IsBoxxCompressed(form, i));
    box().setTop(900);
    // True keeps the present Top and restores the height alone; false, as in the next test, brings
    // back both.
    ResizeToOldDimensions(form, i, true);
    EXPECT_EQ(box().Top(), 900);
    EXPECT_EQ(box().Height(), 3000);
}

TEST_F(BoxxSizeTest, ExtendFullyAndBackRestoresTopAndHeight)
{
    ASSERT_EQ(form.viewer.Height(), 10755);
    SetOldDimensions(form, i, i);
    ExtendBoxFully(form, i);
    EXPECT_EQ(box().Top(), 1);
    EXPECT_EQ(box().Height(), 10755);
    EXPECT_TRUE(IsBoxxFullyExtended(form, i));
    ResizeToOldDimensions(form, i, false);
    EXPECT_EQ(box().Top(), 1995);
    EXPECT_EQ(box().Height(), 3000);
    EXPECT_FALSE(IsBoxxFullyExtended(form, i));
    EXPECT_FALSE(IsBoxxFullyExtended(form, i + 1));
}

TEST_F(BoxxSizeTest, CompressingAnExtendedBoxForgetsTheEarlierSize)
{
    SetOldDimensions(form, i, i);
    ExtendBoxFully(form, i);
    // This second save replaces 1995 and 3000 with the extended 1 and 10755.
    SetOldDimensions(form, i, i);
    CompressBoxx(form, i);
    EXPECT_EQ(form.OldBoxxTop[i], 1);
    EXPECT_EQ(form.OldBoxxHeight[i], 10755);
}

TEST_F(BoxxSizeTest, TheOldHeightIsLimitedToTheRoomBelowAndToTheCompressedHeight)
{
    // The room is the viewer's 10755 less the Top, so 10755 - 9000 = 1755. It outranks the 525
    // minimum, as 10755 - 10500 = 255 shows.
    const struct {
        double top;
        int oldHeight;
        double expected;
    } cases[] = {
        {9000, 3000, 1755}, // cut to the viewer's bottom
        {10500, 3000, 255}, // even below the compressed height
        {2000, 200, 525},   // never lower than the compressed height
        {2000, 3000, 3000},
    };
    for (const auto& c : cases) {
        box().setTop(c.top);
        form.OldBoxxHeight[i] = c.oldHeight;
        ResizeToOldDimensions(form, i, true);
        EXPECT_EQ(box().Height(), c.expected) << c.top << " " << c.oldHeight;
    }
}

TEST_F(BoxxSizeTest, ExtendBoxGrowsToFourPixelsAboveTheViewersBottom)
{
    ExtendBox(form, i);
    EXPECT_EQ(box().Top(), 1995);
    EXPECT_EQ(box().Height(), 10755 - 1995 - 60);
    box().setTop(10700);
    // The room is now 10755 - 10700 - 60 = -5, so the compressed height is used instead.
    ExtendBox(form, i);
    EXPECT_EQ(box().Height(), 525);
}

TEST_F(BoxxSizeTest, OldDimensionsRoundHalvesToEvenAndFallBackToTheBoxItself)
{
    box().Move(0, 2.5, 4000, 3000.5);
    // With no box 999 to measure, box i itself is taken; 2.5 goes to 2 and 3000.5 to 3000, their
    // even neighbours.
    SetOldDimensions(form, 999, i);
    EXPECT_EQ(form.OldBoxxTop[i], 2);
    EXPECT_EQ(form.OldBoxxHeight[i], 3000);
}
