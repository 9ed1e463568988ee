/*
 * Builds the hidden templates of a folder-history entry, a label and a picture, inside the boxes'
 * tray 0. That tray must therefore exist before this constructor runs.
 */
#include "FoldHistFamily.h"

#include "BoxxFamily.h"

#include "forms/Form.h"

namespace core {

using namespace forms;

FoldHistFamily::FoldHistFamily(Form& f, BoxxFamily& boxes)
    : FoldHist_text(f, "FoldHist_text"), FoldHist_Pic(f, "FoldHist_Pic")
{
    PictureBox& tray = boxes.FoldHistTray[0];
    Label& text = FoldHist_text.define(0, &tray);
    text.setVisible(false);
    text.Move(300, 30, 975, 225);
    text.setAutoSize(true);
    // Keeps an "&" in a folder name visible instead of making it an access key.
    text.setUseMnemonic(false);
    text.setFont(Font{QStringLiteral("Arial"), 9});
    text.setBackColor(SystemColor(vbWindowBackground));
    text.setForeColor(SystemColor(vbWindowText));

    PictureBox& picture = FoldHist_Pic.define(0, &tray);
    picture.setVisible(false);
    picture.Move(30, 0, 240, 240);
    picture.setBorderStyle(0);
    picture.setBackColor(SystemColor(vbWindowBackground));
}

} // namespace core
