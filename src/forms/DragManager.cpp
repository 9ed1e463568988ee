#include "DragManager.h"

#include "App.h"
#include "DataObject.h"
#include "DragPicture.h"
#include "InputRouter.h"

#include <QApplication>
#include <QMimeData>

namespace forms {

namespace {

void raiseDragOver(App& app, Control& target, Control& source, QPointF screen, int state)
{
    auto handlers = target.sharedHandlers();
    if (!handlers->DragOver)
        return;
    const QPointF at = InputRouter::scalePoint(target, screen);
    app.handle([&] { handlers->DragOver(target, source, at.x(), at.y(), state); });
}

} // namespace

DragManager::DragManager(App& app) : app_(app) {}

DragManager::~DragManager() = default;

void DragManager::begin(Control& source)
{
    if (source_.get() == &source)
        return;
    cancel();
    const QPointF pointer = app_.input().pointer();
    source_ = ControlRef(&source);
    over_ = ControlRef();
    // A quick first move may have left the source already: on the axis it
    // left by, the outline is held by its middle, so that it still lies
    // under the pointer.
    const QSize size = source.pixelRect().size();
    grab_ = InputRouter::ownPixels(source, pointer);
    if (grab_.x() < 0 || grab_.x() >= size.width())
        grab_.setX(size.width() / 2);
    if (grab_.y() < 0 || grab_.y() >= size.height())
        grab_.setY(size.height() / 2);
    begun_ = true;
    offered_ = false;
    app_.input().dragBegan();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        picture_ = std::make_unique<DragPicture>(source.DragIcon(), size, grab_);
        picture_->follow(pointer);
    }
}

void DragManager::cancel()
{
    if (Control* source = source_.get())
        leave(*source, app_.input().pointer());
    finish();
    ended();
}

void DragManager::end() { dropAt(app_.input().pointer()); }

void DragManager::leave(Control& source, QPointF screen)
{
    Control* old = over_.get();
    over_ = ControlRef();
    if (old)
        raiseDragOver(app_, *old, source, screen, vbLeave);
}

void DragManager::moveTo(QPointF screen)
{
    Control* source = source_.get();
    if (!source) {
        finish();
        ended();
        return;
    }
    if (picture_)
        picture_->follow(screen);
    // Handlers may unload controls or end the drag: look again after each.
    const ControlRef keep(source);
    const ControlRef target(app_.input().hitTestScreen(screen).control);
    if (!target && handOver(*source, screen))
        return;
    if (!dragging() || !keep)
        return;
    int state = vbOver;
    if (over_ != target) {
        leave(*source, screen);
        if (!dragging() || !keep)
            return;
        over_ = target;
        state = vbEnter;
        if (target && !target->sharedHandlers()->DragDrop && onOverNoDrop) {
            app_.handle(onOverNoDrop);
            if (!dragging() || !keep || !target)
                return;
        }
    }
    if (target)
        raiseDragOver(app_, *target.get(), *source, screen, state);
}

bool DragManager::handOver(Control& source, QPointF screen)
{
    OutsideDrag* outside = app_.env().outsideDrag;
    auto handlers = source.sharedHandlers();
    // The source is asked once a drag.
    if (!outside || !handlers->OLEStartDrag || offered_)
        return false;
    offered_ = true;
    DataObject data;
    int allowed = vbDropEffectCopy;
    const ControlRef keep(&source);
    app_.handle([&] { handlers->OLEStartDrag(source, data, allowed); });
    if (data.Files().isEmpty() || !keep || source_.get() != &source)
        return false;
    const QImage picture = source.DragIcon();
    leave(source, screen);
    finish();
    // The other program's drag runs as a handler: ticks wait until it ends.
    app_.handle([&] { outside->exec(data.toMime(), picture, allowed); });
    ended();
    return true;
}

void DragManager::dropAt(QPointF screen)
{
    ControlRef source = source_;
    const ControlRef target(source ? app_.input().hitTestScreen(screen).control : nullptr);
    if (source && over_ != target)
        leave(*source.get(), screen);
    // The drag is over before the drop handler runs: it may start another.
    finish();
    if (target && source) {
        auto handlers = target->sharedHandlers();
        const QPointF at = InputRouter::scalePoint(*target.get(), screen);
        if (handlers->DragDrop)
            app_.handle([&] { handlers->DragDrop(*target.get(), *source.get(), at.x(), at.y()); });
    }
    ended();
}

void DragManager::finish()
{
    source_ = ControlRef();
    over_ = ControlRef();
    picture_.reset();
}

void DragManager::ended()
{
    // A drop handler may have started the next drag: that one ends later.
    if (!begun_ || dragging())
        return;
    begun_ = false;
    if (onEnded)
        app_.handle(onEnded);
}

} // namespace forms
