/*
 * Works out where the page heading ends, from its text and, when visible, its count, falling back
 * on the tray's right side for a short heading.
 */
#include "window/Window.h"

#include "core/BaseForm.h"

namespace window {

double GetPageHeadingRight(const core::BaseForm& form)
{
    const double s = form.TopPageButCount.Visible()
                         ? form.TopPageButCount.Width() + form.TopPageButText.Width() + form.TopPageButText.Left()
                         : form.TopPageButText.Left() + form.TopPageButText.Width() + 4 * forms::TwipsPerPixel;
    if (s > form.TopPageButTray.Width())
        return s;
    return form.TopPageButTray.Left() + form.TopPageButTray.Width();
}

} // namespace window
