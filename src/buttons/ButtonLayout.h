#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Line;
}

// Creating a button's controls and laying a button out by its class and the
// tray it sits in: a page shows a large icon with two text lines, the
// MainPanel's stacks a short row with a small icon.
namespace buttons {

// Loads the controls every button has, hidden, and sets its class. The
// record codes of renamed buttons (11, 151, 201, 251) give their class and
// mark the nickname inData as the user's; the box kinds 2, 3 and 7 give the
// class of the buttons made from their lists.
void LoadButton(core::BaseForm& form, int bidx, int buttClass, const QString& inData);

// Sizes, colours and drop mode by class and container; safe to repeat. The
// class and the frame's Container must be set first.
void SetButtonType(core::BaseForm& form, int bidx);
void SetButtonLabelColors(core::BaseForm& form, int bidx);
// 0 none, 1 manual, for every part of the button.
void SetButtonOLEDropMode(core::BaseForm& form, int bidx, int mode);
void SetBoxxButtonLook(core::BaseForm& form, int bidx);
// The two rules of a Separator Line across its frame.
void SetUpFancySeparator(core::BaseForm& form, forms::Line& sepTop, forms::Line& sepBot);

// Shows the parts the class and kind show, then the frame.
void ShowButtonParts(core::BaseForm& form, int bidx);
void ShowActiveButtonMarkers(core::BaseForm& form, int bidx);
// On load: an active button whose window already has one in the ActiveStack
// gets the kind "dupe".
void MarkDupeActive(core::BaseForm& form, int bidx);
void SetTextBlockText(core::BaseForm& form, int bidx, const QString& text);

// The screen miniature of an active button at half or full template size.
void SetButtDTSmall(core::BaseForm& form, int bidx);
void SetButtDTLarge(core::BaseForm& form, int bidx);

} // namespace buttons
