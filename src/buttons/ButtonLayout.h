#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Line;
class PictureBox;
} // namespace forms

// The steps of SetButtonType and ShowButtonParts: a button's colours, drop
// mode and look by class.
namespace buttons {

// The nickname's and full name's colours and font by class and tray.
void SetButtonLabelColors(core::BaseForm& form, int bidx);
// 0 none, 1 manual, for every part of the button.
void SetButtonOLEDropMode(core::BaseForm& form, int bidx, int mode);
// A box button's icon and miniature pictures.
void SetBoxxButtonLook(core::BaseForm& form, int bidx);
// The two rules of a Separator Line across its frame.
void SetUpFancySeparator(forms::Line& sepTop, forms::Line& sepBot);
// The button's miniature, loaded into its tray if it has none yet: a Button
// Strip keeps in it which member's nickname it shows.
forms::PictureBox& LoadedButtDT(core::BaseForm& form, int bidx);
// An active button's window markers and miniature, after its window is
// renewed.
void ShowActiveButtonMarkers(core::BaseForm& form, int bidx);

} // namespace buttons
