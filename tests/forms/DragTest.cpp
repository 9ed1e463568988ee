#include "EventLog.h"
#include "FormsFixture.h"
#include "forms/ControlArray.h"
#include "forms/DataObject.h"
#include "forms/DragManager.h"
#include "forms/InputSim.h"
#include "forms/PictureBox.h"

#include <QApplication>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using namespace forms;

namespace {

constexpr double px = TwipsPerPixel;

// Shown forms: the test form with `source` (an array element at 10, 10) and
// `target` (at 200, 10), and `second` at screen (500, 0) with `far`; every
// box borderless, 100 x 100 pixels. Pressing `source` and moving more than
// two pixels starts its drag, as the program's buttons do.
struct Dragging : FormsFixture, ::testing::Test {
    ControlArray<PictureBox> sources{form, QStringLiteral("source")};
    PictureBox& target = form.create<PictureBox>(QStringLiteral("target"), &form);
    Form second{app, QStringLiteral("second")};
    PictureBox& far = second.create<PictureBox>(QStringLiteral("far"), &second);
    InputSim sim{app};
    EventLog log;

    Dragging()
    {
        PictureBox& tmpl = sources.define(0, &form);
        place(tmpl, 10, 10);
        tmpl.setVisible(false);
        sources.load(1).setVisible(true);
        place(target, 200, 10);
        second.BorderStyle = 0;
        second.Move(500 * px, 0, 300 * px, 300 * px);
        place(far, 10, 10);
        for (Handlers* h : {&sources.on(), &target.on(), &far.on(), &form.on(), &second.on()}) {
            log.attachMouse(*h);
            log.attachDrag(*h);
        }
        sources.on().MouseMove = [this](Control& c, int button, int, double x, double y) {
            if (button == vbLeftButton && (std::abs(x - downX) > 2 * px || std::abs(y - downY) > 2 * px))
                c.Drag(vbBeginDrag);
        };
        sources.on().MouseDown = [this](Control&, int, int, double x, double y) {
            downX = x;
            downY = y;
        };
        form.Show();
        second.Show();
    }
    static void place(PictureBox& box, double left, double top)
    {
        box.setBorderStyle(0);
        box.Move(left * px, top * px, 100 * px, 100 * px);
    }
    PictureBox& source() { return sources[1]; }
    void startDrag()
    {
        sim.press(source(), QPointF(300, 450));
        sim.move(source(), QPointF(360, 450));
        ASSERT_TRUE(app.drag().dragging());
        log.take();
    }
    // Top-level widgets shown that are not forms: the drag picture.
    static int pictures()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && w->windowFlags().testFlag(Qt::WindowTransparentForInput);
        return n;
    }
    double downX = 0, downY = 0;
};

TEST_F(Dragging, DragOverStatesAcrossControlsAndFormsThenADropWithoutMouseUp)
{
    startDrag();
    EXPECT_EQ(app.drag().grabOffset(), QPointF(24, 30));
    EXPECT_EQ(pictures(), 1);
    sim.move(source(), QPointF(450, 450));
    sim.move(source(), QPointF(600, 450));
    sim.move(target, QPointF(15, 30));
    sim.move(far, QPointF(30, 45));
    sim.move(far, QPointF(45, 45));
    sim.release(far, QPointF(60, 75));
    EXPECT_EQ(log.take(), (QStringList{
                              "source DragOver source 0 450 450",
                              "source DragOver source 2 600 450",
                              "source DragOver source 1 2865 30",
                              "target DragOver source 0 15 30",
                              "target DragOver source 1 4680 45",
                              "far DragOver source 0 30 45",
                              "far DragOver source 2 45 45",
                              "far DragDrop source 60 75",
                              // The drag over, the control under the pointer is told where it is.
                              "far MouseMove 0 0 60 75",
                          }));
    EXPECT_FALSE(app.drag().dragging());
    EXPECT_EQ(pictures(), 0);
    sim.move(far, QPointF(75, 75));
    EXPECT_EQ(log.take(), (QStringList{"far MouseMove 0 0 75 75"}));
}

TEST_F(Dragging, HowADragEnds)
{
    const struct {
        const char* what;
        std::function<void()> end;
        QStringList expected;
    } cases[] = {
        {"release on the source itself",
         [&] { sim.release(source(), QPointF(600, 600)); },
         {"target DragOver source 1 -2250 600", "source DragDrop source 600 600"}},
        {"release on empty ground",
         [&] { sim.release(form, QPointF(3000, 3000)); },
         {"target DragOver source 1 0 2850", "TestForm DragDrop source 3000 3000", "TestForm MouseMove 0 0 3000 3000"}},
        {"Esc",
         [&] {
             sim.key(target, vbKeyEscape);
             sim.release(form, QPointF(3000, 3000));
         },
         {"target DragOver source 1 150 150", "TestForm MouseMove 0 0 3000 3000"}},
        {"cancel from code",
         [&] {
             source().Drag(vbCancelDrag);
             sim.release(target, QPointF(150, 150));
         },
         {"target DragOver source 1 150 150", "target MouseMove 0 0 150 150"}},
        {"end from code drops where the pointer is",
         [&] {
             source().Drag(vbEndDrag);
             sim.release(target, QPointF(300, 300));
         },
         {"target DragDrop source 150 150", "target MouseMove 0 0 300 300"}},
    };
    // However it ends, the control the pointer rests on is then told so.
    for (const auto& c : cases) {
        startDrag();
        sim.move(target, QPointF(150, 150));
        log.take();
        c.end();
        EXPECT_EQ(log.take(), c.expected) << c.what;
        EXPECT_FALSE(app.drag().dragging()) << c.what;
        EXPECT_EQ(pictures(), 0) << c.what;
        EXPECT_EQ(app.input().heldButtons(), Qt::NoButton) << c.what;
    }
}

TEST_F(Dragging, AnUnloadedSourceEndsTheDragQuietly)
{
    target.on().DragOver = [&](Control&, Control& src, double, double, int) { sources.unload(src.Index()); };
    startDrag();
    sim.move(target);
    sim.move(far);
    sim.release(far);
    EXPECT_FALSE(app.drag().dragging());
    // No drag event; only the control the pointer rests on, once it is up.
    EXPECT_EQ(log.take(), QStringList{"far MouseMove 0 0 750 750"});
}

// The move that begins a drag is the drag's own only when it has already
// left every window (a quick drag whose moves came merged): it goes on to
// other programs at once, for no other move may come before the release.
// Inside, the first DragOver waits for the next move.
TEST_F(Dragging, TheMoveThatBeginsADragOutsideEveryWindowHandsItToOtherPrograms)
{
    sources.on().OLEStartDrag = [](Control&, DataObject& data, int&) { data.AddFile(QStringLiteral("/data/a.txt")); };
    const struct {
        const char* what;
        QPointF to;
        bool handed;
        QStringList restsOn; // told at the release: the control the pointer came to rest on
    } cases[] = {
        {"over the source", QPointF(360, 450), false, {}},
        {"over the other form", QPointF(7500 + 300, 450), false, {"far MouseMove 0 0 300 450"}},
        {"outside every window", QPointF(-30000, 450), true, {}},
    };
    for (const auto& c : cases) {
        services.drag.handed.clear();
        sim.press(source(), QPointF(300, 450));
        sim.move(source(), c.to);
        EXPECT_EQ(app.drag().dragging(), !c.handed) << c.what;
        ASSERT_EQ(services.drag.handed.size(), std::size_t(c.handed)) << c.what;
        if (c.handed) {
            EXPECT_EQ(services.drag.handed[0].data->urls(), QList<QUrl>{QUrl::fromLocalFile("/data/a.txt")});
        }
        EXPECT_TRUE(log.take().isEmpty()) << c.what;
        if (app.drag().dragging())
            app.drag().cancel();
        sim.release(source(), c.to);
        EXPECT_EQ(log.take(), c.restsOn) << c.what;
    }
}

TEST_F(Dragging, TheDragPictureIsTheDragIconCentredOnThePointer)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    source().setDragIcon(icon);
    startDrag();
    const auto widgets = QApplication::topLevelWidgets();
    const auto it = std::find_if(widgets.begin(), widgets.end(), [](QWidget* w) {
        return w->isVisible() && w->windowFlags().testFlag(Qt::WindowTransparentForInput);
    });
    ASSERT_NE(it, widgets.end());
    EXPECT_EQ((*it)->geometry(), QRect(QPoint(int(10 + 24 - 16), int(10 + 30 - 16)), QSize(32, 32)));
}

} // namespace
