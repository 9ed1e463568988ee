/*
 * Tests a list of equally sized pictures: its indices and keys, the size that the first picture
 * sets, the mask colour that turns transparent, and its use by a picture box and a list view.
 * Small generated pictures with one red dot serve as input, so a single pixel tells whether a
 * picture was placed rightly and whether its ground was drawn. The image list of the fixture hangs
 * on the fixture's form and starts empty in each test.
 */
#include "forms/ImageList.h"
#include "FormsFixture.h"
#include "forms/ListView.h"
#include "forms/PictureBox.h"

#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Images : FormsFixture, ::testing::Test {
    ImageList images{form, QStringLiteral("Images")};
};

// A 16 x 16 picture of one colour with a red dot at (8, 8).
QImage dotOn(QColor ground)
{
    // The dot differs from the grounds used in the drawing tests, so it must survive masking, and
    // its place shows the offset at which the picture was drawn.
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(ground);
    img.setPixelColor(8, 8, Qt::red);
    return img;
}

// Returns the number of the RuntimeError that the call raises, or 0 when it raises none. An
// exception of another type passes through and fails the test.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(Images, ListImagesAreOneBasedAndKeyed)
{
    auto& list = images.ListImages();
    // An empty index appends, and an empty key leaves the entry to be found by its index.
    list.Add({}, QStringLiteral("blank"), dotOn(Qt::white));
    list.Add({}, QStringLiteral("     0C:\\a.txt"), dotOn(Qt::green));
    list.Add({}, {}, dotOn(Qt::blue));
    // Inserted in front, this moves the others up by one, so "blank" goes from 1 to 2 and the list
    // holds four entries. That makes 5 the first index past the end.
    list.Add(1, QStringLiteral("first"), dotOn(Qt::black));
    EXPECT_EQ(list.item(QStringLiteral("blank")).Index(), 2);
    const struct {
        const char* what;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"duplicate key", [&] { list.Add({}, QStringLiteral("blank"), dotOn(Qt::red)); }, errKeyNotUnique},
        {"unknown key", [&] { (void)list.item(QStringLiteral("nope")); }, errElementNotFound},
        {"index past the end", [&] { (void)list.item(5); }, errIndexOutOfBounds},
        {"no picture", [&] { list.Add({}, {}, QImage()); }, errInvalidCall},
        {"size fixed by the images", [&] { images.setImageWidth(32); }, errInvalidPropertyValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.what;

    // With "first" gone, index 1 is "blank" again. Removing that too leaves the green and the blue
    // picture, and the count of 2 also shows that the failed Add calls above left nothing behind.
    list.Remove(QStringLiteral("first"));
    list.Remove(1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(QStringLiteral("     0C:\\a.txt")).Index(), 1);
    EXPECT_EQ(list.find(QStringLiteral("blank")), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // The same call raised an error while the list held pictures; once it is empty the size can be
    // set again.
    images.setImageWidth(32);
    EXPECT_EQ(images.ImageWidth(), 32);
}

TEST_F(Images, TheFirstPictureFixesTheSizeAndLaterOnesAreScaled)
{
    images.ListImages().Add({}, {}, dotOn(Qt::white));
    // Its pixels are left unset, since the test looks at sizes alone: 32 x 24 has to come out as
    // 16 x 16, without keeping its proportions.
    images.ListImages().Add({}, {}, QImage(32, 24, QImage::Format_RGB32));
    EXPECT_EQ(images.ImageWidth(), 16);
    EXPECT_EQ(images.ImageHeight(), 16);
    EXPECT_EQ(images.ListImages().item(2).Picture().size(), QSize(16, 16));
}

TEST_F(Images, TheMaskColourBecomesTransparentWhenDrawn)
{
    // The system colour is resolved to a real one here, so that the ground of the picture matches
    // what the mask stands for on the machine running the test.
    const QColor window = toQColor(SystemColor(vbWindowBackground));
    const struct {
        const char* what;
        OleColor mask;
        bool use;
        QColor ground;
        bool groundShows;
    } cases[] = {
        {"light grey mask", RGB(0xC0, 0xC0, 0xC0), true, QColor(0xC0, 0xC0, 0xC0), false},
        {"system colour mask", SystemColor(vbWindowBackground), true, window, false},
        {"other colours stay", RGB(0xC0, 0xC0, 0xC0), true, Qt::green, true},
        {"mask switched off", RGB(0xC0, 0xC0, 0xC0), false, QColor(0xC0, 0xC0, 0xC0), true},
    };
    for (const auto& c : cases) {
        // The list is emptied in each round so that one picture is drawn under one mask. The
        // reference taken from Add below is not used past this point.
        images.ListImages().Clear();
        images.MaskColor = c.mask;
        images.UseMaskColor = c.use;
        const ListImage& image = images.ListImages().Add({}, {}, dotOn(c.ground));

        QImage target(20, 20, QImage::Format_RGB32);
        target.fill(Qt::yellow);
        QPainter painter(&target);
        // Drawn at (4, 0), the dot at (8, 8) lands on (12, 8) and the picture's corner on (4, 0),
        // while (0, 0) lies left of the picture and must keep the yellow.
        image.Draw(painter, 4, 0);
        // Painting has to be finished before the pixels of the target are read.
        painter.end();
        EXPECT_EQ(target.pixelColor(12, 8), QColor(Qt::red)) << c.what;
        EXPECT_EQ(target.pixelColor(4, 0), c.groundShows ? c.ground : QColor(Qt::yellow)) << c.what;
        EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::yellow)) << c.what;
        // The icon must agree with the drawing: where the ground was masked out its alpha is 0,
        // otherwise 255.
        EXPECT_EQ(image.ExtractIcon().pixelColor(0, 0).alpha(), c.groundShows ? 255 : 0) << c.what;
    }
}

TEST_F(Images, DrawingIntoAPictureBoxUsesItsPixels)
{
    PictureBox& pic = form.create<PictureBox>(QStringLiteral("pic"), &form);
    pic.setBorderStyle(0);
    pic.Move(0, 0, 32 * TwipsPerPixel, 32 * TwipsPerPixel);
    pic.setBackColor(RGB(0, 0, 255));
    // The offsets 4 and 16 are pixels, though the box was placed in twips: the dot lands on (12,
    // 24). No mask is set here, so the blue showing at (4, 16) rests on the image list's defaults
    // masking light grey.
    images.ListImages().Add({}, {}, dotOn(QColor(0xC0, 0xC0, 0xC0))).Draw(pic, 4, 16);
    EXPECT_EQ(pic.Image().pixelColor(12, 24), QColor(Qt::red));
    EXPECT_EQ(pic.Image().pixelColor(4, 16), QColor(Qt::blue));
}

TEST_F(Images, ListEntriesShowTheirSmallIconByIndexOrKeyWhileTheImageListLives)
{
    ListView& list = form.create<ListView>(QStringLiteral("List"), &form);
    list.ColumnHeaders().Add({}, {}, QStringLiteral("Name"));
    // Held by a pointer so that the image list can be destroyed before the list view that refers
    // to it.
    auto owned = std::make_unique<ImageList>(form, QStringLiteral("Owned"));
    owned->ListImages().Add({}, QStringLiteral("blank"), dotOn(Qt::white));
    list.setSmallIcons(owned.get());
    list.ListItems().Add({}, {}, QStringLiteral("by index"), {}, 1);
    list.ListItems().Add({}, {}, QStringLiteral("by key"), {}, QStringLiteral("blank"));
    // An unknown key raises no error here; the row just has no icon.
    list.ListItems().Add({}, {}, QStringLiteral("missing"), {}, QStringLiteral("gone"));
    list.ListItems().Add({}, {}, QStringLiteral("none"));
    auto icon = [&](int row) {
        return list.model().data(list.model().index(row, 0), Qt::DecorationRole).value<QPixmap>().isNull() ? 0 : 1;
    };
    EXPECT_EQ(std::vector<int>({icon(0), icon(1), icon(2), icon(3)}), std::vector<int>({1, 1, 0, 0}));
    // The list view must notice that its image list is gone: it then reports none, and a row that
    // had an icon loses it.
    owned.reset();
    EXPECT_EQ(list.SmallIcons(), nullptr);
    EXPECT_EQ(icon(0), 0);
}

} // namespace
