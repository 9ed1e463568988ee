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
    // The miniature main window, its MainPanel (TaskBar) and a button sample.
    forms::Shape& TaskBook;
    forms::Shape& TopBar;
    forms::Shape& BottomBar;
    forms::Shape& TaskBar;
    forms::PictureBox& Button1;
    forms::Label& NickName;
    // The box title bar and Clipboard Caddie samples.
    forms::PictureBox& BoxTopTray;
    forms::PictureBox& CaddieTray;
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
