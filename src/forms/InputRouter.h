#pragma once

#include "Control.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QMimeData;
class QWidget;

namespace forms {

class App;
class DataObject;
class Form;
class InputFilter;
class ListViewWidget;

enum DropEffect { vbDropEffectNone = 0, vbDropEffectCopy = 1, vbDropEffectMove = 2, vbDropEffectLink = 4 };
enum DragOverState { vbEnter = 0, vbLeave = 1, vbOver = 2 };

// Turns pointer, key and drop input on the program's forms into the classic
// control events. Qt events reach it through an application-wide event filter;
// InputSim calls the same entry points. Points are in a form's client area,
// in pixels; the events carry them in the receiving control's scale units.
class InputRouter {
public:
    explicit InputRouter(App& app);
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;
    ~InputRouter();

    struct Hit {
        Control* control = nullptr;
        QPointF at; // in the control's scale units
    };
    // The control under a point of a form's client area: children in stacking
    // order, hidden controls, lines and shapes skipped; a disabled control
    // passes the point to its container.
    Hit hitTest(Form& form, QPointF clientPixels) const;
    // The control under a screen point, over all shown forms, topmost first.
    Hit hitTestScreen(QPointF screen) const;

    // Mouse input. Each returns the control that received the event (empty
    // when none did or the drag took it), so that the caller can let a native
    // widget act on the event as well.
    ControlRef press(Form& form, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    ControlRef doubleClick(Form& form, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    ControlRef release(Form& form, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    ControlRef move(Form& form, QPointF pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    Qt::MouseButtons heldButtons() const { return held_; }
    // The pointer's last position, in screen pixels.
    QPointF pointer() const { return pointer_; }
    // What lies under the resting pointer changed (a list filled anew, a
    // part hidden): the control now under it is told, as by a move of no
    // distance. No button is reported, so no drag can start from it.
    void hoverAgain();
    // With every button up after a release, a drop, a key or a handler that
    // showed or hid a window: when that laid out anew the place under the
    // resting pointer, the control now under it, if not the one last told of
    // the pointer, is told as by a move of no distance, as the window system
    // tells a window that came under a resting pointer.
    void hoverWhatCameUnder();
    // The pointer left the program's windows: nothing of theirs lies under it.
    void pointerLeft();
    // What the user did was answered at the pointer's place on purpose:
    // what lies under the resting pointer now counts as told.
    void takeAsTold();
    // A drag began: the press under way ends without MouseUp and Click.
    void dragBegan();
    // How many times the pointer has come to another place (a control, or
    // none); hover work done once per entry compares it to learn whether the
    // pointer has been elsewhere since.
    std::uint64_t hoverEntries() const { return entries_; }

    // Keys go to the focus control when it lies on the form, else to the form.
    // A key is known by its scan code where the system gives one, else by
    // its Qt key. A release whose press never came raises no KeyUp: an input
    // method took the press for its composition (it hands the text on as its
    // own event), so the key is not the program's.
    struct KeyOutcome {
        ControlRef target;
        bool pass = true;                 // the key is not swallowed
        std::optional<QChar> replacement; // KeyPress changed the character
    };
    KeyOutcome keyPress(Form& form, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text,
                        quint32 scanCode = 0);
    ControlRef keyRelease(Form& form, int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);

    // Drops from other programs, routed to the deepest control under the
    // point whose OLEDropMode is manual. Each returns the accepted Effect
    // (vbDropEffectNone when nothing takes the drop).
    int oleOver(Form& form, QPointF pos, const QMimeData& mime, int effect, Qt::MouseButtons buttons,
                Qt::KeyboardModifiers modifiers);
    // The drag left the control under it; gone from the window (the
    // window's own leave), it ended there, as it ends with every drop: the
    // form's OLEDragEnd runs.
    void oleLeave(bool gone = true);
    int oleDrop(Form& form, QPointF pos, const QMimeData& mime, int effect, Qt::MouseButtons buttons,
                Qt::KeyboardModifiers modifiers);

    // The form an outside drag is over, until it ends; null when none is.
    Form* oleForm() const;

    // Sends an event to a native control's widget without routing it again.
    void deliver(QWidget* widget, QEvent& event);
    bool delivering() const { return delivering_; }

    // A point in a control's own pixels (its top-left corner at 0, 0) from a
    // screen point, and back.
    static QPointF ownPixels(const Control& control, QPointF screen);
    static QPointF screenPoint(const Control& control, QPointF ownPixels);
    // A screen point in the control's scale units.
    static QPointF scalePoint(const Control& control, QPointF screen);

private:
    // The pointer is at a point of a form's client area.
    void pointAt(const Form& form, QPointF pos);
    // The control a new press at a point reaches, once what it ends has
    // ended (App::pressComing).
    Control* pressTarget(Form& form, QPointF pos);
    Control* keyTarget(Form& form) const;
    // The list view widget of the control with the focus, if it is one.
    ListViewWidget* focusedList(Form& form) const;
    Control* oleTargetAt(Form& form, QPointF pos) const;
    void raiseMouseAt(Control& control, const Handlers::Mouse Handlers::*which, int button, int shift);
    void raiseOleOver(Control& target, DataObject& data, int& effect, int buttons, int shift, int state);
    void endOle();
    void endSequenceIfUp();
    // Whether a double click of the button at a point comes as DblClick:
    // the primary button's always, the secondary's where the control under
    // it takes it; else it is a press.
    bool takesDoubleClick(Form& form, QPointF pos, Qt::MouseButton button) const;
    // The control now told where the pointer is (none during a drag or once
    // the pointer left); each change of place is counted as an entry.
    void tell(Control* control);

    App& app_;
    std::unique_ptr<InputFilter> filter_;
    QPointF pointer_;
    Qt::MouseButtons held_;
    ControlRef capture_;
    // The control last told where the pointer is (a move, a press). A drag
    // tells none: what lies under it at the drop is told once it ends.
    ControlRef hovered_;
    std::uint64_t entries_ = 0;
    // The keys whose press came and whose release has not.
    std::vector<quint32> keysDown_;
    // Out of the program's windows, or not seen yet.
    bool pointerOut_ = true;
    // The form of the last press, compared and never used: the second click
    // of a double click that began on another form belongs to neither.
    const Form* pressForm_ = nullptr;
    bool sequenceTaken_ = false;
    // The button whose double click is under way: its release raises no Click.
    Qt::MouseButton doubleClicked_ = Qt::NoButton;
    ControlRef oleTarget_;
    // The form an outside drag is over, until it ends.
    ControlRef oleForm_;
    std::unique_ptr<DataObject> oleData_;
    bool delivering_ = false;
};

} // namespace forms
