#include "buttons/NicknameEdit.h"

#include "buttons/Buttons.h"
#include "buttons/Nicknames.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/CheckBox.h"
#include "forms/KeyCodes.h"

namespace buttons {

namespace {

using forms::Px;
constexpr int CtrlD = 4;

bool MayRename(const core::BaseForm& form, int bidx)
{
    return !IsActiveButton(form, bidx) || form.ConfigForm.RenameAct_ck.Value() == forms::vbChecked;
}

// Texts are measured in the main window's font, at the editor's size.
void UseEditorFontSize(core::BaseForm& form)
{
    forms::Font font = form.font();
    font.Size = form.EditNickname.font().Size;
    form.setFont(font);
}

double EditorWidth(core::BaseForm& form, const QString& text)
{
    return form.TextWidth(QStringLiteral("WWW")) + form.TextWidth(text);
}

// The editor as wide as its text, however the text came: typed, set, or
// committed by an input method.
void FitEditorToText(core::BaseForm& form)
{
    forms::TextBox& editor = form.EditNickname;
    UseEditorFontSize(form);
    editor.setWidth(EditorWidth(form, editor.Text()));
}

// A Date & Time button on a page shows the time and the date below it; elsewhere
// its nickname already reads time, two blanks, date. The whole texts, not the
// labels cut to the button's width.
void CopyTimestamp(core::BaseForm& form, int bidx)
{
    QString text = form.ButtNickname[bidx].Tag;
    if (IsOnSidePanelTray(form, bidx))
        text += QStringLiteral("  ") + form.ButtFullname[bidx].Tag;
    form.app().env().clipboard->setText(text);
}

// Renaming the strip "Actives" on a page stops new active buttons going into it.
bool ActivesStripKept(core::BaseForm& form, int b)
{
    if (form.ButtNickname[b].Caption() != u"Actives" || !PlacesLaunchedOnPage(form) || !IsButtStrip(form, b) ||
        !IsInSidePanelTray(form, b))
        return false;
    const QString question =
        QStringLiteral("If this Button Strip's nickname is changed from \"Actives\" new active buttons will not be "
                       "placed in it.");
    return form.app().env().prompt->MsgBox(question, forms::vbOKCancel, QStringLiteral("Pendrowmack")) ==
           forms::vbCancel;
}

void CommitNickname(core::BaseForm& form, int b)
{
    forms::TextBox& editor = form.EditNickname;
    editor.setVisible(false);
    // The old nickname marks it as the user's, which decides how the button is saved.
    if (IsActiveButton(form, b) || IsBoxxButton(form, b) || IsBoxxCloneButton(form, b) || IsPageButton(form, b))
        form.ButtNickname[b].setToolTipText(form.ButtNickname[b].Tag);
    SetButtonNickname(form, b, editor.Text());
    if (IsInButtStrip(form, b))
        ReshowStripNick(form, b);
    engine::ActionLoop(form, form.ButtTray[b].container()->Tag, QStringLiteral("SETMAXW"));
}

} // namespace

void ButtNickname_MouseDown(core::BaseForm& form, int bidx, int Button, int Shift, double X, double Y)
{
    if (MayRename(form, bidx)) {
        // A label hidden by an earlier edit shows again.
        const int held = core::ValInt16(form.TimerBut.Tag);
        if (forms::Label* label = form.ButtNickname.find(held); label && held != 0)
            label->setVisible(true);
        form.TimerBut.Tag = QString::number(bidx);
        form.TimerBut.setEnabled(false);
        form.TimerBut.setEnabled(true);
    }
    const forms::Label& nick = form.ButtNickname[bidx];
    ButtTray_MouseDown(form, bidx, Button, Shift, nick.Left() + X, nick.Top() + Y);
}

void TimerBut_Timer(core::BaseForm& form)
{
    form.TimerBut.setEnabled(false);
    const int h = core::ValInt16(form.TimerBut.Tag);
    forms::Label* nick = form.ButtNickname.find(h);
    if (h == 0 || !nick)
        return;
    forms::TextBox& editor = form.EditNickname;
    forms::PictureBox& body = form.ButtTray[h];
    editor.setAlignment(0);
    nick->setVisible(false);
    core::PutInContainer(editor, body, form.HoverBidx);
    // The press moved the label a pixel; its resting Top was saved then.
    const double up = IsGroupTitleButton(form, h) ? 7 : 2;
    editor.setTop(form.PressOldTops[2] - up * Px());
    editor.setLeft(nick->Left() - Px(2));
    UseEditorFontSize(form);
    // The whole nickname, not the shortened caption: Enter on an unchanged
    // text must keep the name as it was.
    const QString text = nick->Tag;
    // As tall as its text, so that what is typed can be read.
    editor.setHeight(form.TextHeight(text));
    editor.setText(text);
    FitEditorToText(form);
    engine::ReleaseButton(form, form.ButtIcon.findControl(h), form.ButtDT.findControl(h), nick,
                          form.ButtFullname.findControl(h));
    editor.Tag = form.TimerBut.Tag;
    editor.setBackColor(body.BackColor());
    editor.setVisible(true);
    editor.setSelStart(0);
    editor.setSelLength(int(text.size()));
    if (editor.isShowing() && editor.Enabled())
        editor.SetFocus();
    form.HoldFired = 1;
    if (IsDateTimeButt(form, h))
        CopyTimestamp(form, h);
}

void EditNickname_KeyPress(core::BaseForm& form, int& KeyAscii)
{
    if (KeyAscii == CtrlD || KeyAscii == forms::vbKeyReturn) {
        KeyAscii = 0;
    } else if (KeyAscii == forms::vbKeyEscape) {
        EndNicknameEdit(form);
        KeyAscii = 0;
    }
}

void EditNickname_KeyUp(core::BaseForm& form, int KeyCode, int /*Shift*/)
{
    forms::TextBox& editor = form.EditNickname;
    core::SetObjectVis(form.ButtNickRefresh, false);
    if (KeyCode != forms::vbKeyReturn) {
        infobar::SetMainTitle(form, editor.Text());
        return;
    }
    KeepNicknameEdit(form);
}

void EditNickname_Change(core::BaseForm& form) { FitEditorToText(form); }

void KeepNicknameEdit(core::BaseForm& form)
{
    forms::TextBox& editor = form.EditNickname;
    const int b = core::ValInt16(editor.Tag);
    // Only an open edit is kept; a button removed meanwhile takes nothing.
    if (!editor.Visible() || !form.ButtTray.exists(b))
        return;
    if (!ActivesStripKept(form, b))
        CommitNickname(form, b);
    EndNicknameEdit(form);
    form.TimerBut.Tag = QStringLiteral("0");
}

void EndNicknameEdit(core::BaseForm& form)
{
    forms::TextBox& editor = form.EditNickname;
    // Hidden as well as put away, so nothing takes it for an open edit.
    editor.setVisible(false);
    core::PutInContainer(editor, form.BoxxArea[0], form.HoverBidx);
    if (forms::Label* nick = form.ButtNickname.find(core::ValInt16(editor.Tag)))
        nick->setVisible(true);
}

// A page turned away from gave its keyboard back to the window, and an
// editor that looks ready must not lose the keys typed into it on return.
void ResumeNicknameEdit(core::BaseForm& form, int cidx)
{
    forms::TextBox& editor = form.EditNickname;
    const int b = core::ValInt16(editor.Tag);
    if (!editor.Visible() || !form.ButtTray.exists(b) || core::GetButtonPageIndex(form, b) != cidx)
        return;
    const forms::Control* holder = form.app().focusControl();
    if ((!holder || holder == &form) && editor.isShowing() && editor.Enabled())
        editor.SetFocus();
}

} // namespace buttons
