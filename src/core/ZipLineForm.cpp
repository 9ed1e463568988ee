#include "ZipLineForm.h"

#include "forms/App.h"
#include "forms/Units.h"

#include <algorithm>

namespace core {

using namespace forms;

ZipLineForm::ZipLineForm(App& app, const QString& name, ZipEdge edge) : Form(app, name), edge_(edge)
{
    BorderStyle = 0;
    windowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    setBackColor(SystemColor(vbWindowBackground));
    Tag = QStringLiteral("0");
    OLEDropMode = vbOLEDropManual;
    const bool across = edge == ZipEdge::Top || edge == ZipEdge::Bottom;
    Move(0, 0, across ? 1560 : 90, across ? 90 : 4995);
}

void ZipLineForm::PlaceOnEdge()
{
    const QRect screen = app().env().screen->screen();
    const bool across = edge_ == ZipEdge::Top || edge_ == ZipEdge::Bottom;
    const int extent = across ? screen.width() : screen.height();
    const int start = std::clamp(SliderStart, 0, std::max(0, extent - 1));
    const int length = SliderLength > 0 ? std::min(SliderLength, extent - start) : extent - start;
    QRect r;
    switch (edge_) {
    case ZipEdge::Top:
        r = QRect(screen.left() + start, screen.top(), length, ZipLineThickness);
        break;
    case ZipEdge::Bottom:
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

} // namespace core
