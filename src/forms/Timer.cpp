/*
 * Arms the clock only while the timer is enabled with a nonzero interval; both setters apply this
 * through rearm.
 */
#include "Timer.h"

#include "App.h"
#include "Form.h"

namespace forms {

Timer::Timer(Form& form, QString name, int index, ArrayBase* array) : Object(&form, std::move(name), index, array) {}

Timer::~Timer()
{
    if (armed_)
        app().env().clock->disarm(*this);
    // A held tick must not outlive its timer.
    app().forgetTick(*this);
}

void Timer::setInterval(int ms)
{
    if (ms < 0 || ms > 65535)
        throw RuntimeError::classic(errInvalidPropertyValue);
    interval_ = ms;
    rearm();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void Timer::rearm()
{
    Clock& clock = *app().env().clock;
    // Interval 0 stops the ticks but keeps enabled_, so a later nonzero interval restarts them.
    if (enabled_ && interval_ > 0) {
        clock.arm(*this, interval_);
        armed_ = true;
    } else {
        if (armed_)
            clock.disarm(*this);
        armed_ = false;
        app().forgetTick(*this);
    }
}

} // namespace forms
