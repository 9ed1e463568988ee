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

void EditOrAddPage_KeyUp(core::BaseForm& form, int KeyCode, int)
{
    if (KeyCode != forms::vbKeyReturn)
        return;

    forms::TextBox& field = form.EditOrAddPage;
    const QString name = CleanPageName(field.Text());
    const int current = GetCurrentPage(form);
    if (forms::PictureBox* entry = form.PageMenuItem.find(current)) {
        entry->setVisible(true);
        entry->setWidth(form.app().env().screen->Width());
    }
    engine::ReleaseButtonC(form);

    const bool renaming = form.HoldFired != 0;
    int shown = 0;
    if (renaming) {
        // The page named for the rename may have gone since the field opened.
        if (form.PageMenuItem.exists(form.RenamePageCidx)) {
            shown = form.WorkPageCidx = form.RenamePageCidx;
            core::SetObjectVis(form.PageMenuItem[shown], true);
            form.PageMenuItemText[shown].setCaption(name);
        }
    } else {
        shown = form.WorkPageCidx = CreatePageNamed(form, name);
        // A new page has no buttons to measure yet: it needs the width of the
        // page it was added from, so that it opens as wide and its first
        // buttons have room.
        if (const auto from = form.CompMaxW.find(current); shown != 0 && from != form.CompMaxW.end())
            form.CompMaxW[shown] = from->second;
    }
    MeasurePageNames(form);
    field.setVisible(false);
    form.NewPageButt.setVisible(true);
    double x = form.PageMenuBase.Left();
    double y = form.PageMenuBase.Top();
    PopPageMenu(form, x, y, 0);
    form.butbord[1].Tag = QStringLiteral("0");
    // The border goes round the entry just named or added.
    if (forms::PictureBox* entry = form.PageMenuItem.find(shown))
        engine::PlaceHoverBorder(form, *entry, false);
    SetVisPageMenu(form, false);
    if (shown != 0)
        ShowPage(form, shown, true, renaming);
}

} // namespace pages
