#include "actions/ListUpkeep.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "engine/Engine.h"

#include "forms/App.h"

namespace actions {

namespace {

// The window handle an Active Action entry stands for.
platform::WindowId WindowFromKey(const QString& key) { return key.mid(6).trimmed().toULongLong(); }

// Renews the entries' texts from their buttons' nicknames; true when any
// entry still has its button.
bool RenewNicknames(core::BaseForm& form, forms::ListView& list, const forms::Label& removeRow)
{
    if (!removeRow.Visible())
        return false;
    bool withButton = false;
    forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
        forms::ListItem& entry = items.item(i);
        const forms::Label* nick = form.ButtNickname.find(boxes::ButtIndexFromKey(entry.Key(), core::KindStoredAction));
        if (!nick || !form.ButtTray.exists(boxes::ButtIndexFromKey(entry.Key(), core::KindStoredAction)))
            continue;
        withButton = true;
        if (entry.Text() != nick->Tag)
            entry.setText(nick->Tag);
    }
    return withButton;
}

double Pixel(const core::BaseForm& form) { return form.app().env().screen->TwipsPerPixelY(); }

const forms::Label* CopyRow(const core::BaseForm& form, int lidx) { return form.SAB_CopPFT.find(lidx); }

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
    if (!RenewNicknames(form, list, form.AAB_Rem[lidx]))
        HideAABRemove(form, lidx);
}

void RefreshSABList(core::BaseForm& form, forms::ListView& list)
{
    const int lidx = list.Index();
    if (!RenewNicknames(form, list, form.SAB_Rem[lidx]))
        HideSABRemove(form, lidx);
}

void HideAABRemove(core::BaseForm& form, int lidx)
{
    forms::Label& remove = form.AAB_Rem[lidx];
    if (!remove.Visible())
        return;
    remove.setVisible(false);
    if (forms::CheckBox* close = form.CloseBoxx.find(lidx)) {
        const forms::Label& deactivate = form.AAB_Clo[lidx];
        close->setTop(deactivate.Top() + deactivate.Height() + 5 * Pixel(form));
        form.AABTray[lidx].setHeight(close->Top() + close->Height() + 12 * Pixel(form));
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
        close->setTop(copyName.Top() + copyName.Height() + 5 * Pixel(form));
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
