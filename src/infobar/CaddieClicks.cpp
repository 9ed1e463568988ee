#include "infobar/Caddie.h"
#include "infobar/InfoBar.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DropRefusal.h"
#include "core/FileExistence.h"
#include "core/RecordWidths.h"
#include "core/TextHelpers.h"
#include "engine/Engine.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/InputRouter.h"
#include "forms/KeyCodes.h"

namespace infobar {

namespace {

// Content longer than this is cut before it is fitted into a hint: the fit
// measures the text again for every letter it takes away.
constexpr qsizetype HintContentLetters = 256;
// The room a hint gives the content.
constexpr double HintContentWidth = 5000;

forms::PictureBox* CaddieTray(core::BaseForm& form)
{
    return dynamic_cast<forms::PictureBox*>(form.Floater.container());
}

bool IsOverBoxxArea(core::BaseForm& form)
{
    const forms::PictureBox* tray = CaddieTray(form);
    return tray && tray->Name() == u"BoxxArea";
}

// The content as an item: outside the Box Section only an absolute path of
// an item that is there, so that text never becomes a button for a pseudo path.
bool IsExistingItem(core::BaseForm& form, const QString& content)
{
    return content.startsWith(QLatin1Char('/')) && core::DoesFileReallyExist(*form.os().files, content);
}

} // namespace

bool IsOnCaddieContent(const core::BaseForm& form, double x)
{
    const forms::Image* sizer = form.MPsizer.find(1);
    return form.Icon2But.Visible() && !(sizer && x >= sizer->Left());
}

void Floater_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    if (!IsOnCaddieContent(form, X)) {
        // A press here is the sizer's, so a release on the content half after
        // it makes nothing.
        engine::SetMouseDownObject(form, form.MPsizer[1]);
        if (const auto& down = form.MPsizer.on().MouseDown)
            down(form.MPsizer[1], Button, Shift, X, Y);
        return;
    }
    Icon2But_MouseDown(form, Button, Shift, X - form.Icon2But.Left(), Y - form.Icon2But.Top());
}

void Floater_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y)
{
    if (!IsOnCaddieContent(form, X)) {
        if (const auto& up = form.MPsizer.on().MouseUp)
            up(form.MPsizer[1], Button, Shift, X, Y);
        return;
    }
    Icon2But_MouseUp(form, Button, Shift, X - form.Icon2But.Left(), Y - form.Icon2But.Top());
}

void Icon2But_MouseDown(core::BaseForm& form, int Button, int, double X, double Y)
{
    engine::SetMouseDownObject(form, form.Icon2But);
    if (Button == forms::vbRightButton)
        pages::PopPageMenuAtFloater(form, X, Y);
}

void Icon2But_MouseUp(core::BaseForm& form, int Button, int, double X, double Y)
{
    // The picture keeps the pointer while pressed: a release on the sizer
    // half or off the Caddie is no click.
    const forms::PictureBox& icon = form.Icon2But;
    const forms::PictureBox& floater = form.Floater;
    const double x = icon.Left() + X, y = icon.Top() + Y;
    const bool onContentHalf = x >= 0 && y >= 0 && y < floater.Height() && IsOnCaddieContent(form, x);
    if (!engine::IsMouseDownObject(form, icon) || Button != forms::vbLeftButton || !onContentHalf)
        return;
    if (!IsOverBoxxArea(form)) {
        CreateButtonFromIcon2But(form);
        return;
    }
    const QString content = form.Icon2But.Tag;
    if (!content.isEmpty() && core::DoesFileExist(*form.os().files, content))
        boxes::NewBoxxForPath(form, content, form.Floater.Left(), form.Floater.Top());
}

void CreateButtonFromIcon2But(core::BaseForm& form)
{
    const QString content = form.Icon2But.Tag;
    forms::PictureBox* tray = CaddieTray(form);
    if (content.isEmpty() || !tray)
        return;
    const double left = form.Floater.Left(), top = form.Floater.Top();
    if (IsExistingItem(form, content) || core::IsURL(content)) {
        buttons::CreateStoredButtonAt(form, *tray, content, left, top);
    } else {
        // Text is offered only while the clipboard holds it, and never in a
        // Button Strip. The Text Block made from it holds what the buttons
        // file keeps of it, and its name is fitted from no more.
        const QString clipboard = form.app().env().clipboard->text();
        const QString text = core::RecordWidth::Kept(clipboard, core::RecordWidth::Item);
        if (text.isEmpty() || tray->Name() == u"ButtStrip")
            return;
        const QString kind = QStringLiteral("Text Block");
        if (!buttons::CreateButtonAt(form, left, top, core::ClassFancy, kind, text, kind, *tray))
            return;
        if (text.size() != clipboard.size())
            TellTextStopped(form, core::RecordWidth::Item);
        buttons::ReorgTrayAfterOLEDrop(form, *tray);
    }
    buttons::ReorgAfterDrop(form, form.Icon2But, *tray);
}

void Icon2But_MouseMove(core::BaseForm& form, int, int, double, double)
{
    double width = HintContentWidth;
    const QString shown = buttons::FitNickToWidth(form, width, form.InfoCaption.font().Size,
                                                  form.Icon2But.Tag.left(HintContentLetters), 0);
    const QChar quote = QLatin1Char('"');
    if (IsOverBoxxArea(form))
        SetMainTitle(form, QStringLiteral("Click to create a box for ") + quote + shown + quote + u'.');
    else
        SetMainTitle(form,
                     QStringLiteral("Click to create a button for ") + quote + shown + quote + PageMenuHint(form, 0));
    engine::PlaceHoverBorder(form, form.Icon2But, false);
}

void Floater_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y)
{
    forms::PictureBox* tray = CaddieTray(form);
    if (!tray)
        return;
    if (const auto& drop = tray->on().DragDrop)
        drop(*tray, Source, form.Floater.Left() + X, form.Floater.Top() + Y);
}

void Floater_OLEDragOver(core::BaseForm& form, forms::DataObject& Data, int& Effect, double X, double Y, int State)
{
    forms::PictureBox* tray = CaddieTray(form);
    if (!tray || !tray->on().OLEDragDrop) {
        SetMainTitle(form, core::RefuseOutsideDrop(Effect));
        return;
    }
    if (const auto& over = tray->on().OLEDragOver)
        over(*tray, Data, Effect, forms::vbLeftButton, 0, form.Floater.Left() + X, form.Floater.Top() + Y, State);
}

void Floater_OLEDragDrop(core::BaseForm& form, forms::DataObject& Data, int& Effect, double X, double Y)
{
    forms::PictureBox* tray = CaddieTray(form);
    if (!tray || !tray->on().OLEDragDrop) {
        Effect = forms::vbDropEffectNone;
        return;
    }
    tray->on().OLEDragDrop(*tray, Data, Effect, forms::vbLeftButton, 0, form.Floater.Left() + X,
                           form.Floater.Top() + Y);
}

} // namespace infobar
