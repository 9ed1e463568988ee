#include "PageFamily.h"

#include "MainWindowControls.h"

namespace core {

using namespace forms;

namespace {

PictureBox& hiddenBox(Form& f, const QString& name, Container* in)
{
    PictureBox& box = f.create<PictureBox>(name, in);
    box.setVisible(false);
    return box;
}

} // namespace

PageFamily::PageFamily(Form& f, MainWindowControls& window)
    : PageMenuBase(hiddenBox(f, "PageMenuBase", &f)),
      PageMenuTray_tray(hiddenBox(f, "PageMenuTray_tray", &PageMenuBase)),
      PageMenuTray(hiddenBox(f, "PageMenuTray", &PageMenuTray_tray)),
      SidePanelTray(f, "SidePanelTray"), BoxxArea(f, "BoxxArea"), PageMenuItem(f, "PageMenuItem"),
      PageMenuItemText(f, "PageMenuItemText")
{
    PictureBox& side = SidePanelTray.define(0, &window.SidePanelTray_tray);
    side.Move(0, 0, 2295, 2865);
    side.setBorderStyle(0);

    PictureBox& area = BoxxArea.define(0, &window.viewer);
    area.setVisible(false);
    area.Move(800, 0, 15000, 10545);
    area.setBorderStyle(0);

    PictureBox& item = PageMenuItem.define(0, &PageMenuTray);
    item.setVisible(false);
    item.Move(40, 40, 495, 255);
    item.setBorderStyle(0);

    Label& text = PageMenuItemText.define(0, &item);
    text.setVisible(false);
    text.Move(120, 0, 0, 0);
    text.setAutoSize(true);
    text.setCaption(QStringLiteral("Example Page"));
}

} // namespace core
