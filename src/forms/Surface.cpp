/*
 * Records what is drawn on a surface and paints it back later. The drawing methods turn scale
 * coordinates into pixels, pack them with the current colours and sizes into a stroke, and give it
 * to draw(). A null canvas means that strokes wait in the pending list; once materialise() has
 * made the canvas, the list stays empty and strokes go straight to the pixels. Both materialise()
 * and paintClient() use render(), so waiting strokes look the same either way. erase() drops the
 * canvas and the list and lets strokes wait again.
 */
#include "Surface.h"

#include "App.h"
#include "Environment.h"
#include "Pictures.h"

#include "names/FileNames.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

// The device pixels of logical pixel (x, y) take the colour: one at a ratio
// of 1, a block of them on a scaled screen.
void plot(QImage& canvas, int x, int y, QRgb rgb)
{
    const double ratio = canvas.devicePixelRatio();
    if (ratio == 1.0) {
        canvas.setPixel(x, y, rgb);
        return;
    }
    // Each block ends where the next one starts, so neighbours leave no gap and never overlap. At
    // a ratio of 1.5, x 0 covers device columns 0 and 1, and x 1 covers column 2 alone.
    const int right = std::min(qRound((x + 1) * ratio), canvas.width());
    const int bottom = std::min(qRound((y + 1) * ratio), canvas.height());
    for (int dy = qRound(y * ratio); dy < bottom; ++dy)
        for (int dx = qRound(x * ratio); dx < right; ++dx)
            canvas.setPixel(dx, dy, rgb);
}

QSize devicePixels(QSize logical, double ratio) { return (QSizeF(logical) * ratio).toSize(); }

// Rounds outwards, so a device pixel that is only partly covered is included.
QRect deviceRect(const QRect& logical, double ratio)
{
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

// The background, the picture and the waiting strokes of a drawing within
// `area`, at their device pixels in `target`.
template <class Drawing>
void render(const Drawing& drawing, QRgb back, const QImage& picture, const QRect& area, QImage& target)
{
    // The rows are written as QRgb, so the target must have 32-bit pixels, as both callers' images
    // do. right() is the last column inside, hence the + 1 for std::fill.
    const QRect pixels = deviceRect(area, target.devicePixelRatio()) & target.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::fill(line + pixels.left(), line + pixels.right() + 1, back);
    }
    if (!picture.isNull()) {
        QPainter p(&target);
        p.setClipRect(area);
        p.drawImage(0, 0, picture);
    }
    // Strokes run in the order they were drawn, later ones on top, and each keeps to its own clip
    // as well as to the area.
    for (const auto& p : drawing.pending)
        p.stroke(target, p.clip & area);
}

// One image that every surface whose strokes still wait is painted through,
// at least `logical` large.
QImage& scratch(QSize logical)
{
    static QImage shared;
    const double ratio = devicePixelRatio();
    const QSize pixels = devicePixels(logical, ratio);
    // The image only grows while the ratio holds: with 200 by 50 held and 100 by 80 asked for, the
    // new one is 200 by 80. After a change of ratio it starts again at the size asked for. The old
    // image is let go first, so the two are not held at once.
    if (shared.devicePixelRatio() != ratio || shared.width() < pixels.width() || shared.height() < pixels.height()) {
        if (shared.devicePixelRatio() == ratio)
            logical = logical.expandedTo(pictureSize(shared));
        shared = QImage();
        shared = newPicture(logical, QImage::Format_RGB32);
    }
    return shared;
}

} // namespace

// Surfaces without pen settings of their own share one set of defaults.
const Surface::Pen& Surface::pen() const
{
    static const Pen defaults;
    return pen_ ? *pen_ : defaults;
}

// One counter serves all surfaces, so a number is not given out twice; the first is 1.
quint64 Surface::newLook()
{
    static quint64 looks = 0;
    return ++looks;
}

void Surface::setPicture(const QImage& picture)
{
    changeLook();
    picture_ = picture;
    if (drawing_)
        erase();
    update();
}

// The caller may paint into the result, so the look counts as changed beforehand, and waiting
// strokes become pixels first so that they end up underneath.
QImage& Surface::Image()
{
    changeLook();
    startDrawing();
    materialise();
    return drawing().canvas;
}

void Surface::startDrawing()
{
    if (drawing_)
        return;
    drawing_ = std::make_unique<Drawing>();
    drawing_->size = clientCanvasSize();
}

// At least 1 by 1: an image without pixels would be null, which here means that the canvas is not
// made yet.
QSize Surface::clientCanvasSize() const { return clientPixelSize().expandedTo(QSize(1, 1)); }

void Surface::erase()
{
    changeLook();
    Drawing& d = drawing();
    d.canvas = QImage();
    d.pending.clear();
    d.size = clientCanvasSize();
}

void Surface::draw(Stroke stroke)
{
    // A surface drawn over and over without erasing gets its pixels early
    // rather than a long list.
    constexpr size_t MaxPending = 64;
    changeLook();
    startDrawing();
    Drawing& d = drawing();
    // With 64 strokes waiting, the next one makes the canvas and is drawn on it directly, as are
    // those after it until an erase.
    if (d.canvas.isNull() && d.pending.size() < MaxPending) {
        d.pending.push_back({QRect(QPoint(0, 0), d.size), std::move(stroke)});
    } else {
        materialise();
        stroke(d.canvas, QRect(QPoint(0, 0), d.size));
    }
    update();
}

// Const because it changes only how the drawing is held, not how it looks. The background and the
// picture become part of the canvas here, which is why a new one of either has to erase the
// drawing.
void Surface::materialise() const
{
    Drawing& d = drawing();
    if (!d.canvas.isNull())
        return;
    d.canvas = newPicture(d.size, QImage::Format_RGB32);
    render(d, toQColor(BackColor()).rgb(), picture_, QRect(QPoint(0, 0), d.size), d.canvas);
    d.pending.clear();
}

void Surface::Cls()
{
    if (drawing_)
        erase();
    // The position goes back to the scale's origin even where nothing was drawn.
    setCurrentX(ScaleLeft());
    setCurrentY(ScaleTop());
    update();
}

// Halves round upwards on both sides of zero: 2.5 becomes 3 and -1.5 becomes -1, so evenly spaced
// points stay evenly spaced across the origin.
QPoint Surface::toCanvas(double x, double y) const
{
    const QPointF p = toPixels(QPointF(x, y));
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<OleColor> color, LineStyle style)
{
    // The colour and width are fixed now and captured by value: the stroke may run much later,
    // when the properties have changed.
    const QColor c = toQColor(color.value_or(ForeColor()));
    const QPoint a = toCanvas(x1, y1);
    const QPoint b = toCanvas(x2, y2);
    const int width = DrawWidth();
    setCurrentX(x2);
    setCurrentY(y2);
    if (style != LineOnly) {
        draw([r = QRect(a, b).normalized(), c, width, style](QImage& img, const QRect& clip) {
            QPainter p(&img);
            p.setClipRect(clip);
            if (style == LineBoxFill) {
                p.fillRect(r, c);
            } else if (width == 1) {
                // Both corners lie on the outline, filled as pixels so a
                // scaled screen shows it where it shows the pixels.
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
                p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
                p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
                p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
            } else {
                p.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                // Both corners lie on the outline.
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
        });
        return;
    }
    if (width > 1) {
        draw([a, b, c, width](QImage& img, const QRect& clip) {
            QPainter p(&img);
            p.setClipRect(clip);
            p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, b);
        });
        return;
    }
    // One-pixel lines stop short of their last point, as the classic toolkit
    // draws them, so that joined lines never paint a corner twice.
    draw([a, b, rgb = c.rgb()](QImage& img, const QRect& clip) {
        // Steps one pixel at a time, with err deciding which axis moves. From (0, 0) to (3, 1) it
        // plots (0, 0), (1, 0) and (2, 1). A line whose ends fall on the same pixel plots nothing.
        // Points outside the clip are still stepped through, so a line painted in parts takes the
        // same path.
        int x = a.x(), y = a.y();
        const int dx = std::abs(b.x() - x), sx = x < b.x() ? 1 : -1;
        const int dy = -std::abs(b.y() - y), sy = y < b.y() ? 1 : -1;
        int err = dx + dy;
        while (x != b.x() || y != b.y()) {
            if (clip.contains(x, y))
                plot(img, x, y, rgb);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    });
}

void Surface::PSet(double x, double y, std::optional<OleColor> color)
{
    draw([p = toCanvas(x, y), rgb = toQColor(color.value_or(ForeColor())).rgb()](QImage& img, const QRect& clip) {
        if (clip.contains(p))
            plot(img, p.x(), p.y(), rgb);
    });
    setCurrentX(x);
    setCurrentY(y);
}

OleColor Surface::Point(double x, double y) const
{
    const QPoint p = toCanvas(x, y);
    if (!drawing_)
        return BackColor();
    // Waiting strokes have no pixels to read, so asking for a point makes the canvas, and later
    // strokes no longer wait.
    materialise();
    const Drawing& d = drawing();
    if (!QRect(QPoint(0, 0), d.size).contains(p))
        return OleColor(-1);
    const double ratio = d.canvas.devicePixelRatio();
    // Reads the first device pixel of the block that plot() fills for this point.
    return fromQColor(d.canvas.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio)));
}

void Surface::Print(const QString& text)
{
    const QFont font = this->font().qfont();
    const QSizeF size = app().env().measurer->textSize(font, text);
    const QRectF box(toCanvas(CurrentX(), CurrentY()), size.expandedTo(QSizeF(1, 1)));
    // An invalid colour stands for no background behind the text.
    const QColor back = FontTransparent ? QColor() : toQColor(BackColor());
    draw([font, box, text, fore = toQColor(ForeColor()), back](QImage& img, const QRect& clip) {
        QPainter p(&img);
        p.setClipRect(clip);
        p.setFont(font);
        p.setPen(fore);
        if (back.isValid())
            p.fillRect(box, back);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, names::readableFileName(text));
    });
    // Like a line feed: the next text starts at the left edge, one text height further down.
    setCurrentY(CurrentY() + TextHeight(text));
    setCurrentX(ScaleLeft());
}

void Surface::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                           std::optional<double> height)
{
    QSize size = pictureSize(picture);
    // A missing side keeps the picture's own length, without scaling in proportion: a 32 by 16
    // picture given only a width of 64 pixels is drawn 64 by 16.
    if (width || height) {
        const QRect r = toPixelRect(x, y, width.value_or(0), height.value_or(0));
        size = QSize(width ? r.width() : size.width(), height ? r.height() : size.height());
    }
    draw([target = QRect(toCanvas(x, y), size), picture](QImage& img, const QRect& clip) {
        QPainter p(&img);
        p.setClipRect(clip);
        p.drawImage(target, picture);
    });
}

void Surface::PaintPictureWhenNeeded(std::function<QImage()> make, double x, double y)
{
    // Made once: a drawing painted while it waits runs its strokes again.
    draw([at = toCanvas(x, y), make = std::move(make), made = std::optional<QImage>()](QImage& img,
                                                                                       const QRect& clip) mutable {
        // make runs when the stroke first does, which may be during a paint, and not at all if the
        // drawing is erased before. A null result is kept too, so it is not asked for again.
        if (!made)
            made = make();
        const QImage& picture = *made;
        if (picture.isNull())
            return;
        QPainter p(&img);
        p.setClipRect(clip);
        p.drawImage(QRect(at, pictureSize(picture)), picture);
    });
}

void Surface::setBackColor(OleColor color)
{
    changeLook();
    Control::setBackColor(color);
    if (drawing_)
        erase();
}

void Surface::setFont(const Font& font)
{
    // The widget is not given it: a Qt font change reaches every child widget
    // and repaints each, though their own fonts hold.
    keepFont(font);
}

// Keeps the drawing at the top left when the size changes, whichever form it is in. Waiting
// strokes stay limited to the old area: after growing from 100 to 200 wide, they still end at 100,
// while new strokes reach 200.
void Surface::resized()
{
    changeLook();
    Container::resized();
    if (!drawing_)
        return;
    Drawing& d = drawing();
    if (d.canvas.isNull()) {
        // The drawing so far keeps to the area it had.
        const QRect old(QPoint(0, 0), d.size);
        for (Pending& p : d.pending)
            p.clip &= old;
        d.size = clientCanvasSize();
        return;
    }
    // This copy keeps the old pixels alive, since erase() drops the canvas. The erase is needed
    // because materialise() does nothing while a canvas exists. The old pixels then go over the
    // fresh background and picture, which show in the area gained.
    const QImage old = d.canvas;
    erase();
    materialise();
    QPainter p(&d.canvas);
    p.drawImage(0, 0, old);
}

void Surface::paintClient(QPainter& painter)
{
    if (drawing_) {
        const Drawing& d = drawing();
        if (!d.canvas.isNull()) {
            painter.drawImage(0, 0, d.canvas);
            return;
        }
        // Strokes that still wait are painted through the shared image, the
        // part that is being painted only: a paint gives the surface no
        // pixels of its own, and the strokes keep waiting.
        QRect area(QPoint(0, 0), d.size);
        if (painter.hasClipping())
            area &= painter.clipBoundingRect().toAlignedRect();
        if (area.isEmpty())
            return;
        // The area keeps its place in the shared image, so strokes need no shifting; the image
        // must reach its far corner. An area from x 10 to 59 needs a width of 60.
        QImage& shared = scratch(QSize(area.right() + 1, area.bottom() + 1));
        render(d, toQColor(BackColor()).rgb(), picture_, area, shared);
        painter.drawImage(QRectF(area), shared, QRectF(deviceRect(area, shared.devicePixelRatio())));
        return;
    }
    // With nothing drawn, the background and picture go straight to the painter, without an image
    // between.
    painter.fillRect(QRect(QPoint(0, 0), clientPixelSize()), toQColor(BackColor()));
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
}

void Surface::paint(QPainter& painter) { paintClient(painter); }

void Surface::copyTemplate(const Control& source)
{
    Container::copyTemplate(source);
    changeLook();
    // Takes over the settings and the picture, but not the strokes or canvas of the source.
    if (const auto* s = dynamic_cast<const Surface*>(&source)) {
        AutoRedraw = s->AutoRedraw;
        setDrawWidth(s->DrawWidth());
        FontTransparent = s->FontTransparent;
        setFillColor(s->FillColor());
        setFillStyle(s->FillStyle());
        picture_ = s->picture_;
    }
}

} // namespace forms
