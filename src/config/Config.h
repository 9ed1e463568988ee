#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core

// The configuration screen: its options and the ZipLine sliders.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace config {

// Connects the screen's events, and those of the main window's "...More
// Options" label and first-start pointer that open it.
void ConnectConfigEvents(core::BaseForm& form);
// Shows the screen instead of the main window, its width fields showing the
// widths in use; on a first start it points at its InfoBar.
void ShowConfigForm(core::BaseForm& form);

// The ZipLine geometry as the settings file carries it: for the top, bottom,
// left and right line in this order, "start,length:enabled", separated by
// "|". Start is where the line's bar begins on the configuration screen's
// miniature screen, in whole twips; length is the bar's extent less two
// pixels, so that start + length is where its end handle sits. The miniature
// stands for whatever screen the program runs on, so a stretch keeps its
// share of the edge when the screen changes. Enabled is 1 shown, 0 hidden.

// Every line along its whole edge, shown.
QString DefaultZipLinesText(const core::BaseForm& form);
// Places the sliders and check boxes from the text, start first and then the
// end, as a drag would; an end outside the slider's tray leaves it where it
// was, and an entry that is missing or cannot be read gets the default.
void SetSliders(core::BaseForm& form, const QString& text);
// The text of the present sliders and check boxes.
QString GetSlidersText(const core::BaseForm& form);

} // namespace config
