#pragma once

#include "Object.h"

#include <functional>

namespace forms {

// A periodic timer on the App's Clock. Enabling a running timer does not
// restart it; changing the interval does. Ticks never run inside another
// handler: the App holds them until the outermost handler returns.
class Timer : public Object {
public:
    Timer(Form& form, QString name, int index = -1, ArrayBase* array = nullptr);
    ~Timer() override;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void(Timer&)> onTimer;

private:
    void rearm();

    int interval_ = 0;
    bool enabled_ = true;
    bool armed_ = false;
};

} // namespace forms
