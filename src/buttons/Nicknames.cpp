#include "buttons/Nicknames.h"

#include "buttons/ButtonActions.h"
#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/RecordWidths.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "platform/TitleText.h"
#include "window/Window.h"

#include "forms/App.h"
#include "forms/CheckBox.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace buttons {

namespace {

using forms::Px;

// Left of a strip member's nickname under its strip: centred below the
// member's icon, kept inside the strip button's frame.
double StripNickLeft(const core::BaseForm& form, int bidx, const forms::Control& frame, double nickWidth)
{
    const double s = form.ButtIcon[bidx].Width() / 2 + form.ButtTray[bidx].Left() - nickWidth / 2;
    if (s < Px(2))
        return Px(2);
    if (s + nickWidth > frame.Width() - Px(6))
        return frame.Width() - nickWidth - Px(6);
    return s + Px(5);
}

// A nickname the program makes (from an address, a file's, a box's or a
// page's name, a site's title) keeps what the buttons file keeps of it, as
// a typed one does, and the user is told where it stopped. The mark of an
// item not there is not the name's: the file never keeps it. A running
// window's title is read anew at every start and stays whole.
QString KeptNickname(core::BaseForm& form, int bidx, const QString& name)
{
    if (core::IsActiveButton(form, bidx) && !core::IsRenamedActiveButton(form, bidx))
        return name;
    const QString given = core::WithoutNotAvailableSuffix(name);
    const QString kept = core::RecordWidth::Kept(given, core::RecordWidth::Nickname);
    if (kept.size() == given.size())
        return name;
    const QString text = kept + name.sliced(given.size());
    if (form.ButtNickname[bidx].Tag != text)
        infobar::TellTextStopped(form, core::RecordWidth::Nickname);
    return text;
}

} // namespace

QString FitNickToWidth(core::BaseForm& form, double& width, double fontSize, const QString& text, int bidx)
{
    forms::Font font = form.font();
    font.Size = fontSize;
    form.setFont(font);
    if (bidx > 0 && IsInButtStrip(form, bidx))
        width += form.ButtNickname[bidx].Left();
    if (width > window::GetTextWidth(form, text))
        return text;
    // Candidate i keeps about text.size() / 2 - 3 - i characters at each end,
    // so the candidates narrow as i grows: the first that fits is found by
    // halving, which keeps long texts cheap to fit.
    const double most = text.size() / 2.0 - 3;
    const auto candidate = [&text, most](int i) {
        const auto k = qsizetype(std::nearbyint(most - i));
        return text.left(k) + QStringLiteral("...") + text.right(k);
    };
    const int count = most >= 1 ? int(most - 1) + 1 : 0;
    const auto candidates = std::views::iota(0, count);
    const auto first = std::ranges::partition_point(
        candidates, [&](int i) { return window::GetTextWidth(form, candidate(i)) >= width; });
    if (first != candidates.end())
        return candidate(*first);
    return text.left(2) + QStringLiteral("...");
}

void SetButtonNickname(core::BaseForm& form, int bidx, const QString& name)
{
    const QString text = KeptNickname(form, bidx, platform::withoutBidiControls(name));
    forms::Label& nick = form.ButtNickname[bidx];
    if (nick.Tag != text)
        nick.Tag = text;
    if (IsRenamedBoxxCloneButton(form, bidx) || IsRenamedActiveButton(form, bidx) ||
        IsRenamedPageOrBoxxButton(form, bidx))
        nick.setToolTipText(form.ButtFullname[bidx].Tag);
    window::CopyFontToWidthBuddy(form, nick);
    double width;
    if (IsButtStrip(form, bidx))
        width = form.ButtTray[bidx].container()->Width() - Px(20);
    else if (GetButtonContainerName(form, bidx) != u"SidePanelTray")
        width = form.AllActiveTray.Width() - nick.Left() - Px(20);
    else
        width = form.SidePanelTray[GetButtonPageIndex(form, bidx)].Width() - nick.Left() - Px(20);
    core::SetCaptionIfChanged(nick, FitNickToWidth(form, width, nick.font().Size, text, bidx));
}

void SetButtonFullname(core::BaseForm& form, int bidx, const QString& text)
{
    forms::Label& full = form.ButtFullname[bidx];
    window::CopyFontToWidthBuddy(form, full);
    if (full.Tag != text)
        full.Tag = text;
    // The target keeps its real name; only what is shown loses the controls.
    const QString shown = platform::withoutBidiControls(text);
    const forms::Container* container = form.ButtTray[bidx].container();
    if (container->Name() != u"SidePanelTray") {
        core::SetCaptionIfChanged(full, shown);
        return;
    }
    double width = form.SidePanelTray[container->Index()].Width() - form.ButtNickname[bidx].Left() - Px(20);
    core::SetCaptionIfChanged(full, FitNickToWidth(form, width, full.font().Size, shown, 0));
}

double NickCenterLeft(const core::BaseForm& form, int bidx)
{
    return form.ButtTray[bidx].Width() / 2 - form.ButtNickname[bidx].Width() / 2 - Px(2);
}

void PlaceNickname(core::BaseForm& form, int bidx)
{
    forms::Label& nick = form.ButtNickname[bidx];
    core::SetObjectTop(nick, form.ButtTray[bidx].Height() - nick.Height() - Px(4));
    core::SetObjectLeft(nick, NickCenterLeft(form, bidx));
    core::SetObjectVis(nick, true);
    if (forms::PictureBox* dt = form.ButtDT.find(bidx))
        dt->Tag.clear();
}

void ShowStripNick(core::BaseForm& form, int bidx)
{
    const int s = form.ButtTray[bidx].container()->Index();
    forms::PictureBox& frame = form.ButtTray[s];
    if (const forms::PictureBox* dt = form.ButtDT.find(s); dt && core::Val(dt->Tag) == bidx)
        return;
    engine::ActionLoop(form, form.ButtStrip[s].Tag, QStringLiteral("HIDESTRIPNICKS"));
    forms::Label& nick = form.ButtNickname[bidx];
    window::CopyFontToWidthBuddy(form, nick);
    core::PutInContainer(nick, frame, form.HoverBidx);
    core::SetObjectTop(nick, frame.Height() - nick.Height() - Px(4));
    LoadedButtDT(form, s).Tag = QString::number(bidx);
    core::SetObjectVis(form.ButtNickname[s], false);
    core::SetObjectLeft(nick, StripNickLeft(form, bidx, frame, window::GetTextWidth(form, nick.Tag)));
    SetButtonNickname(form, bidx, nick.Tag);
    core::SetObjectLeft(nick, StripNickLeft(form, bidx, frame, nick.Width()));
    core::SetObjectVis(nick, true);
}

void ReshowStripNick(core::BaseForm& form, int bidx)
{
    if (!IsInButtStrip(form, bidx))
        return;
    if (forms::PictureBox* dt = form.ButtDT.find(form.ButtTray[bidx].container()->Index()))
        dt->Tag.clear();
    ShowStripNick(form, bidx);
    forms::Label& nick = form.ButtNickname[bidx];
    core::SetObjectVis(nick, true);
    nick.raiseMouse(&forms::Handlers::MouseMove, 1, 0, 1, 1);
}

QString GetButtonHintTail(const core::BaseForm& form, int bidx, double)
{
    // The words promise the page's copy of the new window's button only
    // while the option that makes it is on.
    const bool stays = (IsStoredButton(form, bidx) || IsFancyButton(form, bidx)) && IsOnSidePanelTray(form, bidx) &&
                       PlacesLaunchedOnPage(form);
    return stays ? QStringLiteral("\" and place active button at the top of this page") : QStringLiteral("\"");
}

QString GetRenameHint(const core::BaseForm& form, int bidx, const QString& hint, const forms::CheckBox& box)
{
    if (!IsActiveButton(form, bidx))
        return hint;
    return box.Value() == forms::vbChecked ? hint : QString();
}

QString GetButtonHelpTail()
{
    return QStringLiteral(" / Click with secondary mouse button for Available Actions / Drag to relocate or clone.");
}

QString GetNamedButtonHint(const core::BaseForm& form, int bidx, double y, const QString& middle)
{
    return QStringLiteral("Click to ") + GetPressVerb(form, bidx) + QLatin1Char('"') + form.ButtNickname[bidx].Tag +
           GetButtonHintTail(form, bidx, y) + middle + GetButtonHelpTail();
}

} // namespace buttons
