/*
 * Makes the printer tray and its icon one target: a drop on either prints the source, a click on
 * either opens the printers panel. The press is noted in Printertray's Tag whichever part was hit,
 * and the release asks about that same tray. The drawing, opening and centring helpers take their
 * trays as arguments, so other trays can share them.
 */
#include "window/Trays.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/Environment.h"

namespace window {

namespace {

using forms::Control;

const QString PrinterHint =
    QStringLiteral("Drag and drop stored items here to print them / Click to configure printers.");

// The classic shell icons of the trash and the printer.
constexpr int TrashIconNumber = 32;
constexpr int PrinterIconNumber = 16;
constexpr int IconPixels = 32;

// A box list's selected entries, or a button's item.
void Printertray_DragDrop(core::BaseForm& form, const Control& Source)
{
    // The source's name tells which control array Index belongs to, and exists() is asked before
    // the element is used. A source of another name is ignored.
    const int index = Source.Index();
    if (Source.Name() == u"FileList" && form.FileList.exists(index))
        boxes::SubForSelectedItems(form, form.FileList[index], QStringLiteral("Print"), true);
    else if (Source.Name() == u"ButtTray" && form.ButtIcon.exists(index))
        engine::PrintItem(form, form.ButtIcon[index].Tag);
}

void DrawIcon(core::BaseForm& form, forms::PictureBox& picture, int number)
{
    if (!form.os().icons)
        return;
    const QIcon icon = form.os().icons->shellIcon(number);
    // A null icon leaves the picture showing what it had.
    if (!icon.isNull())
        picture.setPicture(icon.pixmap(IconPixels).toImage());
}

} // namespace

void ConnectPrinterTrayEvents(core::BaseForm& form)
{
    core::BaseForm* f = &form;
    for (forms::PictureBox* part : {&form.Printertray, &form.Printer}) {
        forms::Handlers& on = part->on();
        on.MouseDown = [f](Control&, int, int, double, double) { f->Printertray.Tag = QStringLiteral("1"); };
        on.MouseMove = [f](Control&, int, int, double, double) { infobar::SetMainTitle(*f, PrinterHint); };
        on.MouseUp = [f](Control&, int, int, double, double) {
            OpenOnClick(*f, f->Printertray, &platform::Shell::openPrintersPanel);
        };
        on.DragDrop = [f](Control&, Control& Source, double, double) { Printertray_DragDrop(*f, Source); };
    }
    form.Printertray.on().Resize = [f](Control&) { CentreTrayIcon(*f, f->Printertray, f->Printer, 0); };
}

void LoadTrayIcons(core::BaseForm& form) { DrawTrayIcons(form, form.RecyclePic, form.Printer); }

void DrawTrayIcons(core::BaseForm& form, forms::PictureBox& trash, forms::PictureBox& printer)
{
    DrawIcon(form, trash, TrashIconNumber);
    DrawIcon(form, printer, PrinterIconNumber);
}

void OpenOnClick(core::BaseForm& form, forms::PictureBox& tray, platform::ShellResult (platform::Shell::*open)())
{
    if (!engine::WasPressed(tray))
        return;
    // The member pointer picks the Shell call to run; the lambda gives TellFailure a message box
    // for the reason.
    engine::TellFailure(form, (form.os().shell->*open)(),
                        [&form](const QString& why) { form.app().env().prompt->MsgBox(why, forms::vbExclamation); });
}

void CentreTrayIcon(core::BaseForm& form, forms::PictureBox& tray, forms::PictureBox& icon, double shiftLeft)
{
    const double vpx = form.app().env().screen->TwipsPerPixelY();
    // With tray 600 by 600, icon 480 by 480, 15 twips to a pixel and no shift, the icon lands at
    // 60, 90: centred, then two pixels down.
    icon.Move(tray.Width() / 2 - icon.Width() / 2 - shiftLeft, tray.Height() / 2 - icon.Height() / 2 + 2 * vpx);
    DrawInset(tray);
}

} // namespace window
