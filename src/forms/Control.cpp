/*
 * Holds what controls have in common: geometry, visibility, place in a container, keyboard focus,
 * events and the life of the Qt widget. The control's fields are the truth and the widget is
 * optional; it is made by realize once the control shows and is not covered, and may be destroyed
 * and made again. Changes are stored first, then passed to the widget if there is one. Whatever
 * moves, hides or restacks an opaque control also calls uncover, so that controls left without a
 * widget beneath it can get theirs.
 */
#include "Control.h"

#include "App.h"
#include "Container.h"
#include "ControlArray.h"
#include "ControlWidget.h"
#include "Covering.h"
#include "Form.h"
#include "RuntimeError.h"

#include <QPainter>
#include <cmath>

namespace forms {

namespace {

// What the opaque control lay over in the container gets its widgets.
void uncover(const Control& control, const Container* container, void (Control::*realize)())
{
    if (container && control.widget() && paintsOpaque(control))
        revealUncovered(*container, realize);
}

// Whether the keyboard is with a control or a control inside it, in the
// program's eyes or the toolkit's.
bool HoldsKeyboard(const Control& control)
{
    // Qt's view is asked first, through the window's focus widget; after that the program's focus
    // control is followed up through its containers.
    if (const QWidget* w = control.widget()) {
        const QWidget* focus = w->window()->focusWidget();
        if (focus && (focus == w || w->isAncestorOf(focus)))
            return true;
    }
    for (const Control* c = control.app().focusControl(); c; c = c->container())
        if (c == &control)
            return true;
    return false;
}

// A part that is hidden or goes away leaves the keyboard with its window, as
// at start: the toolkit would pass it on, unseen, to the next control in the
// Tab order, and the keys typed next would edit whatever that is. The
// program's focus moves only when it was on this window.
void ReturnKeyboard(Control& control)
{
    Form& home = control.form();
    // The form itself is left out, being the place the keyboard is returned to.
    if (static_cast<Object*>(&control) == static_cast<Object*>(&home) || !HoldsKeyboard(control))
        return;
    // When the program's focus is on another form it stays there, and only this window's own focus
    // widget is reset.
    const Control* focus = control.app().focusControl();
    if (!focus || &focus->form() == &home)
        control.app().setFocusControl(home);
    if (QWidget* w = home.widget())
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Elements of a control array share one handler table; a control outside an array gets its own.
Control::Control(Form& form, QString name, int index, ArrayBase* array)
    : Object(&form, std::move(name), index, array), font_(&SharedFont(Font())),
      handlers_(array ? array->sharedHandlers() : std::make_shared<Handlers>())
{}

Control::~Control()
{
    // Holders of the cell given out by self() find null in it from here on.
    if (rare_ && rare_->self)
        *rare_->self = nullptr;
    // In a destructor the call reaches Control's own teardown, not an override, as the derived
    // part is already gone.
    if (static_cast<Object*>(this) != static_cast<Object*>(&form()) && !form().tearingDown())
        teardown();
}

void Control::teardown()
{
    // This comes first because finding out who holds the keyboard needs both the widget and the
    // container chain.
    ReturnKeyboard(*this);
    // Noted now, since destroyWidget clears widget_.
    const bool covering = widget_ && paintsOpaque(*this);
    destroyWidget();
    if (container_) {
        // The control leaves the list before the container looks for what has been uncovered.
        container_->removeChild(*this);
        if (covering)
            revealUncovered(*container_, &Control::realize);
        container_ = nullptr;
    }
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    const double t = top.value_or(top_);
    const double w = width.value_or(width_);
    const double h = height.value_or(height_);
    // All checks come before the first store, so a refused move leaves the old geometry whole.
    // Omitted arguments keep their values: Move(100) changes only the left edge.
    if (!std::isfinite(left) || !std::isfinite(t) || !std::isfinite(w) || !std::isfinite(h))
        throw RuntimeError::classic(errInvalidPropertyValue);
    if (w < 0 || h < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    const bool sizeChanged = w != width_ || h != height_;
    left_ = left;
    top_ = t;
    width_ = w;
    height_ = h;
    applyGeometry();
    // Moved off what it covered, or out from under what covered it.
    if (widget_)
        uncover(*this, container_, &Control::realize);
    else
        updateShown();
    // Resize is raised last, when fields and widget already agree; a move that keeps the size
    // raises none.
    if (sizeChanged) {
        resized();
        raiseResize();
    }
}

// Takes the geometry without checking it or placing the widget, but reports a new size just as
// Move does.
void Control::storeGeometry(double left, double top, double width, double height)
{
    const bool sizeChanged = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (sizeChanged) {
        resized();
        raiseResize();
    }
}

void Control::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    updateShown();
    if (!visible)
        uncover(*this, container_, &Control::realize);
    // A window shown or hidden changes what lies under the resting pointer.
    if (!container_)
        app().windowShownOrHidden();
}

void Control::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
    update();
}

// One hidden container anywhere up the chain is enough to make the control not showing.
bool Control::isShowing() const { return visible_ && container_ && container_->isShowing(); }

void Control::setContainer(Container& container)
{
    if (container_ == &container)
        return;
    // A container may not end up inside itself, so the walk up from the new one must not meet this
    // control. It runs before anything is unlinked.
    for (Container* c = &container; c; c = c->container())
        if (c == this)
            throw RuntimeError::classic(errInvalidPropertyValue);
    if (container_) {
        container_->removeChild(*this);
        // Still the old container: what lay beneath the control there is revealed before
        // container_ changes.
        uncover(*this, container_, &Control::realize);
    }
    container_ = &container;
    container.addChild(*this);
    if (widget_) {
        if (QWidget* parent = container.clientWidget()) {
            // Qt hides a widget when it gets a new parent; updateShown below places and shows it
            // again.
            widget_->setParent(parent);
            stackWidget();
        } else {
            // The new container has no widget to hold this one, so it is dropped and made afresh
            // when the control is next realized.
            ReturnKeyboard(*this);
            destroyWidget();
        }
    }
    updateShown();
}

void Control::ZOrder(int position)
{
    if (!container_)
        return;
    if (position == 0)
        container_->bringToFront(*this);
    else
        container_->sendToBack(*this);
    stackWidget();
    // Brought to the front without a widget, the control may have been covered until now, so it
    // tries again to get one. Otherwise its new place may have freed others.
    if (position == 0 && !widget_)
        updateShown();
    else
        uncover(*this, container_, &Control::realize);
}

void Control::setBackColor(OleColor color)
{
    backColor_ = color;
    syncWidget();
    update();
}

void Control::setForeColor(OleColor color)
{
    foreColor_ = color;
    syncWidget();
    update();
}

void Control::setFont(const Font& font)
{
    // font_ takes its addresses from SharedFont alone, so the test compares pointers.
    const Font* shared = &SharedFont(font);
    if (shared == font_)
        return;
    font_ = shared;
    if (widget_)
        widget_->setFont(font_->qfont());
    syncWidget();
    update();
}

Control::Rare& Control::rare() const
{
    // Made on first need, so a control that uses none of these settings carries just an empty
    // pointer.
    if (!rare_)
        rare_ = std::make_unique<Rare>();
    return *rare_;
}

const std::shared_ptr<Control*>& Control::self() const
{
    Rare& r = rare();
    // One cell serves all callers, so the destructor has a single place to clear.
    if (!r.self)
        r.self = std::make_shared<Control*>(const_cast<Control*>(this));
    return r.self;
}

const QString& Control::ToolTipText() const
{
    // The result is a reference, so the empty text must outlive the call.
    static const QString none;
    return rare_ ? rare_->toolTipText : none;
}

void Control::setToolTipText(const QString& text)
{
    // Clearing what was never set makes no Rare; copyTemplate depends on this to keep plain
    // controls small.
    if (rare_ || !text.isEmpty())
        rare().toolTipText = text;
}

const QImage& Control::DragIcon() const
{
    static const QImage none;
    return rare_ ? rare_->dragIcon : none;
}

void Control::setDragIcon(const QImage& icon)
{
    if (rare_ || !icon.isNull())
        rare().dragIcon = icon;
}

void Control::Drag(int action) { app().dragControl(*this, action); }

void Control::SetFocus()
{
    if (!isShowing() || !enabled_)
        throw RuntimeError::classic(errInvalidCall);
    // A disabled container bars the focus for everything inside it, though the control itself is
    // enabled.
    for (Container* c = container_; c; c = c->container())
        if (!c->Enabled())
            throw RuntimeError::classic(errInvalidCall);
    app().setFocusControl(*this);
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

void Control::returnKeyboard() { ReturnKeyboard(*this); }

void Control::setTabStop(bool stop)
{
    tabStop_ = stop;
    applyTabStop();
}

void Control::applyTabStop()
{
    if (!widget_)
        return;
    // A focus proxy takes the focus in the widget's stead, so both need the change. Widgets that
    // take no focus at all stay that way.
    for (QWidget* w : {widget_.data(), widget_->focusProxy()})
        if (w && w->focusPolicy() != Qt::NoFocus) {
            const int policy = w->focusPolicy();
            // Only the Tab bit changes: Qt::StrongFocus, 11, becomes 10 and still takes clicks.
            w->setFocusPolicy(Qt::FocusPolicy(tabStop_ ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
        }
}

void Control::Refresh()
{
    if (widget_)
        widget_->repaint();
}

void Control::update()
{
    if (widget_)
        widget_->update();
}

QRect Control::pixelRect() const
{
    // Without a container there is no scale to go by: the size is in twips and the origin is zero.
    if (!container_)
        return QRect(0, 0, twipsToPixels(width_), twipsToPixels(height_));
    return container_->toPixelRect(left_, top_, width_, height_);
}

QPointF Control::toScale(QPointF pixels) const { return pixels * TwipsPerPixel; }

void Control::paint(QPainter&) {}

void Control::copyTemplate(const Control& source)
{
    // Fields are copied straight across, so no Resize is raised and no widget is moved. Visibility
    // and container are not copied.
    Tag = source.Tag;
    left_ = source.left_;
    top_ = source.top_;
    width_ = source.width_;
    height_ = source.height_;
    enabled_ = source.enabled_;
    backColor_ = source.backColor_;
    foreColor_ = source.foreColor_;
    font_ = source.font_;
    MousePointer = source.MousePointer;
    setToolTipText(source.ToolTipText());
    setDragIcon(source.DragIcon());
    OLEDropMode = source.OLEDropMode;
    setTabStop(source.tabStop_);
}

void Control::raiseMouse(const Handlers::Mouse Handlers::*which, int button, int shift, double x, double y)
{
    // The copy keeps the handler table alive while the handler runs, even if that handler destroys
    // this control.
    auto keep = handlers_;
    if (const auto& handler = (*keep).*which)
        app().handle([&] { handler(*this, button, shift, x, y); });
}

void Control::raise(const Handlers::Plain Handlers::*which)
{
    auto keep = handlers_;
    if (const auto& handler = (*keep).*which)
        app().handle([&] { handler(*this); });
}

void Control::raiseResize() { raise(&Handlers::Resize); }

QWidget* Control::createWidget(QWidget* parent) { return new ControlWidget(*this, parent); }

void Control::realize()
{
    if (!container_)
        return;
    QWidget* parent = container_->clientWidget();
    if (!parent)
        return;
    if (!widget_) {
        // A covered control goes without a widget until a later uncover or updateShown brings it
        // back here.
        if (isCovered(*container_, *this))
            return;
        widget_ = createWidget(parent);
        widget_->setMouseTracking(true);
        // Controls the mouse never hits (lines, shapes) let it through.
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !hitTestable());
        widget_->setFont(font_->qfont());
        widget_->setEnabled(enabled_);
        applyTabStop();
        // Must follow the assignment to widget_, through which overrides such as CheckBox's find
        // their widget.
        syncWidget();
        stackWidget();
    }
    applyGeometry();
    widget_->show();
}

void Control::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(pixelRect());
}

void Control::updateShown()
{
    if (isShowing()) {
        realize();
        return;
    }
    // Before the hide, as Qt would hand the focus on by itself once the widget disappears.
    ReturnKeyboard(*this);
    if (widget_)
        widget_->hide();
}

void Control::destroyWidget()
{
    if (!widget_)
        return;
    if (auto* generic = qobject_cast<ControlWidget*>(widget_.data()))
        generic->detach();
    // Native widgets report edits to the control; a dying one reports nothing.
    widget_->blockSignals(true);
    widget_->hide();
    // Deleted later, not now, because this can run inside one of the widget's own signals, such as
    // a click whose handler unloads the control.
    widget_->deleteLater();
    widget_ = nullptr;
}

void Control::stackWidget()
{
    if (!widget_ || !container_)
        return;
    // Stacking goes by the next sibling above; with none, the widget belongs on top.
    if (QWidget* above = container_->widgetAbove(*this))
        widget_->stackUnder(above);
    else
        widget_->raise();
}

double Control::toUnits(double px, bool horizontal) const
{
    if (!container())
        return pixelsToTwips(px);
    // A length is the difference of two converted points, so the scale's origin drops out. With
    // left 10 and width 100 over 200 pixels, 50 pixels give 35 - 10 = 25 units.
    const QPointF origin = container()->fromPixels(QPointF(0, 0));
    const QPointF p = container()->fromPixels(horizontal ? QPointF(px, 0) : QPointF(0, px));
    return horizontal ? p.x() - origin.x() : p.y() - origin.y();
}

} // namespace forms
