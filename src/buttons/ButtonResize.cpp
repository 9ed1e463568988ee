#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"

#include "buttons/Nicknames.h"
#include "buttons/Stacking.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/Geometry.h"
#include "engine/Engine.h"
#include "window/Window.h"

#include "forms/App.h"

#include <algorithm>
#include <cmath>

namespace buttons {

namespace {

// A Text Block's note is this much lower than its button.
constexpr int NoteRoomPixels = 10;

// The height button bidx's note needs for its whole text at the width it is
// drawn at, on whole pixels as it is drawn.
double NoteNeeds(core::BaseForm& form, int bidx)
{
    const double py = form.app().env().screen->TwipsPerPixelY();
    return std::ceil(form.ButtText[bidx].WholeTextHeight() / py + NoteRoomPixels) * py;
}

} // namespace

void ButtTray_Resize(core::BaseForm& form, int bidx)
{
    forms::PictureBox& tray = form.ButtTray[bidx];
    const double px = form.app().env().screen->TwipsPerPixelX();
    const QString kind = form.ButtIcon.exists(bidx) ? form.ButtIcon[bidx].Tag : QString();
    if (form.ButtIcon.exists(bidx) && IsButtStrip(form, bidx) && form.ButtStrip.exists(bidx)) {
        forms::PictureBox& strip = form.ButtStrip[bidx];
        strip.setWidth(core::GetSafeValue(tray.Width() - 2 * px, 0, 0));
        if (form.ButtNickname.exists(bidx))
            form.ButtNickname[bidx].setLeft(NickCenterLeft(form, bidx));
        engine::ActionLoop(form, strip.Tag, QStringLiteral("REORGTAG"));
        engine::ActionLoop(form, strip.Tag, QStringLiteral("SPACEEQUALLY"));
        window::DrawInset(tray);
    }
    if (form.SepTop.exists(bidx) && kind == u"Separator Line")
        SetUpFancySeparator(form.SepTop[bidx], form.SepBot[bidx]);
    if (form.CommandRunner.exists(bidx) && kind == u"Command Runner") {
        forms::Label& label = form.cr[bidx];
        label.setLeft(tray.Width() - label.Width() - 3 * px);
        forms::ComboBox& field = form.CommandRunner[bidx];
        field.Move(0, 0, core::GetSafeValue(label.Left() - 3 * px, 0, 0));
        field.setVisible(true);
    }
    if (IsOnSidePanelTray(form, bidx) && form.ButtFullname.exists(bidx))
        SetButtonFullname(form, bidx, form.ButtFullname[bidx].Tag);
    if (form.ButtNickname.exists(bidx))
        SetButtonNickname(form, bidx, form.ButtNickname[bidx].Tag);
    if (IsTextBlockButton(form, bidx)) {
        const double py = form.app().env().screen->TwipsPerPixelY();
        forms::TextBox& note = form.ButtText[bidx];
        // The start lays its notes out once every button is in place.
        if (!form.StartingUp)
            FitTextBlockToWidth(form, bidx);
        note.Move(6 * px, py, core::GetSafeValue(tray.Width() - 12 * px, 0, 0),
                  core::GetSafeValue(tray.Height() - NoteRoomPixels * py, 0, 0));
        // Lines in the note's own colour soften its left and right edges;
        // those of an earlier width go first.
        tray.Cls();
        tray.setDrawWidth(2);
        tray.AutoRedraw = true;
        const forms::OleColor paper = forms::SystemColor(forms::vbInfoBackground);
        const double W = note.Width(), H = note.Height();
        tray.Line(5 * px, py, 5 * px, H, paper);
        tray.Line(4 * px, 2 * py, 4 * px, H - py, paper);
        tray.Line(W + 7 * px, py, W + 7 * px, H, paper);
        tray.Line(W + 8 * px, 2 * py, W + 8 * px, H - py, paper);
    }
}

bool FitTextBlockToWidth(core::BaseForm& form, int bidx)
{
    forms::PictureBox& tray = form.ButtTray[bidx];
    const forms::Container* within = tray.container();
    // A strip lays its members side by side at its own height.
    if (!within || within->Name() == u"ButtStrip")
        return false;
    const double px = form.app().env().screen->TwipsPerPixelX();
    forms::TextBox& note = form.ButtText[bidx];
    // Measured at the width the note is about to be drawn at.
    note.setWidth(core::GetSafeValue(tray.Width() - 12 * px, 0, 0));
    const double height = std::max(form.ButtTray[0].Height(), NoteNeeds(form, bidx));
    if (height == tray.Height())
        return false;
    tray.setHeight(height);
    // The buttons below make room for the text, or take back what they gave;
    // the height the tray needs is measured afresh, so a note that shrank
    // leaves no room to scroll into below the last button.
    StackBelowResized(form, bidx);
    engine::ActionLoop(form, within->Tag, QStringLiteral("SETMAXH"));
    return true;
}

double FitTextBlockToText(core::BaseForm& form, int bidx, double most)
{
    forms::PictureBox& tray = form.ButtTray[bidx];
    const double needed = std::min(NoteNeeds(form, bidx), std::floor(most));
    if (needed <= tray.Height())
        return 0;
    const double taller = needed - tray.Height();
    tray.setHeight(needed);
    return taller;
}

} // namespace buttons
