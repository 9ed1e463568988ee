/*
 * Builds the start-up splash and feeds it progress. The labels lie in the same row of one tray, so
 * SetCaptionVis must show only the status line, the button counter or the box counter at a time.
 * The two free functions reach the splash through the main form's StartUp pointer and do nothing
 * while it is null, so a loader can report progress with or without a splash.
 */
#include "core/SplashForm.h"

#include "core/BaseForm.h"
#include "forms/App.h"

namespace core {

namespace {

forms::Label& SplashLabel(forms::Form& f, forms::PictureBox& tray, const char* name, double left,
                          const QString& caption, int alignment, bool visible)
{
    forms::Label& label = f.create<forms::Label>(name, &tray);
    label.setFont(forms::Font{QStringLiteral("Arial"), 8.25});
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setAlignment(alignment);
    label.setCaption(caption);
    label.Move(left, 60);
    label.setVisible(visible);
    return label;
}

// A counter is right-aligned in all the room left of its "loaded" text, so
// it ends where that text begins whatever its count, and a new count is
// shown without measuring it: the counts change with every record loaded.
void StandBeside(forms::Label& counter, const forms::Label& total)
{
    // Auto-sizing goes off first, since it would fit the label to its caption again. The button
    // counter then spans 0 to 1900, where its total begins; the left position given at creation no
    // longer counts.
    counter.setAutoSize(false);
    counter.Move(0, counter.Top(), total.Left(), counter.Height());
}

} // namespace

SplashForm::SplashForm(forms::App& app)
    : forms::Form(app, QStringLiteral("StartUp")), InitTray(create<forms::PictureBox>("InitTray", this)),
      Initializing(SplashLabel(*this, InitTray, "Initializing", 1880, QStringLiteral("Initializing..."), 2, true)),
      Buttons(SplashLabel(*this, InitTray, "Buttons", 1880, QStringLiteral(" "), 1, false)),
      Buttons_total(
          SplashLabel(*this, InitTray, "Buttons_total", 1900, QStringLiteral(" buttons loaded..."), 0, false)),
      Boxxes(SplashLabel(*this, InitTray, "Boxxes", 1840, QStringLiteral(" "), 1, false)),
      Boxxes_total(SplashLabel(*this, InitTray, "Boxxes_total", 1905, QStringLiteral(" boxes loaded..."), 0, false))
{
    setCaption(QStringLiteral("Pendrowmack"));
    // Shown as splash screens are: no frame, no task bar entry.
    BorderStyle = 0;
    windowFlags = Qt::SplashScreen | Qt::FramelessWindowHint;
    TaskIcon = false;
    setBackColor(forms::RGB(255, 255, 255));
    Move(0, 0, 5370, 1935);
    InitTray.Move(400, 1280, 4650, 285);
    InitTray.setBackColor(forms::RGB(255, 255, 255));
    // The Tag of a total label is the text SplashCount puts after "of": count 12 with a Tag of 300
    // reads "12 of 300".
    Buttons_total.Tag = QStringLiteral("0");
    StandBeside(Buttons, Buttons_total);
    StandBeside(Boxxes, Boxxes_total);
}

void SplashForm::SetCaptionVis(int which)
{
    Initializing.setVisible(which == 1);
    Buttons.setVisible(which == 2);
    Buttons_total.setVisible(which == 2);
    Boxxes.setVisible(which != 1 && which != 2);
    Boxxes_total.setVisible(which != 1 && which != 2);
}

void SplashStatus(BaseForm& form, const QString& text)
{
    if (!form.StartUp)
        return;
    form.StartUp->Initializing.setCaption(text);
    form.StartUp->updateNow();
}

void SplashCount(BaseForm& form, bool boxes, qsizetype n)
{
    if (!form.StartUp)
        return;
    forms::Label& counter = boxes ? form.StartUp->Boxxes : form.StartUp->Buttons;
    const forms::Label& total = boxes ? form.StartUp->Boxxes_total : form.StartUp->Buttons_total;
    // Only the caption is set; unlike SplashStatus, this forces no paint for each count.
    counter.setCaption(QStringLiteral("%1 of %2").arg(n).arg(total.Tag));
}

} // namespace core
