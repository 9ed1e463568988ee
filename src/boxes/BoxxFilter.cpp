/*
 * Narrows a box's list by the text in its filter line and runs the cover that stands in front of a
 * folder box's files until they are asked for. ConnectFilterEvents attaches the handlers; typing
 * reaches Filter_Change, which refills the list that fits the kind of box. Setting the text from
 * code raises the same Change event, so PresetFilter marks the box in FilterPresetBoxx to keep
 * that event from listing. A press on the cover or its label goes to ShowFiles_MouseDown, which
 * reads the folder and then hides the cover.
 */
#include "boxes/BoxxFilter.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxContents.h"
#include "boxes/BoxxLists.h"
#include "boxes/BoxxTitle.h"
#include "boxes/ItemOperations.h"
#include "boxes/ListEvents.h"
#include "boxes/MenuBar.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/DataObject.h"
#include "forms/KeyCodes.h"

#include <utility>

namespace boxes {

namespace {

constexpr int kArrowPointer = 1;
constexpr int kKeyD = 68;

// Typing narrows the box's list at once: a folder box's files, a Running
// Programs box's windows. The boxes read at start-up set their filters too,
// and that is no moment to explain typing.
void Filter_Change(core::BaseForm& form, int lidx)
{
    // True only while PresetFilter is setting this box's text; the caller lists the files itself,
    // so listing here would do the work twice. Other boxes still answer their changes.
    if (form.FilterPresetBoxx == lidx)
        return;
    const bool typed = !form.StartingUp;
    switch (core::BoxxKindOf(form, lidx)) {
    case core::KindFolder:
        // A folder box can lack its file list; then there is nothing to narrow.
        if (!form.FileList.exists(lidx))
            return;
        if (typed)
            infobar::SetMainTitle(form, FilterHelpText(form, lidx));
        PopulateFileList(form, lidx, false);
        FitBoxxTitle(form, lidx);
        break;
    case core::KindRunning:
        if (typed)
            infobar::SetMainTitle(form, FilterHelpText(form, lidx));
        PopulateRunningList(form, lidx);
        break;
    default:
        break;
    }
}

// A click makes the box current and then refreshes its list with the filter as it stands, even
// when the text has not changed.
void Filter_Click(core::BaseForm& form, int lidx)
{
    ActivateBoxx(form, lidx, false);
    switch (core::BoxxKindOf(form, lidx)) {
    case core::KindFolder:
        if (form.FileList.exists(lidx))
            PopulateFileList(form, lidx, false);
        break;
    case core::KindRunning: {
        PopulateRunningList(form, lidx);
        forms::ListView& list = form.FolderList[lidx];
        // Items count from 1, so an empty list has no first item to select.
        if (list.ListItems().Count() == 0)
            break;
        // With multiple selection off, selecting the first row leaves it as the only selected one;
        // the mode is switched back on afterwards for the user.
        list.setMultiSelect(false);
        list.ListItems().item(1).setSelected(true);
        list.setMultiSelect(true);
        break;
    }
    default:
        break;
    }
}

// Acts on the list while the focus stays in the filter line. Filter_KeyPress then drops the
// characters these keys would produce.
void Filter_KeyDown(core::BaseForm& form, int lidx, int KeyCode, int Shift)
{
    if (core::IsFolderBoxx(form, lidx) && form.FileList.exists(lidx))
        infobar::ArrowSelectInList(form, form.FileList[lidx], lidx, KeyCode);
    if (core::IsActiveItemBoxx(form, lidx))
        infobar::ArrowSelectInList(form, form.FolderList[lidx], lidx, KeyCode);
    // Compared for equality, not bit by bit: Ctrl+A counts, Ctrl+Shift+A does not.
    const bool ctrlOrAlt = Shift == forms::vbAltMask || Shift == forms::vbCtrlMask;
    // Emptying the text raises Change, and that refills the list without a filter.
    if (ctrlOrAlt && KeyCode == kKeyD)
        form.Filter[lidx].setText(QString());
    if (ctrlOrAlt && KeyCode == forms::vbKeyA) {
        SelectFilteredItems(form, lidx);
        // The filter's text is selected too, so what is typed next replaces it.
        forms::TextBox& filter = form.Filter[lidx];
        filter.setSelStart(0);
        filter.setSelLength(int(filter.Text().size()));
    }
    if (KeyCode == forms::vbKeyReturn)
        FileListEnter(form, lidx);
}

// Ctrl+D, Ctrl+A, Enter and Esc act on the list and type nothing.
void Filter_KeyPress(int& KeyAscii)
{
    // The code is passed by reference; zero tells the text box that no character was typed.
    if (KeyAscii == forms::KeyAsciiCtrlD || KeyAscii == forms::KeyAsciiCtrlA || KeyAscii == forms::vbKeyReturn ||
        KeyAscii == forms::vbKeyEscape)
        KeyAscii = 0;
}

void ShowFiles_MouseMove(core::BaseForm& form, int lidx)
{
    forms::Label& text = form.ShowFilesText[lidx];
    // Moves come in a stream, so the font is replaced only when the underline is not yet there.
    if (!text.font().Underline) {
        forms::Font font = text.font();
        font.Underline = true;
        text.setFont(font);
    }
    core::SetPointer(form, kArrowPointer);
    const QString filter = form.Filter.exists(lidx) ? form.Filter[lidx].Text() : QString();
    const QString tail = QStringLiteral(" / Click with secondary mouse button to open a folder action box.");
    // With the filter "*.txt" the hint begins "Click to show *.txt files"; the text that stands
    // for no files is worded as showing all, which is what a click then does.
    infobar::SetMainTitle(form, filter == ShowNoFilesText()
                                    ? QStringLiteral("Click to show all files") + tail
                                    : QStringLiteral("Click to show ") + filter + QStringLiteral(" files") + tail);
    const int page = core::GetCurrentPage(form);
    if (form.BoxxArea.exists(page))
        engine::FunctionLoop(form, form.BoxxArea[page].Tag, QStringLiteral("SHOWFILESFIX"), lidx);
}

void ShowFiles_Resize(core::BaseForm& form, int lidx)
{
    const forms::PictureBox& cover = form.ShowFiles[lidx];
    forms::Label* text = form.ShowFilesText.find(lidx);
    // Half the spare room goes on each side: a label 1200 wide in a cover 3000 wide gets Left 900.
    if (text)
        text->Move((cover.Width() - text->Width()) / 2, (cover.Height() - text->Height()) / 2);
}

// Drops on the "Show Files" cover are drops on the file list under it; the
// clipboard's text target is put down where it was let go.
void ShowFiles_DragDrop(core::BaseForm& form, int lidx, forms::Control& Source, double X, double Y)
{
    if (Source.Name() == u"TextTarget") {
        const forms::PictureBox& cover = form.ShowFiles[lidx];
        // Adds the cover's position to reach its container's coordinates, then takes off the point
        // where the target was grabbed. Cover Left 120, X 500 and MouseDownX 30 give 590.
        PutDownTextTarget(form, Source, cover.Left() + X - form.MouseDownX, cover.Top() + Y - form.MouseDownY);
        return;
    }
    FileList_DragDrop(form, lidx, Source, X, Y);
}

} // namespace

QString ShowNoFilesText() { return QStringLiteral("Show No Files(quicker navigation)"); }

QString FilterHelpText(const core::BaseForm& form, int lidx)
{
    const QString note = QStringLiteral(
        "Note: This filter is case insensitive and (* ?) act as a filename wildcard characters. \"Ctrl\" + \"a\"");
    if (core::IsFolderBoxx(form, lidx))
        return QStringLiteral("Click to refresh list / Type a few letters to filter out unwanted Stored Items. ") +
               note + QStringLiteral(" to select all.");
    if (core::IsActiveItemBoxx(form, lidx))
        return QStringLiteral("Type a few letters to filter out unwanted Active Items. ") + note +
               QStringLiteral(" selects everything.");
    return {};
}

void SelectFilteredItems(core::BaseForm& form, int lidx)
{
    if (!form.Filter.exists(lidx))
        return;
    // An active item box narrows its FolderList, a folder box its FileList; other boxes give null
    // and nothing is selected. Only rows the filter has let through are in the list, so selecting
    // all of them selects just the matches.
    forms::ListView* list = core::IsActiveItemBoxx(form, lidx) ? form.FolderList.find(lidx)
                            : core::IsFolderBoxx(form, lidx)   ? form.FileList.find(lidx)
                                                               : nullptr;
    if (!list)
        return;
    for (const auto& item : list->ListItems())
        item->setSelected(true);
}

void PresetFilter(core::BaseForm& form, int lidx, const QString& text)
{
    // The former value is kept and put back, so presets can nest: presetting box 5 during a preset
    // of box 3 leaves 3 marked again afterwards.
    const int was = std::exchange(form.FilterPresetBoxx, lidx);
    form.Filter[lidx].setText(text);
    form.FilterPresetBoxx = was;
}

// Answers a press on the cover, its label, or Enter on the cover. The position matters only for
// the secondary button, so Enter can pass zeros.
void ShowFiles_MouseDown(core::BaseForm& form, int Index, int Button, int, double X, double Y)
{
    if (!form.ShowFiles.exists(Index))
        return;
    forms::PictureBox& cover = form.ShowFiles[Index];
    // The secondary button opens the folder's Available Actions at the press.
    if (Button == forms::vbRightButton) {
        CreateBoxxSAB(form, Index, X, cover.Top() + Y);
        return;
    }
    // The title text's Tag holds the folder path to be listed.
    const QString root = form.BoxxTitleText[Index].Tag;
    forms::Label& text = form.ShowFilesText[Index];
    // Still not ready: the notice starts again and ends by itself.
    if (form.os().files->isNotReady(root)) {
        StartNotReadyNotice(form, Index);
        TimerSF_Timer(form, Index);
        return;
    }
    text.setCaption(QStringLiteral("Show Files"));
    forms::TextBox& filter = form.Filter[Index];
    // Must come before the folder is read, or the listing would run with the text that stands for
    // no files. Any other filter is kept, so the files shown are already narrowed.
    if (filter.Text() == ShowNoFilesText())
        filter.setText(QStringLiteral("*.*"));
    ParsePath(form, root, Index, false);
    cover.setVisible(false);
}

void ConnectFilterEvents(core::BaseForm& form)
{
    using forms::Control;
    forms::Handlers& filter = form.Filter.on();
    filter.Change = [&form](Control& c) { Filter_Change(form, c.Index()); };
    filter.Click = [&form](Control& c) { Filter_Click(form, c.Index()); };
    filter.KeyDown = [&form](Control& c, int& keyCode, int shift) { Filter_KeyDown(form, c.Index(), keyCode, shift); };
    filter.KeyPress = [](Control&, int& keyAscii) { Filter_KeyPress(keyAscii); };
    filter.MouseMove = [&form](Control& c, int, int, double, double) {
        infobar::SetMainTitle(form, FilterHelpText(form, c.Index()));
        core::SetPointer(form, 0);
    };

    // The cover and its label answer alike.
    for (forms::ArrayBase* part :
         {static_cast<forms::ArrayBase*>(&form.ShowFiles), static_cast<forms::ArrayBase*>(&form.ShowFilesText)}) {
        forms::Handlers& on = part->on();
        on.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
            ShowFiles_MouseDown(form, c.Index(), b, s, x, y);
        };
        on.DragDrop = [&form](Control& c, Control& source, double x, double y) {
            ShowFiles_DragDrop(form, c.Index(), source, x, y);
        };
        // Files from other programs are copied into the box's folder.
        on.OLEDragOver = [&form](Control& c, forms::DataObject& data, int& Effect, int, int, double, double, int) {
            BoxxList_OLEDragOver(form, c.Index(), data, Effect);
        };
        on.OLEDragDrop = [&form](Control& c, forms::DataObject& data, int& Effect, int, int, double, double) {
            FileList_OLEDragDrop(form, c.Index(), data, Effect);
        };
        // The cover stands for the file listing under it: the text tag shows over it too.
        on.MouseMove = [&form](Control& c, int, int, double, double) {
            ShowFiles_MouseMove(form, c.Index());
            if (forms::ListView* files = form.FileList.find(c.Index()))
                infobar::ShowTextTarget(form, *files);
        };
    }
    // Manual mode leaves the answer to drags from other programs to the OLE handlers set above.
    form.ShowFiles[0].OLEDropMode = forms::vbOLEDropManual;
    form.ShowFilesText[0].OLEDropMode = forms::vbOLEDropManual;
    form.ShowFiles.on().KeyPress = [&form](Control& c, int& keyAscii) {
        if (keyAscii == forms::vbKeyReturn)
            ShowFiles_MouseDown(form, c.Index(), forms::vbLeftButton, 0, 0, 0);
    };
    form.ShowFiles.on().Resize = [&form](Control& c) { ShowFiles_Resize(form, c.Index()); };
}

} // namespace boxes
