#pragma once

namespace core {
class BaseForm;
}

namespace pages {

// Connects the events of the page controls (the viewer, the PageMenu, the
// page-name field, the page turner and the click-job timer) to their handlers.
void ConnectPageEvents(core::BaseForm& form);

} // namespace pages
