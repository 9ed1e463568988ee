#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/ButtonEntries.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "forms/App.h"
#include "forms/InputRouter.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include "forms/ListView.h"

namespace boxes {

namespace {

// Turns to the page that holds button bidx and frames the button.
void ShowOriginalButt(core::BaseForm& form, int bidx)
{
    forms::PictureBox& tray = form.ButtTray[bidx];
    forms::Container& holder = *tray.container();
    if (holder.Name() == u"SidePanelTray" && holder.Index() != core::GetCurrentPage(form))
        pages::ShowPage(form, holder.Index(), false, false);
    engine::PlaceButtonBorder(form, form.butbord, holder);
    engine::PlaceHoverBorder(form, tray, false);
    engine::SetHoverBorderVis(form, true);
    // The frame is the click's answer: it stays until the pointer moves,
    // whatever the turned page put under it.
    form.app().input().takeAsTold();
}

QString NoButtonMessage(const core::BaseForm& form, int lidx)
{
    const QString tag = form.CloseBoxx.exists(lidx) ? form.CloseBoxx[lidx].Tag : QString();
    if (tag == u"MP")
        return QStringLiteral("This action box was created from the ActiveStack Section of the MainPanel.");
    if (tag == u"X")
        return QStringLiteral("This action box was created from an active item box.");
    return QStringLiteral("All associated buttons have been removed.");
}

} // namespace

void FindOriginalButt(core::BaseForm& form, int lidx, const forms::ListItem& entry, int kind,
                      const forms::Label* removeRow)
{
    const int boxKind = core::BoxxKindOf(form, lidx);
    if (boxKind != core::KindStoredAction && boxKind != core::KindActiveAction)
        return;
    // The purge may drop the clicked entry itself.
    const QString key = entry.Key();
    // A click only drops the entries whose item went: a file missing for a
    // moment must not cost the user its button.
    if (boxKind == core::KindStoredAction)
        actions::PurgeSABList(form, form.FileList[lidx], false);
    if (boxKind != kind)
        return;
    QString message;
    if (removeRow && removeRow->Visible()) {
        // An index taken by another button since the box was filled is not
        // the entry's button.
        if (IsEntryOfButton(form, key, boxKind)) {
            ShowOriginalButt(form, ButtIndexFromKey(key, boxKind));
            infobar::SetMainTitle(form, QStringLiteral("Button found and highlighted."));
            return;
        }
        engine::SetHoverBorderVis(form, false);
        message = QStringLiteral("Original button has been removed.");
    } else {
        message = NoButtonMessage(form, lidx);
    }
    infobar::SetMainTitle(form, message, true);
}

QString ActionEntryClickHint(const forms::Label* removeRow)
{
    return removeRow && removeRow->Visible()
               ? QStringLiteral("Press and hold down primary mouse button on icon to highlight associated button")
               : QStringLiteral("Click to select the items the actions below act on");
}

void ConnectButtonEntryClicks(core::BaseForm& form)
{
    form.FileList.on().ItemClick = [&form](forms::Control& c, forms::ListItem& entry) {
        const int lidx = c.Index();
        FindOriginalButt(form, lidx, entry, core::BoxxKindOf(form, lidx), form.SAB_Rem.find(lidx));
    };
    form.FolderList.on().ItemClick = [&form](forms::Control& c, forms::ListItem& entry) {
        const int lidx = c.Index();
        if (core::BoxxKindOf(form, lidx) != core::KindFolder)
            FindOriginalButt(form, lidx, entry, core::BoxxKindOf(form, lidx), form.AAB_Rem.find(lidx));
    };
}

} // namespace boxes
