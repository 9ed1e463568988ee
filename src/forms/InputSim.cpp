/*
 * Replays user input against the forms through the same InputRouter entry points that real Qt
 * events reach. A point in a control's scale units becomes a client pixel of its form, the router
 * hit-tests it and raises the control events, and the control it returns then gets a matching Qt
 * event at its native widget, if it has one. Successive calls share the router's pointer, held
 * buttons and pressed keys, so presses, moves and releases must come in the order a user would
 * make them. An outside drag also leaves its last answer in lastOver_, which decides whether a
 * later drop is delivered or ends as a leave.
 */
#include "InputSim.h"

#include "App.h"
#include "Container.h"
#include "Form.h"

#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace forms {

QPointF InputSim::formPixels(Control& control, std::optional<QPointF> at)
{
    QPointF own;
    if (Container* c = control.asContainer()) {
        // A container's units start inside its border, while ownPixels counts from the outer
        // corner, so the border is added back. With a 200 by 100 client area, a border of 2 and no
        // point given, the result is (102, 52).
        const double b = c->borderPixels();
        own = (at ? c->toPixels(*at) : QPointF(c->clientPixelSize().width(), c->clientPixelSize().height()) / 2) +
              QPointF(b, b);
    } else {
        own = at ? *at / TwipsPerPixel : QPointF(control.pixelRect().width(), control.pixelRect().height()) / 2;
    }
    // Going through screen coordinates makes nesting irrelevant: however deep the control lies,
    // subtracting the form's client origin gives the form's pixels.
    return InputRouter::screenPoint(control, own) - QPointF(control.form().clientOrigin());
}

// Call it after the router has handled the event: position and held buttons are read back from the
// router, not passed in. An empty target, or a control without native input or a widget, gets no
// Qt event.
void InputSim::mouseToWidget(const ControlRef& target, int type, Qt::MouseButton button)
{
    const Control* c = target.get();
    if (!c || !c->nativeInput() || !c->widget())
        return;
    InputRouter& router = app_.input();
    QWidget* widget = c->widget();
    const QPointF own = InputRouter::ownPixels(*c, router.pointer());
    // An event sent directly is not passed down to the child under the point as a window's input
    // is, so the innermost child is looked up here and the position mapped into its coordinates.
    QWidget* child = widget->childAt(own.toPoint());
    if (!child)
        child = widget;
    QMouseEvent event(QEvent::Type(type), child->mapFrom(widget, own), router.pointer(), button, router.heldButtons(),
                      Qt::NoModifier);
    router.deliver(child, event);
}

void InputSim::press(Control& control, std::optional<QPointF> at, int button, int shift)
{
    const ControlRef target =
        app_.input().press(control.form(), formPixels(control, at), qtButton(button), qtModifiers(shift));
    mouseToWidget(target, QEvent::MouseButtonPress, qtButton(button));
}

void InputSim::move(Control& control, std::optional<QPointF> at, int shift)
{
    // The held buttons are passed on, so a move between press() and release() counts as a move
    // with the button down. The widget's event names no button, because a Qt move is not caused by
    // one.
    InputRouter& router = app_.input();
    const ControlRef target =
        router.move(control.form(), formPixels(control, at), router.heldButtons(), qtModifiers(shift));
    mouseToWidget(target, QEvent::MouseMove, Qt::NoButton);
}

void InputSim::release(Control& control, std::optional<QPointF> at, int button, int shift)
{
    const ControlRef target =
        app_.input().release(control.form(), formPixels(control, at), qtButton(button), qtModifiers(shift));
    mouseToWidget(target, QEvent::MouseButtonRelease, qtButton(button));
}

void InputSim::click(Control& control, std::optional<QPointF> at, int button, int shift)
{
    press(control, at, button, shift);
    release(control, at, button, shift);
}

void InputSim::dblClick(Control& control, std::optional<QPointF> at, int shift, int button)
{
    // The pointer stays where it is: the double click may unload the control.
    Form& form = control.form();
    const QPointF pos = formPixels(control, at);
    click(control, at, button, shift);
    secondClickAt(form, pos, shift, qtButton(button));
}

void InputSim::secondClick(Control& control, std::optional<QPointF> at, int shift)
{
    secondClickAt(control.form(), formPixels(control, at), shift);
}

// Works from a form and a point, not a control, so dblClick can still call it after the first
// click's handlers have run.
void InputSim::secondClickAt(Form& form, QPointF pos, int shift, Qt::MouseButton button)
{
    secondPressAt(form, pos, shift, button);
    const ControlRef released = app_.input().release(form, pos, button, qtModifiers(shift));
    mouseToWidget(released, QEvent::MouseButtonRelease, button);
}

void InputSim::secondPress(Control& control, std::optional<QPointF> at, int shift)
{
    secondPressAt(control.form(), formPixels(control, at), shift);
}

void InputSim::secondPressAt(Form& form, QPointF pos, int shift, Qt::MouseButton button)
{
    const ControlRef target = app_.input().doubleClick(form, pos, button, qtModifiers(shift));
    mouseToWidget(target, QEvent::MouseButtonDblClick, button);
}

void InputSim::keyToWidget(const ControlRef& target, int type, int qtKey, Qt::KeyboardModifiers modifiers,
                           const QString& text)
{
    const Control* c = target.get();
    if (!c || !c->nativeInput() || !c->widget())
        return;
    // A composite widget hands its focus to a proxy. A directly sent event bypasses that, so the
    // proxy is addressed here.
    QWidget* widget = c->widget()->focusProxy() ? c->widget()->focusProxy() : c->widget();
    QKeyEvent event(QEvent::Type(type), qtKey, modifiers, text);
    app_.input().deliver(widget, event);
}

void InputSim::pressKey(Control& control, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    app_.setFocusControl(control);
    sendKey(control.form(), qtKey, modifiers, text);
}

// The router sees the key first and its outcome decides what the widget gets: nothing if
// swallowed, the replacement character if KeyPress changed it, else the key itself. The release
// follows in every case.
void InputSim::sendKey(Form& form, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    InputRouter& router = app_.input();
    const InputRouter::KeyOutcome out = router.keyPress(form, qtKey, modifiers, text);
    const bool tab = qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab;
    const Control* to = out.target.get();
    if (out.pass && tab && !(to && to->nativeInput() && to->widget()) && form.widget()) {
        // Tab moves the focus as the toolkit does it, from the widget that
        // holds the focus in the window, as a real key press would.
        QWidget* focus = form.widget()->focusWidget() ? form.widget()->focusWidget() : form.widget();
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
        router.deliver(focus, event);
    } else if (out.pass && out.replacement) {
        // If KeyPress turned "a" into "A", the widget gets the key, modifiers and text of "A".
        const QtKey k = qtKeyForCharacter(*out.replacement);
        keyToWidget(out.target, QEvent::KeyPress, k.key, k.modifiers, k.text);
    } else if (out.pass) {
        keyToWidget(out.target, QEvent::KeyPress, qtKey, modifiers, text);
    }
    // The release names the original key even after a replacement, since without a scan code the
    // router matches it to its press by Qt key. The target is asked for again because a press
    // handler may have moved the focus.
    const ControlRef target = router.keyRelease(form, qtKey, modifiers);
    keyToWidget(target, QEvent::KeyRelease, qtKey, modifiers, text);
}

void InputSim::key(Control& control, int keyCode, int shift)
{
    const QtKey k = qtKeyFor(keyCode, shift);
    pressKey(control, k.key, k.modifiers, k.text);
}

void InputSim::key(Form& form, int keyCode, int shift)
{
    const QtKey k = qtKeyFor(keyCode, shift);
    sendKey(form, k.key, k.modifiers, k.text);
}

void InputSim::typeText(Control& control, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "a" followed by one character beyond the Basic Multilingual Plane is three QChars but
        // two key presses. A high surrogate without its partner is sent alone.
        QtKey k = qtKeyForCharacter(text[i]);
        // A character beyond the Basic Multilingual Plane is one key, as the
        // system sends it: both halves of its pair in one event.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            k.text += text[++i];
        pressKey(control, k.key, k.modifiers, k.text);
    }
}

void InputSim::composeKey(Control& control, int keyCode, const QString& preedit, const QString& commit)
{
    app_.setFocusControl(control);
    if (QWidget* widget = control.nativeInput() ? control.widget() : nullptr) {
        // The cursor sits after the composed text: at 2 for a preedit of two characters.
        QInputMethodEvent composed(preedit, {{QInputMethodEvent::Cursor, int(preedit.size()), 1, {}}});
        composed.setCommitString(commit);
        QCoreApplication::sendEvent(widget->focusProxy() ? widget->focusProxy() : widget, &composed);
    }
    const QtKey k = qtKeyFor(keyCode, 0);
    // No keyPress went to the router, so this release has no press to match and raises no KeyUp.
    const ControlRef target = app_.input().keyRelease(control.form(), k.key, k.modifiers);
    keyToWidget(target, QEvent::KeyRelease, k.key, k.modifiers, k.text);
}

int InputSim::oleOver(Control& control, const QMimeData& data, std::optional<QPointF> at, int effect, int button,
                      int shift)
{
    Form& form = control.form();
    const QPointF pos = formPixels(control, at);
    const int answer = app_.input().oleOver(form, pos, data, effect, qtButtons(button), qtModifiers(shift));
    lastOver_ = OleAnswer{ControlRef(&form), pos, answer};
    return answer;
}

int InputSim::oleDrop(Control& control, const QMimeData& data, std::optional<QPointF> at, int effect, int button,
                      int shift)
{
    Form& form = control.form();
    const QPointF pos = formPixels(control, at);
    // An answer is reused if it was given for this form and point; data, effect, button and shift
    // are not compared.
    if (!lastOver_ || lastOver_->form.get() != &form || lastOver_->at != pos)
        oleOver(control, data, at, effect, button, shift);
    // Taking the answer out also clears it, so the next drop has to ask the program again.
    const int answer = std::exchange(lastOver_, std::nullopt)->effect;
    if (answer == vbDropEffectNone) {
        leaveWindow(form);
        return vbDropEffectNone;
    }
    return app_.input().oleDrop(form, pos, data, effect, qtButtons(button), qtModifiers(shift));
}

void InputSim::oleLeave()
{
    lastOver_.reset();
    if (Form* form = app_.input().oleForm())
        leaveWindow(*form);
}

// The leave goes to the QWindow, from where Qt passes it on to the widgets. Without a window
// handle the router is told directly, which ends the drag there too.
void InputSim::leaveWindow(Form& form)
{
    QWidget* widget = form.widget();
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window) {
        // A form never shown has no window for X to leave.
        app_.input().oleLeave();
        return;
    }
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
}

// Sent through the application, so that application-wide event filters see it as they see a real
// leave. A form without a widget ignores the call.
void InputSim::pointerLeaves(Form& form)
{
    if (QWidget* widget = form.widget()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

void InputSim::screenChange() { app_.screenChanged(); }

void InputSim::endSession() { app_.endSession(); }

void InputSim::sessionSave() { app_.saveSession(); }

void InputSim::displayLoss() { app_.displayLost(); }

} // namespace forms
