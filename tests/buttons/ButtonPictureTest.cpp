/*
 * Lays out the same set of sample buttons twice, on a page and in the Stored Section, and saves a
 * snapshot of the form to the temporary directory. The picture itself is for a person to look at;
 * the assertions cover only two button heights, the saving of the file and one icon colour.
 * Colours, the active button's window and the tray sizes are set up before the buttons are
 * created.
 */
#include "buttons/Nicknames.h"
#include "core/ButtonModel.h"
#include "window/Window.h"

#include "ButtonFixture.h"

#include "platform/DrawnIcons.h"

#include <QDir>

namespace {

using namespace buttons;

// Renders one button of each class and Fancy kind on a page and in the
// Stored Section, for a look at the layout and the colours.
struct ButtonPictureTest : ButtonFixture {
    // One sample button: kind is the text handed to button(), while nick and full are the names
    // written on its labels.
    struct Kind {
        int cls;
        const char* kind;
        const char* nick;
        const char* full;
    };

    // Stacks one button per entry of kinds down the tray, numbered upwards from firstBidx. With 14
    // entries, starts of 1 and 101 give 1 to 14 and 101 to 114, so the two runs do not collide.
    void fill(forms::Container& tray, int firstBidx)
    {
        const Kind kinds[] = {
            {core::ClassStored, "/home/me/notes.txt", "notes.txt", "/home/me/notes.txt"},
            {core::ClassActive, "4194311", "Terminal", "me@host: ~"},
            {core::ClassBoxx, "2", "Downloads box", "/home/me/Downloads"},
            {core::ClassPage, "1", "Work page", "Work"},
            {core::ClassBoxxClone, "", "New box like Music", "Empty Box"},
            {core::ClassFancy, "Button Strip", "Strip", "Button Strip"},
            {core::ClassFancy, "Command Runner", "Command Runner", "Command Runner"},
            {core::ClassFancy, "Date & Time", "Date & Time", "Monday"},
            {core::ClassFancy, "Editable Group Title", "Group title", "Editable Group Title"},
            {core::ClassFancy, "Separator Dots", "Separator Dots", "Separator Dots"},
            {core::ClassFancy, "Separator Line", "Separator Line", "Separator Line"},
            {core::ClassFancy, "Spacer", "Spacer", "Spacer"},
            {core::ClassFancy, "Text Block", "Text Block", "Text Block"},
            {core::ClassFancy, "ClipBoard Cubby", "ClipBoard Cubby", "ClipBoard Cubby"},
        };
        const QImage document = platform::drawnIcon(platform::DrawnIcon::Document).pixmap(32).toImage();
        double top = 30;
        int bidx = firstBidx;
        for (const Kind& k : kinds) {
            button(bidx, k.cls, QLatin1String(k.kind), tray);
            form.ButtFullname[bidx].Tag = QLatin1String(k.full);
            SetButtonType(form, bidx);
            // Stored and Fancy samples share one drawn document picture, so the result does not
            // depend on icons found on the machine.
            if (k.cls == core::ClassStored || k.cls == core::ClassFancy)
                form.ButtIcon[bidx].setPicture(document);
            form.ButtTray[bidx].setTop(top);
            SetButtonFullname(form, bidx, QLatin1String(k.full));
            SetButtonNickname(form, bidx, QLatin1String(k.nick));
            ShowButtonParts(form, bidx);
            AddtoButtonChain(form, bidx);
            // The step uses the height the button has after its type is set and its parts shown. A
            // first button 600 high at 30 puts the next at 660.
            top += form.ButtTray[bidx].Height() + 30;
            ++bidx;
        }
    }
};

TEST_F(ButtonPictureTest, EveryClassAndFancyKindOnAPageAndInTheStoredSection)
{
    window::SetColors(form);
    // The active button's window, so that its refresh keeps it.
    os.windows.open(4194311, QStringLiteral("me@host: ~"), QRect(200, 150, 640, 480));
    // The refresh has to follow the opening of the window, whose id 4194311 must equal the kind
    // text of the Active entry.
    form.Runners.Refresh();
    form.Move(0, 0, 12000, 9600);
    form.SidePanelTray_tray.Move(0, 400, 5000, 9000);
    forms::PictureBox& page1 = page(1, QStringLiteral("Work"));
    page1.Move(0, 0, 5000, 9000);
    page1.setBackColor(form.SidePanelTray[0].BackColor());
    page1.setVisible(true);
    form.MainPanel.Move(5200, 400, 3400, 9000);
    form.MainPanel.setVisible(true);
    form.AllStoredTray_tray.Move(0, 0, 3400, 9000);
    form.AllStoredTray.Move(0, 0, 3400, 9000);
    form.AllActiveTray_tray.setVisible(false);
    // The casts give the list a single element type, which the loop needs because the controls
    // differ in type.
    for (forms::Control* other :
         {static_cast<forms::Control*>(&form.viewer), static_cast<forms::Control*>(&form.PageBack),
          static_cast<forms::Control*>(&form.MPedge[1]), static_cast<forms::Control*>(&form.Recycletray),
          static_cast<forms::Control*>(&form.Printertray), static_cast<forms::Control*>(&form.NewBoxxBut)})
        other->setVisible(false);
    form.AllActiveTray.setWidth(3400);

    fill(page1, 1);
    fill(form.AllStoredTray, 101);
    EXPECT_EQ(form.ButtTray[1].Height(), 600);
    // Buttons in the Stored Section are smaller than on a page by a factor of 1.7, so 600 becomes
    // about 353.
    EXPECT_DOUBLE_EQ(form.ButtTray[101].Height(), 600 / 1.7);

    const QImage shot = form.snapshot();
    // The file name is fixed, so each run replaces the previous picture.
    const QString path = QDir::temp().filePath(QStringLiteral("pm_button_tray.png"));
    ASSERT_TRUE(shot.save(path));
    // The page button's icon sits on the slightly darker shade of the page colour.
    EXPECT_EQ(form.ButtIcon[4].BackColor(),
              window::ColorFromText(window::GetColors(QStringLiteral("10841658"), QStringLiteral("ShadowSlight"))));
}

} // namespace
