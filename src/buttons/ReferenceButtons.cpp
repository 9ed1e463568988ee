#include "buttons/ReferenceButtons.h"

#include "boxes/Boxes.h"
#include "buttons/Nicknames.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/PageLookup.h"
#include "core/PathHelpers.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "platform/TitleText.h"
#include "window/Window.h"

namespace buttons {

namespace {

// Element 0 is a template, never a page or a box.
int Target(const core::BaseForm& form, int bidx) { return core::ValInt16(form.ButtIcon[bidx].Tag); }

// Everything a page button's miniature of page p is drawn from, but the file
// system: its size, the colours, and where the page's buttons and boxes lie.
size_t MiniatureKey(const core::BaseForm& form, int bidx, int p)
{
    const forms::PictureBox& icon = form.ButtIcon[bidx];
    size_t key = qHashMulti(0, p, icon.Width(), icon.Height(), form.SidePanelTray_tray.Height(),
                            form.SidePanelTray_tray.BackColor(), form.ScaleWidth(),
                            form.app().env().screen->TwipsPerPixelX(), form.SidePanelTray[p].Tag);
    for (const QString& item : core::ChainItems(form.SidePanelTray[p].Tag)) {
        const int m = core::StrictInt16(item);
        if (const forms::PictureBox* tray = form.ButtTray.find(m))
            key = qHashMulti(key, tray->Top(), core::IsButtStrip(form, m), form.ButtIcon[m].Tag);
    }
    if (const forms::PictureBox* area = form.BoxxArea.find(p)) {
        key = qHashMulti(key, area->Tag);
        for (const QString& item : core::ChainItems(area->Tag))
            if (const forms::PictureBox* box = form.Boxx.find(core::StrictInt16(item)))
                key = qHashMulti(key, box->Left(), box->Top(), box->Width(), box->Height(),
                                 box->container() ? box->container()->Height() : 0.0);
    }
    return key;
}

// Where the button can be seen: on the page shown, or off the pages.
bool CanBeSeen(const core::BaseForm& form, int bidx)
{
    const int page = core::GetButtonPageIndex(form, bidx);
    return page == 0 || page == core::GetCurrentPage(form);
}

// The miniature is drawn again only when what it is drawn from changed or
// something else drew on it: the window list's changes refresh every page
// button, and redrawing them all would be most of a change's cost.
void DrawPageMiniature(core::BaseForm& form, int bidx, int p)
{
    forms::PictureBox& icon = form.ButtIcon[bidx];
    const size_t key = MiniatureKey(form, bidx, p);
    const auto drawn = form.DrawnMiniatures.constFind(bidx);
    if (drawn != form.DrawnMiniatures.constEnd() && drawn->key == key && drawn->look == icon.look())
        return;
    icon.Cls();
    engine::FunctionLoop(form, form.SidePanelTray[p].Tag, QStringLiteral("DRAWPAGEBUTTONS"), bidx);
    if (form.BoxxArea.exists(p))
        engine::FunctionLoop(form, form.BoxxArea[p].Tag, QStringLiteral("DRAWPAGEBOXXES"), bidx);
    form.DrawnMiniatures.insert(bidx, {key, icon.look()});
}

void DrawAndName(core::BaseForm& form, int bidx, int p)
{
    DrawPageMiniature(form, bidx, p);
    if (!IsRenamedPageOrBoxxButton(form, bidx))
        SetButtonNickname(form, bidx, form.PageMenuItemText[p].Caption());
}

// The page buttons of a chain and of its strips whose page is there; those
// whose page is gone are left to the refresh that removes them.
void DrawAndNameAll(core::BaseForm& form, const QString& chain)
{
    for (const QString& item : core::ChainItems(chain)) {
        const int m = core::StrictInt16(item);
        if (!form.ButtTray.exists(m))
            continue;
        if (core::IsButtStrip(form, m) && form.ButtStrip.exists(m)) {
            DrawAndNameAll(form, form.ButtStrip[m].Tag);
        } else if (IsPageButton(form, m)) {
            const int p = Target(form, m);
            if (p >= 1 && form.SidePanelTray.exists(p))
                DrawAndName(form, m, p);
        }
    }
}

} // namespace

void RefreshPageButton(core::BaseForm& form, int bidx)
{
    if (!IsPageButton(form, bidx))
        return;
    const int p = Target(form, bidx);
    if (p < 1 || !form.SidePanelTray.exists(p)) {
        engine::RemoveButton(form, bidx, 1, false);
        return;
    }
    // A button on a page not shown is drawn and fitted when its page is
    // shown; until then only a new page name reaches it, for the finder and
    // the save.
    if (CanBeSeen(form, bidx))
        DrawAndName(form, bidx, p);
    else if (!IsRenamedPageOrBoxxButton(form, bidx) &&
             form.ButtNickname[bidx].Tag != platform::withoutBidiControls(form.PageMenuItemText[p].Caption()))
        SetButtonNickname(form, bidx, form.PageMenuItemText[p].Caption());
}

void RefreshPageButtonsOnPage(core::BaseForm& form, int p)
{
    if (const forms::PictureBox* tray = form.SidePanelTray.find(p)) {
        const core::PathFactsMemo memo(*form.os().files);
        DrawAndNameAll(form, tray->Tag);
    }
}

void RefreshBoxxButton(core::BaseForm& form, int bidx)
{
    if (!IsBoxxButton(form, bidx))
        return;
    const int b = Target(form, bidx);
    if (b < 1 || !form.Boxx.exists(b)) {
        engine::RemoveButton(form, bidx, 1, false);
        return;
    }
    if (!IsRenamedPageOrBoxxButton(form, bidx))
        SetBoxxButtonNick(form, bidx, b);
    // Whether pressing the button will return its box or extend it.
    const forms::Container* area = form.Boxx[b].container();
    const bool returns = !window::IsSPAtFullWidth(form) && area && area->Index() == core::GetCurrentPage(form) &&
                         boxes::IsBoxxFullyExtended(form, b);
    form.ButtDT[bidx].setPicture(returns ? form.ret_pic.Picture() : form.ext_pic.Picture());
}

QString GetBoxxButtonName(const core::BaseForm& form, int lidx)
{
    const QString& root = form.BoxxTitleText[lidx].Tag;
    if (root == u"Fancy Buttons" || core::Val(form.Boxx[lidx].Tag) != 0)
        return root;
    return core::ParentString(root);
}

void SetBoxxButtonNick(core::BaseForm& form, int bidx, int lidx)
{
    SetButtonNickname(form, bidx, GetBoxxButtonName(form, lidx));
}

QString GetBoxxCloneButtonName(const core::BaseForm& form, int bidx, int lidx)
{
    const QString source = lidx != 0 ? form.BoxxTitleText[lidx].Tag : form.ButtFullname[bidx].Tag;
    return QStringLiteral("New ") + core::ParentString(source) + QStringLiteral(" box");
}

void SetBoxxCloneButtonNick(core::BaseForm& form, int bidx)
{
    SetButtonNickname(form, bidx, GetBoxxCloneButtonName(form, bidx, 0));
}

} // namespace buttons
