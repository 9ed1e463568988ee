#pragma once

namespace core {
class BaseForm;
}

// Verbs sent to every page at once.
namespace pages {

// Page buttons whose page has gone leave every page and the Stored Section.
void RemoveAllOldPageButtons(core::BaseForm& form);

} // namespace pages
