/*
 * Builds a thin frameless window for one screen edge and passes its mouse input to the functions
 * of ZipLines.h, together with the main form. The constructor gives only a provisional size;
 * PlaceOnEdge works out the real rectangle from SliderStart and SliderLength, and has to run again
 * for a change in them to show.
 */
#include "ZipLineForm.h"

#include "ZipLines.h"

#include "core/BaseForm.h"
#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/Units.h"

#include <algorithm>

namespace window {

using namespace forms;

ZipLineForm::ZipLineForm(App& app, core::BaseForm& main, const QString& name, ZipEdge edge)
    : Form(app, name), edge_(edge)
{
    BorderStyle = 0;
    windowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    setBackColor(SystemColor(vbWindowBackground));
    // ZipLineButton reads a value below 1 as no button.
    Tag = QStringLiteral("0");
    OLEDropMode = vbOLEDropManual;
    const bool across = edge == ZipEdge::Top || edge == ZipEdge::Bottom;
    Move(0, 0, across ? 1560 : 90, across ? 90 : 4995);

    Handlers& h = on();
    // Click carries no button, so the press is recorded here for ZipClick to act on.
    h.MouseDown = [this](Control&, int Button, int, double, double) { LastButton = Button; };
    h.Click = [this, &main](Control&) { ZipClick(main, *this, LastButton, 0, 1, 1); };
    h.DblClick = [this, &main](Control&) { ZipAction(main, *this, 1, 0, 0, main.MouseDownY); };
    h.MouseMove = [this, &main](Control&, int Button, int Shift, double X, double Y) {
        ZipMouseMove(main, *this, Button, Shift, X, Y);
    };
    h.DragOver = [this, &main](Control&, Control& Source, double X, double Y, int State) {
        ZipDragOver(main, *this, Source, X, Y, State);
    };
    h.DragDrop = [this, &main](Control&, Control& Source, double, double) { TagDrop(main, Source, *this); };
    // Text or files dragged in from another program make the next click a
    // primary one; there is no drop of such data on a line.
    h.OLEDragOver = [this](Control&, DataObject& Data, int&, int, int, double, double, int) {
        if (Data.GetFormat(vbCFText) || Data.GetFormat(vbCFFiles))
            LastButton = 1;
    };
}

void ZipLineForm::PlaceOnEdge()
{
    const QRect screen = app().env().screen->screen();
    const bool across = edge_ == ZipEdge::Top || edge_ == ZipEdge::Bottom;
    const int extent = across ? screen.width() : screen.height();
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order. A start of 2500 on an edge of 1920 pixels becomes 1919.
    const int start = std::clamp(SliderStart, 0, std::max(0, extent - 1));
    // A length of 0 or less runs to the end of the edge, and a longer one is cut there: start 1000
    // and length 200 on 1080 pixels give 80.
    const int length = SliderLength > 0 ? std::min(SliderLength, extent - start) : extent - start;
    QRect r;
    switch (edge_) {
    case ZipEdge::Top:
        r = QRect(screen.left() + start, screen.top(), length, ZipLineThickness);
        break;
    case ZipEdge::Bottom:
        // QRect::bottom() is top + height - 1, the last row inside, hence the 1 added; right()
        // works alike.
        r = QRect(screen.left() + start, screen.bottom() + 1 - ZipLineThickness, length, ZipLineThickness);
        break;
    case ZipEdge::Left:
        r = QRect(screen.left(), screen.top() + start, ZipLineThickness, length);
        break;
    case ZipEdge::Right:
        r = QRect(screen.right() + 1 - ZipLineThickness, screen.top() + start, ZipLineThickness, length);
        break;
    }
    Move(pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()), pixelsToTwips(r.height()));
}

} // namespace window
