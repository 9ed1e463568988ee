#include "PageCreation.h"

#include "PageMenu.h"
#include "PageOrder.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"
#include "core/RecordWidths.h"

#include "forms/Units.h"

#include <QRegularExpression>

#include <algorithm>

namespace pages {

namespace {

using forms::Px;
// Where a page with a damaged key goes: below every entry, until the restack
// packs the menu.
constexpr int LastPlaceTop = 99999;

// A saved key is trusted only in the shape this program writes: a plain
// number right-aligned in 6 characters, a comma and the record's own page.
QString SoundPageKey(const QString& code, int cidx)
{
    static const QRegularExpression shape(QStringLiteral("^ *-?[0-9]+(\\.[0-9]+)?,([0-9]+)$"));
    const QString key = RightTrimmed(code);
    const QRegularExpressionMatch match = shape.match(key);
    if (match.hasMatch() && key.indexOf(u',') == 6 && match.captured(2).toInt() == cidx)
        return key;
    return QString::number(LastPlaceTop).rightJustified(6, u' ') + u',' + QString::number(cidx);
}

} // namespace

QString RightTrimmed(QString text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString CleanPageName(const QString& name)
{
    QString clean = core::RecordWidth::Kept(name, core::RecordWidth::PageName);
    std::replace_if(
        clean.begin(), clean.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, QChar(u' '));
    return clean;
}

void AddLoadedPageTrays(core::BaseForm& form, int cidx)
{
    forms::PictureBox& tray = form.SidePanelTray.load(cidx);
    forms::PictureBox& area = form.BoxxArea.load(cidx);
    tray.setVisible(true);
    area.setVisible(true);
    tray.setHeight(form.SidePanelTray_tray.Height());
}

void LoadPageMenuItem(core::BaseForm& form, int cidx)
{
    forms::PictureBox& entry = form.PageMenuItem.load(cidx);
    forms::Label& text = form.PageMenuItemText.load(cidx);
    core::PutInContainer(text, entry, form.HoverBidx);
    text.setVisible(true);
    // A page exists while its entry is loaded, and the PageMenu lists every
    // page, however it came to be.
    entry.setVisible(true);
}

void LoadPageMarker(core::BaseForm& form, int cidx, int bidx)
{
    forms::PictureBox& tray = form.ButtTray.load(bidx);
    tray.setContainer(form.SidePanelTray[cidx]);
    tray.setTop(PageMarkerTop);
    forms::PictureBox& icon = form.ButtIcon.load(bidx);
    icon.setContainer(tray);
    icon.Tag = QStringLiteral("page");
    tray.Tag = QStringLiteral("0");
    core::AddtoButtonChain(form, bidx, QStringLiteral("LoadPageMarker"));
}

void AddPageMenuEntry(core::BaseForm& form)
{
    const int cidx = core::NextAvl(form.SidePanelTray, form.MaxPageCidx);
    if (cidx == 0)
        return;
    form.WorkPageCidx = cidx;
    AddLoadedPageTrays(form, cidx);
    LoadPageMenuItem(form, cidx);
    forms::PictureBox& entry = form.PageMenuItem[cidx];
    entry.Tag = QString::number(Px(3)).rightJustified(6, u' ') + u',' + QString::number(cidx);
    form.cat_list.AddItem(entry.Tag);
    if (const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx))
        LoadPageMarker(form, cidx, bidx);
    // Alone in the menu, the entry stands where its key says, as the restack
    // at the next start puts it: the keys saved then stay as they are.
    const int lastPage = core::SortKeyPage(form.cat_list.List(form.cat_list.ListCount() - 1));
    entry.setTop(lastPage == cidx ? core::SortKeyTop(entry.Tag) : form.PageMenuItem[lastPage].Top());
}

void AddLoadedPage(core::BaseForm& form, const LoadedPageRecord& record)
{
    if (record.cidx < 1 || record.cidx > forms::MaxArrayIndex || form.SidePanelTray.exists(record.cidx))
        return;
    LoadedPageRecord sound = record;
    sound.containerCode = SoundPageKey(record.containerCode, record.cidx);
    AddLoadedPageTrays(form, record.cidx);
    form.cat_list.AddItem(sound.containerCode);
    LoadPageMenuItem(form, record.cidx);
    SetLoadedPageMenuItem(form, sound);
    form.MaxPageCidx = std::max(form.MaxPageCidx, record.cidx);
}

} // namespace pages
