#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"

#include "buttons/CalendarPicture.h"
#include "buttons/Nicknames.h"
#include "buttons/SeparatorDots.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/RecordWidths.h"
#include "forms/App.h"

#include "window/Window.h"

namespace buttons {

namespace {

using forms::Px;

void LoadInto(auto& array, int bidx, forms::Container& holder)
{
    auto& part = array.exists(bidx) ? array[bidx] : array.load(bidx);
    part.setContainer(holder);
}

// A named shade of a colour of the scheme.
forms::OleColor Shade(forms::OleColor color, const char* which)
{
    return window::ColorFromText(window::GetColors(QString::number(qint32(color)), QLatin1String(which)));
}

forms::OleColor HolderBack(const forms::PictureBox& frame)
{
    const forms::Container* holder = frame.container();
    return holder ? holder->BackColor() : frame.BackColor();
}

void SeparatorLine(core::BaseForm& form, int bidx, forms::PictureBox& frame)
{
    // It shows its name as the nickname shows it; the text it was given is
    // what its record keeps.
    core::SetCaptionIfChanged(form.ButtFullname[bidx], form.ButtNickname[bidx].Caption());
    form.SepBot[0].setBorderColor(Shade(frame.BackColor(), "HighLight"));
    form.SepTop[0].setBorderColor(Shade(frame.BackColor(), "Shadow"));
    LoadInto(form.SepTop, bidx, frame);
    LoadInto(form.SepBot, bidx, frame);
    SetUpFancySeparator(form.SepTop[bidx], form.SepBot[bidx]);
}

void GroupTitle(core::BaseForm& form, int bidx, forms::PictureBox& frame, double templateHeight)
{
    const double px = Px();
    frame.setHeight(templateHeight / 1.7);
    form.ButtNickname[bidx].setTop(form.ButtNickname[0].Top() + 5 * px);
    form.ButtNickname[bidx].setLeft(form.ButtIcon[bidx].Left() + (IsOnSidePanelTray(form, bidx) ? 2 * px : 0));
}

// The calendar sheet with the day over it; on a page the time beside it,
// elsewhere time and date centred on the row.
void DateAndTime(core::BaseForm& form, int bidx)
{
    const double px = Px();
    forms::Label& full = form.ButtFullname[bidx];
    forms::Font upright = full.font();
    upright.Italic = false;
    full.setFont(upright);
    forms::PictureBox& icon = form.ButtIcon[bidx];
    LoadInto(form.CalLabel, bidx, icon);
    forms::Label& day = form.CalLabel[bidx];
    const bool onPage = IsOnSidePanelTray(form, bidx);
    if (onPage)
        day.setForeColor(Shade(form.ButtNickname[0].ForeColor(), "HighLightSlight"));
    day.Move(0, 3 * px);
    if (onPage) {
        icon.Move(icon.Left() + px, icon.Top() + px);
    } else {
        // Centred text needs a width that holds when the time ticks on.
        forms::Label& nick = form.ButtNickname[bidx];
        nick.setAutoSize(false);
        nick.Move(icon.Left() + 3 * px, nick.Top(),
                  core::GetSafeValue(form.ButtTray[bidx].Width() - icon.Left() - 3 * px, 0, 0));
        nick.setAlignment(forms::vbCenter);
    }
    icon.setPicture(CalendarPicture());
    SetDateTimeText(form, bidx);
}

void CommandRunner(core::BaseForm& form, int bidx, forms::PictureBox& frame)
{
    const double px = Px();
    LoadInto(form.CommandRunner, bidx, frame);
    LoadInto(form.cr, bidx, frame);
    forms::ComboBox& field = form.CommandRunner[bidx];
    forms::Label& activate = form.cr[bidx];
    field.setTabStop(false);
    field.setBackColor(Shade(frame.BackColor(), "ShadowSlight"));
    activate.setBackColor(frame.BackColor());
    field.Move(0, 0);
    activate.Move(5 * px + field.Width(), 4 * px);
    frame.setHeight(field.Height());
}

// A sunken, flat tray a shade darker than its holder, the strip above the
// nickname.
void ButtonStrip(core::BaseForm& form, int bidx, forms::PictureBox& frame, double templateHeight)
{
    const double px = Px();
    LoadInto(form.ButtStrip, bidx, frame);
    forms::PictureBox& strip = form.ButtStrip[bidx];
    strip.Move(px, px);
    frame.setHeight(templateHeight * (IsOnSidePanelTray(form, bidx) ? 1.6 : 1.2));
    frame.AutoRedraw = true;
    window::DrawInset(frame);
    frame.setBorderStyle(0);
    frame.setAppearance(0);
    const forms::OleColor back = Shade(HolderBack(frame), "ShadowSlight");
    frame.setBackColor(back);
    strip.setBackColor(back);
    forms::Label& nick = form.ButtNickname[bidx];
    nick.setBackColor(back);
    strip.setVisible(true);
    nick.setVisible(true);
    nick.setTop(frame.Height() - nick.Height() - 4 * px);
    strip.setHeight(nick.Top());
}

// Holds the clipboard's text in a field that stays hidden.
void ClipBoardCubby(core::BaseForm& form, int bidx, forms::PictureBox& frame)
{
    LoadInto(form.CommandRunner, bidx, frame);
    forms::ComboBox& field = form.CommandRunner[bidx];
    const double before = field.Left();
    field.Move(form.ButtNickname[bidx].Left(), 0, std::max(0.0, frame.Width() - before - Px(4)));
    // The field is never typed into: what it does not take of a long
    // clipboard is no stop for the InfoBar to tell of.
    field.setText(core::RecordWidth::Kept(form.app().env().clipboard->text(), field.MaxBytes()));
    frame.setHeight(field.Height());
}

} // namespace

void SetButtonFancy(core::BaseForm& form, int bidx)
{
    if (!IsFancyButton(form, bidx))
        return;
    forms::PictureBox& frame = form.ButtTray[bidx];
    const double templateHeight = form.ButtTray[0].Height();
    const QString kind = form.ButtIcon[bidx].Tag;
    if (kind != u"Text Block" && kind != u"Button Strip" && kind != u"Date & Time")
        frame.setHeight(templateHeight / 5);

    if (kind == u"Separator Line") {
        SeparatorLine(form, bidx, frame);
    } else if (kind == u"Separator Dots") {
        DrawSeparatorDots(form, bidx);
    } else if (kind == u"Editable Group Title") {
        GroupTitle(form, bidx, frame, templateHeight);
    } else if (kind == u"Date & Time") {
        DateAndTime(form, bidx);
    } else if (kind == u"Text Block") {
        LoadInto(form.ButtText, bidx, frame);
        core::SetObjectVis(form.ButtText[bidx], true);
    } else if (kind == u"Command Runner") {
        CommandRunner(form, bidx, frame);
    } else if (kind == u"Button Strip") {
        ButtonStrip(form, bidx, frame, templateHeight);
    } else if (kind == u"ClipBoard Cubby") {
        ClipBoardCubby(form, bidx, frame);
    }
}

} // namespace buttons
