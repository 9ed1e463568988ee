#pragma once

namespace core {
class BaseForm;
}

namespace lifecycle {

// The settings file: eleven positional records carrying the options, the
// ZipLine geometry, the two edge widths, the page to show after start-up and
// the buttons a double click on each ZipLine presses.

// Start-up, before the colours and the buttons: defaults first, then the
// file's values, the edge widths clamped to 3 to 20 pixels.
void SettingsLoad(core::BaseForm& form);
// Rewrites the file; false (after saying so) when it could not be written,
// the old file then stays as it was.
bool SettingsSave(core::BaseForm& form);

} // namespace lifecycle
