/*
 * Handles the events of the combo boxes in form.CommandRunner, where a field and its button in
 * ButtTray share one index. While a command is typed, KeyPress may swap the typed key for a
 * completion. Enter is acted on in KeyUp, which stores the text in ListCR and then plays a click
 * on the button. DropDown fills the field's rows from ListCR, so that list is the lasting copy of
 * the history.
 */
#include "buttons/CommandRunner.h"

#include "buttons/AutoComplete.h"
#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"
#include "buttons/TextBlockKeys.h"
#include "core/BaseForm.h"
#include "core/ListControls.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/KeyCodes.h"

namespace buttons {

void CommandRunner_KeyDown(core::BaseForm& form, int bidx, int KeyCode, int Shift)
{
    if (IsClearKey(KeyCode, Shift))
        form.CommandRunner[bidx].setText(QString());
}

void CommandRunner_KeyPress(core::BaseForm& form, int bidx, int& KeyAscii)
{
    KeyAscii = AutoCompleteCombo(form.CommandRunner[bidx], KeyAscii);
}

void CommandRunner_DropDown(core::BaseForm& form, int bidx)
{
    forms::ComboBox& runner = form.CommandRunner[bidx];
    // The rows of the last opening go first, or the history would appear again below them.
    runner.Clear();
    for (const QString& row : core::ListRows(form.ListCR))
        runner.AddItem(row);
}

void CommandRunner_KeyUp(core::BaseForm& form, int bidx, int KeyCode, int /*Shift*/)
{
    if (form.Floater.Visible())
        form.Floater.setVisible(false);
    if (KeyCode != forms::vbKeyReturn)
        return;
    // Stored before the press, so the history gets the command whatever the click then does to the
    // field.
    core::AddItemOnEnter(form.CommandRunner[bidx].Text(), form.ListCR, KeyCode);
    ButtTray_MouseDown(form, bidx, forms::vbLeftButton, 0, 1, 1);
    ButtTray_MouseUp(form, bidx, forms::vbLeftButton, 0, 1, 1);
}

void CommandRunner_MouseMove(core::BaseForm& form, int bidx, int Shift, double X, double Y)
{
    // X and Y count from the field's corner, the tray's from its own: a field at Left 30 with X 45
    // gives 75.
    const forms::ComboBox& field = form.CommandRunner[bidx];
    // No button held: the field's presses are its own, never a drag.
    ButtTray_MouseMove(form, bidx, 0, Shift, field.Left() + X, field.Top() + Y);
    infobar::SetMainTitle(form, QStringLiteral("Click to type a command, or click the arrow to select stored item from "
                                               "drop down list, and press the 'Enter' key to activate."));
    // Back on the button's other parts, their own words come again.
    engine::ResetRunOnce(form);
}

void ConnectCommandRunnerEvents(core::BaseForm& form)
{
    // The handlers run long after this call returns, so the form must exist as long as its fields
    // can raise events.
    core::BaseForm* f = &form;
    forms::Handlers& on = form.CommandRunner.on();
    on.KeyDown = [f](forms::Control& c, int& KeyCode, int Shift) {
        CommandRunner_KeyDown(*f, c.Index(), KeyCode, Shift);
    };
    on.KeyPress = [f](forms::Control& c, int& KeyAscii) { CommandRunner_KeyPress(*f, c.Index(), KeyAscii); };
    on.MouseMove = [f](forms::Control& c, int, int Shift, double X, double Y) {
        CommandRunner_MouseMove(*f, c.Index(), Shift, X, Y);
    };
    on.DropDown = [f](forms::Control& c) { CommandRunner_DropDown(*f, c.Index()); };
    on.KeyUp = [f](forms::Control& c, int& KeyCode, int Shift) { CommandRunner_KeyUp(*f, c.Index(), KeyCode, Shift); };
}

} // namespace buttons
