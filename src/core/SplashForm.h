#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

namespace core {

// The start-up splash: a small white window with the progress of loading.
class SplashForm : public forms::Form {
public:
    explicit SplashForm(forms::App& app);

    forms::PictureBox& InitTray;
    forms::Label& Initializing;
    forms::Label& Buttons;
    forms::Label& Buttons_total;
    forms::Label& Boxxes;
    forms::Label& Boxxes_total;

    // 1 the status line, 2 the button counter, anything else the box counter.
    void SetCaptionVis(int which);
};

class BaseForm;

// Shows text on the splash's status line and paints it at once; nothing
// without a splash.
void SplashStatus(BaseForm& form, const QString& text);
// "n of total" on the splash's button or box counter.
void SplashCount(BaseForm& form, bool boxes, qsizetype n);

} // namespace core
