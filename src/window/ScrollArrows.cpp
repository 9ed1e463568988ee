#include "window/ScrollArrows.h"

#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <vector>

namespace window {

namespace {

struct ArrowBox {
    forms::PictureBox& box;
    bool down;
    QString hint;
};

std::vector<ArrowBox> ArrowBoxes(core::BaseForm& form)
{
    const QString active = QStringLiteral("Jiggle over tiny arrow picture to scroll the ActiveStack.");
    const QString stored =
        QStringLiteral("Jiggle over tiny arrow picture to scroll the Stored Section of the MainPanel.");
    const QString page = QStringLiteral("Jiggle over tiny arrow picture to scroll the TaskPage.");
    const QString menu = QStringLiteral("Jiggle over tiny arrow picture to scroll PageMenu.");
    return {{form.AllActive_up, false, active}, {form.AllActive_down, true, active},
            {form.AllStored_up, false, stored}, {form.AllStored_down, true, stored},
            {form.Bpanel_Up, false, page},      {form.Bpanel_down, true, page},
            {form.PageMenu_up, false, menu},    {form.PageMenu_down, true, menu}};
}

// A rest under a quarter viewport goes in one step, which brings the end
// level with the viewport's edge.
double StepFor(double rest, double viewport, bool whole)
{
    if (whole && rest >= viewport)
        return viewport;
    if (rest >= viewport / 2)
        return viewport / 2;
    if (rest >= viewport / 4)
        return viewport / 4;
    return rest;
}

double ViewportHeight(const forms::PictureBox& tray)
{
    const auto* viewport = dynamic_cast<const forms::Control*>(tray.container());
    return viewport ? viewport->Height() : 0;
}

void ArrowMouseMove(core::BaseForm& form, forms::PictureBox& box)
{
    if (&box == &form.AllActive_up)
        infobar::SetMainTitle(form, QStringLiteral("AllActive_Up.container.name: ") + box.container()->Name());
    const bool page = &box == &form.Bpanel_Up || &box == &form.Bpanel_down;
    forms::Container& holder = page ? static_cast<forms::Container&>(form.PageBack) : *box.container();
    engine::PlaceButtonBorder(form, form.butbord, holder);
    engine::PlaceHoverBorder(form, box, false);
}

void ArrowDragOver(core::BaseForm& form, const QString& hint)
{
    infobar::SetMainTitle(form, hint);
    engine::ResetRunOnce(form);
}

} // namespace

forms::PictureBox* GetinContainer(core::BaseForm& form, const forms::Control& arrow)
{
    if (&arrow == &form.Bpanel_Up || &arrow == &form.Bpanel_down)
        return form.SidePanelTray.find(core::GetCurrentPage(form));
    if (&arrow == &form.AllActive_up || &arrow == &form.AllActive_down)
        return &form.AllActiveTray;
    if (&arrow == &form.AllStored_up || &arrow == &form.AllStored_down)
        return &form.AllStoredTray;
    if (&arrow == &form.PageMenu_up || &arrow == &form.PageMenu_down)
        return &form.PageMenuTray;
    return nullptr;
}

double NeededContentHeight(const core::BaseForm& form, const forms::PictureBox& tray)
{
    if (&tray == &form.AllActiveTray)
        return form.ActiveStackH;
    if (&tray == &form.AllStoredTray)
        return form.StoredStackH;
    if (&tray == &form.PageMenuTray)
        return pages::GetPageMenuListHeight(form);
    const auto needed = form.PageStackH.find(tray.Index());
    return needed == form.PageStackH.end() ? 0 : needed->second;
}

void ScrollDownStep(core::BaseForm& form, forms::PictureBox& tray)
{
    const double viewport = ViewportHeight(tray);
    // A tray stretched to fill its viewport stops at its last row, not at
    // the stretched bottom.
    const double rest = tray.Top() + NeededContentHeight(form, tray) - viewport;
    if (rest > 0)
        tray.setTop(tray.Top() - StepFor(rest, viewport, false));
    SetScrollArrows(form, tray);
}

void ScrollUpStep(core::BaseForm& form, forms::PictureBox& tray)
{
    const double rest = -tray.Top();
    if (rest > 0)
        tray.setTop(tray.Top() + StepFor(rest, ViewportHeight(tray), true));
    SetScrollArrows(form, tray);
}

void ConnectScrollArrowEvents(core::BaseForm& form)
{
    using forms::Control;
    for (const ArrowBox& arrow : ArrowBoxes(form)) {
        forms::Handlers& on = arrow.box.on();
        on.Click = [&form, down = arrow.down](Control& box) {
            if (forms::PictureBox* tray = GetinContainer(form, box))
                down ? ScrollDownStep(form, *tray) : ScrollUpStep(form, *tray);
        };
        on.MouseMove = [&form, &box = arrow.box](Control&, int, int, double, double) { ArrowMouseMove(form, box); };
        on.DragOver = [&form, hint = arrow.hint](Control&, Control&, double, double, int) {
            ArrowDragOver(form, hint);
        };
        on.OLEDragOver = [&form, hint = arrow.hint](Control&, forms::DataObject&, int&, int, int, double, double, int) {
            ArrowDragOver(form, hint);
        };
    }
    form.AllActiveTray.on().Resize = [&form](Control&) { SetScrollArrows(form, form.AllActiveTray); };
    form.AllStoredTray.on().Resize = [&form](Control&) { SetScrollArrows(form, form.AllStoredTray); };
    form.SidePanelTray.on().Resize = [&form](Control& tray) {
        SetScrollArrows(form, static_cast<forms::PictureBox&>(tray));
    };
}

} // namespace window
