/*
 * Builds the export and import controls of a task page inside the frame it is given: a path field
 * and two picture boxes used as buttons. Each button first gets its place and size, then a
 * transparent caption that reads the button's width. The constructor's body afterwards fills in
 * the path field with its prompt.
 */
#include "ConfigPageControls.h"

namespace core {

using namespace forms;

namespace {

PictureBox& MakeButton(Form& form, Frame& frame, const QString& name, double left, double width)
{
    PictureBox& button = form.create<PictureBox>(name, &frame);
    button.Move(left, 660, width, 340);
    button.setBorderStyle(0);
    return button;
}

Label& MakeCaption(Form& form, PictureBox& button, const QString& name, const QString& caption)
{
    Label& label = form.create<Label>(name, &button);
    // Must run after MakeButton has sized the button, whose width it takes over; 45 + 255 leaves
    // 40 of the 340 twips free below.
    label.Move(0, 45, button.Width(), 255);
    label.setAlignment(2);
    label.setBackStyle(0);
    label.setCaption(caption);
    return label;
}

} // namespace

// Members are initialised in the order the struct declares them, so each button must stay declared
// before its caption.
ConfigPageControls::ConfigPageControls(Form& f, Frame& FramePage)
    : PageFileLocText(f.create<TextBox>("PageFileLocText", &FramePage)),
      ExportButt(MakeButton(f, FramePage, QStringLiteral("ExportButt"), 120, 1845)),
      ExportButtText(
          MakeCaption(f, ExportButt, QStringLiteral("ExportButtText"), QStringLiteral("Export Current Page"))),
      ImportButt(MakeButton(f, FramePage, QStringLiteral("ImportButt"), 2010, 1575)),
      ImportButtText(MakeCaption(f, ImportButt, QStringLiteral("ImportButtText"), QStringLiteral("Import Page")))
{
    PageFileLocText.Move(120, 280, 3465, 300);
    PageFileLocText.setText(QLatin1String(PageFilePrompt));
    PageFileLocText.OLEDropMode = vbOLEDropManual;
}

} // namespace core
