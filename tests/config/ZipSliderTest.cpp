/*
 * Drags the ends of the miniature's bars with simulated mouse input and checks that the zip lines
 * on the screen's edges follow. A drag is given in twips on a slider's tray; the result is read
 * twice, from the bar in twips and from the line on the form in screen pixels, so the expected
 * values carry the scale between the two. Geometry leaves through GetSlidersText and returns
 * through SetSliders, which is how the tests stand in for a restart. The settings text is also
 * tested on a bare form, with no settings window open.
 */
#include "ConfigFixture.h"

#include "config/Config.h"

namespace {

using forms::Px;

// The screen of the tests is 1024 x 768 pixels; the miniature 1500 x 1200 twips.
struct ZipSliders : ConfigFixture {
    ZipSliders()
    {
        // The default lines go onto the form before the window opens, so a test starts with bars
        // that fill their trays.
        config::SetSliders(form, config::DefaultZipLinesText(form));
        open();
    }
    forms::PictureBox& top() { return config.sliderH_tray[0]; }
    forms::Shape& topBar() { return config.screen_h[0]; }
    QRect zipPixels(core::ZipLineForm& zip) { return zip.pixelRect(); }
    // Points are twips within the tray. The press alone decides which end is held, so from must
    // lie nearer to the end that is to move; the release lets go of it.
    void drag(forms::PictureBox& tray, QPointF from, QPointF to)
    {
        input.press(tray, from);
        input.move(tray, to);
        input.release(tray, to);
    }
};

TEST_F(ZipSliders, APressArmsTheNearerEndAndOnlyInsideTheMiniature)
{
    // Halfway, at 750, the distances to both ends are equal and the end wins. The tray's borders
    // at 0 and 1500 arm neither end.
    struct Case {
        double x;
        int start, end;
    };
    // The default bar spans 0 to 1500: halfway arms the end.
    for (const Case c : {Case{300, 1, 0}, Case{750, 0, 1}, Case{1200, 0, 1}, Case{0, 0, 0}, Case{1500, 0, 0}}) {
        SCOPED_TRACE(c.x);
        input.press(top(), QPointF(c.x, 100));
        EXPECT_EQ(config.SliderDragL[0], c.start);
        EXPECT_EQ(config.SliderDragR[0], c.end);
        input.release(top(), QPointF(c.x, 100));
        // With both flags at 0 or 1, a sum of 0 means that the release has disarmed both ends.
        EXPECT_EQ(config.SliderDragL[0] + config.SliderDragR[0], 0);
    }
}

TEST_F(ZipSliders, DraggingTheEndsMovesTheBarAndTheZipLineWithGuards)
{
    // 1400 is nearer to 1500 than to 0, so the end moves. The bar ends two pixels, 30 twips,
    // beyond the pointer: 780 twips wide, which is 1024 * 780 / 1500, or about 532 screen pixels.
    drag(top(), QPointF(1400, 100), QPointF(750, 100));
    EXPECT_NEAR(topBar().Width(), 750 + Px(2), 2);
    EXPECT_NEAR(zipPixels(form.zipT).width(), 1024 * (750 + Px(2)) / 1500, 1);

    // The middle of the bar is now near 390, so a press at 100 takes the start. 300 twips become
    // 1024 * 300 / 1500, or 204 whole pixels.
    drag(top(), QPointF(100, 100), QPointF(300, 100));
    EXPECT_NEAR(topBar().Left(), 300, 1);
    EXPECT_NEAR(zipPixels(form.zipT).left(), 1024 * 300 / 1500, 1);
    // Taken after the start has moved, as the place the far end must keep when the next drag is
    // refused.
    const double right = topBar().Left() + topBar().Width();

    // The start dragged past the far edge stays where it was.
    drag(top(), QPointF(310, 100), QPointF(1450, 100));
    EXPECT_NEAR(topBar().Left(), 300, 1);
    EXPECT_NEAR(topBar().Left() + topBar().Width(), right, 1);

    // The end dragged as far as the tray allows reaches the screen's edge.
    drag(top(), QPointF(right - 10, 100), QPointF(1500 - Px() - 1, 100));
    // QRect::right() is left + width - 1, so on a screen 1024 pixels wide the last column is 1023.
    EXPECT_EQ(zipPixels(form.zipT).right(), 1023);
}

TEST_F(ZipSliders, WithTheDefaultsEveryLineRunsAlongItsWholeEdge)
{
    // Horizontal lines are two pixels thick and vertical ones a single pixel, so the bottom line
    // starts at 768 - 2 and the right one at 1024 - 1.
    EXPECT_EQ(zipPixels(form.zipT), QRect(0, 0, 1024, 2));
    EXPECT_EQ(zipPixels(form.zipB), QRect(0, 766, 1024, 2));
    EXPECT_EQ(zipPixels(form.zipL), QRect(0, 0, 1, 768));
    EXPECT_EQ(zipPixels(form.zipR), QRect(1023, 0, 1, 768));
}

TEST_F(ZipSliders, AVerticalSliderMovesTheLeftLine)
{
    // The vertical scale is 768 pixels to 1200 twips: the bar becomes 630 twips high and the line
    // about 403 pixels. Its top and its thickness must not change.
    drag(config.sliderV_tray[0], QPointF(150, 1150), QPointF(150, 600));
    EXPECT_NEAR(config.screen_v[0].Height(), 600 + Px(2), 2);
    EXPECT_NEAR(zipPixels(form.zipL).height(), 768 * (600 + Px(2)) / 1200, 1);
    EXPECT_EQ(zipPixels(form.zipL).top(), 0);
    EXPECT_EQ(zipPixels(form.zipL).width(), 1);
}

// A stretch is kept as a share of its edge: on a screen of another size the
// lines cover the same part of each edge, at once and after a restart.
TEST_F(ZipSliders, AStretchKeepsItsShareOfTheEdgeWhenTheScreenChanges)
{
    drag(top(), QPointF(100, 100), QPointF(300, 100));
    drag(top(), QPointF(1400, 100), QPointF(900, 100));
    const QString saved = config::GetSlidersText(form);
    const QRect before = zipPixels(form.zipT);

    // Both sides double, so a line that keeps its share of the edge doubles its start and length
    // in pixels.
    services.screen.screen_ = QRect(0, 0, 2048, 1536);
    input.screenChange();
    const QRect after = zipPixels(form.zipT);
    // The old rectangle is already rounded to whole pixels and doubling it doubles that error,
    // hence the tolerance of 2.
    EXPECT_NEAR(after.left(), 2 * before.left(), 2);
    EXPECT_NEAR(after.width(), 2 * before.width(), 2);
    // The thickness is a fixed number of pixels and does not grow with the screen.
    EXPECT_EQ(zipPixels(form.zipR), QRect(2047, 0, 1, 1536));
    EXPECT_EQ(zipPixels(form.zipB), QRect(0, 1534, 2048, 2));

    // Going through the defaults first makes sure that the stretch comes back from the saved text
    // and is not simply left over.
    config::SetSliders(form, config::DefaultZipLinesText(form));
    config::SetSliders(form, saved);
    EXPECT_EQ(zipPixels(form.zipT), after);
}

TEST_F(ZipSliders, TheCheckBoxHidesAndShowsTheLineWhereItWas)
{
    drag(top(), QPointF(1400, 100), QPointF(900, 100));
    const QRect before = zipPixels(form.zipT);
    const double width = topBar().Width();
    // Hiding takes the line, its bar and the tray away together, but must leave their geometry
    // alone for the second click.
    input.click(config.sliderH_check[0]);
    EXPECT_FALSE(form.zipT.Visible());
    EXPECT_FALSE(topBar().Visible());
    EXPECT_FALSE(top().Visible());
    input.click(config.sliderH_check[0]);
    EXPECT_TRUE(form.zipT.Visible());
    EXPECT_TRUE(topBar().Visible());
    EXPECT_EQ(zipPixels(form.zipT), before);
    EXPECT_DOUBLE_EQ(topBar().Width(), width);
}

TEST_F(ZipSliders, TheGeometrySurvivesSavingAndReadingBack)
{
    drag(top(), QPointF(1400, 100), QPointF(500, 100));
    drag(config.sliderV_tray[1], QPointF(150, 100), QPointF(150, 400));
    input.click(config.sliderH_check[1]);
    const QString saved = config::GetSlidersText(form);
    // The vertical bar is placed by its top, which is what left holds here.
    const double left = config.screen_v[1].Top(), height = config.screen_v[1].Height(), width = topBar().Width();

    config::SetSliders(form, config::DefaultZipLinesText(form));
    EXPECT_EQ(topBar().Width(), 1500);
    config::SetSliders(form, saved);
    EXPECT_EQ(config::GetSlidersText(form), saved);
    EXPECT_DOUBLE_EQ(topBar().Width(), width);
    EXPECT_DOUBLE_EQ(config.screen_v[1].Top(), left);
    EXPECT_DOUBLE_EQ(config.screen_v[1].Height(), height);
    EXPECT_EQ(config.sliderH_check[1].Value(), forms::vbUnchecked);
    EXPECT_FALSE(form.zipB.Visible());
}

// Each entry that cannot be read gets the default: the full edge, shown. A
// start or an end outside the slider's tray leaves that end where the
// default put it.
TEST(ZipSliderSettings, AMalformedEntryGetsTheDefault)
{
    BaseFormFixture f;
    struct Case {
        const char* text;
        const char* read;
    };
    const QString defaults = config::DefaultZipLinesText(f.form);
    // Two horizontal entries come first, then two vertical ones, each as start,length:shown. The
    // length is written two pixels short of the bar: 1500 - 30 = 1470 and 1200 - 30 = 1170.
    EXPECT_EQ(defaults, u"0,1470:1|0,1470:1|0,1170:1|0,1170:1");
    for (const Case c : {
             // The second number is a length, not a position. In "10,0:1" the start moves to 10
             // while the far end stays at 1500, so 1500 - 10 - 30 = 1460 is read back;
             // "100,1600:1" gives 1370 the same way. A negative number, a letter, 99999 or a flag
             // of 7 spoils its whole entry, but not the entries beside it.
             Case{"0", "0,1470:1|0,1470:1|0,1170:1|0,1170:1"},
             Case{"", "0,1470:1|0,1470:1|0,1170:1|0,1170:1"},
             Case{"10,100:1|20,200:0|30,300:1|40,400:0", "10,100:1|20,200:0|30,300:1|40,400:0"},
             Case{"10,100:1|20,200:0|30,300:1|40,400:0|", "10,100:1|20,200:0|30,300:1|40,400:0"},
             Case{"10,0:1|x,5:1|3,99999:1|4,4:7", "10,1460:1|0,1470:1|0,1170:1|0,1170:1"},
             Case{"-5,100:1|5,100:1", "0,1470:1|5,100:1|0,1170:1|0,1170:1"},
             Case{"100,1600:1|0,1280:1|0,1024:0|0,2000:1", "100,1370:1|0,1280:1|0,1024:0|0,1170:1"},
         }) {
        SCOPED_TRACE(c.text);
        // Starting from the defaults keeps the geometry of the previous case out of this one.
        config::SetSliders(f.form, defaults);
        config::SetSliders(f.form, QString::fromLatin1(c.text));
        EXPECT_EQ(config::GetSlidersText(f.form), QLatin1String(c.read));
    }
}

} // namespace
