#pragma once

namespace core {
class BaseForm;
}

// Verbs sent to the chain of every loaded page in turn.
namespace pages {

// "REFRESHBUTTONS" over every page's Button Section.
void RefreshAllSPButtons(core::BaseForm& form);
// "REMOVEOLDACTIVES" over every page's Button Section.
void RemoveAllOldActiveSPButtons(core::BaseForm& form);

} // namespace pages
