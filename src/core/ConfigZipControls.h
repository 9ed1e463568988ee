#pragma once

#include "forms/CheckBox.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"

namespace core {

// The "Zip Lines" frame: a miniature of the screen with a bar along each
// edge for its ZipLine, a slider beside each edge and a check box per line.
// Index 0 of the horizontal arrays is the top line, 1 the bottom line; of
// the vertical arrays 0 the left line, 1 the right line.
struct ConfigZipControls {
    ConfigZipControls(forms::Form& form, forms::Frame& FramePos);

    forms::PictureBox& ZipPic;
    // Stands for the whole screen.
    forms::PictureBox& screenpic;
    forms::ControlArray<forms::Shape> screen_h;
    forms::ControlArray<forms::Shape> screen_v;
    forms::ControlArray<forms::PictureBox> sliderH_tray;
    forms::ControlArray<forms::PictureBox> sliderV_tray;
    forms::ControlArray<forms::CheckBox> sliderH_check;
    forms::ControlArray<forms::CheckBox> sliderV_check;

    // Each slider's groove (dark, light) and its two handles, each a light
    // line across, a dark one beside it and a light cap along the tray.
    forms::ControlArray<forms::Line> sliderHline_d, sliderHline_l;
    forms::ControlArray<forms::Line> sliderH_L_l, sliderH_L_d, sliderH_L_t;
    forms::ControlArray<forms::Line> sliderH_R_l, sliderH_R_d, sliderH_R_t;
    forms::ControlArray<forms::Line> sliderVline_d, sliderVline_l;
    forms::ControlArray<forms::Line> sliderV_T_l, sliderV_T_d, sliderV_T_t;
    forms::ControlArray<forms::Line> sliderV_B_l, sliderV_B_d, sliderV_B_t;

    // The handle being dragged on each slider: 1 while it is, else 0.
    int SliderDragL[2] = {0, 0};
    int SliderDragR[2] = {0, 0};
    int SliderDragT[2] = {0, 0};
    int SliderDragB[2] = {0, 0};
};

// The miniature screen's size, twips.
inline constexpr double ScreenPicWidth = 1500;
inline constexpr double ScreenPicHeight = 1200;

} // namespace core
