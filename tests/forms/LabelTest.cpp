#include "forms/Label.h"
#include "FormsFixture.h"
#include "forms/PictureBox.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Labels : FormsFixture, ::testing::Test {
    Label& label = form.create<Label>(QStringLiteral("InfoCaption"), &form);
};

TEST_F(Labels, MnemonicMarksAreTakenOutOfTheShownText)
{
    const struct {
        const char* caption;
        bool useMnemonic;
        const char* shown;
    } cases[] = {
        {"Fish && Chips", true, "Fish & Chips"},
        {"&Open", true, "Open"},
        {"A &&& B", true, "A & B"},
        {"Fish && Chips", false, "Fish && Chips"},
        {"trailing &", true, "trailing &"},
    };
    for (const auto& c : cases) {
        label.setUseMnemonic(c.useMnemonic);
        label.setCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(label.shownText(), QString::fromLatin1(c.shown)) << c.caption;
    }
}

// The FixedMeasurer gives 6 pixels a character and 13 a line at the default
// 11-pixel font.
TEST_F(Labels, AutoSizeMeasuresTheShownText)
{
    label.Move(300, 450, 100, 100);
    label.setAutoSize(true);
    const struct {
        const char* caption;
        double width, height;
    } cases[] = {
        {"Fish && Chips", 12 * 6 * 15, 13 * 15},
        {"", 0, 13 * 15},
        {"two\nlines here", 10 * 6 * 15, 2 * 13 * 15},
    };
    for (const auto& c : cases) {
        label.setCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(label.Width(), c.width) << c.caption;
        EXPECT_EQ(label.Height(), c.height) << c.caption;
        EXPECT_EQ(label.Left(), 300);
    }
    label.setBorderStyle(1);
    EXPECT_EQ(label.Width(), (10 * 6 + 2) * 15) << "a border adds a pixel on each side";
}

TEST_F(Labels, AutoSizeWithWordWrapKeepsTheWidthAndGrowsDown)
{
    label.Move(0, 0, 10 * 6 * 15, 100);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("one two three four"));
    EXPECT_EQ(label.Width(), 10 * 6 * 15);
    EXPECT_EQ(label.Height(), 2 * 13 * 15) << "\"one two\" and \"three four\"";
    label.setCaption(QStringLiteral("unbreakablewordhere"));
    EXPECT_EQ(label.Height(), 13 * 15) << "a long word keeps its own line";
}

TEST_F(Labels, AutoSizeUsesTheContainersScale)
{
    auto& box = form.create<PictureBox>(QStringLiteral("Box"), &form);
    box.setBorderStyle(0);
    box.Move(0, 0, 1500, 1500);
    box.setScaleMode(vbPixels);
    auto& inner = form.create<Label>(QStringLiteral("Inner"), &box);
    inner.setAutoSize(true);
    inner.setCaption(QStringLiteral("abc"));
    EXPECT_EQ(inner.Width(), 18);
    EXPECT_EQ(inner.Height(), 13);
}

} // namespace
