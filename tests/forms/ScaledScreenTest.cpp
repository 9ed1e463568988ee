// On a screen scaled by 2: every logical pixel is two device pixels wide.
#include "FormsFixture.h"
#include "forms/Image.h"
#include "forms/ImageList.h"
#include "forms/ListView.h"
#include "forms/PictureBox.h"
#include "forms/Pictures.h"
#include "forms/TextBox.h"
#include "forms/TextPane.h"

#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// Converts logical pixels to twips, the unit the controls' positions and drawing calls take: at 15
// twips to the pixel, px(40) is 600. Device pixels, which the images are checked in, are twice the
// logical ones.
constexpr double px(double n) { return n * TwipsPerPixel; }

// The scale is this program's own, set before main makes the application,
// so that it holds however the program is run.
const bool scaledBy2 = qputenv("QT_SCALE_FACTOR", "2");

// A failed assertion in SetUp keeps the test body from running, so a scale that did not take hold
// shows up here and not as a row of wrong pixels. The device coordinates written out in the tests
// below hold for a ratio of 2 alone.
struct ScaledScreen : FormsFixture, ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(scaledBy2);
        ASSERT_EQ(devicePixelRatio(), 2.0);
    }
};

// A 16-pixel icon as a scaled screen gives it: 32 x 32 device pixels in
// columns of one device pixel, red and blue by turns, which a picture drawn
// at logical pixels cannot hold.
QImage stripedIcon()
{
    // The size asked for is logical. The image's own width and height count device pixels, so the
    // loops run to 32 and paint single device columns.
    QImage icon = newPicture(QSize(16, 16));
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            icon.setPixelColor(x, y, x % 2 ? Qt::blue : Qt::red);
    return icon;
}

// Reads one row, the eighth below the origin, across the icon's 32 device columns. An icon drawn
// at 16 pixels and then doubled would have columns in equal pairs and fail by the second one. A
// column outside the image gives an invalid colour, which also fails.
bool keepsStripes(const QImage& image, QPoint deviceOrigin)
{
    for (int x = 0; x < 32; ++x)
        if (image.pixelColor(deviceOrigin + QPoint(x, 7)) != (x % 2 ? QColor(Qt::blue) : QColor(Qt::red)))
            return false;
    return true;
}

TEST_F(ScaledScreen, DrawingsHoldDevicePixelsWherePixelsAreDrawn)
{
    const auto drawn = [&](const QString& name, double left) -> PictureBox& {
        auto& pic = form.create<PictureBox>(name, &form);
        pic.setBorderStyle(0);
        pic.Move(px(left), px(10), px(40), px(30));
        pic.setBackColor(RGB(255, 255, 255));
        pic.Line(px(2), px(3), px(8), px(3), RGB(255, 0, 0));
        pic.Line(px(10), px(10), px(15), px(14), RGB(0, 0, 255), LineBox);
        pic.PSet(px(20), px(20), RGB(0, 128, 0));
        pic.PaintPicture(stripedIcon(), px(22), px(2));
        return pic;
    };
    PictureBox& pic = drawn(QStringLiteral("Pic"), 10);
    // Its twin's strokes still wait when it is first painted.
    drawn(QStringLiteral("Twin"), 60);

    // Image() is asked of Pic alone. Asking it of Twin as well would spoil the comparison at the
    // end, which needs a box first painted with its strokes waiting.
    const QImage& image = pic.Image();
    EXPECT_EQ(image.size(), QSize(80, 60));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(pic.drawingSize(), QSize(40, 30));
    // A plain line leaves out its end point, so (8, 3) stays white, while a box includes its far
    // corner at (15, 14).
    const struct {
        const char* what;
        QPoint logical;
        QColor colour;
    } pixels[] = {
        {"the line's first pixel", {2, 3}, Qt::red}, {"the line stops short of its end", {8, 3}, Qt::white},
        {"the box's corner", {10, 10}, Qt::blue},    {"the box's far corner", {15, 14}, Qt::blue},
        {"inside the box", {12, 12}, Qt::white},     {"the point", {20, 20}, QColor(0, 128, 0)},
        {"beside the point", {21, 20}, Qt::white},
    };
    for (const auto& p : pixels) {
        // Point takes twips and answers for a logical pixel; the image is read in device pixels.
        // Logical (2, 3) is the block from (4, 6) to (5, 7).
        EXPECT_EQ(toQColor(pic.Point(px(p.logical.x()), px(p.logical.y()))), p.colour) << p.what;
        // The whole block of device pixels, never half of it.
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(image.pixelColor(p.logical * 2 + d), p.colour) << p.what;
    }
    // Painted at logical (22, 2), so at device (44, 4).
    EXPECT_TRUE(keepsStripes(image, QPoint(44, 4))) << "the icon at its device pixels";

    form.Show();
    const QImage shot = form.snapshot();
    EXPECT_EQ(shot.size(), QSize(800, 600));
    // The box's place on the form is added before doubling: (10 + 22) * 2 = 64 and (10 + 2) * 2 =
    // 24.
    EXPECT_TRUE(keepsStripes(shot, QPoint(64, 24))) << "on the screen too";
    EXPECT_EQ(shot.copy(120, 20, 80, 60), shot.copy(20, 20, 80, 60)) << "the twin painted while it waits";
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("pm-forms-scaled.png"))));
}

TEST_F(ScaledScreen, PicturesTakeTheirLogicalSize)
{
    auto& image = form.create<Image>(QStringLiteral("Img"), &form);
    // Starts at one pixel square, so the 16 found below can come only from the picture.
    image.Move(px(5), px(5), px(1), px(1));
    image.setPicture(stripedIcon());
    EXPECT_EQ(image.Width(), px(16));
    EXPECT_EQ(image.Height(), px(16));

    auto& pic = form.create<PictureBox>(QStringLiteral("Shown"), &form);
    pic.setBorderStyle(0);
    pic.Move(px(100), px(5), px(20), px(20));
    pic.setPicture(stripedIcon());
    auto& edged = form.create<PictureBox>(QStringLiteral("Edged"), &form);
    // Keeps its default border, unlike the box above. At device pixels it covers columns 300 to
    // 339 and rows 80 to 119, so the edge lines are looked for at 80 and 81, 118 and 119, 338 and
    // 339.
    edged.Move(px(150), px(40), px(20), px(20));
    form.Show();
    const QImage shot = form.snapshot();
    EXPECT_TRUE(keepsStripes(shot, QPoint(10, 10))) << "the image control";
    EXPECT_TRUE(keepsStripes(shot, QPoint(200, 10))) << "the picture box's picture";
    // The sunken edge: each line of it two device pixels, out to the last.
    const QRgb shadow = toQColor(SystemColor(vbButtonShadow)).rgb();
    const QRgb highlight = toQColor(SystemColor(vb3DHighlight)).rgb();
    for (const int row : {80, 81})
        EXPECT_EQ(shot.pixel(320, row), shadow) << row;
    for (const int row : {118, 119})
        EXPECT_EQ(shot.pixel(320, row), highlight) << row;
    for (const int column : {338, 339})
        EXPECT_EQ(shot.pixel(column, 100), highlight) << column;
}

TEST_F(ScaledScreen, ListIconsKeepTheirDevicePixels)
{
    ImageList images(form, QStringLiteral("Images"));
    images.ListImages().Add({}, QStringLiteral("first"), stripedIcon());
    EXPECT_EQ(images.ImageWidth(), 16);
    EXPECT_EQ(images.ImageHeight(), 16);
    // 32 logical pixels are 64 device pixels. The list's size is already 16 from its first
    // picture, so this one must come back as 32 device pixels.
    QImage big = newPicture(QSize(32, 32));
    big.fill(Qt::green);
    const QImage& sized = images.ListImages().Add({}, QStringLiteral("big"), big).Picture();
    EXPECT_EQ(sized.size(), QSize(32, 32)) << "scaled to 16 logical pixels";
    EXPECT_EQ(sized.devicePixelRatio(), 2.0);

    ListView& list = form.create<ListView>(QStringLiteral("List"), &form);
    list.ColumnHeaders().Add({}, {}, QStringLiteral("Name"));
    list.setSmallIcons(&images);
    list.ListItems().Add({}, {}, QStringLiteral("plain"), {}, QStringLiteral("first"));
    list.ListItems().Add({}, {}, QStringLiteral("ghosted"), {}, QStringLiteral("first"));
    // Items count from 1 and model rows from 0: item 2 is row 1 in the loop below, which checks a
    // plain and a ghosted icon alike.
    list.ListItems().item(2).setGhosted(true);
    for (int row : {0, 1}) {
        const auto icon = list.model().data(list.model().index(row, 0), Qt::DecorationRole).value<QPixmap>();
        EXPECT_EQ(icon.size(), QSize(32, 32)) << row;
        EXPECT_EQ(icon.devicePixelRatio(), 2.0) << row;
    }
}

// A note painted by its pane holds the device pixels its editor paints.
TEST_F(ScaledScreen, ANotePaintsItsTextAsItsEditorDoes)
{
    TextBox& note = form.create<TextBox>(QStringLiteral("Note"), &form);
    note.setMultiLine(true);
    note.Move(0, 0, px(150), px(50));
    note.setText(QStringLiteral("A note that wraps over lines,\nwith a second paragraph."));
    form.Show();
    auto* pane = qobject_cast<TextPane*>(note.widget());
    ASSERT_NE(pane, nullptr);
    // Grabbed before openEditor, while the pane still paints the text itself. The width of 300
    // shows that the grab holds device pixels, so the comparison is made at full detail.
    const QImage painted = pane->grab().toImage();
    ASSERT_EQ(painted.width(), 300);
    pane->openEditor();
    EXPECT_EQ(pane->grab().toImage(), painted);
}

} // namespace
