#pragma once

#include "Environment.h"
#include "RuntimeError.h"

#include <functional>
#include <memory>
#include <vector>

namespace forms {

class Control;
class ControlRef;
class DragManager;
class Form;
class InputRouter;
class Timer;

// One per program (or per test): the services, the forms, the input router
// and the drag. Every handler runs through handle(), which holds timer ticks
// until the outermost handler has returned.
class App {
public:
    explicit App(Environment env);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    const Environment& env() const { return env_; }

    // Runs a handler. A run-time error that leaves the outermost handler is
    // reported through onError; inside a nested handler it goes on to the
    // caller, as the classic error path does.
    void handle(const std::function<void()>& handler);
    int handlerDepth() const { return depth_; }
    std::function<void(const RuntimeError&)> onError;

    // An event from outside the program (a started program's answer) runs
    // as a handler of its own: now when no handler runs, else once the
    // outermost one has returned. Once the program has ended, nothing runs.
    void post(std::function<void()> event);

    // A timer fell due (called by the clock).
    void tick(Timer& timer);
    // Drops a held tick of a timer that was stopped or destroyed.
    void forgetTick(Timer& timer);

    // A form's window was shown or hidden: once the outermost handler has
    // returned, what now lies under the resting pointer is told of it.
    void windowShownOrHidden();

    void registerForm(Form& form);
    void unregisterForm(Form& form);
    // Forms in the order hit testing visits them: stay-on-top windows first.
    std::vector<Form*> formsTopmostFirst() const;
    void setMainForm(Form& form) { main_ = &form; }
    Form* mainForm() const { return main_; }
    // The main form has unloaded: the program ends, with the exit status
    // set meanwhile (0 unless something the close had to do failed).
    bool finished() const { return finished_; }
    void formUnloaded(Form& form);
    void setExitStatus(int status) { exitStatus_ = status; }
    int exitStatus() const { return exitStatus_; }

    Control* focusControl() const;
    // A move of the focus raises LostFocus on the control that had it, then
    // GotFocus on the new one.
    void setFocusControl(Control& control);

    // A press, or a drop from another program, is about to reach the control
    // under the pointer: PressComing runs first, as a handler, to end what the
    // program keeps open only until the user acts elsewhere (an edit, what
    // the end of one shows). The press then reaches what lies under the
    // pointer once that has ended, as it would with nothing left open.
    void pressComing(const Control& under);
    std::function<void(const Control& under)> PressComing;

    // The primary screen changed its size or place (called by the screen
    // service); runs ScreenChanged as a handler.
    void screenChanged();
    std::function<void()> ScreenChanged;

    // Runs the main form's load (the start) as a handler; false when it
    // stopped or an error left it.
    bool loadMainForm(const std::function<bool()>& load);
    // The system ends the program (a signal, the end of the session): the
    // main form unloads as its close box unloads it. During the load the
    // close waits for the load to return: a box it waits on is closed
    // unanswered and the texts of later ones go to the error output.
    void endSession();
    // The session manager asks for the work to be saved; runs SessionSave.
    void saveSession();
    std::function<void()> SessionSave;
    // The display has gone and the process is ending: DisplayLost runs, once,
    // while the forms are still loaded. No message box can be shown any more:
    // their texts go to the error output, answered as a box closed unanswered.
    void displayLost();
    std::function<void()> DisplayLost;

    DragManager& drag() { return *drag_; }
    void dragControl(Control& control, int action);
    InputRouter& input() { return *input_; }

private:
    void reportError(const RuntimeError& error);
    void flushTicks();
    void flushEvents();
    // What the outermost handler left to do: the held ticks and events, then
    // the control that came under the resting pointer.
    void afterHandlers();

    Environment env_;
    OutputPrompt outputPrompt_;
    int depth_ = 0;
    std::vector<Timer*> heldTicks_;
    std::vector<std::function<void()>> heldEvents_;
    bool windowsChanged_ = false;
    std::vector<Form*> forms_;
    Form* main_ = nullptr;
    bool finished_ = false;
    bool loading_ = false;
    bool endAsked_ = false;
    int exitStatus_ = 0;
    std::unique_ptr<ControlRef> focus_;
    std::unique_ptr<DragManager> drag_;
    std::unique_ptr<InputRouter> input_;
};

} // namespace forms
