/*
 * Plays presses, moves and releases on the title strip shown over a box and checks what each of
 * its sections does to that box. Every test calls strip for its box before it reads the tbb lines,
 * which bound the sections, and stripAt turns an x into a point to press. Compress and extend work
 * through the saved Top and height, while send to back hides the box from the press until the
 * release or the end of a drag.
 */
#include "BoxxInputFixture.h"

#include "boxes/BoxxEvents.h"
#include "boxes/BoxxSize.h"
#include "core/TagChain.h"

using namespace boxes;

struct BoxxTitleStripTest : BoxxInputFixture {};

TEST_F(BoxxTitleStripTest, ReleasesActOnTheirSectionAndNotOnTheSeparators)
{
    struct Case {
        const char* what;
        // A function and not a number, so that the place is read from the separators after strip
        // has been called for the new box.
        double (*x)(const core::BaseForm&);
        bool removed;
        bool compressed;
        bool extended;
    };
    // Between tbb5 and tbb6 a release already removes the box, unlike the places 7 twips past tbb1
    // and tbb3, where it does nothing.
    const Case cases[] = {
        {"send to back", [](const core::BaseForm& f) { return f.tbb1.X1() / 2; }, false, false, false},
        {"between send to back and compress", [](const core::BaseForm& f) { return f.tbb1.X1() + 7; }, false, false,
         false},
        {"compress", [](const core::BaseForm& f) { return (f.tbb2.X1() + f.tbb3.X1()) / 2; }, false, true, false},
        {"between compress and extend", [](const core::BaseForm& f) { return f.tbb3.X1() + 7; }, false, false, false},
        {"extend", [](const core::BaseForm& f) { return (f.tbb4.X1() + f.tbb5.X1()) / 2; }, false, false, true},
        {"on the separator between extend and remove",
         [](const core::BaseForm& f) { return (f.tbb5.X1() + f.tbb6.X1()) / 2; }, true, false, false},
        {"remove", [](const core::BaseForm& f) { return f.cont_rig.X1() - 100; }, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int i = box(600, 600);
        forms::PictureBox& top = strip(i);
        const QPointF at = stripAt(c.x(form));
        input.press(top, at);
        input.release(top, at);
        EXPECT_EQ(!form.Boxx.exists(i), c.removed);
        // A removed box no longer has an entry in Boxx, so the checks below apply just to one that
        // is left.
        if (c.removed)
            continue;
        EXPECT_EQ(IsBoxxCompressed(form, i), c.compressed);
        EXPECT_EQ(IsBoxxFullyExtended(form, i), c.extended);
        EXPECT_TRUE(form.Boxx[i].Visible());
        RemoveBoxx(form, i);
    }
}

TEST_F(BoxxTitleStripTest, CompressAndExtendReturnToTheSavedSize)
{
    const int i = box(600, 900, 3000, 3990);
    strip(i);
    const double compress = (form.tbb2.X1() + form.tbb3.X1()) / 2;
    const double extend = (form.tbb4.X1() + form.tbb5.X1()) / 2;
    // The strip is asked for anew at each click, because the click before has changed the box's
    // size.
    const auto click = [&](double x) {
        forms::PictureBox& top = strip(i);
        input.press(top, stripAt(x));
        input.release(top, stripAt(x));
    };

    click(compress);
    EXPECT_EQ(form.Boxx[i].Height(), GetCompressedBoxxHeight(form));
    EXPECT_TRUE(form.BoxxTop.Visible()) << "the strip is back under the resting pointer, over the compressed box";
    form.Boxx[i].setTop(1500);
    // The 3990 saved by the first click returns, but the old Top of 900 gives way to the 1500 set
    // above.
    click(compress);
    EXPECT_EQ(rect(i), QRectF(600, 1500, 3000, 3990)) << "uncompressing keeps the Top the box has now";

    click(extend);
    EXPECT_TRUE(IsBoxxFullyExtended(form, i));
    EXPECT_EQ(form.Boxx[i].Top(), 1);
    click(extend);
    EXPECT_EQ(rect(i), QRectF(600, 1500, 3000, 3990)) << "returning brings Top and height back";

    // Going back to a saved height equal to the compressed one would change nothing to be seen, so
    // in this case the box grows to four pixels above the viewer's bottom instead.
    form.OldBoxxHeight[std::size_t(i)] = int(GetCompressedBoxxHeight(form));
    CompressBoxx(form, i);
    click(compress);
    EXPECT_NEAR(form.Boxx[i].Top() + form.Boxx[i].Height(), form.viewer.Height() - forms::Px(4), 1)
        << "a box whose saved height was compressed grows to the bottom";
}

TEST_F(BoxxTitleStripTest, HintsNameTheSectionAndTheActionsTail)
{
    QTemporaryDir dir;
    const int folder = box(600, 600, 3000, 4000, core::KindFolder, dir.path());
    strip(folder);
    const double compress = (form.tbb2.X1() + form.tbb3.X1()) / 2;
    input.move(strip(folder), stripAt(compress));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to compress or uncompress box / Click with secondary "
                                                         "mouse button for Available Actions."));
    const int special = box(600, 600, 3000, 4000, core::KindFolder, QStringLiteral("Special Folders"));
    // Both boxes have the same place and width, so the x worked out for the first one fits the
    // second.
    input.move(strip(special), stripAt(compress));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to compress or uncompress box."));
}

TEST_F(BoxxTitleStripTest, SendToBackHidesTheBoxWhileHeldAndShowsItBehindTheOthers)
{
    const int back = box(600, 600);
    const int front = box(900, 900);
    forms::PictureBox& top = strip(front);
    const QPointF at = stripAt(form.tbb1.X1() / 2);
    input.press(top, at);
    EXPECT_FALSE(form.Boxx[front].Visible());
    input.release(top, at);
    EXPECT_TRUE(form.Boxx[front].Visible());
    // Stacking and the Tag chain are two separate orders: the box goes behind the other one but
    // stays last in the chain.
    EXPECT_LT(stacking(front), stacking(back));
    EXPECT_EQ(core::LastTagIndex(form.BoxxArea[1].Tag), front) << "sending back keeps the chain's order";
}

TEST_F(BoxxTitleStripTest, ASendToBackDragShowsTheBoxWhereverItEnds)
{
    const int i = box(600, 600);
    forms::PictureBox& top = strip(i);
    const QPointF at = stripAt(form.tbb1.X1() / 2);
    input.press(top, at);
    input.move(top, at + QPointF(200, 200));
    ASSERT_TRUE(app.drag().dragging());
    EXPECT_FALSE(form.Boxx[i].Visible());
    // The drag ends over another control and not on the strip, yet the box must come back; left
    // hidden, it would be lost to the user.
    input.move(form.AllStoredTray, QPointF(300, 300));
    input.release(form.AllStoredTray, QPointF(300, 300));
    EXPECT_TRUE(form.Boxx[i].Visible());
    EXPECT_EQ(rect(i).topLeft(), QPointF(600, 600));
}

TEST_F(BoxxTitleStripTest, ASecondaryClickDoesNothing)
{
    const int i = box(600, 600, 3000, 4000, core::KindRunning, QStringLiteral("Running Programs"));
    forms::PictureBox& top = strip(i);
    // With the primary button this point removes the box, so a secondary click that was taken up
    // would show at once.
    const QPointF at = stripAt(form.cont_rig.X1() - 100);
    input.press(top, at, forms::vbRightButton);
    EXPECT_FALSE(form.MouseIsDown);
    input.release(top, at, forms::vbRightButton);
    EXPECT_TRUE(form.Boxx.exists(i));
}
