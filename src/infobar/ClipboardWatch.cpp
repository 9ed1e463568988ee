#include "infobar/Caddie.h"
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "forms/App.h"

namespace infobar {

void CheckClippy(core::BaseForm& form)
{
    // One read per tick, from the clipboard's cache, and one comparison: a
    // tick never waits for another program, whatever it copied.
    const QString text = form.app().env().clipboard->text();
    if (text == form.Clippy)
        return;
    form.Clippy = text;
    form.Floater.Tag.clear();
    form.Icon2But.Tag.clear();
    DrawFloater(form);
}

} // namespace infobar
