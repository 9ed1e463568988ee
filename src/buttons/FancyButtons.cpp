#include "buttons/Buttons.h"

#include "buttons/Nicknames.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "forms/App.h"

#include "window/Window.h"

namespace buttons {

namespace {

double Px(const core::BaseForm& form) { return form.app().env().screen->TwipsPerPixelX(); }

void LoadInto(auto& array, int bidx, forms::PictureBox& frame)
{
    auto& part = array.exists(bidx) ? array[bidx] : array.load(bidx);
    part.setContainer(frame);
}

} // namespace

void SetButtonFancy(core::BaseForm& form, int bidx)
{
    if (!IsFancyButton(form, bidx))
        return;
    forms::PictureBox& frame = form.ButtTray[bidx];
    const double templateHeight = form.ButtTray[0].Height();
    const QString kind = form.ButtIcon[bidx].Tag;
    const double px = Px(form);
    if (kind != u"Text Block" && kind != u"Button Strip" && kind != u"Date & Time")
        frame.setHeight(templateHeight / 5);

    if (kind == u"Separator Line") {
        SetButtonFullname(form, bidx, form.ButtNickname[bidx].Caption());
        const QString back = QString::number(frame.BackColor());
        form.SepBot[0].setBorderColor(window::ColorFromText(window::GetColors(back, QStringLiteral("HighLight"))));
        form.SepTop[0].setBorderColor(window::ColorFromText(window::GetColors(back, QStringLiteral("Shadow"))));
        LoadInto(form.SepTop, bidx, frame);
        LoadInto(form.SepBot, bidx, frame);
        SetUpFancySeparator(form, form.SepTop[bidx], form.SepBot[bidx]);
    } else if (kind == u"Editable Group Title") {
        frame.setHeight(templateHeight / 1.7);
        form.ButtNickname[bidx].setTop(form.ButtNickname[0].Top() + 5 * px);
        form.ButtNickname[bidx].setLeft(form.ButtIcon[bidx].Left() + (IsOnSidePanelTray(form, bidx) ? 2 * px : 0));
    } else if (kind == u"Date & Time") {
        LoadInto(form.CalLabel, bidx, form.ButtIcon[bidx]);
        form.CalLabel[bidx].Move(0, 3 * px);
    } else if (kind == u"Text Block") {
        LoadInto(form.ButtText, bidx, frame);
        core::SetObjectVis(form.ButtText[bidx], true);
    } else if (kind == u"Command Runner") {
        LoadInto(form.CommandRunner, bidx, frame);
        LoadInto(form.cr, bidx, frame);
        form.CommandRunner[bidx].Move(0, 0);
        form.cr[bidx].Move(5 * px + form.CommandRunner[bidx].Width(), 4 * px);
        frame.setHeight(form.CommandRunner[bidx].Height());
    } else if (kind == u"Button Strip") {
        LoadInto(form.ButtStrip, bidx, frame);
        forms::PictureBox& strip = form.ButtStrip[bidx];
        strip.Move(px, px);
        frame.setHeight(templateHeight * (IsOnSidePanelTray(form, bidx) ? 1.6 : 1.2));
        if (const auto* holder = dynamic_cast<const forms::PictureBox*>(frame.container())) {
            const auto back = window::ColorFromText(
                window::GetColors(QString::number(holder->BackColor()), QStringLiteral("ShadowSlight")));
            frame.setBackColor(back);
            strip.setBackColor(back);
        }
        strip.setVisible(true);
        forms::Label& nick = form.ButtNickname[bidx];
        nick.setVisible(true);
        nick.setTop(frame.Height() - nick.Height() - 4 * px);
        strip.setHeight(nick.Top());
    }
}

void SetStoredIcon(core::BaseForm& form, const QString& target, int bidx)
{
    forms::PictureBox& icon = form.ButtIcon[bidx];
    const QIcon shown = form.os().icons ? form.os().icons->fileIcon(target) : QIcon();
    icon.Cls();
    if (shown.isNull())
        return;
    const int size = IsOnSidePanelTray(form, bidx) ? 32 : 16;
    const double twips = size * Px(form);
    icon.PaintPicture(shown.pixmap(size).toImage(), 0, 0, twips, twips);
}

} // namespace buttons
