#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core

// The configuration screen's own handlers, shared inside the folder.
namespace config {

// Writes the hint into the screen's InfoBar, unless the main window holds a
// hint or the text is already there. Shown as it stands: "&" is not doubled.
void SetConfigTitle(core::BaseForm& form, const QString& mTitle);
// What the exit label and the bare tray around it say: a release on either
// goes back to the main window.
QString ExitHint();
// What the Information frame says: its links open help topics.
QString LinksHint();
// Every place of the screen says what a click there does: a move whose own
// handler writes no hint writes the hint of the area it lies in. Connected
// after every other handler of the screen.
void ConnectAreaHints(core::BaseForm& form);

// The way back to the main window: applies the edge widths, lays the main
// window out again, saves the settings, shows the main window and hides the
// screen.
void StuffBack_MouseUp(core::BaseForm& form);
// The exit label's hint and raised border.
void StuffBack_MouseMove(core::BaseForm& form);

// The screen's layout after its window was sized: the view shows the
// options' top-left corner again.
void ConfigForm_Resize(core::BaseForm& form);

// The help text of a topic of the information picture.
QString GetHelpTopicText(int topic);

// Connecting the handlers, one group each.
void ConnectReturnEvents(core::BaseForm& form);
void ConnectLayoutEvents(core::BaseForm& form);
void ConnectHintEvents(core::BaseForm& form);
void ConnectPageShareEvents(core::BaseForm& form);
void ConnectSliderEvents(core::BaseForm& form);
void ConnectHelpEvents(core::BaseForm& form);

} // namespace config
