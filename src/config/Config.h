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
// "|". Start and length are pixels along the line's screen edge (a length of
// 0, from older files, runs to the edge's end); enabled is 1 shown, 0 hidden.

// Every line along its whole edge of the present screen, shown; the lengths
// are written out, so the saved text says what the lines cover.
QString DefaultZipLinesText(const core::BaseForm& form);
// Sets the lines' sliders and check boxes from the text; an entry that is
// missing or out of range gets the default.
void SetSliders(core::BaseForm& form, const QString& text);
// The text of the present sliders and check boxes.
QString GetSlidersText(const core::BaseForm& form);

} // namespace config
