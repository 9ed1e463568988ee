/*
 * Keeps the top and left ZipLines hidden for the object's lifetime, and shows them again only if
 * either was visible at the start.
 */
#include "buttons/WebWait.h"

#include "core/BaseForm.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

namespace buttons {

WebWait::WebWait(core::BaseForm& form, const QString& status)
    : form_(form), zipsShown_(form.zipT.Visible() || form.zipL.Visible())
{
    if (zipsShown_)
        window::HideTopLeftZips(form_);
    infobar::SetMainTitle(form_, status);
    form_.updateNow();
}

WebWait::~WebWait()
{
    if (zipsShown_)
        window::ShowTopLeftZips(form_);
}

} // namespace buttons
