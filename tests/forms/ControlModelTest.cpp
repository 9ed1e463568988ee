/*
 * Tests how controls loaded at run time behave: errors, copying, stacking, geometry, drawing and
 * the order of events. The Model fixture defines element 0 of two arrays on one form, from which
 * tests load further elements. Drawing tests often compare a pair of boxes, one painted at once
 * and one whose strokes wait until pixels are asked for. Timer tests advance the fixture's clock
 * by hand, so tick counts can be worked out exactly.
 */
#include "FormsFixture.h"
#include "forms/ControlArray.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Units.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace forms;

namespace {

// FormsFixture is a base, so its form exists before the two arrays that take it. Googletest builds
// a new Model for each test, so nothing loaded in one is left for the next.
struct Model : FormsFixture, ::testing::Test {
    ControlArray<PictureBox> boxes{form, QStringLiteral("Boxes")};
    ControlArray<PictureBox> inner{form, QStringLiteral("Inner")};

    Model()
    {
        // Element 0 is defined, not loaded: loads copy it, and unload refuses it. At 15 twips to
        // the pixel, 1500 by 600 come to 100 by 40 pixels.
        PictureBox& tmpl = boxes.define(0, &form);
        tmpl.Move(150, 300, 1500, 600);
        tmpl.Tag = QStringLiteral("template");
        tmpl.setBackColor(RGB(1, 2, 3));
        tmpl.setVisible(false);
        // This one lies inside boxes[0], so form.children() starts with that box alone.
        PictureBox& in = inner.define(0, &tmpl);
        in.setVisible(false);
    }
};

// Gives the number of the RuntimeError a call throws, or 0 when it returns normally. An exception
// of another type is not caught here.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(Model, ArrayErrorsHaveTheirClassicNumbers)
{
    boxes.load(5);
    const struct {
        const char* what;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"index below 0", [&] { boxes.load(-1); }, errNoSuchElement},
        {"index 32767", [&] { boxes.load(32767); }, errNoSuchElement},
        {"index beyond 16 bits", [&] { boxes.load(40000); }, errOverflow},
        {"second load", [&] { boxes.load(5); }, errAlreadyLoaded},
        {"unload design-time", [&] { boxes.unload(0); }, errDesignTimeUnload},
        {"unload not loaded", [&] { boxes.unload(6); }, errNoSuchElement},
        {"element not loaded", [&] { (void)boxes[7]; }, errNoSuchElement},
        {"focus on hidden control", [&] { boxes[5].SetFocus(); }, errInvalidCall},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.number) << c.what;
    // 32766 is the highest index that loads. 32767 still fits 16 signed bits and counts as no such
    // element, while 40000 does not fit and overflows.
    EXPECT_EQ(errorOf([&] { boxes.load(32766); }), 0);
}

TEST_F(Model, LoadCopiesTheTemplateHiddenOnTopOfItsLayer)
{
    PictureBox& tmpl = boxes[0];
    Font bold = tmpl.font();
    bold.Bold = true;
    tmpl.setFont(bold);
    tmpl.setToolTipText(QStringLiteral("tip"));
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    tmpl.setDragIcon(icon);
    // Scale takes two corners, not a size: from 20 to 70 the height is 50.
    tmpl.Scale(10, 20, 110, 70);
    tmpl.setDrawWidth(3);
    tmpl.setCurrentX(40);
    PictureBox& a = boxes.load(1);
    PictureBox& b = boxes.load(2);
    EXPECT_EQ(a.Tag, "template");
    EXPECT_EQ(a.Left(), 150);
    EXPECT_EQ(a.Width(), 1500);
    EXPECT_EQ(a.BackColor(), RGB(1, 2, 3));
    EXPECT_EQ(a.font(), bold);
    EXPECT_EQ(a.ToolTipText(), "tip");
    EXPECT_EQ(a.DragIcon(), icon);
    EXPECT_EQ(a.ScaleMode(), vbUser);
    EXPECT_EQ(a.ScaleLeft(), 10);
    EXPECT_EQ(a.ScaleHeight(), 50);
    EXPECT_EQ(a.DrawWidth(), 3);
    EXPECT_EQ(a.CurrentX(), 0); // where to draw next is not copied
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(a.container(), &form);
    // children() runs from bottom to top and a load goes on top, so the newest element is last.
    // ZOrder(0) moves a control to that end, ZOrder(1) to the other.
    EXPECT_EQ(form.children().back(), &b);
    a.ZOrder(0);
    EXPECT_EQ(form.children().back(), &a);
    a.ZOrder(1);
    EXPECT_EQ(form.children().front(), &a);
    EXPECT_EQ(boxes.indices(), (std::vector<int>{0, 1, 2}));

    // Each element's properties are its own, whatever they share inside.
    Font plain = b.font();
    plain.Bold = false;
    b.setFont(plain);
    b.setToolTipText({});
    b.Scale(0, 0, 30, 30);
    b.setDrawWidth(1);
    EXPECT_EQ(a.ScaleLeft(), 10);
    EXPECT_EQ(a.DrawWidth(), 3);
    EXPECT_TRUE(a.font().Bold);
    EXPECT_TRUE(tmpl.font().Bold);
    EXPECT_EQ(a.ToolTipText(), "tip");
    EXPECT_FALSE(b.font().Bold);
}

TEST_F(Model, RestackingAndUnloadingKeepTheOthersInOrder)
{
    PictureBox& a = boxes.load(1);
    PictureBox& b = boxes.load(2);
    PictureBox& c = boxes.load(3);
    PictureBox& t = boxes[0];
    const auto order = [&] { return form.children(); };
    EXPECT_EQ(order(), (std::vector<Control*>{&t, &a, &b, &c}));
    b.ZOrder(0);
    EXPECT_EQ(order(), (std::vector<Control*>{&t, &a, &c, &b}));
    c.ZOrder(1);
    EXPECT_EQ(order(), (std::vector<Control*>{&c, &t, &a, &b}));
    boxes.unload(1);
    EXPECT_EQ(order(), (std::vector<Control*>{&c, &t, &b}));
    boxes.unload(2);
    boxes.unload(3);
    EXPECT_EQ(order(), (std::vector<Control*>{&t}));
    PictureBox& d = boxes.load(4);
    EXPECT_EQ(order(), (std::vector<Control*>{&t, &d}));
}

TEST_F(Model, UnloadingAContainerUnloadsItsRunTimeChildrenAndParksTheOthers)
{
    PictureBox& outer = boxes.load(3);
    // One child of each kind: inner[4], loaded at run time, goes with its container, while
    // inner[0], defined at design time, cannot be unloaded and returns to the form, hidden.
    inner.load(4).setContainer(outer);
    inner[0].setContainer(outer);
    // Taken while the control is alive; a plain pointer would dangle after the unload.
    const ControlRef child(&inner[4]);
    boxes.unload(3);
    EXPECT_FALSE(inner.exists(4));
    EXPECT_FALSE(child) << "a reference to an unloaded control is empty";
    EXPECT_EQ(inner[0].container(), &form);
    EXPECT_FALSE(inner[0].Visible());
    EXPECT_EQ(boxes.load(3).Index(), 3);
}

TEST_F(Model, GeometryIsKeptAsWrittenAndResizeRaisedWhileHidden)
{
    int resizes = 0;
    // Handlers belong to the array, so this one also hears elements loaded later. The count of 0
    // below shows that neither the load nor a move without a new size raises Resize.
    boxes.on().Resize = [&](Control&) { ++resizes; };
    PictureBox& box = boxes.load(1);
    box.Move(7.5, 22.25);
    EXPECT_EQ(box.Left(), 7.5);
    EXPECT_EQ(resizes, 0);
    box.setWidth(1000.4);
    box.setHeight(33);
    EXPECT_EQ(box.Width(), 1000.4);
    EXPECT_EQ(resizes, 2);
    // Only the pixel rectangle is rounded, halves going up: 7.5 / 15 = 0.5 gives 1, 22.25 / 15 =
    // 1.48 gives 1, 1000.4 / 15 = 66.69 gives 67 and 33 / 15 = 2.2 gives 2.
    EXPECT_EQ(box.pixelRect(), QRect(1, 1, 67, 2));
}

TEST_F(Model, UserScaleMapsChildrenOntoTheClientArea)
{
    PictureBox& outer = boxes.load(1);
    outer.setBorderStyle(0);
    outer.Move(0, 0, 200 * TwipsPerPixel, 100 * TwipsPerPixel);
    outer.Scale(0, 0, 10, 10);
    PictureBox& child = inner.load(1);
    child.setContainer(outer);
    child.Move(5, 5, 2.5, 1);
    // One unit of the parent's scale is 200 / 10 = 20 pixels across and 100 / 10 = 10 down, so 5,
    // 5 lands on 100, 50 and 2.5 by 1 becomes 50 by 10.
    EXPECT_EQ(child.pixelRect(), QRect(100, 50, 50, 10));
    EXPECT_EQ(outer.ScaleWidth(), 10);
    outer.Scale();
    EXPECT_EQ(outer.ScaleWidth(), 200 * TwipsPerPixel);
}

TEST_F(Model, HiddenControlsHaveNoWidgetUntilShown)
{
    form.Show();
    PictureBox& box = boxes.load(1);
    EXPECT_EQ(box.widget(), nullptr);
    box.setVisible(true);
    ASSERT_NE(box.widget(), nullptr);
    EXPECT_TRUE(box.isShowing());
    box.setVisible(false);
    // Hiding keeps the widget, so a null widget() is to be expected from a control not yet shown,
    // not from one hidden again.
    EXPECT_FALSE(box.widget()->isVisible());
}

// The program's icon goes to the windows a task list shows, once their first
// frame is painted; a splash or an edge strip gets an icon without
// pictures, so none is sent for it.
TEST_F(Model, OnlyWindowsATaskListShowsCarryTheProgramsIcon)
{
    // The application icon is shared by the whole process, so the old one is kept and put back at
    // the end.
    const QIcon before = QApplication::windowIcon();
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(picture));
    Form strip(app, QStringLiteral("Strip"));
    strip.TaskIcon = false;
    for (Form* shown : {&form, &strip}) {
        shown->Move(0, 0, 100 * TwipsPerPixel, 100 * TwipsPerPixel);
        shown->Show();
    }
    ASSERT_NE(form.widget()->windowHandle(), nullptr);
    ASSERT_NE(strip.widget()->windowHandle(), nullptr);
    const auto iconShown = [](const Form& f) { return !f.widget()->windowIcon().pixmap(16).isNull(); };
    EXPECT_FALSE(iconShown(form)) << "made before the window's first frame";
    // The first frame comes with the window's exposure, the icon just after.
    for (QDeadlineTimer deadline(5000); !iconShown(form) && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    EXPECT_TRUE(iconShown(form));
    // Checked after the wait, when the strip has had the same turns of the event loop; earlier, a
    // missing icon would prove nothing.
    EXPECT_FALSE(iconShown(strip));
    QApplication::setWindowIcon(before);
}

// A window is made before the widgets of its controls: what its Show
// handler adds or moves still appears in it, and beforeMap is told the
// window that is then mapped.
TEST_F(Model, AWindowShowsWhatItsShowHandlerMade)
{
    PictureBox& early = boxes.load(1);
    early.setBorderStyle(0);
    early.Move(0, 0, 20 * TwipsPerPixel, 20 * TwipsPerPixel);
    early.setVisible(true);
    quintptr told = 0;
    form.beforeMap = [&told](quintptr id) { told = id; };
    form.onShow = [&](Form&) {
        PictureBox& late = boxes.load(2);
        late.setBorderStyle(0);
        late.setBackColor(RGB(0, 200, 0));
        late.Move(40 * TwipsPerPixel, 0, 20 * TwipsPerPixel, 20 * TwipsPerPixel);
        late.setVisible(true);
        // Moves early from where it stood when Show began, so pixel (5, 5) must show the form and
        // (5, 45) the box.
        early.Move(0, 40 * TwipsPerPixel, 20 * TwipsPerPixel, 20 * TwipsPerPixel);
    };
    form.Show();
    ASSERT_NE(told, 0u);
    EXPECT_EQ(told, quintptr(form.widget()->winId()));
    const QImage shown = form.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(45, 5), QColor(0, 200, 0));
    EXPECT_EQ(shown.pixelColor(5, 45), QColor(1, 2, 3));
    EXPECT_EQ(shown.pixelColor(5, 5), toQColor(form.BackColor()));
}

TEST_F(Model, BackColorErasesTheDrawingEvenWhenUnchanged)
{
    PictureBox& box = boxes.load(1);
    box.setBorderStyle(0);
    box.Line(0, 0, 300, 300, RGB(255, 0, 0), LineBoxFill);
    EXPECT_EQ(box.Point(15, 15), RGB(255, 0, 0));
    // A setter that returned early on an equal value would leave the red, because erasing is part
    // of the assignment.
    box.setBackColor(box.BackColor());
    EXPECT_EQ(box.Point(15, 15), RGB(1, 2, 3));
}

// Drawing waits until its pixels are wanted; what it then shows must be what
// drawing at once would have shown, resizes and erasing in between included.
TEST_F(Model, ADrawingLooksTheSameWhenItsPixelsAreMadeLate)
{
    const auto draw = [](PictureBox& box, bool pixelsAtOnce) {
        // For the box drawn at once, Image() after each step forces the pixels of what was just
        // drawn. The other box keeps its strokes waiting until the comparison.
        const auto step = [&](const std::function<void()>& stroke) {
            stroke();
            if (pixelsAtOnce)
                box.Image();
        };
        box.setBorderStyle(0);
        step([&] { box.Line(0, 0, 1500, 600, RGB(255, 0, 0), LineBoxFill); });
        // Shrinks the surface from 100 by 40 pixels to 40 by 20, so the green diagonal is aimed
        // past its edges; the box grows back before the blue outline. Waiting strokes must keep
        // their place among these moves.
        step([&] { box.Move(box.Left(), box.Top(), 600, 300); });
        step([&] { box.Line(0, 0, 1500, 600, RGB(0, 255, 0)); });
        step([&] { box.Move(box.Left(), box.Top(), 1500, 600); });
        step([&] { box.Line(300, 0, 300, 600, RGB(0, 0, 255), LineBox); });
        step([&] { box.PSet(1200, 450, RGB(9, 9, 9)); });
        for (int i = 0; i < 100; ++i)
            step([&] { box.Line(15 * i, 570, 15 * i + 15, 570, RGB(i, 0, 0)); });
        step([&] { box.Move(box.Left(), box.Top(), 1800, 750); });
    };
    PictureBox& atOnce = boxes.load(1);
    PictureBox& late = boxes.load(2);
    draw(atOnce, true);
    draw(late, false);
    EXPECT_EQ(late.Image(), atOnce.Image());
    EXPECT_EQ(late.Point(30, 30), RGB(255, 0, 0));
    EXPECT_EQ(late.Point(1650, 30), RGB(1, 2, 3)) << "the area that grew later was never drawn on";

    // Cls drops every stroke, drawn or still waiting: one small stroke after
    // it leaves the rest of the surface its background colour.
    draw(late, false);
    late.Cls();
    // atOnce was not drawn a second time, yet the two can be compared: both are 1800 by 750 by
    // now, and Cls leaves no trace of earlier strokes.
    atOnce.Cls();
    late.Line(1500, 600, 1650, 600, RGB(0, 0, 0));
    atOnce.Line(1500, 600, 1650, 600, RGB(0, 0, 0));
    atOnce.Image();
    EXPECT_EQ(late.Image(), atOnce.Image());
    EXPECT_EQ(late.Point(30, 30), late.BackColor());
    EXPECT_EQ(late.Point(1200, 450), late.BackColor());

    // Strokes that never got their pixels go too.
    PictureBox& waiting = boxes.load(3);
    waiting.setBorderStyle(0);
    waiting.Line(0, 0, 1500, 600, RGB(255, 0, 0), LineBoxFill);
    waiting.PSet(1200, 450, RGB(9, 9, 9));
    waiting.Cls();
    waiting.Line(1500, 600, 1650, 600, RGB(0, 0, 0));
    // The first request for this box's pixels, so the strokes before Cls were never carried out.
    // Only the short line after it may show.
    EXPECT_EQ(waiting.Point(30, 30), waiting.BackColor());
    EXPECT_EQ(waiting.Point(1200, 450), waiting.BackColor());
}

// A picture that takes work to make is made once, when the pixels are
// wanted, and looks as one painted at once; erased before, it is never made.
TEST_F(Model, APictureMadeWhenNeededLooksAsOnePaintedAtOnce)
{
    QImage icon(16, 12, QImage::Format_ARGB32);
    icon.fill(QColor(10, 200, 30));
    int made = 0;
    const auto make = [&] {
        ++made;
        return icon;
    };
    PictureBox& atOnce = boxes.load(1);
    PictureBox& late = boxes.load(2);
    for (PictureBox* box : {&atOnce, &late})
        box->setBorderStyle(0);
    atOnce.PaintPicture(icon, 150, 75);
    late.PaintPictureWhenNeeded(make, 150, 75);
    late.Move(late.Left(), late.Top(), 1200, 450);
    atOnce.Move(atOnce.Left(), atOnce.Top(), 1200, 450);
    // The move has not forced the picture; make runs once pixels are asked for, here by the
    // Image() that follows.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(late.Image(), atOnce.Image());
    // The picture's last pixel: 16 by 12 pixels from 150, 75 end 15 columns and 11 rows further
    // on.
    EXPECT_EQ(late.Point(150 + 15 * 15, 75 + 11 * 15), RGB(10, 200, 30));
    late.Image();
    EXPECT_EQ(made, 1);

    PictureBox& erased = boxes.load(3);
    erased.PaintPictureWhenNeeded(make, 0, 0);
    // Cls drops the waiting picture with its maker, so made stays at 1 although Point then asks
    // for pixels.
    erased.Cls();
    EXPECT_EQ(erased.Point(30, 30), erased.BackColor());
    EXPECT_EQ(made, 1);

    PictureBox& nothing = boxes.load(4);
    nothing.PaintPictureWhenNeeded([] { return QImage(); }, 0, 0);
    EXPECT_EQ(nothing.Point(30, 30), nothing.BackColor());
}

// A drawing painted while its strokes still wait shows the pixels it shows
// once they are made, whatever surface was painted before it; a picture made
// when needed is still made once.
TEST_F(Model, AWaitingDrawingPaintsAsItsPixelsWould)
{
    form.Show();
    QImage icon(16, 12, QImage::Format_ARGB32);
    icon.fill(QColor(10, 200, 30));
    int made = 0;
    const auto draw = [&](PictureBox& box, bool pixelsAtOnce, double width, double height) {
        box.Move(box.Left(), box.Top(), width, height);
        box.setVisible(true);
        box.Line(0, 0, 600, 300, RGB(255, 0, 0), LineBoxFill);
        box.Line(0, 0, width, height, RGB(0, 0, 255));
        box.PSet(900, 150, RGB(9, 9, 9));
        box.PaintPictureWhenNeeded(
            [&] {
                ++made;
                return icon;
            },
            300, 150);
        if (pixelsAtOnce)
            box.Image();
    };
    PictureBox& large = boxes.load(1);
    PictureBox& largeAtOnce = boxes.load(2);
    PictureBox& small = boxes.load(3);
    PictureBox& smallAtOnce = boxes.load(4);
    small.setBorderStyle(0);
    smallAtOnce.setBorderStyle(0);
    draw(large, false, 4500, 3000);
    draw(largeAtOnce, true, 4500, 3000);
    draw(small, false, 1200, 450);
    draw(smallAtOnce, true, 1200, 450);
    EXPECT_EQ(made, 2);
    // The small one after the large: the shared pixels hold the large one's
    // drawing beyond the small one's edges.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(large.widget()->grab().toImage(), largeAtOnce.widget()->grab().toImage());
        EXPECT_EQ(small.widget()->grab().toImage(), smallAtOnce.widget()->grab().toImage());
    }
    // Two come from the boxes drawn at once and one each from large and small; the second round
    // must reuse the picture kept from the first.
    EXPECT_EQ(made, 4) << "each waiting picture is made once, however often it is painted";
    // A part painted alone, as when a control over it is repainted.
    const QRect part(40, 20, 60, 50);
    EXPECT_EQ(large.widget()->grab(part).toImage(), largeAtOnce.widget()->grab(part).toImage());
    // Image() now makes small's own pixels, and the picture already made for painting serves
    // again.
    EXPECT_EQ(small.Image(), smallAtOnce.Image());
    EXPECT_EQ(made, 4);

    // Shrunk while waiting, it shows only what still lies inside it.
    large.Move(large.Left(), large.Top(), 900, 300);
    // At 60 by 20 pixels the dot at x = 900 falls off the edge, and the picture, reaching down to
    // 150 + 12 * 15 = 330, loses its lower rows.
    largeAtOnce.Move(largeAtOnce.Left(), largeAtOnce.Top(), 900, 300);
    EXPECT_EQ(large.widget()->grab().toImage(), largeAtOnce.widget()->grab().toImage());
}

TEST_F(Model, OnePixelLinesStopShortOfTheirLastPoint)
{
    PictureBox& box = boxes.load(1);
    box.setBorderStyle(0);
    box.Line(0, 0, 150, 0, RGB(0, 0, 255));
    // 150 twips are 10 pixels: columns 0 to 9 are painted, column 10 is not. The drawing position
    // still moves to 150, so a line continued from there starts on the pixel left out here.
    EXPECT_EQ(box.Point(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(box.Point(135, 0), RGB(0, 0, 255));
    EXPECT_EQ(box.Point(150, 0), RGB(1, 2, 3));
    EXPECT_EQ(box.CurrentX(), 150);
}

TEST_F(Model, TicksWaitForTheOutermostHandler)
{
    Timer timer(form, QStringLiteral("Tick"));
    std::vector<QString> log;
    timer.onTimer = [&](Timer&) { log.push_back(QStringLiteral("tick")); };
    timer.setInterval(100);
    boxes.on().Click = [&](Control&) {
        log.push_back(QStringLiteral("click begins"));
        // The clock passes 100 and 200 inside the handler, yet the log gets a single tick, after
        // the handler has ended: ticks due meanwhile are merged into one.
        services.clock.advance(250);
        log.push_back(QStringLiteral("click ends"));
    };
    boxes.load(1).raise(&Handlers::Click);
    EXPECT_EQ(log, (std::vector<QString>{"click begins", "click ends", "tick"}));
    log.clear();
    services.clock.advance(100);
    EXPECT_EQ(log.size(), 1u);
}

// An answer from outside (a started program's) that comes while a handler
// runs, as in the wait of its message box, runs after the outermost one;
// with none running it runs at once; once the program has ended, never.
TEST_F(Model, EventsFromOutsideWaitForTheOutermostHandler)
{
    std::vector<QString> log;
    const auto answer = [&] { log.push_back(QStringLiteral("answer")); };
    boxes.on().Click = [&](Control&) {
        log.push_back(QStringLiteral("click begins"));
        // Queued until Click returns. The same call after raise() finds no handler running and
        // logs its answer at once.
        app.post(answer);
        log.push_back(QStringLiteral("click ends"));
    };
    boxes.load(1).raise(&Handlers::Click);
    app.post(answer);
    EXPECT_EQ(log, (std::vector<QString>{"click begins", "click ends", "answer", "answer"}));
    // Unloading the main form ends the program, so the form must first be named as such. The later
    // post is dropped and the log stays at 4.
    app.setMainForm(form);
    form.Unload();
    app.post(answer);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Model, EnablingARunningTimerDoesNotRestartIt)
{
    Timer timer(form, QStringLiteral("Tick"));
    int ticks = 0;
    timer.onTimer = [&](Timer&) { ++ticks; };
    timer.setInterval(100);
    services.clock.advance(60);
    // The timer is already enabled at 60, so the tick still comes at 100; a restart would put it
    // off to 160.
    timer.setEnabled(true);
    services.clock.advance(40);
    EXPECT_EQ(ticks, 1);
    services.clock.advance(60);
    // setInterval does restart, even with an equal value: set at 160, it makes the next tick due
    // at 260, so none comes by 220, though the old count would have ticked at 200.
    timer.setInterval(100);
    services.clock.advance(60);
    EXPECT_EQ(ticks, 1);
    services.clock.advance(40);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Model, ARunTimeErrorLeavingAHandlerIsReported)
{
    services.prompt.expect(QStringLiteral("Run-time error '340'"));
    // Element 99 is not loaded, so the lookup throws inside the handler; raise() reports it
    // through the prompt expected above and returns normally.
    boxes.on().Click = [&](Control&) { (void)boxes[99]; };
    boxes.load(1).raise(&Handlers::Click);
    EXPECT_TRUE(services.prompt.allAnswered());
}

} // namespace
