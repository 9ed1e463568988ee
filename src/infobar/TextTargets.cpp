#include "infobar/TextTargets.h"
#include "infobar/InfoBar.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/PathHelpers.h"
#include "core/RecordWidths.h"
#include "engine/Engine.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"

namespace infobar {

namespace {

// A box listing is searched for the clipboard's first 512 characters.
constexpr qsizetype TargetTextLetters = 512;

QString ClipboardText(const core::BaseForm& form) { return form.app().env().clipboard->text(); }

forms::PictureBox& Target(core::BaseForm& form) { return form.TextTarget[0]; }

bool IsBesideHeading(core::BaseForm& form) { return Target(form).container() == &form; }

// The box listings the tag can mark: a folder box's and a Running Programs box's.
bool IsListingBoxx(const core::BaseForm& form, int lidx)
{
    const forms::PictureBox* box = form.Boxx.find(lidx);
    return box && (box->Tag == u"0" || box->Tag == u"1");
}

// The listing the tag lies over in box lidx: the file listing where the tag
// sits at or below its top, else the box's other listing (the only one of a
// box that lists no files).
forms::ListView* ListingUnderTag(core::BaseForm& form, int lidx)
{
    forms::ListView* files = form.FileList.find(lidx);
    if (files && files->Top() <= Target(form).Top())
        return files;
    return form.FolderList.find(lidx);
}

// Line breaks become spaces, one for each break. Never less than the name
// field takes, so that the field says where a longer one stops.
QString PageNameFromClipboard(const core::BaseForm& form)
{
    QString name = ClipboardText(form).left(2 * core::RecordWidth::PageName);
    name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name;
}

// Isolates entry of list L that begins with E, and for a secondary click
// opens the Available Actions beside it.
void SelectEntry(forms::ListView& list, const QString& entry, int Button, int Shift)
{
    forms::ListItem* item = list.ListItems().FindItem(entry, true);
    if (!item)
        return;
    list.setMultiSelect(false);
    if (list.isShowing() && list.Enabled())
        list.SetFocus();
    for (int i = 1; i <= list.ListItems().Count(); ++i)
        list.ListItems().item(i).setSelected(false);
    item->setSelected(true);
    item->EnsureVisible();
    if (Button == forms::vbRightButton) {
        if (const auto& down = list.on().MouseDown)
            down(list, Button, Shift, 1, 1);
        if (const auto& up = list.on().MouseUp)
            up(list, Button, Shift, 1, 1);
    }
    list.setMultiSelect(true);
}

} // namespace

void ShowTextTarget(core::BaseForm& form, forms::ListView& List)
{
    const int lidx = List.Index();
    if (!IsListingBoxx(form, lidx))
        return;
    forms::PictureBox& target = Target(form);
    forms::PictureBox& tray = form.BoxxTray[lidx];
    const QString text = ClipboardText(form).left(TargetTextLetters);
    const bool fileList = List.Name() == u"FileList";
    if (fileList && text == form.LastTargetText && target.container() == &tray)
        return;
    if (fileList)
        form.LastTargetText = text;
    if (text.isEmpty()) {
        core::SetObjectVis(target, false);
        return;
    }
    core::PutInContainer(target, tray, form.HoverBidx);
    const QString entry = FindListItemText(form, List, text);
    if (entry.isEmpty()) {
        core::SetObjectVis(target, false);
        return;
    }
    target.ZOrder(0);
    if (target.Visible())
        return;
    target.Move(List.Left() + List.Width() / 2 - target.Width() / 2,
                List.Top() + List.Height() / 2 - target.Height() / 2);
    target.Tag = entry;
    target.setVisible(true);
}

void ShowPageTextTarget(core::BaseForm& form)
{
    if (form.EditComp1.Visible())
        return;
    forms::PictureBox& target = Target(form);
    if (!IsBesideHeading(form)) {
        core::SetObjectVis(target, false);
        target.setContainer(form);
        target.ZOrder(0);
    }
    const forms::Control& heading = form.TopPageButTray;
    core::SetObjectLeft(target, heading.Left() + heading.Width() + 8 * form.app().env().screen->TwipsPerPixelX());
    core::SetObjectTop(target, 3 * form.app().env().screen->TwipsPerPixelY());
    core::SetObjectVis(target, !ClipboardText(form).isEmpty());
}

void ParkTextTargets(core::BaseForm& form)
{
    for (forms::PictureBox* target : {&form.TextTarget[0], &form.TextTargetPath[1]}) {
        target->setVisible(false);
        target->setContainer(form.BoxxArea[0]);
    }
}

void TextTarget_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    forms::PictureBox& target = Target(form);
    engine::SetDragDistance(form, int(X), int(Y));
    engine::DragOrNot(form, target, Button, Shift, X, Y);
    const QChar quote = QLatin1Char('"');
    if (IsBesideHeading(form))
        SetMainTitle(form, QStringLiteral("Click to add a new task page called '") +
                               core::RecordWidth::Kept(PageNameFromClipboard(form), core::RecordWidth::PageName) +
                               u'\'');
    else
        SetMainTitle(form, QStringLiteral("Click to select: ") + quote + target.Tag + quote + FloaterActionsHint());
    core::SetPointer(form, 0);
}

void TextTarget_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    forms::PictureBox& target = Target(form);
    if (IsBesideHeading(form)) {
        pages::AddNewPageByName(form, PageNameFromClipboard(form));
        return;
    }
    const forms::Container* tray = target.container();
    if (!tray || tray->Name() != u"BoxxTray")
        return;
    const int lidx = tray->Index();
    forms::ListView* list = ListingUnderTag(form, lidx);
    if (!list)
        return;
    const QString text = ClipboardText(form);
    if (list->Name() == u"FileList" && form.ShowFiles.exists(lidx) && form.ShowFiles[lidx].Visible()) {
        // The files are not listed: the box lists the one that matches.
        form.Filter[lidx].setText(FindListItemText(form, *list, text));
        if (const auto& down = form.ShowFiles.on().MouseDown)
            down(form.ShowFiles[lidx], Button, Shift, X, Y);
        return;
    }
    const QString entry = FindListItemText(form, *list, text);
    // The clipboard may have changed since the tag was shown: nothing matches.
    if (!entry.isEmpty())
        SelectEntry(*list, entry, Button, Shift);
}

void TextTarget_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y)
{
    forms::PictureBox& target = Target(form);
    const forms::Container* tray = target.container();
    if (!tray || tray->Name() != u"BoxxTray" || !IsListingBoxx(form, tray->Index()))
        return;
    forms::ListView* list = ListingUnderTag(form, tray->Index());
    if (!list)
        return;
    if (const auto& drop = list->on().DragDrop)
        drop(*list, Source, target.Left() + X - list->Left(), target.Top() + Y - list->Top());
}

void TextTargetPath_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    forms::PictureBox& target = form.TextTargetPath[1];
    engine::SetDragDistance(form, int(X), int(Y));
    engine::DragOrNot(form, target, Button, Shift, X, Y);
    const QChar quote = QLatin1Char('"');
    SetMainTitle(form, QStringLiteral("Click to navigate to: ") + quote + target.Tag + quote + u'.');
    core::SetPointer(form, 0);
}

// The box the offered path sits in shows that path, cleaned as it was when
// it was offered: a quoted path goes where its offer said.
void TextTargetPath_Click(core::BaseForm& form)
{
    forms::PictureBox& target = form.TextTargetPath[1];
    const forms::Container* tray = target.container();
    if (!tray || tray->Name() != u"BoxxTray" || !form.Boxx.exists(tray->Index()))
        return;
    boxes::ParsePath(form, core::CleanPath(target.Tag), tray->Index(), false);
}

void ConnectTextTargetEvents(core::BaseForm& form)
{
    using forms::Control;
    forms::Handlers& tag = form.TextTarget.on();
    tag.MouseDown = [&form](Control&, int, int, double x, double y) { engine::SetMouseDownXY(form, x, y); };
    tag.MouseMove = [&form](Control&, int b, int s, double x, double y) { TextTarget_MouseMove(form, b, s, x, y); };
    tag.MouseUp = [&form](Control&, int b, int s, double x, double y) { TextTarget_MouseUp(form, b, s, x, y); };
    tag.DragDrop = [&form](Control&, Control& source, double x, double y) { TextTarget_DragDrop(form, source, x, y); };
    forms::Handlers& path = form.TextTargetPath.on();
    path.MouseDown = tag.MouseDown;
    path.MouseMove = [&form](Control&, int b, int s, double x, double y) {
        TextTargetPath_MouseMove(form, b, s, x, y);
    };
    path.Click = [&form](Control&) { TextTargetPath_Click(form); };
}

} // namespace infobar
