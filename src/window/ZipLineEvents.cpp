#include "ZipLines.h"
#include "window/ZipLines.h"

#include "core/BaseForm.h"
#include "forms/App.h"
#include "forms/DataObject.h"

namespace window {

using namespace forms;

namespace {

void ConnectZipLine(core::BaseForm& main, core::ZipLineForm& zip)
{
    Handlers& h = zip.on();
    // Known for a strip along the edge to whoever draws the screen.
    zip.beforeMap = [&main](quintptr id) { main.os().windows->prepareEdgeStrip(platform::WindowId(id)); };
    // A close asked from outside leaves the line in place: it is how the
    // program comes back.
    zip.QueryUnload = [](Form&, int& Cancel, int UnloadMode) {
        if (UnloadMode == vbFormControlMenu)
            Cancel = 1;
    };
    h.MouseDown = [&zip](Control&, int Button, int, double, double) { zip.LastButton = Button; };
    h.Click = [&zip, &main](Control&) { ZipClick(main, zip, zip.LastButton, 0, 1, 1); };
    h.DblClick = [&zip, &main](Control&) { ZipAction(main, zip, 1, 0, 0, main.MouseDownY); };
    h.MouseMove = [&zip, &main](Control&, int Button, int Shift, double X, double Y) {
        ZipMouseMove(main, zip, Button, Shift, X, Y);
    };
    h.DragOver = [&zip, &main](Control&, Control& Source, double X, double Y, int State) {
        ZipDragOver(main, zip, Source, X, Y, State);
    };
    h.DragDrop = [&zip, &main](Control&, Control& Source, double, double) { TagDrop(main, Source, zip); };
    // Text or files dragged in from another program make the next click a
    // primary one; there is no drop of such data on a line.
    h.OLEDragOver = [&zip](Control&, DataObject& Data, int&, int, int, double, double, int) {
        if (Data.GetFormat(vbCFText) || Data.GetFormat(vbCFFiles))
            zip.LastButton = 1;
    };
}

} // namespace

void ConnectZipLineEvents(core::BaseForm& form)
{
    for (core::ZipLineForm* zip : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
        ConnectZipLine(form, *zip);
}

} // namespace window
