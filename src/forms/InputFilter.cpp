#include "InputFilter.h"

#include "App.h"
#include "Container.h"
#include "Form.h"
#include "FormWidget.h"
#include "InputRouter.h"
#include "KeyCodes.h"

#include "ListViewWidget.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace forms {

namespace {

// The control whose widget is the given one, searched from a container down.
Control* controlWithWidget(Container& container, const QWidget* widget)
{
    if (container.widget() == widget)
        return &container;
    for (Control* child : container.children()) {
        if (child->widget() == widget)
            return child;
        if (Container* inner = child->asContainer())
            if (Control* found = controlWithWidget(*inner, widget))
                return found;
    }
    return nullptr;
}

// The control that owns a widget or one of its ancestors.
Control* controlOf(Form& form, QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (Control* c = controlWithWidget(form, w))
            return c;
    return nullptr;
}

// Whether a widget belongs to a native control's widget.
bool insideNative(const ControlRef& target, const QWidget* widget)
{
    const Control* c = target.get();
    if (!c || !c->nativeInput() || !c->widget())
        return false;
    return c->widget() == widget || c->widget()->isAncestorOf(widget);
}

// The program keeps what it takes as a copy or a link: answering "move"
// would tell the other program to delete its own text or files.
Qt::DropAction qtAction(int effect)
{
    for (Qt::DropAction a : {Qt::CopyAction, Qt::LinkAction, Qt::MoveAction})
        if (effect & a)
            return a;
    return Qt::IgnoreAction;
}

// While a list edits an entry's text, the keys are the editor's, as in a
// separate edit window: the list's key handlers see none of them, not even
// the Enter that ends the edit on its way back up to the list.
bool IsListEditing(const QWidget* widget)
{
    for (int up = 0; widget && up < 3; ++up, widget = widget->parentWidget())
        if (const auto* list = qobject_cast<const ListViewWidget*>(widget))
            return list->editing();
    return false;
}

} // namespace

bool InputFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (router_.delivering())
            return false;
        break;
    case QEvent::FocusIn:
        break;
    case QEvent::Leave:
        // Only a form's window itself: a leave of one of its controls is a
        // move within it.
        if (watched->isWidgetType() && formWidgetOf(static_cast<QWidget*>(watched)) == watched)
            router_.pointerLeft();
        return false;
    case QEvent::Hide:
        // Hidden itself, not with its container: Qt then forgets the press.
        if (watched == pressed_.data() && pressed_->isHidden())
            pressForgotten_ = true;
        return false;
    default:
        return false;
    }
    if (watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::DragLeave)
            windowLeft(window);
        return forgottenPress(window, *event);
    }
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    FormWidget* window = formWidgetOf(widget);
    if (!window && isKey) {
        if (FormWidget* owner = popupOwnerOf(widget))
            return key(widget, *owner, static_cast<QKeyEvent&>(*event), true);
    }
    if (!window || (isKey && IsListEditing(widget)))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return key(widget, *window, static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn:
        focusIn(widget, *window);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return drop(widget, *window, *event);
    default:
        return mouse(widget, *window, static_cast<QMouseEvent&>(*event));
    }
}

FormWidget* InputFilter::formWidgetOf(QWidget* widget) const
{
    auto* window = qobject_cast<FormWidget*>(widget->window());
    return window && &window->form().app() == &app_ ? window : nullptr;
}

FormWidget* InputFilter::popupOwnerOf(QWidget* widget) const
{
    const QWidget* popup = widget->window();
    if (popup->windowType() != Qt::Popup || !popup->parentWidget())
        return nullptr;
    return formWidgetOf(popup->parentWidget());
}

void InputFilter::notePress(QWidget* widget, const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseButtonRelease) {
        if (event.buttons() == Qt::NoButton)
            pressWindow_ = nullptr;
    } else if (event.type() != QEvent::MouseMove && event.buttons() == event.button()) {
        pressed_ = widget;
        pressWindow_ = formWidgetOf(widget);
        pressForgotten_ = false;
    }
}

bool InputFilter::forgottenPress(QWindow* window, QEvent& event)
{
    const bool release = event.type() == QEvent::MouseButtonRelease;
    if ((!release && event.type() != QEvent::MouseMove) || !pressWindow_ || pressWindow_->windowHandle() != window)
        return false;
    auto& mouseEvent = static_cast<QMouseEvent&>(event);
    // A widget that grabs the mouse gets them from Qt itself.
    const bool forgotten = pressForgotten_ || !pressed_;
    if (!forgotten || (!release && mouseEvent.buttons() == Qt::NoButton) || QWidget::mouseGrabber())
        return false;
    return mouse(pressWindow_, *pressWindow_, mouseEvent);
}

void InputFilter::windowLeft(QWindow* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window && formWidgetOf(top)) {
            router_.oleLeave(true);
            return;
        }
}

bool InputFilter::mouse(QWidget* widget, FormWidget& window, QMouseEvent& event)
{
    notePress(widget, event);
    Form& form = window.form();
    const QPointF pos = widget->mapTo(&window, event.position());
    ControlRef target;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        target = router_.press(form, pos, event.button(), event.modifiers());
        break;
    case QEvent::MouseButtonDblClick:
        target = router_.doubleClick(form, pos, event.button(), event.modifiers());
        break;
    case QEvent::MouseButtonRelease:
        target = router_.release(form, pos, event.button(), event.modifiers());
        break;
    default:
        target = router_.move(form, pos, event.buttons(), event.modifiers());
        break;
    }
    if (insideNative(target, widget))
        router_.deliver(widget, event);
    event.accept();
    return true;
}

bool InputFilter::key(QWidget* widget, FormWidget& window, QKeyEvent& event, bool inPopup)
{
    Form& form = window.form();
    // Tab still moves the focus as Qt does it; an open list takes the keys
    // its control leaves it (arrows, Enter, Esc).
    const bool passOn = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || inPopup;
    if (event.type() == QEvent::KeyRelease) {
        // A held key repeats its KeyDown and KeyPress; KeyUp comes once, at
        // the real release (X11 sends a release with every repeat).
        const ControlRef target =
            event.isAutoRepeat() ? ControlRef(app_.focusControl())
                                 : router_.keyRelease(form, event.key(), event.modifiers(), event.nativeScanCode());
        if (insideNative(target, widget) || passOn)
            router_.deliver(widget, event);
    } else {
        const InputRouter::KeyOutcome out =
            router_.keyPress(form, event.key(), event.modifiers(), event.text(), event.nativeScanCode());
        if (out.pass && (insideNative(out.target, widget) || passOn)) {
            if (out.replacement) {
                const QtKey k = qtKeyForCharacter(*out.replacement);
                QKeyEvent replaced(QEvent::KeyPress, k.key, k.modifiers, k.text, event.isAutoRepeat());
                router_.deliver(widget, replaced);
            } else {
                router_.deliver(widget, event);
            }
        }
    }
    event.accept();
    return true;
}

void InputFilter::focusIn(QWidget* widget, FormWidget& window)
{
    if (Control* c = controlOf(window.form(), widget))
        app_.setFocusControl(*c);
}

bool InputFilter::drop(QWidget* widget, FormWidget& window, QEvent& event)
{
    // Only the form's own widget takes drops: a child that accepts them lets
    // this one pass, and Qt offers it to the form next.
    if (widget != &window) {
        event.ignore();
        return true;
    }
    Form& form = window.form();
    if (event.type() == QEvent::DragLeave) {
        // Qt leaves the form for a native child that takes drops itself, and
        // passes the window's own leave on to it: the control under the drag
        // is left here, the drag ends with the window's leave.
        router_.oleLeave(false);
        return true;
    }
    auto& e = static_cast<QDropEvent&>(event);
    const int allowed = int(e.possibleActions()) & (vbDropEffectCopy | vbDropEffectMove | vbDropEffectLink);
    int effect = vbDropEffectNone;
    if (event.type() == QEvent::Drop)
        effect = router_.oleDrop(form, e.position(), *e.mimeData(), allowed, e.buttons(), e.modifiers());
    else
        effect = router_.oleOver(form, e.position(), *e.mimeData(), allowed, e.buttons(), e.modifiers());
    const Qt::DropAction action = qtAction(effect);
    if (action != Qt::IgnoreAction) {
        e.setDropAction(action);
        e.accept();
    } else if (event.type() == QEvent::DragEnter) {
        // Entering is always accepted, so that moves onto a control that
        // takes drops keep coming.
        e.accept();
    } else {
        e.ignore();
    }
    return true;
}

} // namespace forms
