#include "ZipLineForm.h"

#include "ConfigZipControls.h"

#include "forms/App.h"
#include "forms/Units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace core {

using namespace forms;

ZipLineForm::ZipLineForm(App& app, const QString& name, ZipEdge edge) : Form(app, name), edge_(edge)
{
    BorderStyle = 0;
    // Placed by the program itself, out of the window manager's hands: a
    // manager that cannot put a strip on a side (a tiling one takes every
    // dock into its bar, full width) would otherwise stretch the line over
    // the screen. Unmanaged, it is on every virtual desktop and in no task
    // bar, pager or window cycling. Never focused: a click brings the main
    // window forward instead.
    windowFlags = Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint |
                  Qt::WindowDoesNotAcceptFocus;
    TaskIcon = false;
    setBackColor(SystemColor(vbWindowBackground));
    Tag = QStringLiteral("0");
    OLEDropMode = vbOLEDropManual;
    SliderExtent = edgeSpan();
    Move(0, 0, across() ? 1560 : 90, across() ? 90 : 4995);
}

double ZipLineForm::edgeSpan() const { return across() ? ScreenPicWidth : ScreenPicHeight; }

void ZipLineForm::PlaceOnEdge()
{
    // The outer edges of every monitor together, where the pointer stops;
    // never a seam between two.
    const QRect screen = app().env().screen->desktop();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const int extent = across() ? screen.width() : screen.height();
    const double perTwip = extent / edgeSpan();
    const int start = std::clamp(int(std::lround(SliderStart * perTwip)), 0, std::max(0, extent - 1));
    const int length = std::clamp(int(std::lround(SliderExtent * perTwip)), 1, std::max(1, extent - start));
    // At a scale of a fraction a logical pixel does not fall on whole
    // device pixels: the bottom and right lines reach a pixel past the
    // edge, so the edge's last row or column stays covered.
    const qreal ratio = primary ? primary->devicePixelRatio() : 1.0;
    const int beyond = ratio == std::floor(ratio) ? 0 : 1;
    QRect r;
    switch (edge_) {
    case ZipEdge::Top:
        r = QRect(screen.left() + start, screen.top(), length, ZipLineHeight);
        break;
    case ZipEdge::Bottom:
        r = QRect(screen.left() + start, screen.bottom() + 1 - ZipLineHeight, length, ZipLineHeight + beyond);
        break;
    case ZipEdge::Left:
        r = QRect(screen.left(), screen.top() + start, ZipLineWidth, length);
        break;
    case ZipEdge::Right:
        r = QRect(screen.right() + 1 - ZipLineWidth, screen.top() + start, ZipLineWidth + beyond, length);
        break;
    }
    Move(pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()), pixelsToTwips(r.height()));
}

} // namespace core
