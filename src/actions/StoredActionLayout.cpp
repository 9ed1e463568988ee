/*
 * Arranges the rows of one Stored Action box, picked by its index lidx, by moving, hiding and
 * captioning the form's controls. The button variants start from SetSABRows, which strips the box
 * down to its Remove row, and then add what they need; the selection and URL layouts adjust the
 * rows in place. Where the tray is sized, that comes after the check box is placed, because the
 * height is measured from the check box. Tags on the copy and delete rows record the kind of box
 * for later readers such as IsSABForFancy.
 */
#include "actions/StoredActionLayout.h"

#include "actions/ActionRows.h"
#include "actions/ListUpkeep.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"

#include "forms/App.h"

#include <array>
#include <initializer_list>

namespace actions {

namespace {

using forms::Px;

// A Top in the form's own units, not pixels. It falls between the Remove row at 40 and the check
// box that SetFancySAB moves to 840.
constexpr double FancySABTextTop = 435;

double Bottom(const forms::Control& c) { return c.Top() + c.Height(); }

void Hide(const std::vector<forms::Control*>& rows)
{
    for (forms::Control* row : rows)
        core::SetObjectVis(*row, false);
}

// The tray ends pixels below the check box.
void EndTrayUnderCheckBox(core::BaseForm& form, int lidx, double pixels)
{
    core::SetObjectHeight(form.SABTray[lidx], Bottom(form.CloseBoxx[lidx]) + pixels * Px());
}

// The copy row is hidden in these boxes, yet its Tag still carries the mark of the variant.
// SetSABRows has to run first: it puts the check box at 440, and the tray then ends 12 pixels
// below that box.
void MarkedButtonRows(core::BaseForm& form, int lidx, const char* mark)
{
    SetSABRows(form, lidx);
    form.SAB_CopPFT[lidx].Tag = QString::fromLatin1(mark);
    EndTrayUnderCheckBox(form, lidx, 12);
}

} // namespace

void SetSABForSelection(core::BaseForm& form, int lidx)
{
    // Link boxes have their own layout from LayoutSABForURL, which a change of selection must not
    // disturb.
    if (IsSABForURL(form, lidx))
        return;
    forms::ListView& list = form.FileList[lidx];
    const int selected = boxes::SubForSelectedItems(form, list, QStringLiteral("IsSelected"), true);
    const auto firstItem = [&] {
        const int first = boxes::SubForSelectedItems(form, list, QStringLiteral("FirstSelected"), true);
        return boxes::ItemFromKey(list.ListItems().item(first).Key(), core::KindStoredAction);
    };
    // The && keeps firstItem from running unless one entry is selected; otherwise there may be no
    // position to look up.
    const bool oneFolder = selected == 1 && core::DoesFolderExist(*form.os().files, firstItem());
    // One other item keeps the rows as they are, but never the new-file row
    // of a folder no longer selected.
    if (selected == 1 && !oneFolder && !form.SAB_New[lidx].Visible())
        return;

    forms::Label& print = form.SAB_Pri[lidx];
    forms::Label& copyTo = form.SAB_CopTo[lidx];
    // The destination row takes over the print row's place. The print row's own Top is left alone,
    // so repeating the call gives the same positions.
    core::SetObjectVis(print, false);
    core::SetObjectTop(copyTo, print.Top());
    core::SetObjectTop(form.SAB_CopToDD[lidx], copyTo.Top() + Px(16));
    forms::Label& newFile = form.SAB_New[lidx];
    forms::TextBox& newName = form.SAB_NewDD[lidx];
    if (oneFolder) {
        core::SetObjectTop(newFile, Bottom(copyTo) + Px(6));
        core::SetObjectTop(newName, newFile.Top() + Px(16));
    }
    // Tops for one folder, then for none or several entries.
    const std::array<double, 5> tops = oneFolder ? std::array<double, 5>{2600, 3000, 3400, 3800, 4300}
                                                 : std::array<double, 5>{1900, 2300, 2700, 3100, 3500};
    core::SetObjectTop(form.SAB_CopPFT[lidx], tops[0]);
    core::SetObjectTop(form.SAB_CopPT[lidx], tops[1]);
    core::SetObjectTop(form.SAB_CopFT[lidx], tops[2]);
    forms::CheckBox& close = form.CloseBoxx[lidx];
    // A hidden Remove row leaves no gap, since the check box moves up into its slot: 3800 instead
    // of 4300 for one folder, 3100 instead of 3500 otherwise.
    if (form.SAB_Rem[lidx].Visible()) {
        core::SetObjectTop(form.SAB_Rem[lidx], tops[3]);
        core::SetObjectTop(close, tops[4]);
    } else {
        core::SetObjectTop(close, tops[3]);
    }
    EndTrayUnderCheckBox(form, lidx, 10);
    // Both follow oneFolder, so selecting a second entry or none hides them again. The early
    // return above tests this visibility on the next call.
    core::SetObjectVis(newFile, oneFolder);
    core::SetObjectVis(newName, oneFolder);
}

void SetSABRows(core::BaseForm& form, int lidx)
{
    // Only "Remove Button" stays.
    Hide(RowsAt(Except(form.sabRows(), {&form.SAB_Rem}), lidx, {&form.SAB_CopToDD[lidx], &form.SAB_NewDD[lidx]}));
    core::SetObjectTop(form.SAB_Rem[lidx], 40);
    core::SetObjectTop(form.CloseBoxx[lidx], 440);
}

void SetPageButtonSAB(core::BaseForm& form, int lidx) { MarkedButtonRows(form, lidx, "PageButtonSAB"); }

void SetBoxxCloneButtonSAB(core::BaseForm& form, int lidx) { MarkedButtonRows(form, lidx, "BoxxCloneButtonSAB"); }

void SetBoxxButtonSAB(core::BaseForm& form, int lidx) { MarkedButtonRows(form, lidx, "BoxxButtonSAB"); }

void SetFancySAB(core::BaseForm& form, int lidx)
{
    SetSABRows(form, lidx);
    forms::Label& copyText = form.SAB_CopPFT[lidx];
    const forms::ListItemCollection& items = form.FileList[lidx].ListItems();
    // The count is tested first because an empty list has no item 1. Without a Text Block the copy
    // row stays hidden and the check box stays at 440.
    if (items.Count() > 0 && boxes::ItemFromKey(items.item(1).Key(), core::KindStoredAction) == u"Text Block") {
        core::SetCaptionIfChanged(copyText, QStringLiteral("Copy Text Block"));
        core::SetObjectTop(copyText, FancySABTextTop);
        core::SetObjectTop(form.CloseBoxx[lidx], 840);
        core::SetObjectVis(copyText, true);
    }
    // Set with or without a Text Block, because IsSABForFancy goes by this tag and not by what
    // shows.
    copyText.Tag = QStringLiteral("FancySAB");
    EndTrayUnderCheckBox(form, lidx, 12);
}

void LayoutSABForURL(core::BaseForm& form, int lidx)
{
    // The rows that work on files; a link has only its texts to copy.
    Hide(RowsAt({&form.SAB_Exp, &form.SAB_Cop, &form.SAB_Del, &form.SAB_Pri, &form.SAB_CopTo}, lidx,
                {&form.SAB_CopToDD[lidx]}));
    const double px = Px();
    struct Row {
        forms::Label* row;
        const char* caption;
    };
    const Row rows[] = {{&form.SAB_CopPFT[lidx], "Copy URL Text"},
                        {&form.SAB_CopPT[lidx], "Copy HTML Link Text"},
                        {&form.SAB_CopFT[lidx], "Copy Forum Link Text"}};
    const forms::Control* above = &form.SAB_Ope[lidx];
    // Each row hangs from the one before, so the order of the array is the order on screen. If the
    // Open row ended at pixel 20 and rows were 16 pixels high, the tops would be 24, 44 and 64,
    // and Remove would follow at 83.
    for (const Row& r : rows) {
        r.row->setTop(Bottom(*above) + 4 * px);
        r.row->setCaption(QString::fromLatin1(r.caption));
        above = r.row;
    }
    forms::Label& remove = form.SAB_Rem[lidx];
    remove.setTop(Bottom(*above) + 3 * px);
    form.CloseBoxx[lidx].setTop(Bottom(remove) + 5 * px);
    form.SABTray[lidx].setHeight(Bottom(form.CloseBoxx[lidx]) + 12 * px);
}

bool IsSABForFancy(const core::BaseForm& form, int lidx)
{
    // A box without this row gives null here and counts as not fancy.
    const forms::Label* row = form.SAB_CopPFT.find(lidx);
    return row && row->Tag == u"FancySAB";
}

void SetSABRemoveCaption(core::BaseForm& form, int lidx, double n)
{
    if (n == 1)
        form.SAB_Rem[lidx].setCaption(QStringLiteral("Remove Button"));
    else if (n > 1)
        form.SAB_Rem[lidx].setCaption(QStringLiteral("Remove Buttons"));
}

void SetSABDelTag(core::BaseForm& form, const QString& text, bool fromList, const forms::ListView* list)
{
    QString& tag = form.SAB_Del[form.NewBoxxIdx].Tag;
    if (fromList) {
        if (list && list->Name() == u"FolderList")
            tag = QStringLiteral("Folder");
        else if (list && list->Name() == u"FileList")
            tag = QStringLiteral("File");
        // A null list, or one with another name, leaves the tag as it was; text is not looked at.
        return;
    }
    // A path that does not exist counts as a file too. RefreshSABSourceBoxx later compares this
    // tag with "Folder".
    tag = core::DoesFolderExist(*form.os().files, text) ? QStringLiteral("Folder") : QStringLiteral("File");
}

} // namespace actions
