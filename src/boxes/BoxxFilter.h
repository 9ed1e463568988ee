#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// A box's filter line and its "Show Files" cover.
namespace boxes {

// The filter's hint: folder boxes, Running Programs and Active Action
// boxes; empty for others.
QString FilterHelpText(const core::BaseForm& form, int lidx);
// Selects every entry of the list the filter narrows.
void SelectFilteredItems(core::BaseForm& form, int lidx);
// Sets the filter of a box whose files are about to be listed: that listing
// takes the text, the filter's Change lists nothing.
void PresetFilter(core::BaseForm& form, int lidx, const QString& text);
void ConnectFilterEvents(core::BaseForm& form);
// The filter text that stands for no files.
QString ShowNoFilesText();

} // namespace boxes
