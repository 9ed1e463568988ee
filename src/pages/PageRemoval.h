#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

namespace pages {

// The trash takes a page by its PageMenu entry or by its heading (the page
// whose heading was dragged, even when the drag turned the pages); any other
// source is not a page and is left alone. True when a page was removed.
bool DropPageOnTrash(core::BaseForm& form, const forms::Control& Source);
// Over the trash, a dragged page says which page the drop would remove.
void ShowTrashPageHint(core::BaseForm& form, const forms::Control& Source);

} // namespace pages
