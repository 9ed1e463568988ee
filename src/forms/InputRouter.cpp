#include "InputRouter.h"

#include "App.h"
#include "Container.h"
#include "DataObject.h"
#include "DragManager.h"
#include "Form.h"
#include "InputFilter.h"
#include "KeyCodes.h"
#include "ListViewWidget.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace forms {

namespace {

bool contains(const QRect& r, QPointF p)
{
    return p.x() >= r.left() && p.y() >= r.top() && p.x() < r.left() + r.width() && p.y() < r.top() + r.height();
}

// The deepest control under a point of a container's client area.
Control* hitIn(Container& container, QPointF p)
{
    const auto& children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control* child = *it;
        if (!child->Visible() || !child->hitTestable())
            continue;
        const QRect r = child->pixelRect();
        if (!contains(r, p))
            continue;
        if (!child->Enabled())
            return &container;
        if (Container* inner = child->asContainer()) {
            const int b = inner->borderPixels();
            const QPointF local = p - r.topLeft() - QPointF(b, b);
            if (contains(QRect(QPoint(), inner->clientPixelSize()), local))
                return hitIn(*inner, local);
        }
        return child;
    }
    return &container;
}

// The top-left corner of a control's own pixels in its form's client area.
QPointF originInForm(const Control& control)
{
    QPointF origin;
    const Control* c = &control;
    for (Container* parent = c->container(); parent; c = parent, parent = parent->container())
        origin += QPointF(c->pixelRect().topLeft()) + QPointF(parent->borderPixels(), parent->borderPixels());
    return origin;
}

// Whether a screen point lies on a control's client area. A native list's
// scroll bars, header and frame are not part of it: a double click there
// scrolls, and is no double click on the entries.
bool onClientArea(const Control& control, QPointF screen)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(control.widget());
    if (!area || !control.nativeInput())
        return true;
    return area->viewport()->geometry().contains(InputRouter::ownPixels(control, screen).toPoint());
}

// The place a control stands for: a part that hovers with its container
// stands for the container.
const Control* hoverPlace(const Control* control)
{
    const Control* place = control;
    for (const Control* c = control; c; c = c->container())
        if (c->hoversWithContainer() && c->container())
            place = c->container();
    return place;
}

} // namespace

InputRouter::InputRouter(App& app) : app_(app), filter_(std::make_unique<InputFilter>(app, *this))
{
    if (QCoreApplication* qapp = QCoreApplication::instance())
        qapp->installEventFilter(filter_.get());
}

InputRouter::~InputRouter() = default;

QPointF InputRouter::ownPixels(const Control& control, QPointF screen)
{
    return screen - QPointF(control.form().clientOrigin()) - originInForm(control);
}

QPointF InputRouter::screenPoint(const Control& control, QPointF own)
{
    return own + QPointF(control.form().clientOrigin()) + originInForm(control);
}

QPointF InputRouter::scalePoint(const Control& control, QPointF screen)
{
    return control.toScale(ownPixels(control, screen));
}

InputRouter::Hit InputRouter::hitTest(Form& form, QPointF clientPixels) const
{
    Control* c = hitIn(form, clientPixels);
    return {c, c->toScale(clientPixels - originInForm(*c))};
}

InputRouter::Hit InputRouter::hitTestScreen(QPointF screen) const
{
    for (Form* form : app_.formsTopmostFirst()) {
        if (!form->Visible())
            continue;
        const QPointF local = screen - QPointF(form->clientOrigin());
        if (contains(QRect(QPoint(), form->clientPixelSize()), local))
            return hitTest(*form, local);
    }
    return {};
}

void InputRouter::raiseMouseAt(Control& control, const Handlers::Mouse Handlers::*which, int button, int shift)
{
    const QPointF at = scalePoint(control, pointer_);
    // A release goes to the control that holds the press, wherever the
    // pointer is: it tells nothing of what lies under it.
    if (which != &Handlers::MouseUp)
        tell(&control);
    control.raiseMouse(which, button, shift, at.x(), at.y());
}

void InputRouter::hoverAgain()
{
    if (app_.drag().dragging())
        return;
    if (Control* c = hitTestScreen(pointer_).control)
        raiseMouseAt(*c, &Handlers::MouseMove, 0, 0);
}

void InputRouter::tell(Control* control)
{
    if (hoverPlace(control) != hoverPlace(hovered_.get()))
        ++entries_;
    hovered_ = ControlRef(control);
}

void InputRouter::pointAt(const Form& form, QPointF pos)
{
    pointer_ = pos + QPointF(form.clientOrigin());
    pointerOut_ = false;
}

void InputRouter::hoverWhatCameUnder()
{
    if (held_ != Qt::NoButton || pointerOut_ || app_.drag().dragging())
        return;
    if (Control* c = hitTestScreen(pointer_).control; c && c != hovered_.get())
        raiseMouseAt(*c, &Handlers::MouseMove, 0, 0);
}

void InputRouter::pointerLeft()
{
    pointerOut_ = true;
    tell(nullptr);
}

void InputRouter::takeAsTold() { tell(hitTestScreen(pointer_).control); }

void InputRouter::dragBegan()
{
    tell(nullptr);
    if (held_ != Qt::NoButton)
        sequenceTaken_ = true;
}

void InputRouter::endSequenceIfUp()
{
    if (held_ != Qt::NoButton)
        return;
    capture_ = ControlRef();
    sequenceTaken_ = false;
    doubleClicked_ = Qt::NoButton;
}

bool InputRouter::takesDoubleClick(Form& form, QPointF pos, Qt::MouseButton button) const
{
    if (button == Qt::LeftButton)
        return true;
    if (button != Qt::RightButton || held_ != Qt::NoButton)
        return false;
    const Control* c = hitTest(form, pos).control;
    return c && c->sharedHandlers()->SecondaryDblClick;
}

ControlRef InputRouter::press(Form& form, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    pointAt(form, pos);
    const bool first = held_ == Qt::NoButton;
    held_ |= button;
    if (app_.drag().dragging()) {
        sequenceTaken_ = true;
        return {};
    }
    if (first) {
        capture_ = ControlRef(pressTarget(form, pos));
        pressForm_ = &form;
        sequenceTaken_ = false;
        doubleClicked_ = Qt::NoButton;
    }
    if (sequenceTaken_)
        return {};
    if (Control* c = capture_.get())
        raiseMouseAt(*c, &Handlers::MouseDown, classicButton(button), classicShift(modifiers));
    return capture_;
}

ControlRef InputRouter::doubleClick(Form& form, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!takesDoubleClick(form, pos, button))
        return press(form, pos, button, modifiers);
    pointAt(form, pos);
    const bool first = held_ == Qt::NoButton;
    held_ |= button;
    if (app_.drag().dragging()) {
        sequenceTaken_ = true;
        return {};
    }
    if (first) {
        // A click that closed a window and showed this one under the pointer
        // (a screen's exit) is not the start of a double click here: the
        // second click does nothing, with its release.
        const bool begunElsewhere = pressForm_ != &form;
        capture_ = ControlRef(begunElsewhere ? nullptr : pressTarget(form, pos));
        pressForm_ = &form;
        sequenceTaken_ = begunElsewhere;
    }
    if (sequenceTaken_)
        return {};
    // The second press of a double click raises DblClick instead of MouseDown,
    // and its release raises no Click.
    doubleClicked_ = button;
    tell(capture_.get());
    if (Control* c = capture_.get(); c && onClientArea(*c, pointer_))
        c->raise(&Handlers::DblClick);
    return capture_;
}

ControlRef InputRouter::release(Form& form, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    pointAt(form, pos);
    held_ &= ~Qt::MouseButtons(button);
    if (app_.drag().dragging()) {
        sequenceTaken_ = true;
        app_.drag().dropAt(pointer_);
        endSequenceIfUp();
        hoverWhatCameUnder();
        return {};
    }
    ControlRef target = sequenceTaken_ ? ControlRef() : capture_;
    const bool click = doubleClicked_ == Qt::NoButton && (button == Qt::LeftButton || button == Qt::RightButton);
    if (button == doubleClicked_)
        doubleClicked_ = Qt::NoButton;
    if (Control* c = target.get()) {
        raiseMouseAt(*c, &Handlers::MouseUp, classicButton(button), classicShift(modifiers));
        if (click && target)
            target->raise(&Handlers::Click);
    }
    endSequenceIfUp();
    hoverWhatCameUnder();
    return target;
}

ControlRef InputRouter::move(Form& form, QPointF pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    pointAt(form, pos);
    held_ = buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    if (app_.drag().dragging()) {
        tell(nullptr);
        app_.drag().moveTo(pointer_);
        return {};
    }
    // A release we never saw (outside every window) ends the press here.
    endSequenceIfUp();
    if (sequenceTaken_)
        return {};
    ControlRef target = held_ != Qt::NoButton ? capture_ : ControlRef(hitTest(form, pos).control);
    if (Control* c = target.get())
        raiseMouseAt(*c, &Handlers::MouseMove, classicButtons(held_), classicShift(modifiers));
    // A drag the handler began takes the move: a native list must not turn
    // it into a new selection. When that move has already left every window
    // (a quick drag, its moves merged), the drag goes on to other programs
    // now: no other move may come before the release.
    if (app_.drag().dragging()) {
        if (!hitTestScreen(pointer_).control)
            app_.drag().moveTo(pointer_);
        return {};
    }
    return target;
}

Control* InputRouter::pressTarget(Form& form, QPointF pos)
{
    app_.pressComing(*hitTest(form, pos).control);
    return hitTest(form, pos).control;
}

Control* InputRouter::keyTarget(Form& form) const
{
    Control* focus = app_.focusControl();
    return focus && &focus->form() == &form ? focus : &form;
}

ListViewWidget* InputRouter::focusedList(Form& form) const
{
    const Control* focus = keyTarget(form);
    return focus ? qobject_cast<ListViewWidget*>(focus->widget()) : nullptr;
}

InputRouter::KeyOutcome InputRouter::keyPress(Form& form, int qtKey, Qt::KeyboardModifiers modifiers,
                                              const QString& text, quint32 scanCode)
{
    if (const quint32 id = scanCode ? scanCode : quint32(qtKey); std::ranges::find(keysDown_, id) == keysDown_.end())
        keysDown_.push_back(id);
    if (qtKey == Qt::Key_Escape && app_.drag().dragging()) {
        app_.drag().cancel();
        return {ControlRef(), false, {}};
    }
    // The keys of an entry's rename are the editor's, also those that come
    // before it shows: they open it. The list's handlers see none of them.
    ListViewWidget* list = focusedList(form);
    if (QWidget* editor = list ? list->labelEditor() : nullptr) {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
        deliver(editor, event);
        return {ControlRef(), false, {}};
    }
    KeyOutcome out{ControlRef(keyTarget(form)), true, {}};
    const int shift = classicShift(modifiers);
    if (int code = classicKeyCode(qtKey, modifiers)) {
        auto handlers = out.target->sharedHandlers();
        if (handlers->KeyDown)
            app_.handle([&] { handlers->KeyDown(*out.target.get(), code, shift); });
    }
    const int ascii = keyAscii(qtKey, modifiers, text);
    // Alt with a character is a command: no native editor types it either.
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !text.isEmpty() &&
        text.at(0).isPrint())
        out.pass = false;
    if (ascii == 0 || !out.target)
        return out;
    int changed = ascii;
    auto handlers = out.target->sharedHandlers();
    if (handlers->KeyPress)
        app_.handle([&] { handlers->KeyPress(*out.target.get(), changed); });
    if (changed == 0)
        out.pass = false;
    else if (changed != ascii)
        out.replacement = QChar(changed);
    return out;
}

ControlRef InputRouter::keyRelease(Form& form, int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    const bool pressed = std::erase(keysDown_, scanCode ? scanCode : quint32(qtKey)) > 0;
    if (const ListViewWidget* list = focusedList(form); list && list->editing())
        return {};
    ControlRef target(keyTarget(form));
    if (int code = pressed ? classicKeyCode(qtKey, modifiers) : 0) {
        const int shift = classicShift(modifiers);
        auto handlers = target->sharedHandlers();
        if (handlers->KeyUp)
            app_.handle([&] { handlers->KeyUp(*target.get(), code, shift); });
    }
    hoverWhatCameUnder();
    return target;
}

Control* InputRouter::oleTargetAt(Form& form, QPointF pos) const
{
    Control* c = hitTest(form, pos).control;
    while (c && c->OLEDropMode != vbOLEDropManual)
        c = c->container();
    return c;
}

void InputRouter::raiseOleOver(Control& target, DataObject& data, int& effect, int buttons, int shift, int state)
{
    auto handlers = target.sharedHandlers();
    if (!handlers->OLEDragOver)
        return;
    const QPointF at = scalePoint(target, pointer_);
    app_.handle([&] { handlers->OLEDragOver(target, data, effect, buttons, shift, at.x(), at.y(), state); });
}

int InputRouter::oleOver(Form& form, QPointF pos, const QMimeData& mime, int effect, Qt::MouseButtons buttons,
                         Qt::KeyboardModifiers modifiers)
{
    pointAt(form, pos);
    oleForm_ = ControlRef(&form);
    tell(nullptr);
    Control* target = oleTargetAt(form, pos);
    int state = vbOver;
    if (oleTarget_.get() != target) {
        oleLeave(false);
        oleTarget_ = ControlRef(target);
        state = vbEnter;
    }
    oleData_ = std::make_unique<DataObject>(DataObject::fromMime(mime));
    if (!target)
        return vbDropEffectNone;
    raiseOleOver(*target, *oleData_, effect, classicButtons(buttons), classicShift(modifiers), state);
    // A control that takes no drop refuses it while the drag is over it too:
    // the other program is told so before the release, not after.
    const Control* still = oleTarget_.get();
    if (!still || !still->sharedHandlers()->OLEDragDrop)
        return vbDropEffectNone;
    return effect;
}

void InputRouter::oleLeave(bool gone)
{
    Control* old = oleTarget_.get();
    oleTarget_ = ControlRef();
    if (old && oleData_) {
        int effect = vbDropEffectNone;
        raiseOleOver(*old, *oleData_, effect, 0, 0, vbLeave);
    }
    if (gone)
        endOle();
}

Form* InputRouter::oleForm() const
{
    Control* form = oleForm_.get();
    return form ? &form->form() : nullptr;
}

void InputRouter::endOle()
{
    const ControlRef form = std::exchange(oleForm_, ControlRef());
    oleData_.reset();
    if (Control* f = form.get())
        f->raise(&Handlers::OLEDragEnd);
}

int InputRouter::oleDrop(Form& form, QPointF pos, const QMimeData& mime, int effect, Qt::MouseButtons buttons,
                         Qt::KeyboardModifiers modifiers)
{
    pointAt(form, pos);
    oleForm_ = ControlRef(&form);
    app_.pressComing(*hitTest(form, pos).control);
    Control* target = oleTargetAt(form, pos);
    tell(nullptr);
    if (oleTarget_.get() != target)
        oleLeave(false);
    oleTarget_ = ControlRef();
    auto handlers = target ? target->sharedHandlers() : nullptr;
    // A control that takes no drop refuses it.
    if (!handlers || !handlers->OLEDragDrop) {
        endOle();
        hoverWhatCameUnder();
        return vbDropEffectNone;
    }
    DataObject data = DataObject::fromMime(mime);
    const QPointF at = scalePoint(*target, pointer_);
    app_.handle([&] {
        handlers->OLEDragDrop(*target, data, effect, classicButtons(buttons), classicShift(modifiers), at.x(), at.y());
    });
    endOle();
    hoverWhatCameUnder();
    return effect;
}

void InputRouter::deliver(QWidget* widget, QEvent& event)
{
    QScopedValueRollback guard(delivering_, true);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace forms
