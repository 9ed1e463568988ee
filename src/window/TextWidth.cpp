#include "window/Window.h"

#include "core/BaseForm.h"

namespace window {

void CopyFontToWidthBuddy(core::BaseForm& form, const forms::Control& control)
{
    const forms::Font& from = control.font();
    forms::Font own = form.font();
    own.Bold = from.Bold;
    own.Size = from.Size;
    own.Italic = from.Italic;
    // Most texts measured in a row share one font: setting it again would
    // only refit the measuring label and repaint the window for nothing.
    if (own != form.font())
        form.setFont(own);
    forms::Font buddy = form.WidthBuddy.font();
    buddy.Name = from.Name;
    buddy.Bold = from.Bold;
    buddy.Size = from.Size;
    buddy.Italic = from.Italic;
    if (buddy != form.WidthBuddy.font())
        form.WidthBuddy.setFont(buddy);
}

double GetTextWidth(core::BaseForm& form, const QString& text)
{
    // The width its caption would give it: nothing reads the measuring
    // label's caption, so it is not set for every text measured.
    return form.WidthBuddy.autoSizeWidth(text);
}

} // namespace window
