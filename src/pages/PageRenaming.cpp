#include "PageRenaming.h"

#include "PageCreation.h"
#include "PageMenu.h"
#include "PageNameField.h"
#include "pages/PageMenu.h"
#include "pages/Pages.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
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
constexpr int CtrlD = 4;
constexpr int Enter = 13;
constexpr int Esc = 27;

const QString HeadingTag = QStringLiteral("TopPageButText");

double TextHeight(const core::BaseForm& form, const QString& text)
{
    return std::round(form.app().env().measurer->textSize(form.font().qfont(), text).height() * Px());
}

void SelectAllAndFocus(forms::TextBox& field)
{
    field.setSelStart(0);
    field.setSelLength(int(field.Text().size()));
    if (field.isShowing())
        field.SetFocus();
}

// The field opens over the held entry, which hides under it; the PageMenu can
// shrink to the other names while the new one is typed.
void OpenNameField(core::BaseForm& form, int p)
{
    forms::PictureBox* entry = form.PageMenuItem.find(p);
    if (!entry)
        return;
    const forms::Label& text = form.PageMenuItemText[p];
    forms::TextBox& field = form.EditOrAddPage;
    field.setWidth(form.PageNameMaxW);
    field.ZOrder(0);
    const int width = PageNameWidth(form, text.Caption());
    if (width == form.PageNameMaxW)
        form.PageNameMaxW = form.PageNameMaxW2;
    if (width == form.PageNameMaxW2)
        form.PageNameMaxW2 = form.PageNameMaxW;
    core::SetObjectVis(*entry, false);
    field.Move(entry->Left() + text.Left() - Px(2), entry->Top() - Px(3), field.Width(),
               TextHeight(form, text.Caption()));
    field.setText(text.Caption());
    field.setVisible(true);
    SelectAllAndFocus(field);
    form.HoldFired = 1;
    form.RenamePageCidx = p;
}

// The heading editor's width for a name: room for five letters more, so
// that the name shows whole, its first letters too, inside the field's frame.
double TitleEditorWidth(core::BaseForm& form, const QString& name)
{
    const double size = form.EditComp1.font().Size;
    return PageTextWidth(form, QStringLiteral("WWWWW"), size) + PageTextWidth(form, name, size);
}

void OpenTitleEditor(core::BaseForm& form)
{
    SetVisPageMenu(form, false);
    forms::Label& heading = form.TopPageButText;
    forms::TextBox& editor = form.EditComp1;
    editor.Move(heading.Left() - Px(3), heading.Top() - Px(3), TitleEditorWidth(form, heading.Caption()),
                TextHeight(form, heading.Caption()));
    editor.setText(heading.Caption());
    core::SetObjectVis(form.TopPageButCount, false);
    core::SetObjectVis(heading, false);
    editor.setVisible(true);
    // Beside the heading, a click on the clipboard's tag would add a page
    // and drop the name being typed; a move over the heading after the
    // editor closes shows it again.
    core::SetObjectVis(form.TextTarget[0], false);
    editor.ZOrder(0);
    SelectAllAndFocus(editor);
}

} // namespace

void TimerComp_Timer(core::BaseForm& form)
{
    form.TimerComp.setEnabled(false);
    if (form.TimerComp.Tag == HeadingTag)
        OpenTitleEditor(form);
    else
        OpenNameField(form, core::ValInt16(form.TimerComp.Tag));
}

void EditOrAddPage_KeyPress(core::BaseForm& form, int& KeyAscii)
{
    if (KeyAscii == Esc)
        CancelEditOrAddPage(form);
    if (KeyAscii == CtrlD || KeyAscii == Enter || KeyAscii == Esc)
        KeyAscii = 0;
}

void CancelEditOrAddPage(core::BaseForm& form)
{
    if (form.HoldFired != 0)
        if (forms::PictureBox* entry = form.PageMenuItem.find(form.RenamePageCidx))
            core::SetObjectVis(*entry, true);
    form.EditOrAddPage.setVisible(false);
    form.NewPageButt.setVisible(true);
    // Typing may have widened the PageMenu and written the heading.
    MeasurePageNames(form);
    SetPageMenuWidth(form);
    if (const forms::Label* name = form.PageMenuItemText.find(GetCurrentPage(form)))
        form.TopPageButText.setCaption(name->Caption());
    window::ArrangeTopPageBut(form, true);
}

void KeepTitleEditor(core::BaseForm& form)
{
    forms::TextBox& editor = form.EditComp1;
    if (!editor.Visible())
        return;
    const QString name = CleanPageName(editor.Text());
    if (forms::Label* entry = form.PageMenuItemText.find(GetCurrentPage(form)))
        entry->setCaption(name);
    MeasurePageNames(form);
    RelayPageMenu(form);
    CloseTitleEditor(form);
}

void EditComp1_KeyPress(core::BaseForm& form, int& KeyAscii)
{
    if (KeyAscii == Esc)
        CloseTitleEditor(form);
    if (KeyAscii == CtrlD || KeyAscii == Enter)
        KeyAscii = 0;
}

void EditComp1_KeyUp(core::BaseForm& form, int KeyCode)
{
    forms::TextBox& editor = form.EditComp1;
    // Esc has closed the editor already.
    if (!editor.Visible())
        return;
    const QString name = CleanPageName(editor.Text());
    editor.setWidth(TitleEditorWidth(form, name));
    infobar::SetMainTitle(form, name);
    form.TopPageButText.setCaption(name);
    window::ArrangeTopPageBut(form, true);
    if (KeyCode != forms::vbKeyReturn)
        return;
    KeepTitleEditor(form);
    // Enter alone shows the new name in place, until the next press.
    PopPageMenuForDrag(form);
    form.PageMenuShowsRename = true;
    form.butbord[1].Tag = QStringLiteral("0");
}

void EndPageEditsForPress(core::BaseForm& form, const forms::Control& pressed)
{
    if (&pressed != &form.EditComp1)
        KeepTitleEditor(form);
    if (&pressed != &form.EditOrAddPage)
        KeepPageNameField(form);
    if (!form.PageMenuShowsRename)
        return;
    for (const forms::Control* c = &pressed; c; c = c->container())
        if (c == &form.PageMenuBase)
            return;
    SetVisPageMenu(form, false);
}

void CloseTitleEditor(core::BaseForm& form)
{
    // Without Enter the heading keeps the page's own name.
    if (const forms::Label* name = form.PageMenuItemText.find(GetCurrentPage(form)))
        form.TopPageButText.setCaption(name->Caption());
    core::SetObjectVis(form.TopPageButText, true);
    core::SetObjectVis(form.TopPageButCount, true);
    form.EditComp1.setVisible(false);
    engine::ReleaseButtonC(form);
    window::ArrangeTopPageBut(form, false);
}

} // namespace pages
