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

// "REFRESHBOXXBUTTONS" (or "REFRESHPAGEBUTTONS") over every page's Button
// Section, then over the Stored Section.
void RefreshAllBoxxButtons(core::BaseForm& form);
void RefreshAllPageButtons(core::BaseForm& form);
// The same over the current page's Button Section and the Stored Section.
void RefreshBoxxButtonsHere(core::BaseForm& form);
void RefreshPageButtonsHere(core::BaseForm& form);
// Box drawing kept up on the current page's boxes only.
void RefreshAllBoxxesAutoDraw(core::BaseForm& form);
// "SETBABCAPS" over the current page's boxes.
void RefreshBABs(core::BaseForm& form);

} // namespace pages
