/*
 * Wires the Caddie's mouse, resize and drop events, and the pointer moves of the trays that carry
 * it, to the functions that do the work. The lambdas hold the form by reference, so it must
 * outlive them. A drop changes coordinates twice on its way: here from an inner picture to the
 * Caddie, then in the Floater functions from the Caddie to its tray, whose own drop handler
 * receives it. Tray moves place the Caddie first and write the hint afterwards.
 */
#include "infobar/Caddie.h"
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/DropRefusal.h"
#include "engine/Engine.h"

#include "forms/App.h"
#include "forms/InputRouter.h"

namespace infobar {

namespace {

using forms::Control;

void ConnectFloater(core::BaseForm& form)
{
    // The Caddie follows the pointer in its tray: over it the pointer is
    // still over the tray.
    form.Floater.setHoversWithContainer(true);
    forms::Handlers& floater = form.Floater.on();
    // Floater_Resize fits the content picture to the new width: at 38 pixels it becomes 38 / 2 - 3
    // = 16 pixels wide, the size of the icon. DrawContentFace sets the width and then places the
    // sizers by the picture's edges, so it counts on this having run by then.
    floater.Resize = [&form](Control&) { Floater_Resize(form); };
    floater.MouseDown = [&form](Control&, int b, int s, double x, double y) { Floater_MouseDown(form, b, s, x, y); };
    floater.MouseUp = [&form](Control&, int b, int s, double x, double y) { Floater_MouseUp(form, b, s, x, y); };
    floater.MouseMove = [&form](Control&, int, int, double x, double) { Floater_MouseMove(form, x); };
    floater.DragDrop = [&form](Control&, Control& source, double x, double y) { Floater_DragDrop(form, source, x, y); };
    // The button and shift values are dropped here; Floater_OLEDragDrop passes the tray a left
    // button and no shift instead.
    floater.OLEDragDrop = [&form](Control&, forms::DataObject& data, int& effect, int, int, double x, double y) {
        Floater_OLEDragDrop(form, data, effect, x, y);
    };
    floater.OLEDragOver = [&form](Control&, forms::DataObject& data, int& effect, int, int, double x, double y,
                                  int state) { Floater_OLEDragOver(form, data, effect, x, y, state); };

    // The content picture's drops are the Caddie's, at the same place.
    forms::Handlers& icon = form.Icon2But.on();
    // Presses and releases keep the picture's own coordinates, unlike the drops below:
    // Icon2But_MouseUp adds the picture's Left and Top itself, so adding them here would count
    // them twice.
    icon.MouseDown = [&form](Control&, int b, int s, double x, double y) { Icon2But_MouseDown(form, b, s, x, y); };
    icon.MouseUp = [&form](Control&, int b, int s, double x, double y) { Icon2But_MouseUp(form, b, s, x, y); };
    icon.MouseMove = [&form](Control&, int b, int s, double x, double y) { Icon2But_MouseMove(form, b, s, x, y); };
    // With the picture 1 pixel inside the Caddie, a drop 5 pixels into it is at 6 in the Caddie;
    // with the Caddie at 100, the tray gets 106.
    icon.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        Floater_DragDrop(form, source, c.Left() + x, c.Top() + y);
    };
    icon.OLEDragDrop = [&form](Control& c, forms::DataObject& data, int& effect, int, int, double x, double y) {
        Floater_OLEDragDrop(form, data, effect, c.Left() + x, c.Top() + y);
    };
    icon.OLEDragOver = [&form](Control& c, forms::DataObject& data, int& effect, int, int, double x, double y,
                               int state) {
        Floater_OLEDragOver(form, data, effect, c.Left() + x, c.Top() + y, state);
    };

    // So are the drops on its action picture; the splitter's two pictures
    // (7 and 8) lie far from the Caddie and take none.
    forms::Handlers& sizer = form.MPsizer.on();
    // One set of handlers serves the whole array, so the index tells the pictures apart. Numbers 1
    // to 6 share one rectangle, so whichever of them is hit gives the same place.
    sizer.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        if (c.Index() <= 6)
            Floater_DragDrop(form, source, c.Left() + x, c.Top() + y);
    };
    sizer.OLEDragDrop = [&form](Control& c, forms::DataObject& data, int& effect, int, int, double x, double y) {
        if (c.Index() <= 6)
            Floater_OLEDragDrop(form, data, effect, c.Left() + x, c.Top() + y);
        else
            effect = forms::vbDropEffectNone;
    };
    sizer.OLEDragOver = [&form](Control& c, forms::DataObject& data, int& effect, int, int, double x, double y,
                                int state) {
        if (c.Index() <= 6)
            Floater_OLEDragOver(form, data, effect, c.Left() + x, c.Top() + y, state);
        else
            SetMainTitle(form, core::RefuseOutsideDrop(effect));
    };
}

// The trays the Caddie follows the pointer over.
void ConnectTrays(core::BaseForm& form)
{
    form.SidePanelTray.on().MouseMove = [&form](Control& c, int b, int s, double x, double y) {
        SidePanelTray_MouseMove(form, c.Index(), b, s, x, y);
    };
    form.AllStoredTray.on().MouseMove = [&form](Control&, int, int, double x, double y) {
        engine::ResetMouseOver(form, x);
        // The hint depends on the Caddie's position and visibility, which this call has just
        // settled; asked earlier, it would describe the previous move.
        PlaceFloater(form, form.AllStoredTray, x, y);
        ShowTrayHint(form, x);
    };
    // Only the strip's empty band above its members' names holds the Caddie.
    form.ButtStrip.on().MouseMove = [&form](Control& c, int, int, double x, double y) {
        const double px = form.app().env().screen->TwipsPerPixelY();
        if (y >= c.Top() + c.Height() - 4 * px)
            return;
        // The handler gets a plain Control, while PlaceFloater needs the PictureBox, so the strip
        // is fetched again by its index.
        PlaceFloater(form, form.ButtStrip[c.Index()], x, y);
        ShowTrayHint(form, x);
    };
}

} // namespace

void ConnectCaddieEvents(core::BaseForm& form)
{
    ConnectFloater(form);
    ConnectTrays(form);
}

} // namespace infobar
