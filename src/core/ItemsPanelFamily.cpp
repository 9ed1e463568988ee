/*
 * Builds the hidden menu panel inside pages.BoxxArea[0], with element 0 of its row, icon, caption
 * and separator arrays. The frame line is different: its element 0 belongs to the form itself, not
 * to the panel.
 */
#include "ItemsPanelFamily.h"

#include "PageFamily.h"

#include "forms/Form.h"

namespace core {

using namespace forms;

// BoxxArea element 0 must be defined before this runs, because the panel is created as its child;
// the PageFamily constructor does that.
ItemsPanelFamily::ItemsPanelFamily(Form& f, PageFamily& pages)
    : ItemsPanel(f.create<PictureBox>("ItemsPanel", &pages.BoxxArea[0])), BoxxMenuItem_tray(f, "BoxxMenuItem_tray"),
      BoxxMenuItem_pic(f, "BoxxMenuItem_pic"), BoxxMenuItem_text(f, "BoxxMenuItem_text"), Line1(f, "Line1"),
      ipanel_line(f, "ipanel_line")
{
    ItemsPanel.setVisible(false);
    ItemsPanel.Move(60, 4065, 1920, 1965);
    ItemsPanel.setBorderStyle(0);

    PictureBox& row = BoxxMenuItem_tray.define(0, &ItemsPanel);
    row.Move(45, 105, 3525, 255);
    row.setBorderStyle(0);
    // Icon and caption are children of the row, so their positions count from the row's corner.
    PictureBox& icon = BoxxMenuItem_pic.define(0, &row);
    icon.setVisible(false);
    icon.Move(60, 0, 240, 240);
    icon.setBorderStyle(0);
    Label& caption = BoxxMenuItem_text.define(0, &row);
    caption.Move(45, 0, 1095, 225);
    caption.setCaption(QStringLiteral("Stored"));
    caption.setAutoSize(true);
    caption.setBackStyle(0);
    // Without this an ampersand in a row's text would be taken as an access-key mark.
    caption.setUseMnemonic(false);
    caption.setFont(Font{QStringLiteral("Arial"), 9});

    Line& light = Line1.define(0, &ItemsPanel);
    light.setBorderColor(SystemColor(vb3DHighlight));
    Line& frame = ipanel_line.define(0, &f);
    frame.setVisible(false);
}

} // namespace core
