/*
 * Moves the current look and the current index from one box to another. ActivateBoxx does this for
 * an existing box, SetCurrentBoxx finishes a new one, and BoxxTitleReset leaves none current. All
 * of them go through PlaceActiveColors, which restyles the title and, for state 1, also records
 * the index.
 */
#include "boxes/Boxes.h"
#include "boxes/BoxxEvents.h"
#include "boxes/BoxxTitle.h"

#include "BoxxEvents.h"

#include "core/BoxxModel.h"

#include "buttons/Buttons.h"

#include "core/BaseForm.h"
#include "core/DeferredRefresh.h"

#include "forms/RuntimeError.h"

#include "window/Window.h"

namespace boxes {

void PlaceActiveColors(core::BaseForm& form, double state, int index)
{
    forms::Label* title = form.BoxxTitleText.find(index);
    // An index without a title changes nothing, not even the recorded current box.
    if (!title)
        return;
    const forms::OleColor back = window::ColorFromText(window::DefaultSidePanelColor(form));
    forms::Font font = title->font();
    const bool bold = font.Bold;
    if (state == 1) {
        form.NewBoxxBut.Tag = QString::number(index);
        SetNewBoxxButIcons(form);
        title->setBackColor(back);
        title->setForeColor(forms::SystemColor(forms::vbTitleBarText));
        font.Bold = true;
        title->setFont(font);
    } else {
        font.Bold = false;
        title->setFont(font);
        title->setBackColor(back);
        title->setForeColor(forms::SystemColor(forms::vbInactiveCaptionText));
    }
    // Bold takes more room: the title is cut again for the look it now has.
    if (font.Bold != bold)
        FitBoxxTitle(form, index);
}

void ActivateBoxx(core::BaseForm& form, int index, bool noFront)
{
    // The old box loses its look while NewBoxxBut.Tag still names it; after the Tag changes it
    // could no longer be found.
    PlaceActiveColors(form, 0, CurrentBoxx(form));
    if (!form.Boxx.exists(index))
        return;
    if (!noFront)
        form.Boxx[index].ZOrder(0);
    buttons::AddtoBoxxList(form, index);
    form.NewBoxxBut.Tag = QString::number(index);
    PlaceActiveColors(form, 1, index);
}

void SetCurrentBoxx(core::BaseForm& form, int index)
{
    PlaceActiveColors(form, 1, index);
    form.NewBoxxBut.Tag = QString::number(index);
    SetNewBoxxButIcons(form);
    forms::PictureBox& box = form.Boxx[index];
    // The box is shown before it is focused, as a hidden control cannot take the focus.
    box.setVisible(true);
    FocusBoxx(form, index);
    SetOldDimensions(form, index, index);
    core::SetTimerBCOn(form);
}

void FocusBoxx(core::BaseForm& form, int index)
{
    try {
        form.Boxx[index].SetFocus();
    } catch (const forms::RuntimeError&) {
        // A box on a page that is not shown cannot take the focus.
    }
}

void BoxxTitleReset(core::BaseForm& form)
{
    // Done before the Tag is cleared, for the same reason as in ActivateBoxx.
    PlaceActiveColors(form, 0, CurrentBoxx(form));
    form.NewBoxxBut.Tag = QStringLiteral("0");
}

} // namespace boxes
