#pragma once

#include "Control.h"

namespace forms {

class App;

// The manual drag of a control across the program's own windows.
class DragManager {
public:
    explicit DragManager(App& app) : app_(app) {}

    // Records the source; returns at once.
    void begin(Control& source);
    // Leaves the drag without a drop.
    void cancel();
    bool dragging() const { return bool(source_); }
    Control* source() const { return source_.get(); }

private:
    App& app_;
    ControlRef source_;
};

} // namespace forms
