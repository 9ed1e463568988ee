#pragma once

#include "Control.h"

#include <QPointF>
#include <functional>
#include <memory>

namespace forms {

class App;
class DragPicture;

// The manual drag of a control across the program's own windows. Moves send
// DragOver (State 0 entering, 2 over, 1 leaving) to the control under the
// pointer on any shown form; the release sends DragDrop there. Once the
// pointer leaves every window, a source that offers data through
// OLEStartDrag goes on as a drag to other programs (the environment's
// OutsideDrag) and the manual drag ends without a drop.
class DragManager {
public:
    explicit DragManager(App& app);
    DragManager(const DragManager&) = delete;
    DragManager& operator=(const DragManager&) = delete;
    ~DragManager();

    // Records the source and the point of it under the pointer; returns at once.
    void begin(Control& source);
    // Leaves the drag without a drop.
    void cancel();
    // Drops where the pointer is.
    void end();
    bool dragging() const { return bool(source_); }
    Control* source() const { return source_.get(); }
    // Where the pointer holds the source, in the source's own pixels: its
    // middle on an axis the pointer had left it by as the drag began.
    QPointF grabOffset() const { return grab_; }

    // The pointer moved to, or was released at, a screen point (pixels).
    void moveTo(QPointF screen);
    void dropAt(QPointF screen);

    // Runs once after every drag, dropped anywhere (after the drop handler)
    // or cancelled.
    std::function<void()> onEnded;
    // The drag came over a control that takes no drop: runs before that
    // control's DragOver, which may say more of the place.
    std::function<void()> onOverNoDrop;

private:
    void leave(Control& source, QPointF screen);
    bool handOver(Control& source, QPointF screen);
    void finish();
    void ended();

    App& app_;
    ControlRef source_;
    ControlRef over_;
    QPointF grab_;
    std::unique_ptr<DragPicture> picture_;
    bool begun_ = false;
    bool offered_ = false;
};

} // namespace forms
