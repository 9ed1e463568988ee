#include "actions/ListUpkeep.h"

#include "actions/ActionBoxFilling.h"
#include "actions/StoredActionLayout.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/FileExistence.h"
#include "core/TextHelpers.h"
#include "engine/Engine.h"

#include "forms/App.h"

namespace actions {

namespace {

using forms::Px;

// The window handle an Active Action entry stands for.
platform::WindowId WindowFromKey(const QString& key) { return key.mid(6).trimmed().toULongLong(); }

// The button an entry was filled from, while its index still names a button
// that stands for the entry's item; 0 otherwise.
int EntryButton(const core::BaseForm& form, const forms::ListItem& entry, int mode)
{
    const int bidx = boxes::ButtIndexFromKey(entry.Key(), mode);
    return boxes::IsEntryOfButton(form, entry.Key(), mode) && form.ButtNickname.exists(bidx) ? bidx : 0;
}

// The counts of one upkeep pass over an action box's list.
struct Counts {
    int selected = 0;
    int selectedWithButton = 0;
    int withButton = 0;
};

// Counts the selection and, while the box's Remove row shows, the entries
// whose own button is still there, renewing their texts from its nickname.
Counts CountAndRenew(core::BaseForm& form, forms::ListView& list, const forms::Label& removeRow, int mode)
{
    Counts counts;
    forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
        forms::ListItem& entry = items.item(i);
        const bool selected = entry.Selected();
        counts.selected += selected;
        if (!removeRow.Visible())
            continue;
        const int bidx = EntryButton(form, entry, mode);
        if (bidx == 0)
            continue;
        counts.selectedWithButton += selected;
        ++counts.withButton;
        const QString& nickname = form.ButtNickname[bidx].Tag;
        if (entry.Text() != nickname)
            entry.setText(nickname);
    }
    return counts;
}

const forms::Label* CopyRow(const core::BaseForm& form, int lidx) { return form.SAB_CopPFT.find(lidx); }

// Items no file stands for, which no purge drops.
bool IsKeptWithoutFile(const QString& item)
{
    return core::IsURL(item) || boxes::IsFancyName(item) || boxes::IsNewPageName(item) ||
           boxes::IsBoxxButtonName(item) || boxes::IsBoxxCloneButtonName(item);
}

} // namespace

void RefreshAABList(core::BaseForm& form, forms::ListView& list)
{
    forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count();) {
        if (!form.Runners.IsActive(WindowFromKey(items.item(i).Key())))
            items.Remove(i);
        else
            ++i;
    }
    const int lidx = list.Index();
    const Counts counts = CountAndRenew(form, list, form.AAB_Rem[lidx], core::KindActiveAction);
    SetAABCountCaptions(form, lidx, counts.selectedWithButton, counts.selected);
    if (counts.withButton == 0)
        HideAABRemove(form, lidx);
}

void RefreshSABList(core::BaseForm& form, forms::ListView& list)
{
    const int lidx = list.Index();
    const Counts counts = CountAndRenew(form, list, form.SAB_Rem[lidx], core::KindStoredAction);
    SetSABCountCaptions(form, lidx, counts.selectedWithButton, counts.selected);
    if (counts.withButton == 0)
        HideSABRemove(form, lidx);
    SetSABForSelection(form, lidx);
}

void PurgeSABList(core::BaseForm& form, forms::ListView& list, bool removeButtons)
{
    const int lidx = list.Index();
    // A box opened from a list or a path carries row numbers, not buttons.
    const bool forButtons = form.CloseBoxx.exists(lidx) && form.CloseBoxx[lidx].Tag != u"X";
    forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count();) {
        const forms::ListItem& entry = items.item(i);
        const QString item = boxes::ItemFromKey(entry.Key(), core::KindStoredAction);
        const int bidx = forButtons ? EntryButton(form, entry, core::KindStoredAction) : 0;
        // A page button's entry is named after the button, a web link's is
        // its text: neither is a file.
        if (core::DoesFileExist(*form.os().files, item) || IsKeptWithoutFile(item) ||
            (bidx != 0 && (core::IsPageButton(form, bidx) || core::IsWebLinkButton(form, bidx)))) {
            ++i;
            continue;
        }
        items.Remove(i);
        if (bidx != 0 && removeButtons)
            engine::RemoveButton(form, bidx, 1, true);
    }
}

void HideAABRemove(core::BaseForm& form, int lidx)
{
    forms::Label& remove = form.AAB_Rem[lidx];
    if (!remove.Visible())
        return;
    remove.setVisible(false);
    if (forms::CheckBox* close = form.CloseBoxx.find(lidx)) {
        const forms::Label& deactivate = form.AAB_Clo[lidx];
        close->setTop(deactivate.Top() + deactivate.Height() + Px(5));
        form.AABTray[lidx].setHeight(close->Top() + close->Height() + Px(12));
    }
    engine::SetHoverBorderVis(form, false);
}

void HideSABRemove(core::BaseForm& form, int lidx)
{
    forms::Label& remove = form.SAB_Rem[lidx];
    if (!remove.Visible())
        return;
    remove.setVisible(false);
    if (forms::CheckBox* close = form.CloseBoxx.find(lidx)) {
        const forms::Label& copyName = form.SAB_CopFT[lidx];
        close->setTop(copyName.Top() + copyName.Height() + Px(5));
    }
    engine::SetHoverBorderVis(form, false);
}

bool IsSABForURL(const core::BaseForm& form, int lidx)
{
    const forms::Label* row = CopyRow(form, lidx);
    return row && row->Caption() == u"Copy URL Text";
}

bool IsSABForTextBlock(const core::BaseForm& form, int lidx)
{
    const forms::Label* row = CopyRow(form, lidx);
    return row && row->Caption() == u"Copy Text Block";
}

bool IsSABForPageButton(const core::BaseForm& form, int lidx)
{
    const forms::Label* row = CopyRow(form, lidx);
    return row && row->Tag == u"PageButtonSAB";
}

bool IsSABForBoxxCloneButton(const core::BaseForm& form, int lidx)
{
    const forms::Label* row = CopyRow(form, lidx);
    return row && row->Tag == u"BoxxCloneButtonSAB";
}

bool IsSABForBoxxButton(const core::BaseForm& form, int lidx)
{
    const forms::Label* row = CopyRow(form, lidx);
    return row && row->Tag == u"BoxxButtonSAB";
}

} // namespace actions
