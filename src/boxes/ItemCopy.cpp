/*
 * Copies items dragged from boxes or from another program into a folder box's folder, then lists
 * that box again. The sources travel as one string of paths parted by NULs, which shfileCOPY
 * splits and gives to the platform's copy, asking before a replacement and reporting problems. The
 * DragDrop handlers move a text target, copy from sources that IsCopyDropSource accepts and pass
 * other sources to the Box Section. The OLE handlers work only with named paths that exist.
 */
#include "boxes/ItemOperations.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/BoxxLists.h"
#include "boxes/BoxxSpace.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/DropRefusal.h"
#include "core/FileExistence.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/Environment.h"
#include "forms/InputRouter.h"

#include <QFileInfo>

namespace boxes {

namespace {

constexpr int BusyPointer = 11;

const QString Title = QStringLiteral("Pendrowmack");

// Skipping empty parts drops the piece after the closing NUL: "/a", NUL, "/b", NUL gives two
// paths, and an empty list gives none.
QStringList PathsOf(const QString& list) { return list.split(QChar(0), Qt::SkipEmptyParts); }

// The one question before an existing item is replaced.
platform::ReplaceAnswer AskReplace(forms::Prompt& prompt, const QString& target)
{
    switch (prompt.MsgBox(
        QStringLiteral("An item named \"%1\" is already there.\nReplace it?").arg(QFileInfo(target).fileName()),
        forms::vbYesNoCancel | forms::vbQuestion, Title)) {
    case forms::vbYes:
        return platform::ReplaceAnswer::Replace;
    case forms::vbNo:
        return platform::ReplaceAnswer::Skip;
    // Whatever is neither Yes nor No counts as Cancel, so an item is replaced only on a clear Yes.
    default:
        return platform::ReplaceAnswer::Cancel;
    }
}

// What a drop on a list hands on: the Box Section takes it at the point
// turned into its coordinates.
void DropOnBoxxArea(core::BaseForm& form, int Index, const forms::ListView& list, forms::Control& Source, double X,
                    double Y)
{
    // X and Y count from the list's corner, so the offsets of list, tray and box are added: X 10
    // in a list at 3, a tray at 5 and a box at 100 gives 118, plus Px(2).
    const double x = X + form.Boxx[Index].Left() + form.BoxxTray[Index].Left() + list.Left() + forms::Px(2);
    const double y = Y + form.Boxx[Index].Top() + form.BoxxTray[Index].Top() + list.Top() + forms::Px(3);
    Drop(form, Source, x, y);
}

// A box that lists a folder shows what the copy brought.
void RelistAfterCopy(core::BaseForm& form, int lidx, bool folders)
{
    if (!core::IsFolderBoxx(form, lidx) || core::IsSpecialBoxx(form, lidx))
        return;
    // Held as a copy, so both calls below that need the path get the same one even if the Tag
    // changes in between.
    QString root = form.BoxxTitleText[lidx].Tag;
    ShowBoxxSpace(form, lidx, root);
    PopulateFileList(form, lidx, false);
    if (folders)
        PopulateFolderList(form, root, lidx);
}

// The paths of the files a drop from another program names that are there.
QString DroppedFiles(const core::BaseForm& form, const forms::DataObject& Data)
{
    QString list;
    for (const QString& path : Data.Files())
        if (core::DoesFileExist(*form.os().files, path))
            list += path + QChar(0);
    // Empty when no named path exists, which is what TakesDroppedFiles tests to refuse the drop.
    return list;
}

} // namespace

void PutDownTextTarget(core::BaseForm& form, const forms::Control& Source, double left, double top)
{
    form.TextTarget[Source.Index()].Move(left, top);
    // The timers stopped while it was dragged.
    core::SetTimerAAEnabled(form.TimerAA, true);
    form.TimerDate.setEnabled(true);
}

int shfileCOPY(core::BaseForm& form, const QString& sources, const QString& destination)
{
    forms::Prompt& prompt = *form.app().env().prompt;
    platform::CopyCallbacks callbacks;
    callbacks.askReplace = [&prompt](const QString& target) { return AskReplace(prompt, target); };
    const platform::CopyResult result = form.os().files->copy(PathsOf(sources), destination, callbacks);
    // Set for every outcome but Done, so a refused or failed copy also counts as aborted, and a
    // completed one clears the flag left by an earlier operation.
    form.UserAborted = result.status != platform::CopyStatus::Done;
    // A cancelled copy ends without a message, since the user chose it.
    if (result.status == platform::CopyStatus::Refused || result.status == platform::CopyStatus::Failed)
        prompt.MsgBox(QStringLiteral("Problem copying:\n") + result.failures.join(u'\n'),
                      forms::vbOKOnly | forms::vbExclamation, Title);
    return int(result.copied.size());
}

bool TakesCopiedItems(const core::BaseForm& form, int lidx)
{
    return core::IsFolderBoxx(form, lidx) && !core::IsSpecialBoxx(form, lidx);
}

bool IsCopyDropSource(const core::BaseForm& form, const forms::Control& Source, int lidx)
{
    // Only a folder box has a folder to copy into.
    if (!TakesCopiedItems(form, lidx))
        return false;
    // A box number when Source is a list, but a button number when it is a ButtTray.
    const int s = Source.Index();
    if (Source.Name() == u"FileList" || Source.Name() == u"FolderList")
        return TakesCopiedItems(form, s);
    if (Source.Name() != u"ButtTray" || core::IsActiveItemBoxx(form, lidx))
        return false;
    // A stored button counts only while its file is there; a strip is accepted here without
    // looking at its files.
    return core::IsButtStrip(form, s) ||
           (core::IsStoredButton(form, s) && core::DoesFileReallyExist(*form.os().files, form.ButtIcon[s].Tag));
}

// Expects a Source that IsCopyDropSource accepted: whatever is neither a list nor a strip is read
// as a stored button.
QString CopySources(core::BaseForm& form, const forms::Control& Source)
{
    const int s = Source.Index();
    if (Source.Name() == u"FileList")
        return SelectedFiles(form, s);
    if (Source.Name() == u"FolderList")
        return SelectedFolders(form, s);
    if (core::IsButtStrip(form, s))
        return engine::FunctionLoop(form, form.ButtStrip[s].Tag, QStringLiteral("FILELISTFROMBUTTONS")).toString();
    // One bare path without a closing NUL; PathsOf splits it just the same.
    return form.ButtIcon[s].Tag;
}

void CopyDroppedItems(core::BaseForm& form, const forms::Control& Source, int lidx, const QString& destination)
{
    // The count is not looked at: a copy that was cancelled or failed midway may still have
    // brought items, so the box is listed again in any case.
    shfileCOPY(form, CopySources(form, Source), destination);
    RelistAfterCopy(form, lidx, true);
}

QString CopyOffer(core::BaseForm& form, const forms::Control& Source, const QString& destination, const QString& offer)
{
    // An empty answer means there is no objection, and the offer is shown unchanged; otherwise the
    // reason replaces it. Nothing is copied here.
    const QString why = form.os().files->copyRefusal(PathsOf(CopySources(form, Source)), destination);
    return why.isEmpty() ? offer : QStringLiteral("Can't copy here: ") + why + u'.';
}

QString FolderUnder(const core::BaseForm& form, int Index)
{
    const forms::ListItem* entry = form.FolderList[Index].DropHighlight();
    const QString folder = entry ? ItemFromKey(entry->Key(), core::KindFolder) : QString();
    // An entry for "/a/b" gives "/a/b/". With no highlighted entry, or one whose key yields no
    // path, the box's own folder is the destination.
    return folder.isEmpty() ? form.BoxxTitleText[Index].Tag : folder + u'/';
}

void FileList_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y)
{
    if (!core::IsFolderBoxx(form, Index))
        return;
    forms::ListView& list = form.FileList[Index];
    if (Source.Name() == u"TextTarget") {
        PutDownTextTarget(form, Source, list.Left() + X, list.Top() + Y);
    } else if (IsCopyDropSource(form, Source, Index)) {
        CopyDroppedItems(form, Source, Index, form.BoxxTitleText[Index].Tag);
    } else {
        DropOnBoxxArea(form, Index, list, Source, X, Y);
    }
}

void FolderList_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y)
{
    forms::ListView& list = form.FolderList[Index];
    if (Source.Name() == u"TextTarget") {
        PutDownTextTarget(form, Source, list.Left() + X - form.MouseDownX + forms::Px(2),
                          list.Top() + Y - form.MouseDownY + forms::Px(3));
    } else if (IsCopyDropSource(form, Source, Index)) {
        core::SetPointer(form, BusyPointer);
        // FolderUnder reads the highlight and returns a string before the copy starts, so filling
        // the folder list again afterwards cannot change the destination.
        CopyDroppedItems(form, Source, Index, FolderUnder(form, Index));
        // Must come after FolderUnder, which would otherwise find no entry and choose the box's
        // own folder.
        list.setDropHighlight(nullptr);
        core::SetPointer(form, 0);
    } else {
        DropOnBoxxArea(form, Index, list, Source, X, Y);
    }
}

bool TakesDroppedFiles(const core::BaseForm& form, int lidx, const forms::DataObject& Data)
{
    return TakesCopiedItems(form, lidx) && !DroppedFiles(form, Data).isEmpty();
}

void BoxxList_OLEDragOver(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect)
{
    // A drag that is accepted leaves Effect as it came; only the refusing branch hands it to
    // RefuseOutsideDrop.
    if (TakesDroppedFiles(form, Index, Data))
        infobar::SetMainTitle(form, QStringLiteral("Drop items here to copy them into this box's folder."));
    else
        infobar::SetMainTitle(form, core::RefuseOutsideDrop(Effect));
}

void FileList_OLEDragDrop(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect)
{
    // Tested again at the drop, because files seen during the drag may have gone since.
    if (!TakesDroppedFiles(form, Index, Data)) {
        Effect = forms::vbDropEffectNone;
        return;
    }
    shfileCOPY(form, DroppedFiles(form, Data), form.BoxxTitleText[Index].Tag);
    RelistAfterCopy(form, Index, false);
}

void FolderList_OLEDragDrop(core::BaseForm& form, int Index, const forms::DataObject& Data, int& Effect)
{
    if (!TakesDroppedFiles(form, Index, Data)) {
        // A refused drop also ends the drag, so the highlight is removed on this path too.
        form.FolderList[Index].setDropHighlight(nullptr);
        Effect = forms::vbDropEffectNone;
        return;
    }
    const QString sources = DroppedFiles(form, Data);
    core::SetPointer(form, BusyPointer);
    shfileCOPY(form, sources, FolderUnder(form, Index));
    // Cleared only once the destination has been read from it, and before the box is listed again.
    form.FolderList[Index].setDropHighlight(nullptr);
    RelistAfterCopy(form, Index, false);
    core::SetPointer(form, 0);
}

} // namespace boxes
