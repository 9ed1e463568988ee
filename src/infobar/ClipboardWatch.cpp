#include "infobar/Caddie.h"
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "forms/App.h"

namespace infobar {

void CheckClippy(core::BaseForm& form)
{
    // One look per tick and one comparison: the clipboard itself is read
    // again only after it changed.
    const QString text = form.app().env().clipboard->text();
    if (text == form.Clippy)
        return;
    form.Clippy = text;
    form.Floater.Tag.clear();
    form.Icon2But.Tag.clear();
    DrawFloater(form);
}

} // namespace infobar
