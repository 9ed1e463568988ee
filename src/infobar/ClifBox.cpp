/*
 * Builds, finds and removes the box that lists CLIF's results above the InfoBar. InfoTray.Tag
 * holds the box index as text and is the link between the functions here. ShowCLIF reveals the
 * field and has LoadBoxxItemFind build the box, which ends with the search; HideCLIF removes the
 * box and clears the tags, so the next show builds and searches anew.
 */
#include "infobar/Clif.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "window/Window.h"

#include "forms/App.h"

namespace infobar {

int CLIFBoxxIndex(const core::BaseForm& form) { return core::ValInt16(form.InfoTray.Tag); }

bool HasCLIFBoxx(const core::BaseForm& form)
{
    // The Tag alone proves nothing, since the box may have gone or its index may serve another
    // kind of box.
    const int lidx = CLIFBoxxIndex(form);
    return lidx > 0 && core::IsItemFindBoxx(form, lidx);
}

void ShowCLIF(core::BaseForm& form)
{
    if (form.ConfigForm.Visible())
        return;
    forms::TextBox& field = form.InfoText;
    core::SetObjectVis(field, true);
    if (field.isShowing() && field.Enabled())
        field.SetFocus();
    // The first key typed replaces the help line, or the text of the last
    // search, which stays to be searched again: it never mixes in.
    field.setSelStart(0);
    field.setSelLength(int(field.Text().size()));
    LoadBoxxItemFind(form);
}

void LoadBoxxItemFind(core::BaseForm& form)
{
    // A box already there keeps its results: showing CLIF again does not repeat the search.
    if (HasCLIFBoxx(form))
        return;
    const int lidx = core::NextAvllidx(form);
    // The box, its twelve lines, its list and its images all share this one index.
    forms::PictureBox& box = form.Boxx.load(lidx);
    auto lines = {&form.BoxxLineT, &form.BoxxLineL, &form.BoxxLineR, &form.BoxxLineB, &form.v1, &form.v2,
                  &form.v3,        &form.v4,        &form.h1,        &form.h2,        &form.h3, &form.h4};
    for (auto* line : lines)
        line->load(lidx);
    forms::ListView& list = form.FileList.load(lidx);
    list.setContainer(box);
    for (auto* line : lines)
        (*line)[lidx].setContainer(box);
    box.setContainer(form);
    box.ZOrder(0);

    const forms::OleColor back = form.BoxxTray[0].BackColor();
    box.setBackColor(back);
    form.BoxxLineL[lidx].setBorderColor(window::Shade(back, QStringLiteral("HighLight")));
    form.BoxxLineT[lidx].setBorderColor(window::Shade(back, QStringLiteral("HighLight")));
    form.BoxxLineR[lidx].setBorderColor(window::Shade(back, QStringLiteral("Shadow")));
    form.BoxxLineB[lidx].setBorderColor(window::Shade(back, QStringLiteral("Shadow")));

    const double edge = core::BoxEdgeTwips(form);
    const double px = form.app().env().screen->TwipsPerPixelX();
    // The width comes first because the list's size and the centring are worked out from it. In a
    // form 12000 wide the box is 6000 wide with its left at 3000, and its bottom edge meets the
    // top of the InfoBar.
    core::SetObjectWidth(box, form.Width() / 2);
    list.Move(edge, edge, box.Width() - 2 * edge - 2 * px, box.Height() - 2 * edge);
    box.Move((form.Width() - box.Width()) / 2, form.InfoTray.Top() - box.Height());

    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    boxes::RemoveColumns(list);
    // A single Add has to make two columns, so this counts on RemoveColumns leaving one.
    columns.Add();
    columns.item(1).setText(QStringLiteral("Button Nickname"));
    columns.item(2).setText(QStringLiteral("Button Type"));

    list.setVisible(true);
    for (auto* line : {&form.BoxxLineT, &form.BoxxLineL, &form.BoxxLineR, &form.BoxxLineB})
        (*line)[lidx].setVisible(true);
    form.BoxxLineL[lidx].setBorderWidth(2);

    // The box's kind and index are recorded before PopulateCLIF runs, so that the box can already
    // be found through the Tag during the search.
    box.Tag = QString::number(core::KindItemFind);
    form.InfoTray.Tag = QString::number(lidx);
    form.NewBoxxIdx = lidx;
    form.FileImages.load(lidx);
    actions::ResetFileListImages(form, lidx);
    PopulateCLIF(form, lidx);
}

void HideCLIF(core::BaseForm& form)
{
    core::SetObjectVis(form.InfoText, false);
    core::SetObjectVis(form.InfoTip, false);
    // A Tag naming a box that is no longer CLIF's leaves that box alone.
    if (!HasCLIFBoxx(form))
        return;
    // The index is read from the Tag, so the Tag is cleared only after the removal.
    boxes::RemoveBoxx(form, CLIFBoxxIndex(form));
    form.InfoTray.Tag.clear();
    form.InfoText.Tag.clear();
}

void HideCLIFIfIdle(core::BaseForm& form)
{
    // While Timer4title runs, CLIF stays open even when PlaceFloater calls this for a newly
    // entered tray.
    if (!form.Timer4title.Enabled())
        HideCLIF(form);
}

} // namespace infobar
