#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class ListView;
}

// Keeping the lists of open action boxes in step with the windows and buttons
// their entries stand for.
namespace actions {

// An Active Action box drops the entries whose window is gone and shows the
// current nicknames; without any button left it loses its "Remove Button".
void RefreshAABList(core::BaseForm& form, forms::ListView& list);
// A Stored Action box shows the current nicknames; without any button left it
// loses its "Remove Button".
void RefreshSABList(core::BaseForm& form, forms::ListView& list);

// The box without its "Remove Button" row, for good.
void HideAABRemove(core::BaseForm& form, int lidx);
void HideSABRemove(core::BaseForm& form, int lidx);

// What a Stored Action box was opened for.
bool IsSABForURL(const core::BaseForm& form, int lidx);
bool IsSABForTextBlock(const core::BaseForm& form, int lidx);
bool IsSABForPageButton(const core::BaseForm& form, int lidx);
bool IsSABForBoxxCloneButton(const core::BaseForm& form, int lidx);
bool IsSABForBoxxButton(const core::BaseForm& form, int lidx);

} // namespace actions
