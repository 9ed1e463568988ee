#include "PageNameField.h"

#include "PageCreation.h"
#include "PageMenu.h"
#include "PageOrder.h"
#include "PageShow.h"
#include "pages/PageMenu.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

#include "forms/App.h"
#include "forms/KeyCodes.h"
#include "forms/Units.h"

#include <cmath>

namespace pages {

namespace {

using forms::Px;

} // namespace

int CreatePageNamed(core::BaseForm& form, const QString& name)
{
    const int cidx = core::NextAvl(form.SidePanelTray, form.MaxPageCidx);
    const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (cidx == 0 || bidx == 0)
        return 0;
    AddLoadedPageTrays(form, cidx);
    LoadPageMenuItem(form, cidx);
    LoadPageMarker(form, cidx, bidx);
    forms::PictureBox& entry = form.PageMenuItem[cidx];
    const int rows = form.cat_list.ListCount();
    const forms::PictureBox* last =
        rows > 0 ? form.PageMenuItem.find(core::SortKeyPage(form.cat_list.List(rows - 1))) : nullptr;
    entry.setTop((last ? last->Top() : 0) + entry.Height() + Px(2));
    form.PageMenuItemText[cidx].setCaption(CleanPageName(name));
    entry.Tag = GetPageSortKey(form, cidx);
    form.cat_list.AddItem(entry.Tag);
    SetNextPageMenuTop(form);
    return cidx;
}

void EditOrAddPage_Change(core::BaseForm& form)
{
    forms::TextBox& field = form.EditOrAddPage;
    // A name set before the field opens (a page added by name) is not typed.
    if (!field.Visible())
        return;
    const QString name = CleanPageName(field.Text());
    const double size = field.font().Size;
    const int width = PageTextWidth(form, name, size);
    if (width >= form.PageNameMaxW) {
        form.PageNameMaxW = int(std::lround(PageTextWidth(form, QStringLiteral("WWW"), size) + width));
        field.setWidth(form.PageNameMaxW);
        SetPageMenuWidth(form);
        infobar::SetMainTitle(form, name);
    }
    // The heading shows the name as it stands, not only once it is the widest.
    form.TopPageButText.setCaption(name);
    window::ArrangeTopPageBut(form, false);
}

namespace {

// The name typed into the open field goes to the page held, or to a new page
// at the bottom; the field closes, and a PageMenu in sight lists the name.
// The page named, 0 for none.
int KeepTypedName(core::BaseForm& form)
{
    forms::TextBox& field = form.EditOrAddPage;
    const QString name = CleanPageName(field.Text());
    const int current = GetCurrentPage(form);
    if (forms::PictureBox* entry = form.PageMenuItem.find(current)) {
        entry->setVisible(true);
        entry->setWidth(form.app().env().screen->Width());
    }
    engine::ReleaseButtonC(form);

    int named = 0;
    if (form.HoldFired != 0) {
        // The page named for the rename may have gone since the field opened.
        if (form.PageMenuItem.exists(form.RenamePageCidx)) {
            named = form.WorkPageCidx = form.RenamePageCidx;
            core::SetObjectVis(form.PageMenuItem[named], true);
            form.PageMenuItemText[named].setCaption(name);
        }
    } else {
        named = form.WorkPageCidx = CreatePageNamed(form, name);
        // A new page has no buttons to measure yet: it needs the width of the
        // page it was added from, so that it opens as wide and its first
        // buttons have room.
        if (const auto from = form.CompMaxW.find(current); named != 0 && from != form.CompMaxW.end())
            form.CompMaxW[named] = from->second;
        // Made on top of the page in sight, it stays under it until shown.
        PutPageInFront(form, current);
    }
    MeasurePageNames(form);
    field.setVisible(false);
    form.NewPageButt.setVisible(true);
    // The heading showed the name as it was typed: it names the page in sight.
    if (const forms::Label* inSight = form.PageMenuItemText.find(current))
        form.TopPageButText.setCaption(inSight->Caption());
    window::ArrangeTopPageBut(form, false);
    RelayPageMenu(form);
    form.butbord[1].Tag = QStringLiteral("0");
    // The border goes round the entry just named or added.
    if (forms::PictureBox* entry = form.PageMenuItem.find(named))
        engine::PlaceHoverBorder(form, *entry, false);
    return named;
}

} // namespace

void EditOrAddPage_KeyUp(core::BaseForm& form, int KeyCode, int)
{
    if (KeyCode != forms::vbKeyReturn)
        return;
    const bool renaming = form.HoldFired != 0;
    const int named = KeepTypedName(form);
    // Enter alone turns to the page named.
    SetVisPageMenu(form, false);
    if (named != 0)
        ShowPage(form, named, true, renaming);
}

void KeepPageNameField(core::BaseForm& form)
{
    if (!form.EditOrAddPage.Visible())
        return;
    KeepTypedName(form);
    form.HoldFired = 0;
}

} // namespace pages
