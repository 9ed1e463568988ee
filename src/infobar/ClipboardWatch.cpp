#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "forms/App.h"

namespace infobar {

void CheckClippy(core::BaseForm& form)
{
    // Read once per tick: the real clipboard answers from a cache.
    const QString text = form.app().env().clipboard->text();
    if (text == form.Clippy)
        return;
    form.Clippy = text;
    form.Floater.setVisible(false);
}

} // namespace infobar
