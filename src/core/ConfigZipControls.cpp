/*
 * Lays out a miniature screen with a slider tray along each of its four edges, using fixed twip
 * measures. One pass of the loop makes the top and left parts, the next the bottom and right
 * parts, and the index chosen there is the one the header assigns to each line. The outer picture
 * box holds the trays and the screen, while the edge bars and check boxes sit on the screen
 * itself. Handle lines only receive a parent and a colour here, not their end points.
 */
#include "ConfigZipControls.h"

namespace core {

using namespace forms;

namespace {

constexpr double HTrayHeight = 195;
constexpr double VTrayLeftWidth = 270, VTrayRightWidth = 240;

// The line becomes a child of its tray, so its ends count from the tray's corner; it is returned
// so that grooves can be placed at once.
Line& MakeLine(ControlArray<Line>& lines, int index, PictureBox& tray, OleColor color)
{
    Line& line = lines.define(index, &tray);
    line.setBorderColor(color);
    return line;
}

} // namespace

ConfigZipControls::ConfigZipControls(Form& f, Frame& FramePos)
    : ZipPic(f.create<PictureBox>("ZipPic", &FramePos)), screenpic(f.create<PictureBox>("screenpic", &ZipPic)),
      screen_h(f, "screen_h"), screen_v(f, "screen_v"), sliderH_tray(f, "sliderH_tray"),
      sliderV_tray(f, "sliderV_tray"), sliderH_check(f, "sliderH_check"), sliderV_check(f, "sliderV_check"),
      sliderHline_d(f, "sliderHline_d"), sliderHline_l(f, "sliderHline_l"), sliderH_L_l(f, "sliderH_L_l"),
      sliderH_L_d(f, "sliderH_L_d"), sliderH_L_t(f, "sliderH_L_t"), sliderH_R_l(f, "sliderH_R_l"),
      sliderH_R_d(f, "sliderH_R_d"), sliderH_R_t(f, "sliderH_R_t"), sliderVline_d(f, "sliderVline_d"),
      sliderVline_l(f, "sliderVline_l"), sliderV_T_l(f, "sliderV_T_l"), sliderV_T_d(f, "sliderV_T_d"),
      sliderV_T_t(f, "sliderV_T_t"), sliderV_B_l(f, "sliderV_B_l"), sliderV_B_d(f, "sliderV_B_d"),
      sliderV_B_t(f, "sliderV_B_t")
{
    const double left = VTrayLeftWidth, top = HTrayHeight;
    // Gives 270 + 1500 + 240 = 2010 wide and 2 * 195 + 1200 = 1590 high, just enough for the
    // screen and the trays around it.
    ZipPic.Move(860, 330, left + ScreenPicWidth + VTrayRightWidth, 2 * top + ScreenPicHeight);
    screenpic.Move(left, top, ScreenPicWidth, ScreenPicHeight);
    screenpic.setBackColor(SystemColor(vbDesktop));
    for (PictureBox* plain : {&ZipPic, &screenpic})
        plain->setBorderStyle(0);
    const OleColor light = SystemColor(vb3DHighlight), dark = SystemColor(vbButtonShadow);
    for (int i : {0, 1}) {
        Shape& across = screen_h.define(i, &screenpic);
        // The far bars are pulled in by their own thickness to stay inside the screen: the lower
        // one starts at 1200 - 45 = 1155, the right one at 1500 - 40 = 1460.
        across.Move(0, i == 0 ? 0 : ScreenPicHeight - 45, ScreenPicWidth, 45);
        Shape& down = screen_v.define(i, &screenpic);
        down.Move(i == 0 ? 0 : ScreenPicWidth - 40, 0, 40, ScreenPicHeight);
        for (Shape* bar : {&across, &down}) {
            bar->setBackStyle(1);
            bar->setBackColor(light);
            bar->setBorderColor(light);
        }

        PictureBox& h = sliderH_tray.define(i, &ZipPic);
        h.setBorderStyle(0);
        h.Move(left, i == 0 ? 0 : top + ScreenPicHeight, ScreenPicWidth, HTrayHeight);
        MakeLine(sliderHline_d, i, h, dark).setEnds(0, 80, ScreenPicWidth, 80);
        MakeLine(sliderHline_l, i, h, light).setEnds(0, 90, ScreenPicWidth, 90);
        for (auto* handle : {&sliderH_L_l, &sliderH_L_t, &sliderH_R_l, &sliderH_R_t})
            MakeLine(*handle, i, h, light);
        for (auto* handle : {&sliderH_L_d, &sliderH_R_d})
            MakeLine(*handle, i, h, dark);

        PictureBox& v = sliderV_tray.define(i, &ZipPic);
        v.setBorderStyle(0);
        // The two side trays differ in width, so the index picks the width as well as the place;
        // the right tray starts at 270 + 1500 = 1770.
        v.Move(i == 0 ? 0 : left + ScreenPicWidth, top, i == 0 ? VTrayLeftWidth : VTrayRightWidth, ScreenPicHeight);
        MakeLine(sliderVline_d, i, v, dark).setEnds(100, 0, 100, ScreenPicHeight);
        MakeLine(sliderVline_l, i, v, light).setEnds(120, 0, 120, ScreenPicHeight);
        for (auto* handle : {&sliderV_T_l, &sliderV_T_t, &sliderV_B_l, &sliderV_B_t})
            MakeLine(*handle, i, v, light);
        for (auto* handle : {&sliderV_T_d, &sliderV_B_d})
            MakeLine(*handle, i, v, dark);

        CheckBox& hc = sliderH_check.define(i, &screenpic);
        // Centred along its edge at 750 - 120 = 630. The lower box starts at 1200 - 330 = 870 and
        // ends at 1110, which keeps the same gap of 90 as at the top.
        hc.Move(ScreenPicWidth / 2 - 120, i == 0 ? 90 : ScreenPicHeight - 330, 240, 240);
        CheckBox& vc = sliderV_check.define(i, &screenpic);
        vc.Move(i == 0 ? 90 : ScreenPicWidth - 330, ScreenPicHeight / 2 - 120, 240, 240);
        for (CheckBox* check : {&hc, &vc}) {
            // Copies the screen's colour, so screenpic must have received its own before this
            // loop.
            check->setBackColor(screenpic.BackColor());
            check->setValue(vbChecked);
        }
    }
}

} // namespace core
