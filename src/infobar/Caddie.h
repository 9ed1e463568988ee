#pragma once

namespace core {
class BaseForm;
}

// The Clipboard Caddie, the small picture that follows the pointer over the
// trays.
namespace infobar {

// Hides the Caddie and puts it back into the Button Section viewport, so that
// it never goes with a tray or button that is unloaded.
void ParkFloater(core::BaseForm& form);

} // namespace infobar
