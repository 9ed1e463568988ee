/*
 * Measures a button's text with the shared label WidthBuddy and raises the maximum widths recorded
 * on the form, per page or for the MainPanel stacks. Both entry points start from the nickname's
 * width and add room by the kind of button. Nothing here lowers a figure, so one that has become
 * too large stays until it is reset.
 */
#include "window/Window.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/TagChain.h"
#include "engine/Engine.h"

#include "forms/App.h"

#include <algorithm>

namespace window {

namespace {

using forms::Px;

double NickWidth(core::BaseForm& form, int bidx)
{
    // The label keeps the last font it was given, so the font has to be set before the text is
    // measured.
    CopyFontToWidthBuddy(form, form.ButtNickname[bidx]);
    return GetTextWidth(form, form.ButtNickname[bidx].Tag);
}

// The whole row of a strip, counted once, at its last member.
double StripRow(core::BaseForm& form, int bidx, double margin)
{
    const QString& chain = form.ButtTray[bidx].container()->Tag;
    if (core::LastTagIndex(chain) != bidx)
        return 0;
    const int members = engine::FunctionLoop(form, chain, QStringLiteral("GETINDEXCOUNT")).toInt();
    // Each member is taken to be as wide as the last: four of them 600 wide with a margin of 60
    // give 2640.
    return (form.ButtTray[bidx].Width() + Px(margin)) * members;
}

// Text plus the nickname's offset in its button and the button's in its tray.
double PlainWidth(core::BaseForm& form, int bidx, double w, double margin)
{
    return w + form.ButtNickname[bidx].Left() + form.ButtTray[bidx].Left() + Px(margin);
}

} // namespace

void SetMaxWComp(core::BaseForm& form, int bidx)
{
    if (core::IsPageMarkerButton(form, bidx))
        return;
    double& needed = form.CompMaxW[core::GetButtonPageIndex(form, bidx)];
    const double w = NickWidth(form, bidx);
    if (core::IsInButtStrip(form, bidx)) {
        needed = std::max({needed, w + Px(24), StripRow(form, bidx, 8)});
    } else if (core::IsButtStrip(form, bidx)) {
        needed = std::max(needed, w + Px(24));
    } else {
        needed = std::max(needed, PlainWidth(form, bidx, w, 24));
    }
    if (core::IsDateTimeButt(form, bidx)) {
        // The label still holds the nickname's font here, and the full name may have another.
        CopyFontToWidthBuddy(form, form.ButtFullname[bidx]);
        needed = std::max(needed, GetTextWidth(form, form.ButtFullname[bidx].Tag) + form.ButtNickname[0].Left());
    }
}

void SetMaxWMain(core::BaseForm& form, int bidx)
{
    const double w = NickWidth(form, bidx);
    if (form.ButtTray[bidx].container()->Name() == u"AllActiveTray") {
        form.ActiveMaxW = std::max(form.ActiveMaxW, PlainWidth(form, bidx, w, 20));
    } else if (core::IsDateTimeButt(form, bidx) || core::IsButtStrip(form, bidx)) {
        // The three W's are measured in the nickname's font, which NickWidth left on the label.
        form.StoredMaxW = std::max(form.StoredMaxW, w + GetTextWidth(form, QStringLiteral("WWW")));
    } else if (core::IsInButtStrip(form, bidx)) {
        form.StoredMaxW = std::max({form.StoredMaxW, w, StripRow(form, bidx, 4)});
    } else {
        form.StoredMaxW = std::max(form.StoredMaxW, PlainWidth(form, bidx, w, 12));
    }
    form.MainMaxW = std::max({form.MainMaxW, form.ActiveMaxW, form.StoredMaxW});
}

} // namespace window
