#include "pages/Pages.h"

#include "PageMenu.h"
#include "PageNameField.h"
#include "PageShow.h"

#include "core/BaseForm.h"
#include "window/Window.h"

namespace pages {

void ConnectPageEvents(core::BaseForm& form)
{
    using forms::Control;
    auto& viewer = form.viewer.on();
    viewer.MouseDown = [&form](Control&, int b, int s, double x, double y) { viewer_MouseDown(form, b, s, x, y); };
    viewer.MouseMove = [&form](Control&, int b, int s, double x, double y) { viewer_MouseMove(form, b, s, x, y); };
    viewer.MouseUp = [&form](Control&, int b, int s, double x, double y) { viewer_MouseUp(form, b, s, x, y); };
    viewer.DblClick = [&form](Control&) { viewer_DblClick(form); };
    viewer.Resize = [&form](Control&) { viewer_Resize(form); };
    form.EditOrAddPage.on().KeyUp = [&form](Control&, int& keyCode, int shift) {
        EditOrAddPage_KeyUp(form, keyCode, shift);
    };
    form.PageMenuBase.on().Resize = [&form](Control&) { window::DrawBevel(form.PageMenuBase); };
    form.PageTurner.on().Resize = [&form](Control&) { SizePageTurnerArrows(form); };
}

} // namespace pages
