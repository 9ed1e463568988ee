/*
 * Scrolls a content tray by moving its Top inside its viewport: 0 shows the first row, and
 * negative values show rows further down. A click on an arrow box or its tiny picture, or a drag
 * over the picture, goes through ArrowClick, which finds the tray and moves it one step. Each step
 * ends by having the arrows set again for the new position. ArrowBoxes is the table from which the
 * handlers are wired, so the box and picture of an arrow act alike.
 */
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

// The references name controls of the form, so a copy of this struct, as the drag handlers keep,
// still reaches the real controls for as long as the form lives.
struct ArrowBox {
    forms::PictureBox& box;
    forms::Image& picture;
    bool down;
    // What a drag over the box says, and over its tiny picture.
    QString hint;
    QString pictureHint;
    // What the pointer over the box or its picture says: what a click does.
    QString clickHint;
};

std::vector<ArrowBox> ArrowBoxes(core::BaseForm& form)
{
    const QString active = QStringLiteral("Jiggle over tiny arrow picture to scroll the ActiveStack.");
    const QString stored =
        QStringLiteral("Jiggle over tiny arrow picture to scroll the Stored Section of the MainPanel.");
    const QString page = QStringLiteral("Jiggle over tiny arrow picture to scroll the TaskPage.");
    const QString menu = QStringLiteral("Jiggle over tiny arrow picture to scroll PageMenu.");
    const QString pagePicture = QStringLiteral("Jiggle over tiny arrow picture to scroll TaskPage.");
    const auto click = [](const QString& area, bool down) {
        return QStringLiteral("Click to scroll %1 %2.").arg(area, down ? u"down" : u"up");
    };
    const QString activeArea = QStringLiteral("the ActiveStack");
    const QString storedArea = QStringLiteral("the Stored Section of the MainPanel");
    const QString pageArea = QStringLiteral("the TaskPage");
    const QString menuArea = QStringLiteral("the PageMenu");
    return {{form.AllActive_up, form.AllActive_up_img, false, active, active, click(activeArea, false)},
            {form.AllActive_down, form.AllActive_down_img, true, active, active, click(activeArea, true)},
            {form.AllStored_up, form.AllStored_up_img, false, stored, stored, click(storedArea, false)},
            {form.AllStored_down, form.AllStored_down_img, true, stored, stored, click(storedArea, true)},
            {form.Bpanel_Up, form.bpanel_up_img, false, page, pagePicture, click(pageArea, false)},
            {form.Bpanel_down, form.Bpanel_down_img, true, page, pagePicture, click(pageArea, true)},
            {form.PageMenu_up, form.PageMenu_up_img, false, menu, menu, click(menuArea, false)},
            {form.PageMenu_down, form.PageMenu_down_img, true, menu, menu, click(menuArea, true)}};
}

// A rest under a quarter viewport goes in one step, which brings the end
// level with the viewport's edge.
double StepFor(double rest, double viewport, bool whole)
{
    // Only upward steps pass whole. With a viewport of 400 and a rest of 1000, a step up is 400
    // and a step down 200. Going down, a rest of 450 takes steps of 200, 200 and 50. A viewport
    // height of 0 gives a step of 0, so the tray stays put.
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
    // The container need not be a Control; one that is not, or none at all, counts as height 0.
    const auto* viewport = dynamic_cast<const forms::Control*>(tray.container());
    return viewport ? viewport->Height() : 0;
}

// The tiny picture lies inside its box: a move over either says what a click
// there does, whatever the pointer came from.
void ArrowMouseMove(core::BaseForm& form, forms::PictureBox& box, const QString& clickHint)
{
    infobar::SetMainTitle(form, clickHint);
    const bool page = &box == &form.Bpanel_Up || &box == &form.Bpanel_down;
    // The page's arrows take PageBack as the holder of the button border; the others take their
    // own container, which must therefore exist.
    forms::Container& holder = page ? static_cast<forms::Container&>(form.PageBack) : *box.container();
    engine::PlaceButtonBorder(form, form.butbord, holder);
    engine::PlaceHoverBorder(form, box, false);
}

void ArrowDragOver(core::BaseForm& form, const QString& hint)
{
    infobar::SetMainTitle(form, hint);
    // Being over the box itself rearms the run-once check, so the next pass over the tiny picture
    // scrolls again.
    engine::ResetRunOnce(form);
}

void ArrowClick(core::BaseForm& form, const forms::Control& box, bool down)
{
    // A current page without a Button Section tray gives nullptr, and the click does nothing.
    if (forms::PictureBox* tray = GetinContainer(form, box))
        down ? ScrollDownStep(form, *tray) : ScrollUpStep(form, *tray);
}

// Something dragged over the tiny picture scrolls one step; it must leave the
// picture for the box and come back to scroll again.
void PictureDragOver(core::BaseForm& form, const ArrowBox& arrow)
{
    infobar::SetMainTitle(form, arrow.pictureHint);
    // The box is handed on instead of the picture because GetinContainer recognises only the
    // boxes.
    if (!engine::CheckRunOnce(form, arrow.box.Name()))
        ArrowClick(form, arrow.box, arrow.down);
}

void CenterArrowImage(const forms::PictureBox& box, forms::Image& picture)
{
    picture.Move(box.Width() / 2 - picture.Width() / 2, 2 * forms::TwipsPerPixel);
}

} // namespace

forms::PictureBox* GetinContainer(core::BaseForm& form, const forms::Control& arrow)
{
    // Arrows are told apart by address, so the argument has to be the form's own control and not a
    // copy.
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
    // A page tray is looked up by its Index. With no height recorded the need is 0, which leaves
    // nothing to scroll down to.
    const auto needed = form.PageStackH.find(tray.Index());
    return needed == form.PageStackH.end() ? 0 : needed->second;
}

void ScrollDownStep(core::BaseForm& form, forms::PictureBox& tray)
{
    const double viewport = ViewportHeight(tray);
    // A tray stretched to fill its viewport stops at its last row, not at
    // the stretched bottom.
    const double rest = tray.Top() + NeededContentHeight(form, tray) - viewport;
    // With a need of 900, a viewport of 400 and Top at -300, the rest is 200. The step is 200 and
    // Top becomes -500, where the last row meets the viewport's bottom.
    if (rest > 0)
        tray.setTop(tray.Top() - StepFor(rest, viewport, false));
    SetScrollArrows(form, tray);
}

void ScrollUpStep(core::BaseForm& form, forms::PictureBox& tray)
{
    // The part hidden above the viewport. From Top -500 in a viewport of 400, the first step goes
    // to -100 and the second to 0.
    const double rest = -tray.Top();
    if (rest > 0)
        tray.setTop(tray.Top() + StepFor(rest, ViewportHeight(tray), true));
    SetScrollArrows(form, tray);
}

void ConnectScrollArrowEvents(core::BaseForm& form)
{
    using forms::Control;
    // The table lasts only for this loop. The handlers therefore take hints and flags by value,
    // and their box and picture references bind to the form's controls, not to the table's
    // entries.
    for (const ArrowBox& arrow : ArrowBoxes(form)) {
        forms::Handlers& on = arrow.box.on();
        on.Click = [&form, down = arrow.down](Control& box) { ArrowClick(form, box, down); };
        on.MouseMove = [&form, &box = arrow.box, hint = arrow.clickHint](Control&, int, int, double, double) {
            ArrowMouseMove(form, box, hint);
        };
        on.DragOver = [&form, hint = arrow.hint](Control&, Control&, double, double, int) {
            ArrowDragOver(form, hint);
        };
        on.OLEDragOver = [&form, hint = arrow.hint](Control&, forms::DataObject&, int&, int, int, double, double, int) {
            ArrowDragOver(form, hint);
        };
        on.Resize = [&box = arrow.box, &picture = arrow.picture](Control&) { CenterArrowImage(box, picture); };
        forms::Handlers& tiny = arrow.picture.on();
        tiny.Click = [&form, &box = arrow.box, down = arrow.down](Control&) { ArrowClick(form, box, down); };
        tiny.DragOver = [&form, arrow](Control&, Control&, double, double, int) { PictureDragOver(form, arrow); };
        tiny.OLEDragOver = [&form, arrow](Control&, forms::DataObject&, int&, int, int, double, double, int) {
            PictureDragOver(form, arrow);
        };
        // Copied after the box's own handler is set. It works for the picture too because it uses
        // the captured box and ignores the control that raised the event.
        tiny.MouseMove = on.MouseMove;
    }
    form.AllActiveTray.on().Resize = [&form](Control&) { SetScrollArrows(form, form.AllActiveTray); };
    form.AllStoredTray.on().Resize = [&form](Control&) { SetScrollArrows(form, form.AllStoredTray); };
    // One handler serves the page trays; the control it receives tells which tray was resized.
    form.SidePanelTray.on().Resize = [&form](Control& tray) {
        SetScrollArrows(form, static_cast<forms::PictureBox&>(tray));
    };
}

} // namespace window
