/*
 * Runs the program's handlers one inside another and keeps count of their depth. Timer ticks and
 * posted events that arrive meanwhile are held and run when the depth is back at 0, ticks first.
 * The same class tracks the forms, the focus and the end of the program. Once finished_ is set,
 * posted events are dropped and the session calls do nothing. On a logout or a lost display the
 * prompt is swapped, so later messages need no answer.
 */
#include "App.h"

#include "Control.h"
#include "DragManager.h"
#include "Form.h"
#include "InputRouter.h"
#include "Timer.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace forms {

App::App(Environment env)
    : env_(env), focus_(std::make_unique<ControlRef>()), drag_(std::make_unique<DragManager>(*this)),
      input_(std::make_unique<InputRouter>(*this))
{
    onError = [this](const RuntimeError& e) { reportError(e); };
}

App::~App() = default;

void App::pressComing(const Control& under)
{
    if (PressComing)
        handle([&] { PressComing(under); });
}

void App::screenChanged()
{
    if (ScreenChanged)
        handle(ScreenChanged);
}

bool App::loadMainForm(const std::function<bool()>& load)
{
    bool loaded = false;
    loading_ = true;
    // As the outermost handler, a run-time error is reported inside handle() and does not come out
    // here; loaded then keeps its false.
    handle([&] { loaded = load(); });
    loading_ = false;
    // The postponed close comes after loading_ is reset, since endSession would otherwise only
    // postpone it again.
    if (loaded && endAsked_)
        endSession();
    return loaded;
}

void App::endSession()
{
    if (!main_ || finished_)
        return;
    // No one is there to answer a box at a logout: the close must end.
    env_.prompt = &outputPrompt_;
    if (loading_) {
        // A form half loaded is not unloaded from under its load.
        endAsked_ = true;
        if (QCoreApplication::instance())
            QCoreApplication::exit(0);
        return;
    }
    main_->Unload(vbAppWindows);
}

void App::saveSession()
{
    if (SessionSave && !finished_)
        handle(SessionSave);
}

void App::displayLost()
{
    if (finished_)
        return;
    // Set before the handler runs, so a second call returns at once and no posted event is started
    // any more.
    finished_ = true;
    env_.prompt = &outputPrompt_;
    if (DisplayLost)
        handle(DisplayLost);
}

void App::handle(const std::function<void()>& handler)
{
    ++depth_;
    try {
        handler();
    } catch (const RuntimeError& error) {
        // The depth is lowered before it is tested, so a value above 0 means another handler is
        // still running outside this one. An error at depth 2 is thrown on at 1, then reported at
        // 0, after which the held work runs.
        --depth_;
        if (depth_ > 0)
            throw;
        onError(error);
        afterHandlers();
        return;
    } catch (...) {
        // Other exceptions only restore the count and pass through, without a report and without
        // running held work.
        --depth_;
        throw;
    }
    --depth_;
    if (depth_ == 0)
        afterHandlers();
}

void App::windowShownOrHidden()
{
    if (depth_ > 0)
        windowsChanged_ = true;
}

void App::afterHandlers()
{
    flushTicks();
    flushEvents();
    // The windows an ending program hides tell nothing.
    if (depth_ == 0 && std::exchange(windowsChanged_, false) && !(main_ && main_->unloading()))
        input_->hoverWhatCameUnder();
}

void App::reportError(const RuntimeError& error)
{
    env_.prompt->MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(error.description()),
                        vbCritical);
}

void App::tick(Timer& timer)
{
    if (depth_ > 0) {
        // A timer is held once however often it falls due: three ticks during one long handler
        // become a single one afterwards.
        if (std::find(heldTicks_.begin(), heldTicks_.end(), &timer) == heldTicks_.end())
            heldTicks_.push_back(&timer);
        return;
    }
    // A held timer may have been disabled in the meantime, so Enabled is asked at the moment of
    // running.
    if (timer.onTimer && timer.Enabled())
        handle([&] { timer.onTimer(timer); });
}

// The held list stores plain pointers; a timer destroyed without this call would still be reached
// by flushTicks.
void App::forgetTick(Timer& timer) { std::erase(heldTicks_, &timer); }

void App::post(std::function<void()> event)
{
    if (finished_)
        return;
    // Even when idle the event goes through the queue, so it cannot overtake events that are
    // already waiting.
    heldEvents_.push_back(std::move(event));
    flushEvents();
}

void App::flushEvents()
{
    while (depth_ == 0 && !finished_ && !heldEvents_.empty()) {
        // The event is taken out before it runs, because its handler may post more and flush this
        // same queue on its way out. The loop condition also stops the rest if the event ended the
        // program.
        const std::function<void()> event = std::move(heldEvents_.front());
        heldEvents_.erase(heldEvents_.begin());
        handle(event);
    }
}

void App::flushTicks()
{
    while (depth_ == 0 && !heldTicks_.empty()) {
        Timer* timer = heldTicks_.front();
        heldTicks_.erase(heldTicks_.begin());
        tick(*timer);
    }
}

void App::registerForm(Form& form) { forms_.push_back(&form); }

void App::unregisterForm(Form& form)
{
    std::erase(forms_, &form);
    if (main_ == &form)
        main_ = nullptr;
}

std::vector<Form*> App::formsTopmostFirst() const
{
    std::vector<Form*> out(forms_.rbegin(), forms_.rend());
    // The newest form comes first within each group. Registered A, B, C with only B staying on top
    // gives B, C, A.
    std::stable_partition(out.begin(), out.end(),
                          [](const Form* f) { return f->windowFlags.testFlag(Qt::WindowStaysOnTopHint); });
    return out;
}

void App::formUnloaded(Form& form)
{
    if (&form != main_)
        return;
    finished_ = true;
    if (QCoreApplication::instance())
        QCoreApplication::exit(exitStatus_);
}

Control* App::focusControl() const { return focus_->get(); }

void App::setFocusControl(Control& control)
{
    Control* previous = focus_->get();
    *focus_ = ControlRef(&control);
    // The new focus is already stored when the events are raised, so a LostFocus handler that asks
    // for the focus control gets the new one. Setting the same control again raises nothing.
    if (previous == &control)
        return;
    if (previous)
        previous->raise(&Handlers::LostFocus);
    control.raise(&Handlers::GotFocus);
}

void App::dragControl(Control& control, int action)
{
    if (action == vbBeginDrag)
        drag_->begin(control);
    else if (action == vbEndDrag)
        drag_->end();
    else
        drag_->cancel();
}

} // namespace forms
