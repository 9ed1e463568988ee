#pragma once

namespace core {
class BaseForm;
}

namespace pages {

// Every loaded page without a page marker gets a new one.
void RecreateDefaultPageButtons(core::BaseForm& form);

} // namespace pages
