/*
 * Sets up element 0 of the button arrays, the hidden templates with their starting sizes, fonts,
 * colours and tags. The order matters: the frame comes first because the other parts are defined
 * inside it, and the miniature comes before the two shapes it contains. Each template is made
 * invisible as it is defined.
 */
#include "ButtFamily.h"

#include "MainWindowControls.h"
#include "RecordWidths.h"

namespace core {

using namespace forms;

ButtFamily::ButtFamily(Form& f, MainWindowControls& window)
    : ButtTray(f, "ButtTray"), ButtIcon(f, "ButtIcon"), ButtNickname(f, "ButtNickname"),
      ButtFullname(f, "ButtFullname"), ButtDT(f, "ButtDT"), ButtWin(f, "ButtWin"), ButtWinT(f, "ButtWinT"),
      ButtText(f, "ButtText"), CommandRunner(f, "CommandRunner"), cr(f, "cr"), ButtStrip(f, "ButtStrip"),
      CalLabel(f, "CalLabel"), SepTop(f, "SepTop"), SepBot(f, "SepBot")
{
    // The frame template waits out of view in the Button Section's viewport.
    PictureBox& tray = ButtTray.define(0, &window.SidePanelTray_tray);
    tray.setVisible(false);
    // Top -1972 plus height 600 ends at -1372, still above the viewport's upper edge.
    tray.Move(20, -1972, 750, 600);
    tray.setBorderStyle(0);
    tray.OLEDropMode = vbOLEDropManual;

    PictureBox& icon = ButtIcon.define(0, &tray);
    icon.setVisible(false);
    // At 15 twips to the pixel, 480 twips make a 32 x 32 pixel icon.
    icon.Move(75, 60, 480, 480);
    icon.setBorderStyle(0);
    icon.Tag = QStringLiteral("1");

    PictureBox& dt = ButtDT.define(0, &tray);
    dt.setVisible(false);
    dt.Move(640, 45, 510, 495);
    dt.setBorderStyle(0);
    // Shapes inside the miniature are therefore placed in pixels, unlike the frame's other parts,
    // whose positions are in twips.
    dt.setScaleMode(vbPixels);
    dt.Tag = QStringLiteral("0");

    dt.setBackColor(SystemColor(vbWindowBackground));

    // The window's rectangle in the miniature, and its title bar laid over it.
    Shape& win = ButtWin.define(0, &dt);
    win.setVisible(false);
    win.setBackStyle(1);
    win.setBackColor(SystemColor(vbWindowBackground));
    win.setBorderWidth(2);
    win.setBorderColor(SystemColor(vbInactiveBorder));
    Shape& bar = ButtWinT.define(0, &dt);
    bar.setVisible(false);
    bar.setBackStyle(1);
    bar.setBorderStyle(0);
    bar.setFillStyle(0);
    bar.setFillColor(0x0000FF);

    Label& nick = ButtNickname.define(0, &tray);
    nick.setVisible(false);
    // The text starts at 1260, beyond the template frame's width of 750, so a frame has to be
    // wider than the template to show a label at this position.
    nick.Move(1260, 30, 900, 240);
    // Without this an ampersand in a nickname would be taken as an access key mark and not be
    // shown.
    nick.setUseMnemonic(false);
    nick.setAutoSize(true);

    Label& full = ButtFullname.define(0, &tray);
    full.setVisible(false);
    full.Move(1260, 360, 720, 210);
    full.setFont(Font{QStringLiteral("Arial"), 8.25, false, true});
    full.setUseMnemonic(false);
    full.setAutoSize(true);
    full.Tag = QStringLiteral("FullName");

    TextBox& text = ButtText.define(0, &tray);
    text.setVisible(false);
    text.Move(0, 0, 1635, 360);
    text.setMultiLine(true);
    text.setBorderStyle(0);
    text.setFont(Font{QStringLiteral("Arial"), 8.25});
    // The number shown is the same width to which GetButtonSaveText cuts the text.
    text.setText(QStringLiteral("This is a Text Block Button. It can be used to store up to %1 bytes of text.\n")
                     .arg(RecordWidth::Item));

    ComboBox& runner = CommandRunner.define(0, &tray);
    runner.setVisible(false);
    runner.Move(0, 0, 2070, 345);
    runner.setFont(Font{QStringLiteral("Arial"), 9});
    runner.Tag = QStringLiteral("0");
    // The limit sits on the field itself because GetButtonSaveText takes the command as it stands,
    // without cutting it.
    runner.setMaxBytes(RecordWidth::CommandLine);
    Label& activate = cr.define(0, &tray);
    activate.setVisible(false);
    // The label has the same place and size as the field above.
    activate.Move(0, 0, 2070, 345);
    activate.setAutoSize(true);
    activate.setCaption(QStringLiteral("Activate"));
    activate.setFont(Font{QStringLiteral("Arial"), 9});

    // A strip takes drops from other programs itself, to make members.
    PictureBox& strip = ButtStrip.define(0, &tray);
    strip.setVisible(false);
    strip.setBorderStyle(0);
    strip.OLEDropMode = vbOLEDropManual;

    Label& cal = CalLabel.define(0, &tray);
    cal.setVisible(false);
    cal.Move(0, 0, 435, 360);
    cal.setAlignment(2);
    cal.setFont(Font{QStringLiteral("Arial"), 14.25});
    cal.setCaption(QStringLiteral("1"));
    cal.setBackStyle(0);
    cal.setForeColor(SystemColor(vbWindowText));

    SepTop.define(0, &tray).setVisible(false);
    SepBot.define(0, &tray).setVisible(false);
}

} // namespace core
