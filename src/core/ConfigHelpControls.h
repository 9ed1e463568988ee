#pragma once

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"

namespace core {

// The "Information" frame's labelled picture of the main window, whose
// labels are help links (InfoLink, indexed by topic), the credits frame, and
// the help box that shows a topic.
struct ConfigHelpControls {
    ConfigHelpControls(forms::Form& form, forms::Frame& FrameInfo, forms::Frame& FrameCredits,
                       forms::PictureBox& MainTray);

    forms::PictureBox& InfoPixTray;
    forms::PictureBox& InfoPix;
    // The miniature main window and its MainPanel (TaskBar), which takes the
    // main window's proportions; over them the page's Button Section
    // (ConfigTaskBook) and the MainPanel's tray row (ConfigTaskBar).
    forms::Shape& TaskBook;
    forms::Shape& TopBar;
    forms::Shape& BottomBar;
    forms::Shape& TaskBar;
    forms::Shape& ConfigTaskBook;
    forms::Shape& ConfigTaskBar;
    // A page button sample and a MainPanel button sample with its name.
    forms::PictureBox& Button1;
    forms::PictureBox& Button2;
    forms::Label& NickName;
    // The box title bar with its strip, and the Clipboard Caddie samples.
    forms::PictureBox& BoxTopTray;
    forms::PictureBox& BoxTopCover;
    forms::PictureBox& CaddieTray;
    // The tray row: the new-box button, the printer and the trash.
    forms::Image& NewBox;
    forms::PictureBox& Printertray;
    forms::PictureBox& Printer;
    forms::PictureBox& Recycletray;
    forms::PictureBox& RecyclePic;
    forms::ControlArray<forms::Label> InfoLink;

    forms::PictureBox& Logo;
    forms::Label& Version;
    forms::Image& ProductIcon;

    forms::PictureBox& HelpInfoBox;
    forms::Label& HelpInfoText;
    forms::Label& HelpInfoClose;
    forms::Label& CopyText;
    forms::Label& OnlineLink;
};

} // namespace core
