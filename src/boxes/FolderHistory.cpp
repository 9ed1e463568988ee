/*
 * Builds and trims the trail of folder entries in a box and turns clicks, drags and drops on it
 * into actions. An entry is a label and a picture loaded under one index, with the folder's path
 * in the label's Tag. Two strings must agree: the tray's Tag lists the box's entries as ",3,5,8",
 * and the Tag of the menu bar base names the last of them. FolderHistPlace extends both and
 * Unload_FoldHist cuts both. A press marks the entry's picture, and the release checks that mark
 * before it lists the folder or opens its actions.
 */
#include "boxes/FolderHistory.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/BoxxLists.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/ListActionBoxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "core/PathHelpers.h"
#include "engine/Engine.h"

#include "forms/App.h"
#include "forms/KeyCodes.h"
#include "forms/Pictures.h"

#include <QIcon>
#include <QPainter>

namespace boxes {

namespace {

// More than this many twips of movement with the primary button held drags
// an entry out as a folder.
constexpr double kDragStart = 100;
constexpr int kFolderIcon = 4;

// New entries are appended with a comma in front, so the Tag starts with one; skipping empty parts
// turns ",3,5,8" into 3, 5 and 8, and an empty Tag into an empty list.
QStringList EntriesOf(const forms::PictureBox& tray) { return tray.Tag.split(u',', Qt::SkipEmptyParts); }

// Leaves the entry's picture blank when no icon is to be had. The template then stays null, so the
// next entry placed asks for the icon again.
void DrawFolderIcon(core::BaseForm& form, forms::PictureBox& picture)
{
    // Every entry of every box shows the same icon: drawn once, into the
    // hidden template, and shared by the entries.
    forms::PictureBox& shared = form.FoldHist_Pic[0];
    if (shared.Picture().isNull()) {
        if (!form.os().icons)
            return;
        const QIcon icon = form.os().icons->shellIcon(kFolderIcon);
        if (icon.isNull())
            return;
        QImage image = forms::newPicture(QSize(16, 16));
        image.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is copied below.
        QPainter(&image).drawPixmap(0, 0, icon.pixmap(16));
        // A copy: the image painted on keeps its paint engine, larger than
        // the picture itself, for as long as it lives.
        shared.setPicture(image.copy());
    }
    picture.setPicture(shared.Picture());
}

// The box a history entry belongs to: the index of the tray holding it.
int BoxxOfEntry(core::BaseForm& form, int fidx)
{
    // Entries of all boxes share one index range, so the index alone does not tell the box; the
    // container set in FolderHistPlace does.
    const forms::Container* tray = form.FoldHist_text[fidx].container();
    return tray ? tray->Index() : 0;
}

// The tray stands for the box's last entry; 0 when it has none.
int LastEntry(const core::BaseForm& form, int lidx)
{
    const int fidx = core::Val(form.BoxxMenuBar_base[lidx].Tag);
    // Index 0 never stands for an entry: it is what Unload_FoldHist leaves in the Tag after
    // removing them all.
    return form.FoldHist_text.exists(fidx) && fidx > 0 ? fidx : 0;
}

// The box lists the folder of entry fidx; the entries below it go.
void ShowHistoryFolder(core::BaseForm& form, int lidx, int fidx)
{
    // The trim comes first: it makes fidx the last entry, and the strip's height is then measured
    // from that entry's label.
    Unload_FoldHist(form, QString::number(fidx), lidx);
    SetFoldHistHeight(form, lidx, fidx);
    // A copy, because PopulateFolderList takes the path by reference and adds a missing closing
    // slash; the entry's own Tag must not change with it.
    QString path = form.FoldHist_text[fidx].Tag;
    PopulateFolderList(form, path, lidx);
    PlaceFolderList(form, lidx);
    PlaceFilter(form, lidx);
    PlaceFileList(form, lidx);
    if (const forms::PictureBox* cover = form.ShowFiles.find(lidx); cover && !cover->Visible())
        PopulateFileList(form, lidx, false);
    SetBoxxSplitter(form, lidx);
    SetTrayVis(form, lidx, true);
    if (forms::ListView& folders = form.FolderList[lidx]; folders.isShowing())
        folders.SetFocus();
}

// The Available Actions of the folder of entry fidx, in a box as wide as
// box lidx with its top edge at the release point.
void OpenEntryActionBoxx(core::BaseForm& form, int lidx, int fidx, double Y)
{
    PlaceActiveColors(form, 0, lidx);
    const forms::PictureBox& box = form.Boxx[lidx];
    double left = box.Left();
    // Y counts from the entry, so the offset of each enclosing control is added: box 1000, tray
    // 300, strip 0, label 270 and Y 50 give a top of 1620.
    double top =
        box.Top() + form.BoxxTray[lidx].Top() + form.FoldHistTray[lidx].Top() + form.FoldHist_text[fidx].Top() + Y;
    double width = box.Width();
    double height = 4000;
    CreateBoxx(form, left, top, width, height, core::KindStoredAction, QStringLiteral("Stored Action"), true);
    const int n = form.NewBoxxIdx;
    actions::PopulateSABForPath(form, form.FoldHist_text[fidx].Tag, n);
    DrawBoxx(form, n, core::KindStoredAction, true);
    form.SABTray[n].Tag = QString::number(lidx);
    ShowOpenedActionBoxx(form, n, box.Left());
}

// The label is what gets dragged even when the press was on the picture, so a drop handler meets
// the same source for both.
void StartEntryDrag(core::BaseForm& form, int fidx)
{
    forms::Label& label = form.FoldHist_text[fidx];
    const forms::PictureBox& picture = form.FoldHist_Pic[fidx];
    QImage icon = forms::newPicture(QSize(32, 32));
    icon.fill(Qt::transparent);
    QPainter(&icon).drawImage(4, 0, picture.Picture());
    label.setDragIcon(icon);
    label.Drag();
}

// Offers the clipboard's path on the history strip of box lidx when it names
// a file or folder other than the one the box lists. Runs once each time the
// pointer comes to the strip.
void FoldHistTray_MouseMove(core::BaseForm& form, int lidx)
{
    core::SetPointer(form, 0);
    if (engine::CheckRunOnce(form, QStringLiteral("FoldHistTray") + QString::number(lidx)))
        return;
    forms::PictureBox& target = form.TextTargetPath[1];
    const QString text = form.app().env().clipboard->text();
    const QString path = core::StripTrailingSlash(core::CleanPath(text));
    // Both paths lose their closing slash before they are compared; otherwise "/home/a/" and
    // "/home/a" would differ and the box would be offered its own folder.
    const QString root = core::StripTrailingSlash(core::CleanPath(form.BoxxTitleText[lidx].Tag));
    if (path.isEmpty() || path == root || !core::DoesFileExist(*form.os().files, path)) {
        target.setVisible(false);
        // Cleared too, so that the hidden control does not keep the path of an earlier offer.
        target.Tag.clear();
        return;
    }
    // Hidden while it changes container and place, and shown once it is positioned. The Tag takes
    // the clipboard text as it came, not the cleaned path used for the tests.
    target.setVisible(false);
    target.Tag = text;
    forms::PictureBox& tray = form.BoxxTray[lidx];
    const forms::PictureBox& strip = form.FoldHistTray[lidx];
    core::PutInContainer(target, tray, form.HoverBidx);
    target.ZOrder(0);
    core::SetObjectLeft(target, tray.Width() / 2);
    core::SetObjectTop(target, strip.Top() + strip.Height() / 2 - target.Width() / 2);
    target.setVisible(true);
}

// The offered path moves where it is dropped on the strip; anything else
// dropped there goes to the Box Section at that point.
void FoldHistTray_DragDrop(core::BaseForm& form, int lidx, forms::Control& Source, double X, double Y)
{
    const forms::PictureBox& strip = form.FoldHistTray[lidx];
    if (Source.Name() == u"TextTargetPath") {
        // X and Y count from the strip while the target sits in the box's tray, so the strip's
        // offset is added. With the strip at 0, a drop at X 500 after a press at 80 puts the left
        // edge at 420.
        Source.Move(strip.Left() + X - form.MouseDownX, strip.Top() + Y - form.MouseDownY);
        return;
    }
    const forms::PictureBox& box = form.Boxx[lidx];
    const forms::PictureBox& tray = form.BoxxTray[lidx];
    const double px = forms::Px();
    Drop(form, Source, box.Left() + tray.Left() + strip.Left() + X + px, box.Top() + tray.Top() + strip.Top() + Y + px);
}

} // namespace

// Uses NewFidx, which the caller must have set to a free index; it is not advanced here, so a
// further call needs a new one first. With first set, the entry takes the top position, but
// entries already there are not removed.
void FolderHistPlace(core::BaseForm& form, int idx, const QString& fName, bool first, const QString& path)
{
    const int fidx = form.NewFidx;
    forms::PictureBox& tray = form.FoldHistTray[idx];
    forms::Label& label = form.FoldHist_text.load(fidx);
    forms::PictureBox& picture = form.FoldHist_Pic.load(fidx);
    label.setContainer(tray);
    picture.setContainer(tray);
    tray.Tag += u',' + QString::number(fidx);
    label.setCaption(fName);
    label.Tag = path;
    DrawFolderIcon(form, picture);
    // Read before the base's Tag is overwritten at the end, since LastEntry finds the previous
    // entry through it.
    const int previous = first ? 0 : LastEntry(form, idx);
    if (previous == 0) {
        picture.Move(30, 0);
        label.Move(300, 30);
    } else {
        const forms::PictureBox& p = form.FoldHist_Pic[previous];
        const forms::Label& pLabel = form.FoldHist_text[previous];
        // One picture height down and a third of its width in. With pictures 240 twips square, the
        // entry after the one at 30, 0 stands at 110, 240, and its label at 380, 270.
        picture.Move(p.Left() + p.Width() / 3, p.Top() + p.Height());
        label.Move(pLabel.Left() + p.Width() / 3, pLabel.Top() + p.Height());
    }
    label.setVisible(true);
    picture.setVisible(true);
    form.BoxxMenuBar_base[idx].Tag = QString::number(fidx);
}

// Given ",3,5,8" and index "5", entry 8 is unloaded and the Tag becomes ",3,5". A box without a
// tray or entries, or an index not in its list, leaves everything as it is, NewFidx included.
void Unload_FoldHist(core::BaseForm& form, const QString& index, int lidx)
{
    forms::PictureBox* tray = form.FoldHistTray.find(lidx);
    if (!tray || tray->Tag.isEmpty())
        return;
    QStringList entries = EntriesOf(*tray);
    qsizetype keep = 0;
    if (index != u"0") {
        keep = entries.indexOf(index);
        if (keep < 0)
            return;
        ++keep;
    }
    for (qsizetype i = keep; i < entries.size(); ++i) {
        const int fidx = entries[i].toInt();
        if (fidx <= 0 || !form.FoldHist_text.exists(fidx))
            continue;
        form.FoldHist_text.unload(fidx);
        if (form.FoldHist_Pic.exists(fidx))
            form.FoldHist_Pic.unload(fidx);
    }
    entries.resize(keep);
    // The leading comma is put back so that FolderHistPlace can go on appending in the same form.
    tray->Tag = entries.isEmpty() ? QString() : u',' + entries.join(u',');
    // Searched after the unloading, so that the indices just freed can be given out again.
    form.NewFidx = core::NextAvl(form.FoldHist_text);
    form.BoxxMenuBar_base[lidx].Tag = index;
}

// Measured from the label, so the entry must be placed before this is called. Nothing changes
// while a box edge is being dragged or when the entry is not loaded.
void SetFoldHistHeight(core::BaseForm& form, int lidx, int fidx)
{
    if (form.BoxxEdgeDrag != 0 || !form.FoldHist_text.exists(fidx))
        return;
    const forms::Label& label = form.FoldHist_text[fidx];
    core::SetObjectHeight(form.FoldHistTray[lidx], label.Top() + label.Height() + forms::Px(4));
}

// The mark goes on the picture even when the label was pressed, because FoldHist_text_MouseUp
// looks for it there.
void FoldHist_text_MouseDown(core::BaseForm& form, int fidx, int, int, double X, double Y)
{
    if (!form.FoldHist_text.exists(fidx))
        return;
    form.FoldHist_Pic[fidx].Tag = QStringLiteral("1");
    const forms::Label& label = form.FoldHist_text[fidx];
    engine::SetMouseDownXY(form, label.Left() + X, label.Top() + Y);
}

// Adds the same label offset as the press did, so it cancels out of the distance, also for events
// that come from the picture. Movement along one axis is enough; exactly 100 twips does not yet
// start a drag.
void FoldHist_text_MouseMove(core::BaseForm& form, int fidx, int Button, int, double X, double Y)
{
    if (!form.FoldHist_text.exists(fidx))
        return;
    const forms::Label& label = form.FoldHist_text[fidx];
    engine::SetDragDistance(form, std::round(label.Left() + X), std::round(label.Top() + Y));
    if (Button == forms::vbLeftButton && form.MouseIsDown &&
        (form.DragDistX > kDragStart || form.DragDistY > kDragStart))
        StartEntryDrag(form, fidx);
}

// A release on an entry that was not pressed does nothing. The secondary button opens actions only
// in a box of folder kind.
void FoldHist_text_MouseUp(core::BaseForm& form, int fidx, int Button, int, double, double Y)
{
    if (!form.FoldHist_Pic.exists(fidx) || !engine::WasPressed(form.FoldHist_Pic[fidx]))
        return;
    engine::ClearMouseDown(form);
    const int lidx = BoxxOfEntry(form, fidx);
    if (!form.Boxx.exists(lidx))
        return;
    if (Button == forms::vbLeftButton)
        ShowHistoryFolder(form, lidx, fidx);
    else if (Button == forms::vbRightButton && core::BoxxKindOf(form, lidx) == core::KindFolder)
        OpenEntryActionBoxx(form, lidx, fidx, Y);
}

// The wording follows the handlers: only a release on the tray's empty part hides the folder list,
// and only a box of folder kind offers actions.
QString FolderHistoryHint(const core::BaseForm& form, int lidx, int fidx)
{
    const int entry = fidx ? fidx : LastEntry(form, lidx);
    if (!entry || !form.FoldHist_text.exists(entry))
        return QString();
    QString hint = QStringLiteral("Click to list the folder \"") + form.FoldHist_text[entry].Tag +
                   QStringLiteral("\" in this box");
    if (!fidx)
        hint += QStringLiteral(" and hide the folder list");
    if (core::BoxxKindOf(form, lidx) == core::KindFolder)
        hint += QStringLiteral(" / Click with secondary mouse button for Available Actions");
    return hint + u'.';
}

// The handlers take the index from the control at each event, so FolderHistPlace wires nothing
// itself. They hold form by reference, so it must outlive them.
void ConnectFolderHistoryEvents(core::BaseForm& form)
{
    using forms::Control;
    forms::Handlers& text = form.FoldHist_text.on();
    text.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        FoldHist_text_MouseDown(form, c.Index(), b, s, x, y);
    };
    text.MouseMove = [&form](Control& c, int b, int s, double x, double y) {
        FoldHist_text_MouseMove(form, c.Index(), b, s, x, y);
    };
    text.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        FoldHist_text_MouseUp(form, c.Index(), b, s, x, y);
    };
    forms::Handlers& picture = form.FoldHist_Pic.on();
    // Copies taken now, so the label's handlers must be set before. A label and its picture share
    // one index, which names the same entry for both.
    picture.MouseDown = text.MouseDown;
    picture.MouseMove = text.MouseMove;
    picture.MouseUp = text.MouseUp;

    // The empty part of the tray stands for the box's last entry; its release
    // lists that folder again with the folder list hidden.
    forms::Handlers& tray = form.FoldHistTray.on();
    tray.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        if (const int fidx = LastEntry(form, c.Index()))
            FoldHist_text_MouseDown(form, fidx, b, s, x, y);
    };
    tray.MouseMove = [&form](Control& c, int, int, double, double) { FoldHistTray_MouseMove(form, c.Index()); };
    tray.DragDrop = [&form](Control& c, Control& source, double x, double y) {
        FoldHistTray_DragDrop(form, c.Index(), source, x, y);
    };
    tray.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        const int lidx = c.Index();
        // Listing comes before hiding, because ShowHistoryFolder makes the folder list visible
        // again. The list is hidden even when there is no entry to list.
        if (const int fidx = LastEntry(form, lidx))
            FoldHist_text_MouseUp(form, fidx, b, s, x, y);
        if (forms::ListView* folders = form.FolderList.find(lidx))
            folders->setVisible(false);
    };
    // A drop on an entry is a drop on the tray at that point.
    const auto onEntry = [&form](Control& c, Control& source, double x, double y) {
        // The tray's handler expects points counted from the tray, so the entry's own position is
        // added to the drop point.
        forms::PictureBox* strip = form.FoldHistTray.find(BoxxOfEntry(form, c.Index()));
        if (const auto& drop = form.FoldHistTray.on().DragDrop; strip && drop)
            drop(*strip, source, x + c.Left(), y + c.Top());
    };
    text.DragDrop = onEntry;
    picture.DragDrop = onEntry;
}

} // namespace boxes
