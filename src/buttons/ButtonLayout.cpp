/*
 * Loads a button's controls and gives them their size, colours and visibility by class and
 * container. LoadButton creates the parts inside a tray and records the class in its Tag; once the
 * tray has its container, SetButtonType lays the parts out, and ShowButtonParts finally reveals
 * those the button's kind uses. The controls at index 0 are the template from which sizes, places
 * and colours are derived.
 */
#include "buttons/ButtonLayout.h"

#include "buttons/Buttons.h"

#include "buttons/ActiveButtons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "window/Window.h"

#include "forms/App.h"

namespace buttons {

using forms::OleColor;

namespace {

using forms::Px;

const QString kSidePanelTray = QStringLiteral("SidePanelTray");
const QString kAllActiveTray = QStringLiteral("AllActiveTray");

using window::Shade;

// Several codes lead to one class: 3 and 11 both give an active button. A code not listed is taken
// as the class itself.
int ClassArgument(int code)
{
    switch (code) {
    case 2:
    case 7:
        return core::ClassStored;
    case 3:
    case 11:
        return core::ClassActive;
    case 151:
        return core::ClassBoxx;
    case 201:
        return core::ClassPage;
    case 251:
        return core::ClassBoxxClone;
    default:
        return code;
    }
}

// For these codes LoadButton writes inData to the nickname's tooltip: 3 and 11 both load an active
// button, but only 11 sets the tooltip.
bool IsRenamedCode(int code) { return code == 11 || code == 151 || code == 201 || code == 251; }

// Only active buttons (their window's place on the screen) and box buttons
// (the extend picture) show a miniature: the other buttons, most of a
// TaskBook, load none and read the template's place where they need one.
bool ShowsMiniature(int buttClass) { return buttClass == core::ClassActive || buttClass == core::ClassBoxx; }

// The miniature's place: the button's own, or the template's while it has none.
const forms::PictureBox& MiniatureModel(const core::BaseForm& form, int bidx)
{
    const forms::PictureBox* dt = form.ButtDT.find(bidx);
    return dt ? *dt : form.ButtDT[0];
}

// Sizes come from the template, not from the miniature's present size, so repeated calls do not
// shrink it further: a template of 40 by 30 gives 20 by 15 each time. The miniature is hidden
// while it changes and is left visible at the end.
void SetMiniature(core::BaseForm& form, int bidx, bool small)
{
    forms::PictureBox& dt = form.ButtDT[bidx];
    const forms::PictureBox& model = form.ButtDT[0];
    core::SetObjectVis(dt, false);
    const double factor = small ? 0.5 : 1;
    dt.Move(small ? Px(24) : model.Left(), dt.Top(), model.Width() * factor, model.Height() * factor);
    const QRect screen = form.app().env().screen->screen();
    // The scale is the screen's size, whatever the miniature's own: on a screen 1920 wide, x 960
    // is the middle of the large and the small miniature alike.
    dt.setScaleHeight(screen.height());
    dt.setScaleWidth(screen.width());
    if (IsActiveButton(form, bidx))
        DrawWinPlacement(form, GetButtonWindow(form, bidx), bidx, true);
    core::SetObjectVis(dt, true);
}

} // namespace

void LoadButton(core::BaseForm& form, int bidx, int buttClass, const QString& inData)
{
    // The tray is loaded first because the other parts are put into it.
    forms::PictureBox& tray = form.ButtTray.load(bidx);
    tray.setWidth(form.app().env().screen->Width());
    form.ButtIcon.load(bidx).setContainer(tray);
    form.ButtFullname.load(bidx).setContainer(tray);
    form.ButtNickname.load(bidx).setContainer(tray);
    const int cls = ClassArgument(buttClass);
    if (ShowsMiniature(cls))
        form.ButtDT.load(bidx).setContainer(tray);
    // The resolved class is stored, not the caller's code; CloneButton reads it back from here.
    tray.Tag = QString::number(cls);
    if (IsRenamedCode(buttClass))
        form.ButtNickname[bidx].setToolTipText(inData);
}

// The tray must already be in its container: the container's name chooses the layout, and its back
// colour passes to the tray and from there to the other parts.
void SetButtonType(core::BaseForm& form, int bidx)
{
    const QString where = GetButtonContainerName(form, bidx);
    forms::PictureBox& tray = form.ButtTray[bidx];
    forms::PictureBox& icon = form.ButtIcon[bidx];
    forms::Label& nick = form.ButtNickname[bidx];
    forms::Label& full = form.ButtFullname[bidx];

    tray.setBackColor(tray.container()->BackColor());
    icon.setBackColor(tray.BackColor());
    if (IsPageButton(form, bidx))
        icon.setBackColor(Shade(form.SidePanelTray_tray.BackColor(), "ShadowSlight"));
    nick.setBackColor(tray.BackColor());
    full.setBackColor(tray.BackColor());

    // Outside the side panel a button is compact, except one that carries a strip. A template
    // height of 510 becomes 510 / 1.7 = 300, and being taken from the template it stays so on a
    // second call.
    if (!IsButtStrip(form, bidx) && where != kSidePanelTray) {
        tray.setHeight(form.ButtTray[0].Height() / 1.7);
        icon.setHeight(form.ButtIcon[0].Height() / 2);
        icon.setWidth(form.ButtIcon[0].Width() / 2);
        nick.setTop(form.ButtNickname[0].Top() + Px(3));
    }

    if (IsActiveButton(form, bidx)) {
        forms::PictureBox& dt = form.ButtDT[bidx];
        // The markers are loaded only if absent, so this can run again on the same button.
        if (!form.ButtWin.exists(bidx))
            form.ButtWin.load(bidx);
        if (!form.ButtWinT.exists(bidx))
            form.ButtWinT.load(bidx);
        form.ButtWin[bidx].setContainer(dt);
        form.ButtWinT[bidx].setContainer(dt);
        form.ButtWinT[bidx].ZOrder(0);
        if (where == kAllActiveTray || IsInButtStrip(form, bidx)) {
            SetButtDTSmall(form, bidx);
            // In this tray the name moves up to the small miniature: at left 24 pixels and 20
            // wide, the name starts at 24 + 20 + 4 = 48.
            if (where == kAllActiveTray)
                nick.setLeft(dt.Left() + dt.Width() + Px(4));
        } else {
            SetButtDTLarge(form, bidx);
        }
    } else {
        const double dtLeft = MiniatureModel(form, bidx).Left();
        // In the side panel both names share one left edge; elsewhere the nickname follows the
        // reduced icon.
        nick.setLeft(where != kSidePanelTray ? icon.Left() + icon.Width() + Px(5) : dtLeft);
        full.setLeft(dtLeft);
    }

    SetButtonLabelColors(form, bidx);
    // Buttons among the active ones take no drops from other programs.
    SetButtonOLEDropMode(form, bidx, where == kAllActiveTray ? forms::vbOLEDropNone : forms::vbOLEDropManual);
    // Comes after the general layout because it replaces the left edges set above.
    if (IsBoxxButton(form, bidx)) {
        SetBoxxButtonLook(form, bidx);
        return;
    }
    // Only the exact Tag "Empty Box" picks picture 1; any other, even an empty one, picks 2.
    if (IsBoxxCloneButton(form, bidx))
        icon.setPicture(form.BoxIcon[full.Tag == u"Empty Box" ? 1 : 2].Picture());
}

void SetButtonLabelColors(core::BaseForm& form, int bidx)
{
    forms::Label& nick = form.ButtNickname[bidx];
    forms::Label& full = form.ButtFullname[bidx];
    // Shades start from the template's colour, so colouring a button again does not lighten it
    // further.
    const OleColor n0 = form.ButtNickname[0].ForeColor();
    const OleColor ic = forms::SystemColor(forms::vbInactiveCaptionText);
    const bool active = IsActiveButton(form, bidx);
    const bool onPage = GetButtonContainerName(form, bidx) == kSidePanelTray;

    forms::Font font = nick.font();
    font.Bold = onPage || active;
    nick.setFont(font);
    nick.setForeColor(active ? ic : Shade(n0, "HighLightSlighter"));
    if (onPage) {
        full.setForeColor(active ? Shade(ic, "ShadowSlight") : Shade(n0, "HighLightSlight"));
        // Italic is only ever switched on here; a Date & Time button that is not active keeps the
        // font it has.
        if (active || !IsDateTimeButt(form, bidx)) {
            forms::Font italic = full.font();
            italic.Italic = true;
            full.setFont(italic);
        }
    }
    const OleColor back = form.ButtTray[bidx].BackColor();
    nick.setBackColor(back);
    full.setBackColor(back);
}

void SetButtonOLEDropMode(core::BaseForm& form, int bidx, int mode)
{
    form.ButtIcon[bidx].OLEDropMode = mode;
    // Looked up with find because many classes have no miniature.
    if (forms::PictureBox* dt = form.ButtDT.find(bidx))
        dt->OLEDropMode = mode;
    form.ButtNickname[bidx].OLEDropMode = mode;
    form.ButtFullname[bidx].OLEDropMode = mode;
    form.ButtTray[bidx].OLEDropMode = mode;
}

// The miniature must be loaded, as LoadButton does for this class; here it carries the extend
// picture.
void SetBoxxButtonLook(core::BaseForm& form, int bidx)
{
    forms::PictureBox& icon = form.ButtIcon[bidx];
    forms::PictureBox& dt = form.ButtDT[bidx];
    dt.setBackColor(icon.BackColor());
    icon.setPicture(form.icbar_ext1.Picture());
    dt.setPicture(form.icbar_ext2.Picture());
    SetButtDTSmall(form, bidx);
    dt.setBorderStyle(0);
    dt.setTop(icon.Top() + Px(1));
    // Has to precede textLeft, which is measured from the miniature: 20 pixels wide, it puts the
    // text at 14 + 20 + 4 = 38 in a strip, otherwise at 48.
    if (!IsInSidePanelTray(form, bidx) && IsInButtStrip(form, bidx)) {
        icon.setLeft(0);
        dt.setLeft(Px(14));
    }
    const double textLeft = dt.Left() + dt.Width() + Px(4);
    form.ButtNickname[bidx].setLeft(textLeft);
    form.ButtFullname[bidx].setLeft(textLeft);
    dt.setVisible(true);
}

void SetUpFancySeparator(forms::Line& sepTop, forms::Line& sepBot)
{
    const forms::Container& frame = *sepTop.container();
    const forms::Container& tray = *frame.container();
    const double x1 = Px(tray.Name() == kSidePanelTray ? 8 : 5);
    // This is an end point, not a length: in a side panel 300 pixels wide the rules run from 8 to
    // 300 - 16 + 1 = 285, in another tray from 5 to 291.
    const double x2 = tray.Width() - 2 * x1 + Px(1);
    const double middle = frame.Height() / 2;
    sepTop.setEnds(x1, middle - Px(1), x2, middle - Px(1));
    sepBot.setEnds(x1, middle, x2, middle);
}

void ShowButtonParts(core::BaseForm& form, int bidx)
{
    // Takes null, since a part may not be loaded.
    const auto show = [](auto* control) {
        if (control)
            control->setVisible(true);
    };
    if (!IsFancyButton(form, bidx)) {
        show(form.ButtIcon.find(bidx));
        show(form.ButtFullname.find(bidx));
        show(form.ButtNickname.find(bidx));
    } else {
        // A fancy kind not named below gets only its tray shown.
        const QString kind = form.ButtIcon[bidx].Tag;
        if (kind == u"Editable Group Title") {
            show(form.ButtNickname.find(bidx));
        } else if (kind == u"Date & Time") {
            // The calendar sheet lies inside the icon, so the two appear together, and only on the
            // side panel.
            if (IsOnSidePanelTray(form, bidx)) {
                show(form.CalLabel.find(bidx));
                show(form.ButtIcon.find(bidx));
            }
            show(form.ButtNickname.find(bidx));
            show(form.ButtFullname.find(bidx));
        } else if (kind == u"Command Runner") {
            show(form.ButtTray.find(bidx));
            show(form.cr.find(bidx));
        } else if (kind == u"Separator Line") {
            show(form.SepTop.find(bidx));
            show(form.SepBot.find(bidx));
        }
    }
    ShowActiveButtonMarkers(form, bidx);
    // Looked up afresh because the call above may have removed the button.
    show(form.ButtTray.find(bidx));
}

void ShowActiveButtonMarkers(core::BaseForm& form, int bidx)
{
    if (!IsActiveButton(form, bidx))
        return;
    // The refresh removes the button when its window no longer qualifies.
    if (form.AllActiveTray.Visible())
        RefreshActiveButt(form, bidx);
    // Tells whether the button survived the refresh; the lines below index its controls directly.
    if (!form.ButtWinT.exists(bidx))
        return;
    form.ButtWin[bidx].setVisible(true);
    form.ButtWinT[bidx].setVisible(true);
    form.ButtDT[bidx].setVisible(true);
}

void MarkDupeActive(core::BaseForm& form, int bidx)
{
    if (form.ButtTray[bidx].container()->Name() != kAllActiveTray || !IsActiveButton(form, bidx))
        return;
    const double hwnd = core::Val(form.ButtIcon[bidx].Tag);
    // On a match the word replaces the window number in the Tag, so the window can no longer be
    // found through this button.
    if (engine::FunctionLoop(form, form.AllActiveTray.Tag, QStringLiteral("ISACTIVEIN"), hwnd).toBool())
        form.ButtIcon[bidx].Tag = QStringLiteral("dupe");
}

void SetTextBlockText(core::BaseForm& form, int bidx, const QString& text)
{
    // Without a loaded text box the text is dropped, so CreateButtonAt calls this after
    // SetButtonFancy.
    if (auto* block = form.ButtText.find(bidx))
        block->setText(text);
}

forms::PictureBox& LoadedButtDT(core::BaseForm& form, int bidx)
{
    if (forms::PictureBox* dt = form.ButtDT.find(bidx))
        return *dt;
    // A miniature loaded here gets only its tray; size and picture are not set.
    forms::PictureBox& dt = form.ButtDT.load(bidx);
    dt.setContainer(form.ButtTray[bidx]);
    return dt;
}

void SetButtDTSmall(core::BaseForm& form, int bidx) { SetMiniature(form, bidx, true); }

void SetButtDTLarge(core::BaseForm& form, int bidx) { SetMiniature(form, bidx, false); }

} // namespace buttons
