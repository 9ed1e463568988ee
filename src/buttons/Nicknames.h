#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class CheckBox;
}

// A button's nickname and full name: the labels keep the whole text in their
// Tag and show it cut to the room there is. A Button Strip shows one member's
// nickname at a time, under the strip.
namespace buttons {

// The text cut to fit width: its first and last characters around "...",
// at worst its first two characters and "...". Sets the main window's font
// size; for a strip member width grows by the nickname's Left, and the caller
// sees the new width. Measures in WidthBuddy's current font.
QString FitNickToWidth(core::BaseForm& form, double& width, double fontSize, const QString& text, int bidx);

void SetButtonNickname(core::BaseForm& form, int bidx, const QString& text);
// Fitted only when the button lies directly on a page.
void SetButtonFullname(core::BaseForm& form, int bidx, const QString& text);

// Centres the nickname at the bottom of the button's frame and shows it; a
// Button Strip forgets which member's nickname it showed.
void PlaceNickname(core::BaseForm& form, int bidx);
double NickCenterLeft(const core::BaseForm& form, int bidx);
// Shows a strip member's nickname under its strip, the others hidden.
void ShowStripNick(core::BaseForm& form, int bidx);
// For a strip member: shows its nickname afresh and rewrites its hover hint.
void ReshowStripNick(core::BaseForm& form, int bidx);

// The pieces hover hints are built from.
QString GetButtonHintTail(const core::BaseForm& form, int bidx, double y);
QString GetRenameHint(const core::BaseForm& form, int bidx, const QString& hint, const forms::CheckBox& box);
QString GetButtonHelpTail();

} // namespace buttons
