#include "NicknameHover.h"

#include "core/ButtonModel.h"
#include "Buttons.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "forms/App.h"

namespace buttons {

namespace {

// The right half of the nickname, or of the button inside a Button Strip.
bool InRefreshZone(const core::BaseForm& form, int Index, double X)
{
    const forms::Label& nick = form.ButtNickname[Index];
    if (IsInButtStrip(form, Index)) {
        const forms::PictureBox& body = form.ButtTray[Index];
        const float x = float(nick.Left() + X);
        return x > float(body.Left() + body.Width() / 2) && x < float(body.Left() + body.Width());
    }
    return float(X) > float(nick.Width() / 2);
}

bool IsNicknameRefreshable(core::BaseForm& form, int Index)
{
    if (IsURLButtDefaultIcon(form, Index))
        return true;
    platform::Files& files = *form.os().files;
    const QString& full = form.ButtFullname[Index].Tag;
    if (IsStoredButton(form, Index) && core::DoesFileExist(files, full) &&
        form.ButtNickname[Index].Tag != core::GetShellDisplayName(files, full))
        return true;
    return IsRenamedActiveButton(form, Index) || IsRenamedBoxxCloneButton(form, Index) ||
           IsRenamedPageOrBoxxButton(form, Index);
}

void PlaceRefreshIcon(core::BaseForm& form, int Index)
{
    forms::PictureBox& icon = form.ButtNickRefresh;
    const forms::Label& nick = form.ButtNickname[Index];
    forms::Container& holder = *nick.container();
    const forms::ScreenMetrics& screen = *form.app().env().screen;
    core::PutInContainer(icon, holder, form.HoverBidx);
    if (IsInButtStrip(form, Index)) {
        const forms::PictureBox& body = form.ButtTray[Index];
        icon.Move(body.Left() + body.Width() / 2, nick.Top() - 8 * screen.TwipsPerPixelY());
    } else if (nick.Left() + nick.Width() >= holder.Width()) {
        icon.Move(holder.Width() - icon.Width() - 2 * screen.TwipsPerPixelX(), nick.Top());
    } else {
        icon.Move(nick.Left() + nick.Width() - 2 * screen.TwipsPerPixelX(), nick.Top());
    }
    icon.ZOrder(0);
    icon.setVisible(true);
}

} // namespace

void ButtNickname_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y)
{
    const forms::Label& nick = form.ButtNickname[Index];
    ButtTray_MouseMove(form, Index, Button, Shift, nick.Left() + X, nick.Top() + Y);
    if (!form.ButtNickname.exists(Index) || !InRefreshZone(form, Index, X))
        return;
    if (form.NickRefreshBidx == Index && form.ButtNickRefresh.Visible())
        return;
    if (!IsNicknameRefreshable(form, Index)) {
        form.ButtNickRefresh.setVisible(false);
        return;
    }
    form.NickRefreshBidx = Index;
    PlaceRefreshIcon(form, Index);
}

} // namespace buttons
