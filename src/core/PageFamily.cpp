/*
 * Creates the page menu, the page name editors and element 0 of the arrays that exist per page:
 * button tray, Box Section, menu item and its text. The menu is nested: PageMenuBase holds the
 * scroll arrows and PageMenuTray_tray, which holds PageMenuTray with the entries. The per-page
 * trays go into containers owned by the main window's controls, so those must be built first.
 */
#include "PageFamily.h"
#include "LayoutPictures.h"

#include "MainWindowControls.h"
#include "RecordWidths.h"

namespace core {

using namespace forms;

namespace {

// Hidden right after creation, so nothing shows before its geometry is set.
PictureBox& HiddenBox(Form& f, const QString& name, Container* in)
{
    PictureBox& box = f.create<PictureBox>(name, in);
    box.setVisible(false);
    return box;
}

} // namespace

// Initialisation follows the declaration order in the header, not this list. PageMenuBase,
// PageMenuTray_tray and PageMenuTray must be declared in that order, since each is the container
// of the next.
PageFamily::PageFamily(Form& f, MainWindowControls& window)
    : PageMenuBase(HiddenBox(f, "PageMenuBase", &f)),
      PageMenuTray_tray(HiddenBox(f, "PageMenuTray_tray", &PageMenuBase)),
      PageMenuTray(HiddenBox(f, "PageMenuTray", &PageMenuTray_tray)), SidePanelTray(f, "SidePanelTray"),
      BoxxArea(f, "BoxxArea"), PageMenuItem(f, "PageMenuItem"), PageMenuItemText(f, "PageMenuItemText"),
      PageMenu_up(HiddenBox(f, "PageMenu_up", &PageMenuBase)),
      PageMenu_down(HiddenBox(f, "PageMenu_down", &PageMenuBase)),
      PageMenu_up_img(ArrowImage(f, "PageMenu_up_img", PageMenu_up, true)),
      PageMenu_down_img(ArrowImage(f, "PageMenu_down_img", PageMenu_down, false)),
      NewPageButt(f.create<PictureBox>("NewPageButt", &PageMenuTray)),
      NewPageButtText(f.create<Label>("NewPageButtText", &NewPageButt)),
      EditOrAddPage(f.create<TextBox>("EditOrAddPage", &PageMenuTray)),
      divider(f.create<Line>("divider", &PageMenuTray)), EditComp1(f.create<TextBox>("EditComp1", &f))
{
    PageMenuBase.Move(60, 5505, 1860, 1935);
    PageMenuBase.setBorderStyle(0);
    PageMenuBase.setBackColor(SystemColor(vbMenuBar));
    PageMenuTray_tray.Move(150, 240, 1575, 1305);
    PageMenuTray_tray.setBorderStyle(0);
    PageMenuTray.Move(0, 0, 1500, 1260);
    PageMenuTray.setBorderStyle(0);
    PageMenuTray.setBackColor(SystemColor(vbWindowBackground));
    // Undoes what HiddenBox did. The two boxes around it stay hidden and keep it off the screen,
    // so showing the menu means showing those two and not this one.
    PageMenuTray.setVisible(true);
    PageMenu_up.Move(495, 90, 615, 100);
    PageMenu_down.Move(495, 1740, 615, 100);
    NewPageButt.Move(40, 960, 1215, 315);
    NewPageButt.setBorderStyle(0);
    // The zero size is a placeholder: AutoSize fits the label to its caption.
    NewPageButtText.Move(105, 15, 0, 0);
    NewPageButtText.setAutoSize(true);
    NewPageButtText.setBackStyle(0);
    NewPageButtText.setCaption(QStringLiteral("(Add a New Page)"));
    EditOrAddPage.setVisible(false);
    EditOrAddPage.Move(75, 495, 1215, 330);
    EditOrAddPage.setBackColor(SystemColor(vbButtonFace));
    Font arial9;
    arial9.Name = QStringLiteral("Arial");
    arial9.Size = 9;
    EditOrAddPage.setFont(arial9);
    // The limit is in place before the text is set, and both page name editors use the same one,
    // so a name accepted by one also fits the other.
    EditOrAddPage.setMaxBytes(RecordWidth::PageName);
    EditOrAddPage.setText(QStringLiteral("New Page"));
    EditComp1.setVisible(false);
    EditComp1.Move(390, 2715, 1635, 285);
    EditComp1.setBackColor(SystemColor(vbButtonFace));
    EditComp1.setFont(arial9);
    EditComp1.setMaxBytes(RecordWidth::PageName);
    EditComp1.setText(QStringLiteral("EditComp1"));
    divider.setVisible(false);
    divider.setEnds(210, 450, 1170, 450);
    divider.setBorderWidth(2);
    divider.setBorderColor(SystemColor(vbHighlight));

    // Unlike the Box Section below, this element is not hidden here.
    PictureBox& side = SidePanelTray.define(0, &window.SidePanelTray_tray);
    side.Move(0, 0, 2295, 2865);
    side.setBorderStyle(0);

    // ItemsPanelFamily creates its panel inside this element, so it has to be defined before that
    // constructor runs.
    PictureBox& area = BoxxArea.define(0, &window.viewer);
    area.setVisible(false);
    area.Move(800, 0, 15000, 10545);
    area.setBorderStyle(0);
    area.OLEDropMode = vbOLEDropManual;

    PictureBox& item = PageMenuItem.define(0, &PageMenuTray);
    item.setVisible(false);
    item.Move(40, 40, 495, 255);
    item.setBorderStyle(0);

    // The text is a child of the item and both start hidden, so an entry copied from them appears
    // only when both are made visible.
    Label& text = PageMenuItemText.define(0, &item);
    text.setVisible(false);
    text.Move(120, 0, 0, 0);
    text.setAutoSize(true);
    // Page names may contain an ampersand, which then shows as typed.
    text.setUseMnemonic(false);
    text.setCaption(QStringLiteral("Example Page"));
}

} // namespace core
