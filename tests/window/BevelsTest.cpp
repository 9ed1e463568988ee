/*
 * Checks the raised and sunken edges that the window code draws, once pixel by pixel in a picture
 * box's image and once through the line colours of the new-box button. Expected shades come from
 * the same GetColors call the program offers, derived from each control's own back colour, so no
 * shade is written out here.
 */
#include "window/Window.h"

#include "support/BaseFormFixture.h"

#include <gtest/gtest.h>

namespace {

struct BevelsTest : BaseFormFixture, ::testing::Test {
    forms::OleColor shade(forms::OleColor c, const char* which)
    {
        return window::ColorFromText(window::GetColors(QString::number(c), QLatin1String(which)));
    }
    forms::OleColor pixel(forms::PictureBox& box, int x, int y)
    {
        const QColor c = QColor::fromRgb(box.Image().pixel(x, y));
        return forms::RGB(c.red(), c.green(), c.blue());
    }
};

TEST_F(BevelsTest, InsetDrawnOverABevelLeavesOnlyTheInset)
{
    forms::PictureBox& box = form.Recycletray;
    // Without a border the image spans the whole box: 600 twips at 15 to the pixel give the 40
    // columns asserted below.
    box.setBorderStyle(0);
    box.setBackColor(forms::RGB(128, 128, 128));
    box.Move(0, 0, 600, 450); // 40 x 30 pixels
    window::DrawBevel(box);
    const forms::OleColor light = shade(box.BackColor(), "HighLight");
    const forms::OleColor dark = shade(box.BackColor(), "Shadow");
    EXPECT_EQ(pixel(box, 0, 10), light);
    EXPECT_EQ(pixel(box, 39, 10), dark);

    window::DrawInset(box);
    const int w = box.Image().width(), h = box.Image().height();
    ASSERT_EQ(w, 40);
    ASSERT_EQ(h, 30);
    // The sides own the top corners: (0, 0) must be dark and (39, 0) light. Rows stop at 28, so
    // the two bottom corners are left unchecked.
    for (int y = 0; y < h - 1; ++y) {
        EXPECT_EQ(pixel(box, 0, y), dark) << y;
        EXPECT_EQ(pixel(box, w - 1, y), light) << y;
    }
    for (int x = 1; x < w - 1; ++x) {
        EXPECT_EQ(pixel(box, x, 0), dark) << x;
        EXPECT_EQ(pixel(box, x, h - 1), light) << x;
    }
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            ASSERT_EQ(pixel(box, x, y), box.BackColor()) << x << "," << y;
}

TEST_F(BevelsTest, PressedNewBoxButtonComesBackUp)
{
    window::SetColors(form);
    const auto colours = [&] {
        std::vector<forms::OleColor> out;
        for (auto* array : {&form.adbutlt, &form.adbutll, &form.adbutdr, &form.adbutdb})
            for (int i : array->indices())
                out.push_back((*array)[i].BorderColor());
        return out;
    };
    const auto up = colours();
    EXPECT_EQ(form.adbutlt[0].BorderColor(), shade(form.MainPanel.BackColor(), "Shadow"));
    EXPECT_EQ(form.adbutdr[0].BorderColor(), shade(form.MainPanel.BackColor(), "HighLight"));

    window::DrawNewBoxxButDown(form);
    EXPECT_EQ(form.adbutlt[1].BorderColor(), shade(form.MainPanelSplitter.BackColor(), "Shadow"));
    EXPECT_EQ(form.adbutdb[2].BorderColor(), form.MainPanel.BackColor());
    // up[0] is the first index of adbutlt, the array collected first. Index 0 keeps its colour
    // while others change.
    EXPECT_EQ(form.adbutlt[0].BorderColor(), up[0]);
    EXPECT_NE(colours(), up);

    window::DrawNewBoxxButUp(form);
    EXPECT_EQ(colours(), up);
}

} // namespace
