/*
 * Checks the layering, geometry, drawing and repainting of the form controls. The early tests ask
 * the controls for their order, rectangles and sizes without showing the form. One test then draws
 * every kind on a single form and samples pixels of the snapshot. The last two count paint events
 * with `PaintCount` filters: they wait for the first painting, reset the counters, and use
 * `paintWaiting` to have pending painting done before they look.
 */
#include "FormsFixture.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/FileListBox.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/PaintWaiting.h"
#include "forms/PictureBox.h"
#include "forms/ScrollBar.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "support/PaintCount.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Graphical : FormsFixture, ::testing::Test {};

TEST_F(Graphical, LinesAndShapesAreNeverHitAndLieBelowWindowedControls)
{
    auto& box = form.create<PictureBox>(QStringLiteral("Box"), &form);
    auto& text = form.create<TextBox>(QStringLiteral("Text"), &form);
    auto& line = form.create<Line>(QStringLiteral("SepTop"), &form);
    auto& shape = form.create<Shape>(QStringLiteral("TaskBar"), &form);
    auto& label = form.create<Label>(QStringLiteral("Caption"), &form);
    EXPECT_FALSE(line.hitTestable());
    EXPECT_FALSE(shape.hitTestable());
    EXPECT_TRUE(label.hitTestable());
    // Bringing a graphical control to the front moves it only within its own layer. Both were
    // created after the windowed box and text box, yet must still come before them in
    // `children()`, which runs from back to front.
    line.ZOrder(0);
    shape.ZOrder(0);
    const auto& order = form.children();
    // Stops the test here if the count is off, since the checks below index up to 4.
    ASSERT_EQ(order.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(order[i]->layer(), Layer::Graphical) << i;
    EXPECT_EQ(order[3], &box);
    EXPECT_EQ(order[4], &text);
}

TEST_F(Graphical, LineCoversItsEndsWhateverTheirOrder)
{
    auto& line = form.create<Line>(QStringLiteral("SepTop"), &form);
    // In pixels the line runs from 100 back to 10 at row 20. A width of 3 spreads it over rows 19
    // to 21, and the rectangle must come out the same way round although the first end lies to the
    // right.
    line.setEnds(1500, 300, 150, 300);
    line.setBorderWidth(3);
    const QRect r = line.pixelRect();
    EXPECT_TRUE(r.contains(QPoint(10, 20)));
    EXPECT_TRUE(r.contains(QPoint(100, 21)));
    EXPECT_TRUE(r.contains(QPoint(100, 19)));
    EXPECT_THROW(line.setBorderStyle(7), RuntimeError);
}

TEST_F(Graphical, ImageTakesThePicturesSizeUnlessStretched)
{
    auto& image = form.create<forms::Image>(QStringLiteral("ButtIcon"), &form);
    image.Move(0, 0, 100, 100);
    QImage picture(32, 16, QImage::Format_ARGB32);
    image.setPicture(picture);
    // The 100 by 100 twips set before give way to the picture: 32 pixels of 15 twips make 480, and
    // 16 make 240.
    EXPECT_EQ(image.Width(), 32 * 15);
    EXPECT_EQ(image.Height(), 16 * 15);
    image.setStretch(true);
    image.Move(0, 0, 900, 900);
    image.setPicture(QImage(8, 8, QImage::Format_ARGB32));
    // With stretching on, the size belongs to the control, so an 8 pixel picture leaves the 900
    // twips alone.
    EXPECT_EQ(image.Width(), 900);
}

// Renders one form with every control kind so that a change can be looked at:
// the picture goes to the system's temporary folder.
TEST_F(Graphical, FormWithEveryKindRenders)
{
    form.setCaption(QStringLiteral("Controls"));
    // Lets the layout below be read in pixels, while the controls take twips.
    auto px = [](int v) { return double(v * TwipsPerPixel); };

    auto& label = form.create<Label>(QStringLiteral("Label"), &form);
    label.Move(px(10), px(10), px(180), px(20));
    label.setCaption(QStringLiteral("Fish && Chips, &underlined, a long caption that wraps"));
    label.setBorderStyle(1);
    label.setBackColor(RGB(255, 255, 200));

    auto& image = form.create<forms::Image>(QStringLiteral("Image"), &form);
    image.Move(px(200), px(10));
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 40));
    image.setBorderStyle(1);
    image.setPicture(picture);

    auto& text = form.create<TextBox>(QStringLiteral("Text"), &form);
    text.Move(px(10), px(40), px(180), px(22));
    text.setText(QStringLiteral("A text box"));

    auto& combo = form.create<ComboBox>(QStringLiteral("Combo"), &form);
    combo.Move(px(200), px(40), px(180), px(22));
    combo.AddItem(QStringLiteral("first row"));
    combo.setText(QStringLiteral("combo text"));

    auto& list = form.create<ListBox>(QStringLiteral("List"), &form);
    list.Move(px(10), px(70), px(120), px(80));
    list.setSorted(true);
    for (const char* row : {"pear", "Apple", "-dash", " blank", "42"})
        list.AddItem(QString::fromLatin1(row));
    list.setListIndex(2);

    auto& files = form.create<FileListBox>(QStringLiteral("Files"), &form);
    files.Move(px(140), px(70), px(120), px(80));
    QTemporaryDir dir;
    for (const char* name : {"notes.txt", "README.md", "photo.jpeg", "todo.TXT"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
    }
    files.setPattern(QStringLiteral("*.txt;*.md"));
    files.setPath(dir.path());

    auto& check = form.create<CheckBox>(QStringLiteral("Check"), &form);
    check.Move(px(270), px(70), px(120), px(20));
    check.setCaption(QStringLiteral("Check && box"));
    check.setValue(vbChecked);

    auto& frame = form.create<Frame>(QStringLiteral("Frame"), &form);
    frame.Move(px(270), px(95), px(120), px(70));
    frame.setCaption(QStringLiteral("Frame"));
    auto& inner = form.create<Label>(QStringLiteral("Inner"), &frame);
    inner.Move(px(10), px(25), px(100), px(20));
    inner.setCaption(QStringLiteral("inside the frame"));

    auto& hbar = form.create<ScrollBar>(QStringLiteral("HBar"), &form, Qt::Horizontal);
    hbar.Move(px(10), px(170), px(250), px(17));
    hbar.setMax(100);
    hbar.setLargeChange(20);
    hbar.setValue(30);
    auto& vbar = form.create<ScrollBar>(QStringLiteral("VBar"), &form);
    vbar.Move(px(380), px(180), px(17), px(100));

    auto& line = form.create<Line>(QStringLiteral("Line"), &form);
    line.setEnds(px(10), px(200), px(250), px(280));
    line.setBorderWidth(2);
    line.setBorderColor(RGB(0, 0, 255));
    auto& dashed = form.create<Line>(QStringLiteral("Dashed"), &form);
    dashed.setEnds(px(10), px(290), px(250), px(290));
    dashed.setBorderStyle(vbBSDash);

    // Three shapes side by side, at 270, 305 and 340 pixels, with borders 1, 2 and 3 wide. Only
    // the first, the rectangle, has fill style 0, which paints its inside in the plain fill colour
    // checked below.
    const int kinds[] = {vbShapeRectangle, vbShapeCircle, vbShapeRoundedRectangle};
    for (int i = 0; i < 3; ++i) {
        auto& shape = form.create<Shape>(QStringLiteral("Shape%1").arg(i), &form);
        shape.Move(px(270 + 35 * (i % 3)), px(200), px(30), px(40));
        shape.setShape(kinds[i]);
        shape.setFillStyle(i == 0 ? 0 : i + 3);
        shape.setFillColor(RGB(0, 160, 0));
        shape.setBorderWidth(i + 1);
    }

    form.Show();
    const QImage snapshot = form.snapshot();
    ASSERT_FALSE(snapshot.isNull());
    // This point lies near the label's top left, inside its border, and must show the label's own
    // back colour rather than the form's.
    EXPECT_EQ(snapshot.pixelColor(20, 12), QColor(255, 255, 200)) << "the opaque label";
    EXPECT_EQ(snapshot.pixelColor(212, 22), QColor(200, 40, 40)) << "the picture inside its border";
    const QColor border = toQColor(SystemColor(vbWindowText));
    // The rectangle starts at (270, 200) and is 30 by 40 pixels, so its outermost pixels are
    // columns 270 and 299 and rows 200 and 239. A border drawn half outside, or one pixel short,
    // would miss one of these points.
    for (const QPoint edge : {QPoint(270, 220), QPoint(299, 220), QPoint(285, 200), QPoint(285, 239)})
        EXPECT_EQ(snapshot.pixelColor(edge), border) << "the rectangle's border lies on its edge";
    EXPECT_EQ(snapshot.pixelColor(285, 220), QColor(0, 160, 0));
    EXPECT_TRUE(snapshot.save(QDir::temp().filePath(QStringLiteral("pm-forms-controls.png"))));
}

} // namespace

TEST_F(Graphical, PaintingWhatIsWaitingLeavesAnUpToDateWindowAlone)
{
    auto& box = form.create<PictureBox>(QStringLiteral("Box"), &form);
    box.Move(0, 0, 100 * TwipsPerPixel, 100 * TwipsPerPixel);
    form.Show();
    PaintCount count;
    // The filter goes on after `Show`, because a control may have no widget until it can be seen.
    box.widget()->installEventFilter(&count);
    // The first painting may take several rounds of the event loop. The loop ends as soon as one
    // paint is counted, or after five seconds, so that a window which never paints fails the test
    // instead of hanging it.
    for (QDeadlineTimer shown(5000); count.paints == 0 && !shown.hasExpired();)
        QCoreApplication::processEvents();
    ASSERT_GT(count.paints, 0) << "the window was never painted";
    // The opening paint is not part of what is measured. From here the count runs on without
    // another reset: 0, then 1 for the colour, then 2 for the refresh.
    count.paints = 0;

    paintWaiting(form);
    EXPECT_EQ(count.paints, 0) << "nothing was waiting";
    box.setBackColor(RGB(10, 20, 30));
    paintWaiting(form);
    EXPECT_EQ(count.paints, 1) << "the new colour is painted before the call returns";
    // Nothing has changed since the last painting, so this tells `Refresh`, which always paints,
    // from `paintWaiting`, which paints only what is pending.
    form.Refresh();
    EXPECT_EQ(count.paints, 2) << "a refresh paints all the same";
}

TEST_F(Graphical, ASetterRepaintsOnlyWhatItChanges)
{
    auto& box = form.create<PictureBox>(QStringLiteral("Box"), &form);
    box.Move(0, 0, 200 * TwipsPerPixel, 100 * TwipsPerPixel);
    auto& label = form.create<Label>(QStringLiteral("Caption"), &box);
    // The label ends at row 20 and the line lies at row 40, later 50, so the two never overlap and
    // a change to one gives no cause to paint the other.
    label.Move(0, 0, 80 * TwipsPerPixel, 20 * TwipsPerPixel);
    label.setCaption(QStringLiteral("Shown"));
    auto& line = form.create<Line>(QStringLiteral("Rule"), &box);
    line.setEnds(0, 40 * TwipsPerPixel, 150 * TwipsPerPixel, 40 * TwipsPerPixel);
    form.Show();
    // One counter for each widget, so that a paint can be traced to the control that received it.
    PaintCount formPaints, boxPaints, labelPaints, linePaints;
    form.widget()->installEventFilter(&formPaints);
    box.widget()->installEventFilter(&boxPaints);
    label.widget()->installEventFilter(&labelPaints);
    line.widget()->installEventFilter(&linePaints);
    for (QDeadlineTimer shown(5000); labelPaints.paints == 0 && !shown.hasExpired();)
        QCoreApplication::processEvents();
    ASSERT_GT(labelPaints.paints, 0) << "the window was never painted";

    // These are copies, so changing the size or weight here touches no control until a case passes
    // the font to `setFont`.
    Font larger = label.font();
    larger.Size = 12;
    Font boldForm = form.font();
    boldForm.Bold = true;
    struct Case {
        const char* what;
        std::function<void()> set;
        PaintCount* changed; // null: nothing is repainted
    };
    // The cases share one form and run in order, each starting from what the one before left.
    // Setting a value again must paint nothing, and neither must a new font on the form or picture
    // box, since what they already show keeps its look.
    const Case cases[] = {
        {"the line's ends as they are", [&] { line.setEnds(line.X1(), line.Y1(), line.X2(), line.Y2()); }, nullptr},
        {"the line's colour as it is", [&] { line.setBorderColor(line.BorderColor()); }, nullptr},
        {"the label's font as it is", [&] { label.setFont(label.font()); }, nullptr},
        {"a new font for the form", [&] { form.setFont(boldForm); }, nullptr},
        {"a new font for the picture box", [&] { box.setFont(larger); }, nullptr},
        {"new ends for the line", [&] { line.setEnds(0, 50 * TwipsPerPixel, 150 * TwipsPerPixel, 50 * TwipsPerPixel); },
         &linePaints},
        {"a new colour for the line", [&] { line.setBorderColor(RGB(200, 0, 0)); }, &linePaints},
        {"a new font for the label", [&] { label.setFont(larger); }, &labelPaints},
    };
    for (const Case& c : cases) {
        // The counters must be cleared before the setter runs, as it might paint at once.
        // `paintWaiting` then carries out whatever was only scheduled, so both kinds of painting
        // are counted.
        for (PaintCount* count : {&formPaints, &boxPaints, &labelPaints, &linePaints})
            count->paints = 0;
        c.set();
        paintWaiting(form);
        // What changed may repaint what lies beneath it as well.
        if (c.changed)
            EXPECT_GT(c.changed->paints, 0) << c.what;
        else
            for (PaintCount* count : {&formPaints, &boxPaints, &labelPaints, &linePaints})
                EXPECT_EQ(count->paints, 0) << c.what;
    }
    // That nothing was painted must not mean the setter was ignored: both fonts have to be stored
    // all the same.
    EXPECT_TRUE(form.font().Bold) << "the form keeps its new font for what it prints next";
    EXPECT_EQ(box.font().Size, 12);
}
