/*
 * Lays the screen out from the window inward. ConfigForm_Resize sizes MainTray; its Resize handler
 * places the exit label, the view, the scroll bars and the InfoBar and sizes OptionsTray, whose
 * own handler stretches the credits frame. Scrolling shifts OptionsTray to negative positions
 * behind OptionsViewer. Lower limits keep a small window from producing negative sizes.
 */
#include "ConfigScreen.h"

#include "core/BaseForm.h"

#include <algorithm>

namespace config {

namespace {

using forms::Px;
// The options tray's least size: the frames' design size.
constexpr double TrayWidth = 16000, TrayHeight = 9340;
// Taller than this, the options view needs no vertical scroll bar.
constexpr double FullHeight = 9140;

double AtLeast(double value, double least) { return std::max(value, least); }

void MainTray_Resize(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    forms::Label& back = config.StuffBack;
    back.Move(Px(4), back.Top(), config.MainTray.Width() - Px(8) + Px());
    // The border lines are placed from the label's position, so they are redrawn after its move;
    // this also writes the exit hint.
    StuffBack_MouseMove(form);
    forms::PictureBox& viewer = config.OptionsViewer;
    viewer.Move(AtLeast(back.Left() - Px(2), 0), viewer.Top(), back.Width() + Px(4),
                AtLeast(config.MainTray.Height() - viewer.Top() - Px(6), 0));
    config.HScroll1Tray.Move(viewer.Left() + Px(3), viewer.Top() + viewer.Height() - config.HScroll1.Height() - Px(),
                             config.ScaleWidth() - Px(8), config.HScroll1.Height());
    config.VScroll1Tray.Move(viewer.Left() + viewer.Width() - config.VScroll1.Width(), viewer.Top() + Px(2),
                             config.VScroll1.Width(), config.ScaleHeight() - Px(8));

    config.OptionsTray.setWidth(AtLeast(back.Width() + Px(4), TrayWidth));
    // A view 9200 high hides the vertical bar and gives the horizontal one its tray's full width;
    // at exactly 9140 the bar stays and the horizontal one makes room for it.
    const bool tall = viewer.Height() > FullHeight;
    config.HScroll1.setWidth(tall ? config.HScroll1Tray.Width() : viewer.Width() - Px(2) - config.VScroll1.Width());
    config.VScroll1Tray.setVisible(!tall);
    const bool wide = viewer.Width() > TrayWidth;
    config.VScroll1.setHeight(AtLeast(viewer.Height() - (wide ? Px(2) : config.HScroll1.Height() + Px(3)), 0));
    // A view 8000 high still gets a tray of 9340, and the part that does not fit is reached by
    // scrolling.
    config.OptionsTray.setHeight(AtLeast(viewer.Height() - (wide ? 0 : Px(18)), TrayHeight));
    config.HScroll1Tray.setVisible(!wide);

    // Reads the tray's new width and height, so it has to follow both calls that set them.
    config.FrameInfo.setWidth(AtLeast(config.OptionsTray.Width() - config.FrameInfo.Left(), 0));
    config.FrameInfo.setHeight(AtLeast(config.OptionsTray.Height() - config.FrameInfo.Top() - Px(4), 0));
    config.InfoPixTray.setLeft(AtLeast(config.FrameInfo.Width() / 2 - config.InfoPix.Width() / 2, Px()));
    config.Info.Move(back.Left(), config.ScaleHeight() - config.Info.Height() - Px(2), back.Width() + Px(2));
}

void OptionsTray_Resize(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    config.FrameCredits.setHeight(AtLeast(config.OptionsTray.Height() - config.FrameCredits.Top() - Px(4), 2000));
    config.Version.setTop(config.FrameCredits.Height() - Px(24));
}

// Every change of a scroll bar also closes the help box.
void ScrollOptions(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    // One scroll step is a quarter of the overhang plus 40 pixels. A tray 16000 wide in a view
    // 12000 wide moves 1000 and those 40 pixels per step.
    const double across = (config.OptionsTray.Width() - config.OptionsViewer.Width()) / 4 + Px(40);
    const double down = (config.OptionsTray.Height() - config.OptionsViewer.Height()) / 4 + Px(40);
    config.OptionsTray.Move(-config.HScroll1.Value() * across, -config.VScroll1.Value() * down);
    config.HelpInfoBox.setVisible(false);
}

} // namespace

void ConfigForm_Resize(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    config.MainTray.Move(0, 0, AtLeast(config.ScaleWidth() - Px(2), 0), AtLeast(config.ScaleHeight() - Px(20), 0));
    config.OptionsTray.Move(0, 0);
}

void ConnectLayoutEvents(core::BaseForm& form)
{
    core::ConfigForm& config = form.ConfigForm;
    config.MainTray.on().Resize = [&form](forms::Control&) { MainTray_Resize(form); };
    config.OptionsTray.on().Resize = [&form](forms::Control&) { OptionsTray_Resize(form); };
    // Scroll shares the Change handler, so the options follow the thumb while it is dragged.
    for (forms::ScrollBar* bar : {&config.HScroll1, &config.VScroll1}) {
        bar->on().Change = [&form](forms::Control&) { ScrollOptions(form); };
        bar->on().Scroll = bar->on().Change;
    }
}

} // namespace config
