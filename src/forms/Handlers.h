#pragma once

#include <QString>
#include <functional>

namespace forms {

class Control;
class DataObject;
class ListItem;
class ColumnHeader;

// Event handlers with the classic arguments: Button 1/2/4, Shift 1/2/4, X and
// Y in the control's (for a drop: the target's) scale units. The elements of a
// control array share one set; Control::Index() tells them apart.
struct Handlers {
    using Mouse = std::function<void(Control&, int Button, int Shift, double X, double Y)>;
    using Plain = std::function<void(Control&)>;
    using Key = std::function<void(Control&, int& KeyCode, int Shift)>;
    using StartDrag = std::function<void(Control&, DataObject& Data, int& AllowedEffects)>;

    Mouse MouseDown, MouseMove, MouseUp;
    Plain Click, DblClick, Change, Resize, Scroll, GotFocus, LostFocus;
    // DblClick comes for a double click of the secondary button too; the
    // first press of it told which button. Elsewhere the second press of two
    // quick secondary clicks is a press of its own, as each secondary click
    // there toggles what it shows.
    bool SecondaryDblClick = false;
    // A form became the active window.
    Plain Activate;
    // A combo box's list is about to open.
    Plain DropDown;
    // A text box or combo box took less than was typed, pasted, dropped or
    // set: its text stopped at its limit.
    Plain Full;
    Key KeyDown, KeyUp;
    std::function<void(Control&, int& KeyAscii)> KeyPress;

    // The manual drag: State 0 entering, 1 leaving, 2 over.
    std::function<void(Control&, Control& Source, double X, double Y, int State)> DragOver;
    std::function<void(Control&, Control& Source, double X, double Y)> DragDrop;

    // Drops from other programs.
    std::function<void(Control&, DataObject& Data, int& Effect, int Button, int Shift, double X, double Y, int State)>
        OLEDragOver;
    std::function<void(Control&, DataObject& Data, int& Effect, int Button, int Shift, double X, double Y)> OLEDragDrop;
    // On a form: a drag from another program over it ended, dropped anywhere
    // on the form (taken or refused) or gone from its window.
    Plain OLEDragEnd;
    // The manual drag of this control left the program's windows: what the
    // handler puts into Data goes on to other programs, with the effects
    // they may take.
    StartDrag OLEStartDrag;

    // List views: edits are reported on commit only.
    std::function<void(Control&, int& Cancel)> BeforeLabelEdit;
    std::function<void(Control&, int& Cancel, QString& NewString)> AfterLabelEdit;
    std::function<void(Control&, ListItem& Item)> ItemClick;
    std::function<void(Control&, ColumnHeader& Column)> ColumnClick;
};

} // namespace forms
