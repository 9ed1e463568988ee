/*
 * Checks that a control lying wholly beneath an opaque windowed one has no widget, and that it
 * gets one once something of it can show. The `Pages` fixture stacks two pages of equal size; the
 * tests then change one of them, or put a label beneath the upper one, and ask `widget()`, where
 * null means covered. The first test also reads snapshot pixels, and the three colours tell
 * whether a pixel came from the lower page, its box or the upper page.
 */
#include "FormsFixture.h"
#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

#include <functional>

#include <gtest/gtest.h>

using namespace forms;

namespace {

constexpr OleColor Under = RGB(200, 40, 40);
constexpr OleColor Inside = RGB(40, 200, 40);
constexpr OleColor Over = RGB(40, 40, 200);

// Two pages stacked at the same place, as a TaskBook's pages are: the one
// loaded first lies under the other, with a box of its own inside.
struct Pages : FormsFixture {
    ControlArray<PictureBox> pages{form, QStringLiteral("Pages")};
    ControlArray<PictureBox> boxes{form, QStringLiteral("Boxes")};
    ControlArray<PictureBox> other{form, QStringLiteral("Other")};

    Pages()
    {
        PictureBox& page = pages.define(0, &form);
        page.setBorderStyle(0);
        page.Move(0, 0, 200 * TwipsPerPixel, 100 * TwipsPerPixel);
        // The template page stays hidden, so neither it nor the box inside it appears in a
        // snapshot. The pages under test are elements 1 and 2.
        page.setVisible(false);
        PictureBox& box = boxes.define(0, &page);
        box.setBorderStyle(0);
        box.Move(10 * TwipsPerPixel, 10 * TwipsPerPixel, 50 * TwipsPerPixel, 50 * TwipsPerPixel);
        box.setBackColor(Inside);
        // This box starts at pixel 250, clear of the pages' columns 0 to 199, so a page put inside
        // it leaves the lower page free.
        PictureBox& holder = other.define(0, &form);
        holder.Move(250 * TwipsPerPixel, 0, 100 * TwipsPerPixel, 100 * TwipsPerPixel);
        load(1, Under);
        boxes.load(1).setContainer(under());
        boxes[1].setVisible(true);
        load(2, Over);
        form.Show();
    }

    void load(int i, OleColor color)
    {
        PictureBox& page = pages.load(i);
        page.setBackColor(color);
        page.setVisible(true);
    }
    PictureBox& under() { return pages[1]; }
    PictureBox& over() { return pages[2]; }
    QColor pixel(int x, int y) { return form.snapshot().pixelColor(x, y); }
};

TEST(Covering, APageUnderAnotherHasNoWidgetsUntilItCanBeSeen)
{
    const struct {
        const char* what;
        std::function<void(Pages&)> uncover;
    } cases[] = {
        {"the page above hidden", [](Pages& t) { t.over().setVisible(false); }},
        {"the page above moved aside", [](Pages& t) { t.over().setLeft(250 * TwipsPerPixel); }},
        {"the page above made smaller", [](Pages& t) { t.over().setWidth(5 * TwipsPerPixel); }},
        {"the page above sent to the back", [](Pages& t) { t.over().ZOrder(1); }},
        {"the page above unloaded", [](Pages& t) { t.pages.unload(2); }},
        {"the page above moved into another box", [](Pages& t) { t.over().setContainer(t.other[0]); }},
        {"the page brought to the front", [](Pages& t) { t.under().ZOrder(0); }},
        {"the page moved out from under", [](Pages& t) { t.under().setTop(120 * TwipsPerPixel); }},
    };
    for (const auto& c : cases) {
        // Each case needs a fixture of its own, since uncovering moves, hides or even unloads a
        // page for good.
        Pages t;
        EXPECT_EQ(t.under().widget(), nullptr) << c.what;
        EXPECT_EQ(t.pixel(100, 50), toQColor(Over)) << c.what;
        c.uncover(t);
        ASSERT_NE(t.under().widget(), nullptr) << c.what;
        ASSERT_NE(t.boxes[1].widget(), nullptr) << c.what;
        // The top is 0 except where the lower page was moved down, which makes it 120 and the rows
        // read 200 and 150. The box spans pixels 10 to 59 of its page both ways, so (30, 30) falls
        // in it and (100, 80) on the bare page.
        const int top = t.under().pixelRect().top();
        EXPECT_EQ(t.pixel(100, top + 80), toQColor(Under)) << c.what;
        EXPECT_EQ(t.pixel(30, top + 30), toQColor(Inside)) << c.what;
    }
}

TEST(Covering, OnlyWhatLiesWhollyUnderAnOpaqueControlGoesUndrawn)
{
    const struct {
        const char* what;
        std::function<void(Pages&)> before;
        bool covered;
    } cases[] = {
        {"a page of the same size", [](Pages&) {}, true},
        {"a page that leaves a strip free", [](Pages& t) { t.over().setHeight(99 * TwipsPerPixel); }, false},
        // The drawing of a page without a border is smaller than its
        // client area once the border is gone, and leaves an edge unpainted.
        {"a drawing smaller than the page",
         [](Pages& t) {
             t.over().setBorderStyle(1);
             t.over().PSet(0, 0, Over);
             t.over().setBorderStyle(0);
         },
         false},
    };
    for (const auto& c : cases) {
        Pages t;
        // Both pages are hidden first, so that the lower one is shown only when the upper one
        // already has its final size and drawing. With a height of 99, row 99 of the lower page
        // stays free and it must get its widget.
        t.under().setVisible(false);
        t.over().setVisible(false);
        c.before(t);
        t.over().setVisible(true);
        t.under().setVisible(true);
        EXPECT_EQ(t.under().widget() == nullptr, c.covered) << c.what;
    }
}

TEST(Covering, ALabelUnderAWindowedControlIsCoveredToo)
{
    Pages t;
    t.under().setVisible(false);
    // Made where it has no widget, then brought onto the form.
    Label& label = t.form.create<Label>(QStringLiteral("Note"), &t.pages[0]);
    label.Move(20 * TwipsPerPixel, 20 * TwipsPerPixel, 40 * TwipsPerPixel, 20 * TwipsPerPixel);
    label.setContainer(t.form);
    EXPECT_EQ(label.widget(), nullptr);
    t.over().setVisible(false);
    EXPECT_NE(label.widget(), nullptr);
}

} // namespace
