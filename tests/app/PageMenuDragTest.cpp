#include "PageSession.h"

#include "forms/DragManager.h"
#include "forms/InputRouter.h"
#include "forms/Units.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using forms::Px;

// Where the outline that follows a manual drag lies on the screen.
QRect Outline()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowTransparentForInput))
            return w->geometry();
    ADD_FAILURE() << "no outline follows the drag";
    return {};
}

// A control's top-left corner on the screen.
QPoint ScreenCorner(const forms::Control& c) { return forms::InputRouter::screenPoint(c, QPointF()).toPoint(); }

// With seven pages, the sixth entry is taken by its name and the first move
// goes up in one step of a few pixels or many, as a quick hand moves: the
// outline lies under the pointer. Brought up until the outline stands just
// above the first entry and let go, the page is first, and stays first after
// a close and a start. At a fractional scale the pointer may be let go
// between pixels.
TEST(PageMenuDrag, AQuickFirstMoveDropsTheEntryWhereItsOutlineIs)
{
    const QStringList pages = {"Example Page", "B", "C", "D", "E", "F", "G"};
    const std::string moved = "F|Example Page|B|C|D|E|G";
    struct Case {
        double step;
        bool betweenPixels = false;
    };
    for (const Case& c : {Case{4}, Case{10}, Case{12}, Case{40}, Case{4, true}, Case{12, true}}) {
        SCOPED_TRACE(testing::Message() << "a first step of " << c.step << " px"
                                        << (c.betweenPixels ? ", let go between pixels" : ""));
        DataFolder folder;
        {
            PageSession s;
            for (const QString& name : pages.mid(1))
                s.user.addPage(name);
            ASSERT_EQ(s.order(), pages.join(u'|').toStdString());
            s.user.popPageMenu();
            forms::Label& name = s.form.PageMenuItemText[s.page("F")];
            const QPointF at(Px(20), Px(6));
            s.input.move(name, at);
            s.input.press(name, at);
            const QPointF first = at - QPointF(0, Px(c.step));
            s.input.move(name, first);
            ASSERT_TRUE(s.app.drag().dragging());
            const QPointF pointer = forms::InputRouter::screenPoint(name, first / Px());
            EXPECT_TRUE(QRectF(Outline()).contains(pointer))
                << "the outline from " << Outline().top() << " to " << Outline().bottom() << ", the pointer at "
                << pointer.y();
            // The pointer where it holds the outline, the outline's top a
            // pixel above the first entry's.
            const QPointF grab = pointer - QPointF(Outline().topLeft());
            forms::PictureBox& top = s.form.PageMenuItem[s.page("Example Page")];
            const QPointF onFirst = (grab - QPointF(0, c.betweenPixels ? 0.5 : 1)) * Px();
            s.input.move(top, onFirst);
            EXPECT_LE(Outline().top(), ScreenCorner(top).y());
            EXPECT_GE(Outline().top(), ScreenCorner(top).y() - 1);
            s.input.release(top, onFirst);
            EXPECT_EQ(s.order(), moved);
            s.form.Unload();
        }
        PageSession s;
        EXPECT_EQ(s.order(), moved) << "after a restart";
        s.form.Unload();
    }
}

} // namespace
