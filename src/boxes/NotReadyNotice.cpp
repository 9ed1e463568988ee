/*
 * Shows "Storage Device Not Ready" on a box's cover for about five seconds, then puts "Show Files"
 * back. Each box has its own timer, made at its first notice and reused later, but the start time
 * in form.NotReadyTime is shared, so a new notice prolongs those still showing.
 */
#include "boxes/BoxxContents.h"
#include "boxes/FolderBoxxLayout.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include "forms/App.h"

namespace boxes {

namespace {

constexpr int NoticeTickMs = 25;
constexpr qint64 NoticeMs = 5000;

qint64 Now(const core::BaseForm& form) { return form.app().env().clock->msecsSinceStart(); }

void SetCoverCaption(forms::Label& text, const QString& caption, bool bold)
{
    if (text.Caption() != caption)
        text.setCaption(caption);
    // The font is changed as a copy, so it takes effect only when set back.
    forms::Font font = text.font();
    font.Bold = bold;
    text.setFont(font);
}

} // namespace

void StartNotReadyNotice(core::BaseForm& form, int lidx)
{
    std::unique_ptr<forms::Timer>& timer = form.TimerSF[lidx];
    if (!timer) {
        timer = std::make_unique<forms::Timer>(form, QStringLiteral("TimerSF"), lidx);
        core::BaseForm* f = &form;
        timer->onTimer = [f, lidx](forms::Timer&) { TimerSF_Timer(*f, lidx); };
    }
    form.NotReadyTime = Now(form);
    timer->setInterval(NoticeTickMs);
    timer->setEnabled(true);
}

void TimerSF_Timer(core::BaseForm& form, int Index)
{
    // Asking contains first keeps the index operator from adding an empty entry.
    forms::Timer* timer = form.TimerSF.contains(Index) ? form.TimerSF[Index].get() : nullptr;
    if (!timer)
        return;
    // A box that went meanwhile takes its notice with it.
    if (!form.ShowFiles.exists(Index) || !form.ShowFilesText.exists(Index)) {
        timer->setEnabled(false);
        return;
    }
    forms::Label& text = form.ShowFilesText[Index];
    // Repeated on every tick, so text and place are restored if something changed them meanwhile.
    SetCoverCaption(text, QStringLiteral("Storage Device Not Ready"), true);
    PlaceShowFiles(form, Index);
    core::SetObjectVis(form.ShowFiles[Index], true);
    // At exactly 5000 ms the notice stays; a tick at 5025 ends it. The cover itself remains
    // visible.
    if (Now(form) - form.NotReadyTime > NoticeMs) {
        SetCoverCaption(text, QStringLiteral("Show Files"), false);
        timer->setEnabled(false);
    }
}

} // namespace boxes
