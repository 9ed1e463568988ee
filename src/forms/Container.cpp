/*
 * Gives a container its coordinate scale and its stacked children. Child geometry is stored in
 * scale units and goes through toPixels on its way to the widgets, so a change of scale ends in
 * relayoutChildren, which places the children anew. Children sit in two linked layers, graphical
 * below windowed, whose links live in the controls themselves; widgetAbove turns that order into a
 * Qt sibling to stack under. Realizing works from the container down to its children, while
 * teardown empties the container before its own widget goes.
 */
#include "Container.h"

#include "App.h"
#include "ControlArray.h"
#include "Environment.h"
#include "Form.h"

#include <algorithm>
#include <cmath>

namespace forms {

void Container::setScaleMode(int mode)
{
    if (mode != vbUser && mode != vbTwips && mode != vbPixels)
        throw RuntimeError::classic(errInvalidPropertyValue);
    // Entering a user scale starts from the scale in force, so nothing moves: a client area of 200
    // by 100 pixels in vbPixels becomes the user scale 0, 0, 200, 100. The getters must be read
    // before scaleMode_ changes, as afterwards they answer from user_.
    if (mode == vbUser && scaleMode_ != vbUser)
        userScale() = {ScaleLeft(), ScaleTop(), ScaleWidth(), ScaleHeight()};
    scaleMode_ = mode;
    relayoutChildren();
}

Container::UserScale& Container::userScale()
{
    if (!user_)
        user_ = std::make_unique<UserScale>();
    return *user_;
}

double Container::ScaleLeft() const { return scaleMode_ == vbUser ? user_->left : 0.0; }
double Container::ScaleTop() const { return scaleMode_ == vbUser ? user_->top : 0.0; }

double Container::ScaleWidth() const
{
    switch (scaleMode_) {
    case vbUser:
        return user_->width;
    case vbPixels:
        return clientPixelSize().width();
    default:
        return pixelsToTwips(clientPixelSize().width());
    }
}

double Container::ScaleHeight() const
{
    switch (scaleMode_) {
    case vbUser:
        return user_->height;
    case vbPixels:
        return clientPixelSize().height();
    default:
        return pixelsToTwips(clientPixelSize().height());
    }
}

void Container::setScaleLeft(double v)
{
    // Switching first makes sure user_ exists and fills the other three values from the current
    // scale.
    setScaleMode(vbUser);
    user_->left = v;
    relayoutChildren();
}

void Container::setScaleTop(double v)
{
    setScaleMode(vbUser);
    user_->top = v;
    relayoutChildren();
}

void Container::setScaleWidth(double v)
{
    // toPixels divides by the extent, so zero is refused before anything changes.
    if (v == 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    setScaleMode(vbUser);
    user_->width = v;
    relayoutChildren();
}

void Container::setScaleHeight(double v)
{
    if (v == 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    setScaleMode(vbUser);
    user_->height = v;
    relayoutChildren();
}

void Container::Scale(double x1, double y1, double x2, double y2)
{
    if (x2 == x1 || y2 == y1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    // The extent may be negative, which turns an axis round: Scale(0, 100, 100, 0) gives top 100
    // and height -100, so y = 100 lies at the upper edge and y = 0 at the lower.
    userScale() = {x1, y1, x2 - x1, y2 - y1};
    scaleMode_ = vbUser;
    relayoutChildren();
}

void Container::Scale()
{
    scaleMode_ = vbTwips;
    relayoutChildren();
}

QSize Container::clientPixelSize() const
{
    const QRect r = pixelRect();
    const int b = borderPixels();
    // A control smaller than its two borders has an empty client area, not a negative one.
    return QSize(std::max(0, r.width() - 2 * b), std::max(0, r.height() - 2 * b));
}

QPointF Container::toPixels(QPointF p) const
{
    switch (scaleMode_) {
    case vbPixels:
        return p;
    case vbUser: {
        const QSize c = clientPixelSize();
        const UserScale& u = *user_;
        // With left 10, width 100 and a client area 200 pixels wide, x = 35 lands at (35 - 10) *
        // 200 / 100 = 50 pixels.
        return QPointF((p.x() - u.left) * c.width() / u.width, (p.y() - u.top) * c.height() / u.height);
    }
    default:
        return p / TwipsPerPixel;
    }
}

QPointF Container::fromPixels(QPointF px) const
{
    switch (scaleMode_) {
    case vbPixels:
        return px;
    case vbUser: {
        const QSize c = clientPixelSize();
        const UserScale& u = *user_;
        // An empty client area maps every pixel to the scale's origin instead of dividing by zero.
        const double sx = c.width() ? u.width / c.width() : 0.0;
        const double sy = c.height() ? u.height / c.height() : 0.0;
        return QPointF(u.left + px.x() * sx, u.top + px.y() * sy);
    }
    default:
        return px * TwipsPerPixel;
    }
}

QRect Container::toPixelRect(double left, double top, double width, double height) const
{
    const QPointF origin = toPixels(QPointF(left, top));
    // The size is converted as a point that far from the scale's origin, so that the origin
    // toPixels subtracts cancels out.
    const QPointF size = toPixels(QPointF(ScaleLeft() + width, ScaleTop() + height));
    return QRect(int(std::lround(origin.x())), int(std::lround(origin.y())), int(std::lround(size.x())),
                 int(std::lround(size.y())));
}

QPointF Container::toScale(QPointF ownPixels) const
{
    const int b = borderPixels();
    return fromPixels(ownPixels - QPointF(b, b));
}

double Container::TextWidth(const QString& text) const
{
    const QSizeF px = app().env().measurer->textSize(font().qfont(), text);
    // fromPixels yields a position; taking the origin off leaves a length.
    return fromPixels(QPointF(px.width(), 0)).x() - ScaleLeft();
}

double Container::TextHeight(const QString& text) const
{
    // An empty text is measured as one letter, so it still has the height of a line.
    const QSizeF px = app().env().measurer->textSize(font().qfont(), text.isEmpty() ? QStringLiteral("X") : text);
    return fromPixels(QPointF(0, px.height())).y() - ScaleTop();
}

void Container::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    if (const auto* c = dynamic_cast<const Container*>(&source)) {
        scaleMode_ = c->scaleMode_;
        // The scale is copied, not shared, and dropped when the source has none; vbUser relies on
        // user_ being there.
        if (c->user_)
            userScale() = *c->user_;
        else
            user_.reset();
    }
}

void Container::realize()
{
    Control::realize();
    // Without a client widget, as when the container is covered, the children have nothing to be
    // parented to and wait.
    if (!clientWidget())
        return;
    for (Control* child : children())
        if (child->Visible())
            child->realize();
}

void Container::teardown()
{
    // Run-time controls inside go with the container; design-time and shared
    // ones are parked, hidden, on the form before Qt could delete them.
    for (const ControlRef& ref : [this] {
             const std::vector<Control*> all = children();
             std::vector<ControlRef> refs(all.begin(), all.end());
             return refs;
         }()) {
        Control* child = ref.get();
        // The list was taken beforehand, so a child may have gone or moved elsewhere while an
        // earlier one was dealt with.
        if (!child || child->container() != this)
            continue;
        if (child->array() && !child->designTime()) {
            child->array()->unload(child->Index());
        } else {
            // Hidden first, or setContainer would show it on the form.
            child->setVisible(false);
            child->setContainer(form());
        }
    }
    Control::teardown();
}

void Container::resized()
{
    // In twips or pixels a child's place does not depend on the client size; a user scale
    // stretches with it.
    if (scaleMode_ == vbUser)
        relayoutChildren();
}

void Container::relayoutChildren()
{
    for (Control* child : graphical_)
        child->applyGeometry();
    for (Control* child : windowed_)
        child->applyGeometry();
}

std::vector<Control*> Container::children() const
{
    std::vector<Control*> out;
    out.reserve(graphical_.size() + windowed_.size());
    out.insert(out.end(), graphical_.begin(), graphical_.end());
    out.insert(out.end(), windowed_.begin(), windowed_.end());
    return out;
}

void LayerChildren::pushBack(Control& child)
{
    // The new child goes on top. In an empty layer there is no old top to link from, so it becomes
    // the bottom as well.
    child.below_ = top_;
    child.above_ = nullptr;
    (top_ ? top_->above_ : bottom_) = &child;
    top_ = &child;
    ++size_;
}

void LayerChildren::pushFront(Control& child)
{
    child.below_ = nullptr;
    child.above_ = bottom_;
    (bottom_ ? bottom_->below_ : top_) = &child;
    bottom_ = &child;
    ++size_;
}

// The child must be in this list. Where it has no neighbour on one side, that end of the list
// moves to its other neighbour.
void LayerChildren::remove(Control& child)
{
    (child.below_ ? child.below_->above_ : bottom_) = child.above_;
    (child.above_ ? child.above_->below_ : top_) = child.below_;
    child.below_ = child.above_ = nullptr;
    --size_;
}

void Container::addChild(Control& child) { listFor(child).pushBack(child); }

void Container::removeChild(Control& child) { listFor(child).remove(child); }

void Container::bringToFront(Control& child)
{
    auto& list = listFor(child);
    list.remove(child);
    list.pushBack(child);
}

void Container::sendToBack(Control& child)
{
    auto& list = listFor(child);
    list.remove(child);
    list.pushFront(child);
}

QWidget* Container::widgetAbove(const Control& child) const
{
    // Only siblings can be stacked against each other in Qt, so widgets with another parent are
    // passed over.
    const QWidget* parent = child.widget_ ? child.widget_->parentWidget() : nullptr;
    for (const Control* above = child.above_; above; above = above->above_)
        if (above->widget_ && above->widget_->parentWidget() == parent)
            return above->widget_;
    // Nothing above it in the graphical layer: the lowest windowed widget is next, since that
    // whole layer lies higher.
    if (child.layer() == Layer::Graphical)
        for (Control* c : windowed_)
            if (c->widget_ && c->widget_->parentWidget() == parent)
                return c->widget_;
    return nullptr;
}

} // namespace forms
