#pragma once

#include "forms/CheckBox.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/ScrollBar.h"
#include "forms/TextBox.h"

namespace core {

// The configuration screen's frame: its InfoBar, the exit label, the
// scrolled options view with its frames, and the options of the "Buttons",
// "Boxes" and "Appearance" frames.
struct ConfigFrames {
    explicit ConfigFrames(forms::Form& form);

    forms::TextBox& Info;
    forms::PictureBox& MainTray;
    forms::Label& StuffBack;
    forms::PictureBox& OptionsViewer;
    forms::PictureBox& OptionsTray;
    forms::PictureBox& VScroll1Tray;
    forms::ScrollBar& VScroll1;
    forms::PictureBox& HScroll1Tray;
    forms::ScrollBar& HScroll1;
    // The screen's own hover border: 1 top, 2 right, 3 bottom, 4 left.
    forms::ControlArray<forms::Line> butbord;

    forms::Frame& FramePos;
    forms::Frame& FrameBut;
    forms::Frame& FrameBox;
    forms::Frame& FramePage;
    forms::Frame& FrameApp;
    forms::Frame& FrameCredits;
    forms::Frame& FrameInfo;

    forms::CheckBox& RenameAct_ck;
    forms::CheckBox& AddActive_ck;
    forms::CheckBox& ReDrawBoxxC;
    forms::Label& Boxwidth;
    forms::TextBox& BoxEdgeWidth_in;
    forms::CheckBox& Colors_ck;
    forms::Label& MPwidth;
    forms::TextBox& MPEdgeWidth_in;
};

} // namespace core
