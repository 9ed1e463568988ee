#pragma once

#include "InputRouter.h"
#include "KeyCodes.h"

#include <QPointF>
#include <QString>
#include <optional>

class QMimeData;

namespace forms {

class App;
class Control;
class Form;

// Drives the input router as a user would, for tests. Points are in the
// control's scale units (its centre when none is given) and are turned into
// the form's client pixels, so the events take the path of real ones: hit
// testing, capture, double clicks, the drag and OLE drops. Native controls
// with a widget get the Qt event as well. A manual drag reaches only shown
// forms.
class InputSim {
public:
    explicit InputSim(App& app) : app_(app) {}

    void press(Control& control, std::optional<QPointF> at = {}, int button = vbLeftButton, int shift = 0);
    // Moves with the buttons held now.
    void move(Control& control, std::optional<QPointF> at = {}, int shift = 0);
    void release(Control& control, std::optional<QPointF> at = {}, int button = vbLeftButton, int shift = 0);
    void click(Control& control, std::optional<QPointF> at = {}, int button = vbLeftButton, int shift = 0);
    // Press, release, double click, release with the button, the primary
    // unless another is given.
    void dblClick(Control& control, std::optional<QPointF> at = {}, int shift = 0, int button = vbLeftButton);
    // The second click of a double click whose first click went to another
    // control, perhaps on another form: the press comes as a double click.
    void secondClick(Control& control, std::optional<QPointF> at = {}, int shift = 0);
    // The press of such a second click, held until release() is called.
    void secondPress(Control& control, std::optional<QPointF> at = {}, int shift = 0);

    // Gives the control the focus and presses and releases a key by its
    // classic code (letters and digits type their character).
    void key(Control& control, int keyCode, int shift = 0);
    // Presses and releases a key on a form: it reaches the control that has
    // the focus there.
    void key(Form& form, int keyCode, int shift = 0);
    // Types each character of a text into the control, one key each.
    void typeText(Control& control, const QString& text);
    // A key typed through an input method into the control, which gets the
    // focus: the input method takes the press, shows the text being composed
    // (preedit) and hands on what it commits, then lets the release through,
    // as ibus and fcitx do.
    void composeKey(Control& control, int keyCode, const QString& preedit, const QString& commit = {});
    // The pointer leaves the form's window for another program's, as the
    // toolkit tells the window.
    void pointerLeaves(Form& form);

    // A drop from another program; each returns the accepted Effect. As
    // under X, the release drops only where the window took the drag at the
    // pointer's last place (told of it first where it was told of another);
    // a drag it refused there ends with the window's leave, not a drop.
    int oleOver(Control& control, const QMimeData& data, std::optional<QPointF> at = {},
                int effect = vbDropEffectCopy | vbDropEffectMove | vbDropEffectLink, int button = vbLeftButton,
                int shift = 0);
    int oleDrop(Control& control, const QMimeData& data, std::optional<QPointF> at = {},
                int effect = vbDropEffectCopy | vbDropEffectMove | vbDropEffectLink, int button = vbLeftButton,
                int shift = 0);
    // The drag left the window, as X tells the window: by its leave.
    void oleLeave();
    // The screen changed its size (set the test screen first).
    void screenChange();
    // The system ends the session; the session manager asks for a save; the
    // display goes away.
    void endSession();
    void sessionSave();
    void displayLoss();

    // A point in a control's scale units (its centre when none is given), in
    // its form's client pixels.
    static QPointF formPixels(Control& control, std::optional<QPointF> at = {});

private:
    void secondClickAt(Form& form, QPointF pos, int shift, Qt::MouseButton button = Qt::LeftButton);
    void secondPressAt(Form& form, QPointF pos, int shift, Qt::MouseButton button = Qt::LeftButton);
    void mouseToWidget(const ControlRef& target, int type, Qt::MouseButton button);
    void keyToWidget(const ControlRef& target, int type, int qtKey, Qt::KeyboardModifiers modifiers,
                     const QString& text);
    void pressKey(Control& control, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    void sendKey(Form& form, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    // The leave X sends the form's window, through the toolkit.
    void leaveWindow(Form& form);

    App& app_;
    // The form and point of the last outside drag's last move, and the
    // program's answer there.
    struct OleAnswer {
        ControlRef form;
        QPointF at;
        int effect = 0;
    };
    std::optional<OleAnswer> lastOver_;
};

} // namespace forms
