#pragma once

#include "lifecycle/Lifecycle.h"

#include "core/RecordFile.h"

#include <optional>

namespace core {
class BaseForm;
}

namespace lifecycle {

// The settings file: eleven positional records carrying the options, the
// ZipLine geometry, the two edge widths, the page to show after start-up and
// the buttons a double click on each ZipLine presses.

// SettingsSave in two steps, as ButtonsRecords and ButtonsWritten.
std::optional<core::RecordWriter> SettingsRecords(core::BaseForm& form);
bool SettingsWritten(core::BaseForm& form, const core::RecordWriter& writer, bool written);
// Start-up, before the colours and the buttons: defaults first, then the
// file's values, the edge widths clamped to 3 to 20 pixels.
void SettingsLoad(core::BaseForm& form);

} // namespace lifecycle
