/*
 * Checks how one square icon is made from a window's icon data: 32-bit words holding a width, a
 * height and then that many ARGB pixels, image after image. Each test image has a single colour,
 * so the centre pixel of the result tells which one was picked.
 */
#include "platform/NetWmIcon.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Adds two size words and then w * h pixels: 16 by 16 takes 258 words. Widening w first keeps the
// product from wrapping at 32 bits.
void appendImage(std::vector<quint32>& data, quint32 w, quint32 h, quint32 argb)
{
    data.push_back(w);
    data.push_back(h);
    data.insert(data.end(), size_t(w) * h, argb);
}

constexpr quint32 Red = 0xffff0000;
constexpr quint32 Blue = 0xff0000ff;
constexpr quint32 Green = 0xff00ff00;

QRgb centre(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

} // namespace

TEST(NetWmIcon, PicksTheSmallestImageThatIsLargeEnough)
{
    std::vector<quint32> data;
    // The sizes are out of order on purpose. For 32 the 48 image must win although the 64 one
    // comes first and is also large enough; for 16 the exact match wins.
    appendImage(data, 16, 16, Blue);
    appendImage(data, 64, 64, Green);
    appendImage(data, 48, 48, Red);

    const QImage big = iconFromNetWmIcon(data, 32);
    ASSERT_EQ(big.size(), QSize(32, 32));
    EXPECT_EQ(centre(big), Red);

    const QImage small = iconFromNetWmIcon(data, 16);
    ASSERT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(centre(small), Blue);
}

TEST(NetWmIcon, ScalesTheLargestUpWhenAllAreSmaller)
{
    std::vector<quint32> data;
    appendImage(data, 8, 8, Blue);
    // Scaled to fit 32 with its proportions kept, 24 by 12 becomes 32 by 16. Centred, it leaves 8
    // clear rows above and below, so row 0 is transparent.
    appendImage(data, 24, 12, Red);
    const QImage icon = iconFromNetWmIcon(data, 32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(centre(icon), Red);
    EXPECT_EQ(qAlpha(icon.pixel(16, 0)), 0) << "a wide image is centred on transparency";
}

TEST(NetWmIcon, DamagedPropertiesNeverReadPastTheEnd)
{
    std::vector<quint32> valid;
    appendImage(valid, 16, 16, Blue);

    struct Case {
        const char* name;
        std::vector<quint32> data;
        bool expectImage;
    };
    std::vector<quint32> truncated = valid;
    truncated.pop_back();
    std::vector<quint32> validThenTruncated = valid;
    validThenTruncated.insert(validThenTruncated.end(), {32, 32, Red, Red});
    std::vector<quint32> validThenHuge = valid;
    // In 32 bits this product wraps to 1, just the one pixel that follows, and 0x10000 * 0x10000
    // below wraps to 0. A size check done in 32 bits would accept both.
    validThenHuge.insert(validThenHuge.end(), {0xffffffff, 0xffffffff, Red});
    const Case cases[] = {
        {"empty", {}, false},
        {"only a width", {16}, false},
        {"no pixels", {16, 16}, false},
        {"truncated pixels", truncated, false},
        {"zero size", {0, 0, Red}, false},
        {"overflowing size", {0x10000, 0x10000, Red}, false},
        {"valid then truncated", validThenTruncated, true},
        {"valid then huge", validThenHuge, true},
    };
    for (const Case& c : cases) {
        const QImage icon = iconFromNetWmIcon(c.data, 16);
        EXPECT_EQ(!icon.isNull(), c.expectImage) << c.name;
        // Damage after a whole image must not cost that image: the blue one is still returned.
        if (c.expectImage) {
            EXPECT_EQ(centre(icon), Blue) << c.name;
        }
    }
}
