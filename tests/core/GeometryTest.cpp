/*
 * Checks snapping to a 15-unit grid, clamping between two limits, and one fixed error text.
 */
#include "core/Geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, SnapToPixelsRoundsDownToWholePixels)
{
    // The results are multiples of 15 rounded toward minus infinity, not toward zero: -20 gives
    // -30, while -15 stays put.
    const struct {
        double in, out;
    } cases[] = {
        {29, 15}, {-20, -30}, {0, 0}, {1230, 1230}, {1234, 1230}, {1229, 1215}, {-15, -15}, {14.99, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::SnapToPixels(c.in), c.out) << c.in;
}

TEST(Geometry, GetSafeValueTable)
{
    const struct {
        // With crossed limits the upper one is tested first: for limits 10 and 5, 7 is above 5 and
        // gives 5, but 3 is not and rises to 10.
        double in, low, high, out;
    } cases[] = {
        {5, 10, 0, 10},           {50, 10, 30, 30},   {7, 10, 5, 5},    {3, 10, 5, 10},
        {-5, -10, -8, -8},        {10, 10, 30, 10},   {30, 10, 30, 30}, {-40, 0, 0, 0},
        {99, 0, 0, 99},           {500, 100, -50, 0}, // a window too small: the size is 0, never negative
        {-500, -1000, -50, -500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::GetSafeValue(c.in, c.low, c.high), c.out) << c.in << " " << c.low << " " << c.high;
}

TEST(Geometry, OneLiners) { EXPECT_EQ(core::ErrorOopsey(), "'Minor Oopsey' error in "); }
