#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core

// The configuration screen: its options and the ZipLine sliders.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace config {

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
