#include "BoxxEvents.h"
#include "boxes/Boxes.h"
#include "boxes/BoxxPlacement.h"

#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/PageLookup.h"

#include "buttons/Buttons.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/DeferredRefresh.h"
#include "core/DropRefusal.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"

#include "forms/App.h"

#include <QDir>

#include <algorithm>

namespace boxes {

namespace {

// The path a selected list entry stands for: a folder box's entries are
// names in its folder, the Special Folders box keeps the path beside the
// name, and a CLIF result keeps its path in its key.
QString EntryPath(const core::BaseForm& form, int lidx, const forms::ListItem& entry)
{
    if (core::IsSpecialFoldersBoxx(form, lidx))
        return entry.listView().ColumnHeaders().Count() > 1 ? entry.SubItems(1) : QString();
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindFolder || kind == core::KindRunning)
        return QDir(form.BoxxTitleText[lidx].Tag).filePath(entry.Text());
    return entry.Key().mid(ItemKeyPrefix(0, kind).size());
}

// The paths of the selected entries of a box's list that a drop on the Box
// Section makes a box for: those that are there.
QStringList BoxxPathsOfEntries(core::BaseForm& form, const forms::ListView& list)
{
    QStringList paths;
    for (const auto& entry : list.ListItems())
        if (entry->Selected())
            if (const QString path = EntryPath(form, list.Index(), *entry); core::DoesFileExist(*form.os().files, path))
                paths << path;
    return paths;
}

// A folder box for each selected entry of a box's list, all at one point;
// the page's box limit stops the run.
void NewBoxxesForEntries(core::BaseForm& form, forms::ListView& list, double x, double y)
{
    for (const QString& path : BoxxPathsOfEntries(form, list)) {
        if (IsBoxxChainFull(form))
            return;
        NewBoxxForPath(form, path, x, y);
    }
}

void CopyBoxxHere(core::BaseForm& form, const forms::Control& Source, double X, double Y)
{
    const forms::Label* title = form.BoxxTitleText.find(Source.Index());
    if (!title)
        return;
    double left = X - form.GrabX;
    double top = Y - form.GrabY;
    double width = Source.Width();
    double height = Source.Height();
    CreateBoxx(form, left, top, width, height, Source.Tag.toInt(), title->Tag, true);
    SetCurrentBoxx(form, form.NewBoxxIdx);
}

void CreateBoxxAt(core::BaseForm& form, double x, double y, int kind, const QString& root)
{
    double width = GetDefaultBoxxWidth(form);
    double height = 5000;
    y = TopInBoxxArea(form, y, height);
    CreateBoxx(form, x, y, width, height, kind, root, true);
    SetCurrentBoxx(form, form.NewBoxxIdx);
}

} // namespace

bool IsBoxxChainFull(core::BaseForm& form)
{
    if (form.BoxxArea[core::GetCurrentPage(form)].Tag.size() <= 512)
        return false;
    form.app().env().prompt->MsgBox(
        core::ErrorOopsey() + QStringLiteral(" creating new boxx: Internal limit exceeded."), forms::vbOKOnly);
    return true;
}

void ShapeMove(core::BaseForm& form, int lidx)
{
    const forms::PictureBox& box = form.Boxx[lidx];
    form.BoxxProxy.Move(box.Left(), box.Top(), box.Width(), box.Height());
}

void DragBoxxOrNot(core::BaseForm& form, int i, int Button, int Shift, double X, double Y)
{
    const double pressX = form.MouseDownX, pressY = form.MouseDownY;
    if (!engine::DragOrNot(form, form.Boxx[i], Button, Shift, X, Y))
        return;
    form.MouseDownX = pressX;
    form.MouseDownY = pressY;
    engine::CopyMouseDownPoint(form);
}

void Drop(core::BaseForm& form, forms::Control& Source, double X, double Y)
{
    core::SetTimerAAEnabled(form.TimerAA, true);
    form.TimerDate.setEnabled(true);
    if (Source.Name() == u"Boxx" && Source.Index() > 0) {
        const forms::Container* area = Source.container();
        // The drag turned the page: the box is copied onto the page shown now.
        if (area && area->Index() != core::GetCurrentPage(form)) {
            CopyBoxxHere(form, Source, X, Y);
            return;
        }
        const int i = Source.Index();
        forms::PictureBox& box = form.Boxx[i];
        // On whole pixels, as a restart places it: a saved place between
        // pixels would creep at each start. Its title bar stays in the Box
        // Section, where it can be grabbed.
        box.Move(core::SnapToPixels(X - form.MouseDownX), core::SnapToPixels(std::max(0.0, Y - form.MouseDownY)));
        ShapeMove(form, i);
        RefreshBoxxTop(form, i);
        ActivateBoxx(form, i, false);
        box.setVisible(true);
        core::SetTimerBCOn(form);
        form.BoxxEdgeDrag = 0;
    }
    engine::ClearMouseDown(form);
}

void BoxxArea_DragDrop(core::BaseForm& form, int, forms::Control& Source, double X, double Y)
{
    const double x = X - form.MouseDownX;
    const double y = Y - form.MouseDownY;
    const QString name = Source.Name();
    if (name == u"Boxx") {
        Drop(form, Source, X - forms::Px(3), Y - forms::Px(3));
    } else if (name == u"ButtTray") {
        const int bidx = Source.Index();
        if (core::IsStoredButton(form, bidx)) {
            NewBoxxForPath(form, form.ButtFullname[bidx].Tag, x, y);
        } else if (core::IsBoxxCloneButton(form, bidx)) {
            const QString root = form.ButtFullname[bidx].Tag;
            CreateBoxxAt(form, x, y, core::GetBoxxKind(root), root);
        }
    } else if (name == u"ppIconn") {
        const int current = core::CurrentBoxx(form);
        CreateBoxxAt(form, x, y, form.Boxx[current].Tag.toInt(), form.BoxxTitleText[current].Tag);
    } else if (name == u"FileList" || name == u"FolderList") {
        NewBoxxesForEntries(form, static_cast<forms::ListView&>(Source), x, y);
    }
    core::SetTimerBCOn(form);
    core::SetTimerAAEnabled(form.TimerAA, true);
}

void BoxxArea_DragOver(core::BaseForm& form, forms::Control& Source)
{
    if (Source.Name() == u"ppIconn") {
        infobar::SetMainTitle(form, QStringLiteral("Drop here to create a new ") + buttons::QuotedActiveBoxxPath(form) +
                                        QStringLiteral(" box."));
        return;
    }
    if (Source.Name() == u"FileList" || Source.Name() == u"FolderList") {
        // The words the list's copy offer left would promise a copy.
        const QStringList paths = BoxxPathsOfEntries(form, static_cast<forms::ListView&>(Source));
        if (paths.isEmpty())
            infobar::SetMainTitle(form, core::NothingWhenDroppedHere());
        else if (paths.size() == 1)
            infobar::SetMainTitle(form, QStringLiteral("Drop item here to create a box for: \"") + paths.front() +
                                            QStringLiteral("\"."));
        else
            infobar::SetMainTitle(
                form, QStringLiteral("Drop items here to create a box for each of these %1 items.").arg(paths.size()));
        return;
    }
    // A drag that crossed a button keeps no words of a drop there.
    if (Source.Name() == u"Boxx") {
        infobar::SetMainTitle(form, QStringLiteral("Drop box to relocate."));
        return;
    }
    if (Source.Name() != u"ButtTray") {
        infobar::SetMainTitle(form, core::NothingWhenDroppedHere());
        return;
    }
    const int bidx = Source.Index();
    const QString target = form.ButtFullname[bidx].Tag;
    if (core::IsBoxxCloneButton(form, bidx) ||
        (core::IsStoredButton(form, bidx) && core::DoesFileExist(*form.os().files, target)))
        infobar::SetMainTitle(form, QStringLiteral("Drop button here to create a box for: \"") + target +
                                        QStringLiteral("\"."));
    else
        infobar::SetMainTitle(form, QStringLiteral("Nothing will happen if this button is dropped here."));
}

void BoxxArea_MouseMove(core::BaseForm& form, int cidx, int Button, int Shift, double X, double Y)
{
    forms::PictureBox& area = form.BoxxArea[cidx];
    infobar::PlaceFloater(form, area, X, Y);
    infobar::ShowTrayHint(form, X);
    window::Form_MouseMove(form, Button, Shift, form.viewer.Left() + area.Left() + X,
                           form.viewer.Top() + area.Top() + Y);
    core::SetObjectVis(form.BoxxTop, false);
    core::SetPointer(form, 1);
    engine::ResetMouseOver(form, X);
}

void BoxxArea_Click(core::BaseForm& form) { BoxxTitleReset(form); }

void ShowBoxxHiddenByDrag(core::BaseForm& form)
{
    const forms::Container* tray = form.BoxxTop.container();
    if (tray && tray->Name() == u"BoxxTray")
        if (forms::PictureBox* box = form.Boxx.find(tray->Index()))
            box->setVisible(true);
}

} // namespace boxes
