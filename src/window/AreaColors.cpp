/*
 * Turns an area's base colour into the colours of the controls that make it up, on the main form
 * and on the configuration form alike. SetAreaColors parses the text once and passes the value to
 * the function for the named area, which writes straight to the controls; nothing is remembered
 * here. Element 0 of a control array is the template. Order counts twice over: a frame takes its
 * shades from the box's present back colour, so colouring comes before drawing, and MainPanel
 * shades its splitter lines from a colour that TopBar sets, so TopBar has to run first.
 */
#include "window/Colors.h"
#include "window/Window.h"

#include "core/BaseForm.h"
#include "forms/App.h"

#include <QPainter>

namespace window {

using forms::OleColor;

namespace {

// The comma fold calls setBackColor on the arguments from left to right, so controls of unrelated
// types can share one call.
template <class... Controls>
void SetBack(OleColor color, Controls&... controls)
{
    (controls.setBackColor(color), ...);
}

// A picture's drawn pixels in one colour, their coverage kept.
QImage Tinted(QImage picture, OleColor ink)
{
    QPainter painter(&picture);
    // SourceIn multiplies the ink by the alpha already in the picture: a clear pixel stays clear
    // and a half-covered edge pixel becomes half-covered ink. A picture without an alpha channel
    // would turn into a solid rectangle.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), forms::toQColor(ink));
    return picture;
}

void TopBar(core::BaseForm& form, OleColor c)
{
    // Black on the program's own grey; on the desktop's button face, the
    // desktop's text colour for it, which a dark scheme makes light.
    const bool desktopColours = form.ConfigForm.Colors_ck.Value() != 0;
    const OleColor ink = desktopColours ? forms::SystemColor(forms::vbButtonText) : 0;
    form.TopPageButText.setForeColor(Shade(ink, "ShadowSlighter"));
    form.TopPageButCount.setForeColor(form.TopPageButText.ForeColor());
    form.BigButton.setForeColor(form.TopPageButText.ForeColor());
    // The tinted picture replaces the one it was made from. As the coverage survives, tinting
    // again changes the colour and not the shape.
    if (desktopColours)
        form.TopPageButPic.setPicture(Tinted(form.TopPageButPic.Picture(), form.TopPageButText.ForeColor()));

    core::ConfigForm& config = form.ConfigForm;
    SetBack(c, config, config.FrameBut, config.FrameBox);
    SetBack(c, config.FrameApp, config.ReDrawBoxxC, config.RenameAct_ck, config.AddActive_ck, config.Colors_ck);
    SetBack(c, config.MainTray, config.OptionsViewer, config.OptionsTray, config.FramePos, config.FramePage,
            config.FrameCredits, config.FrameInfo, config.Info, config.VScroll1Tray, config.HScroll1Tray);
    SetBack(c, config.ZipPic, config.sliderH_tray[0], config.sliderH_tray[1], config.sliderV_tray[0],
            config.sliderV_tray[1], config.ExportButt, config.ImportButt);
    // Bevels come after SetBack because setting a back colour wipes what was drawn on the box, and
    // the bevel's shades are worked out from that colour.
    DrawBevel(config.ExportButt);
    DrawBevel(config.ImportButt);
    SetBack(c, config.InfoPix, config.InfoPixTray, config.TopBar, config.BottomBar, config.BoxTopCover);
    config.HelpInfoBox.setBackColor(forms::SystemColor(forms::vbInfoBackground));
    // Logo is not given the base colour here; its inset is shaded from the back colour it already
    // has.
    DrawInset(config.Logo);

    SetBack(c, form.EditComp1, form.EditOrAddPage);
    SetBack(c, form.AABTray[0], form.SABTray[0], form.BABTray[0], form.CompActionBoxxTray[0]);
    // The form itself and MainPanelSplitter are coloured here. The border lines below read the
    // form's colour back, and MainPanel and DrawNewBoxxButDown later read the splitter's.
    SetBack(c, form.MainPanelSplitter, form.PageTurner, form.Comp_nex, form.Comp_prev, form, form.BoxxTop,
            form.BoxxTray[0]);
    SetBack(c, form.CloseBoxx[0], form.ShowFiles[0], form.BoxxMenuBar_ico[0], form.BoxxMenuBar_tray[0],
            form.BoxxMenuBar_base[0]);
    SetBack(c, form.ItemsPanel, form.BoxxMenuItem_tray[0], form.BoxxMenuItem_pic[0]);
    SetBack(c, form.PageMenuTray, form.PageMenu_up, form.PageMenu_down, form.PageMenuBase, form.NewPageButt,
            form.PageMenuItem[0]);
    // Light lines form the top and left edges and dark ones the right and bottom, which makes the
    // frames look raised. Each shade is worked out for one line and copied to the rest, so they
    // cannot differ.
    form.drag1[0].setBorderColor(Shade(form.BackColor(), "HighLight"));
    for (forms::Line* line : {&form.dragL[0], &form.titTop[0], &form.titLeft[0], &form.cont_top, &form.cont_lef})
        line->setBorderColor(form.drag1[0].BorderColor());
    form.drag4[0].setBorderColor(Shade(form.BackColor(), "Shadow"));
    for (forms::Line* line : {&form.dragR[0], &form.cont_bot, &form.cont_rig})
        line->setBorderColor(form.drag4[0].BorderColor());
    SetBack(c, form.InfoTray, form.InfoCaption, form.InfoText);
    // The grooves between the page action box's rows: dark above, light below.
    for (auto* dark : {&form.ABLine1T, &form.ABLine2T, &form.ABLine3T, &form.ABLine4T, &form.ABLine5T, &form.ABLine6T,
                       &form.ABLine7T})
        (*dark)[0].setBorderColor(Shade(c, "Shadow"));
    // The loop holds pointers to whole control arrays, hence the dereference before taking element
    // 0.
    for (auto* light : {&form.ABLine1B, &form.ABLine2B, &form.ABLine3B, &form.ABLine4B, &form.ABLine5B, &form.ABLine6B,
                        &form.ABLine7B})
        (*light)[0].setBorderColor(Shade(c, "HighLight"));
    form.ButtText[0].setBackColor(forms::SystemColor(forms::vbInfoBackground));
}

// Colours the configuration form's counterparts first, then the tray; the remaining controls take
// the colour the tray reports, so they match it.
void SidePanel(core::BaseForm& form, OleColor c)
{
    SetBack(c, form.ConfigForm.TaskBook, form.ConfigForm.ConfigTaskBook, form.ConfigForm.Button1);
    form.SidePanelTray_tray.setBackColor(c);
    const OleColor back = form.SidePanelTray_tray.BackColor();
    SetBack(back, form.SidePanelTray[0], form.PageBack, form.Bpanel_Up, form.Bpanel_down);
}

// The Clipboard Caddie's note icon: five one-pixel lines in shades of the
// tray's own colour.
void DrawCaddieNote(forms::PictureBox& tray)
{
    // The table below is in pixels while Line takes twips. At 15 twips to the pixel the first line
    // runs from (15, 15) to (285, 15).
    const double px = tray.app().env().screen->TwipsPerPixelX(), py = tray.app().env().screen->TwipsPerPixelY();
    const OleColor light = Shade(tray.BackColor(), QStringLiteral("HighLight"));
    const OleColor dark = Shade(tray.BackColor(), QStringLiteral("Shadow"));
    // The two dark bottom pieces leave the lower edge open between x 10 and x 15.
    const struct {
        int x1, y1, x2, y2;
        OleColor color;
    } lines[] = {{1, 1, 19, 1, light},
                 {1, 18, 1, 1, light},
                 {18, 2, 18, 18, dark},
                 {2, 18, 10, 18, dark},
                 {15, 18, 19, 18, dark}};
    for (const auto& l : lines)
        tray.Line(l.x1 * px, l.y1 * py, l.x2 * px, l.y2 * py, l.color);
}

void MainPanel(core::BaseForm& form, OleColor c)
{
    core::ConfigForm& config = form.ConfigForm;
    SetBack(c, config.ConfigTaskBar, config.TaskBar);
    for (forms::PictureBox* tray : {&config.Printertray, &config.Recycletray}) {
        // DrawInset reads the tray's back colour, so this has to come first.
        tray->setBackColor(c);
        DrawInset(*tray);
    }
    config.Button2.setBackColor(c);
    DrawBevel(config.Button2);
    config.NickName.setForeColor(forms::SystemColor(forms::vbInactiveCaptionText));
    SetBack(c, config.CaddieTray, config.Printer, config.RecyclePic);
    // Needs CaddieTray coloured already: its lines are shades of that colour, and colouring
    // afterwards would erase them.
    DrawCaddieNote(config.CaddieTray);
    form.MainPanel.setBackColor(c);
    const OleColor back = form.MainPanel.BackColor();
    SetBack(back, form.AllActiveTray_tray, form.AllStoredTray_tray, form.Recycletray, form.RecyclePic, form.Printertray,
            form.Printer, form.NewBoxxBut, form.MPedge[1], form.AllActive_up, form.AllActiveTray, form.AllActive_down);
    // The splitter has a base colour of its own, set with the top bar, so its edge lines are
    // shaded from that and not from c.
    const OleColor splitter = form.MainPanelSplitter.BackColor();
    form.Sp1.setBorderColor(Shade(splitter, "HighLight"));
    form.SpL.setBorderColor(Shade(splitter, "HighLight"));
    form.Sp2.setBorderColor(Shade(splitter, "Shadow"));
    form.SpR.setBorderColor(Shade(splitter, "Shadow"));
    SetBack(back, form.AllStored_up, form.AllStoredTray, form.AllStored_down);
    // Comes last because it derives the button's frame shades from MainPanel's back colour, set
    // above.
    DrawNewBoxxButUp(form);
}

void BoxxArea(core::BaseForm& form, OleColor c)
{
    form.ConfigForm.BoxTopTray.setBackColor(c);
    DrawBevel(form.ConfigForm.BoxTopTray);
    form.viewer.setBackColor(c);
    form.MPLeft1.setBorderColor(c);
    form.Div1Line[1].setBorderColor(Shade(c, "HighLight"));
    form.Div1Line[2].setBorderColor(Shade(c, "Shadow"));
    form.Div1Line[3].setBorderColor(Shade(c, "Shadow"));
    form.Div1Line[4].setBorderColor(form.Div1Line[1].BorderColor());
    form.BoxxArea[0].setBackColor(form.viewer.BackColor());
    // Boxes are slightly darker than the area behind them, while their left and top lines are
    // lighter than it.
    form.Boxx[0].setBackColor(Shade(form.viewer.BackColor(), "ShadowSlight"));
    form.BoxxLineL[0].setBorderColor(Shade(form.viewer.BackColor(), "HighLight"));
    form.BoxxLineT[0].setBorderColor(Shade(form.viewer.BackColor(), "HighLight"));
    // These four follow the desktop's system colours and ignore c, so they look the same whatever
    // base colour is chosen.
    form.ButtDT[0].setBackColor(forms::SystemColor(forms::vbDesktop));
    form.ButtWin[0].setBorderColor(forms::SystemColor(forms::vbInactiveBorder));
    form.ButtWin[0].setBackColor(forms::SystemColor(forms::vbWindowBackground));
    form.ButtWinT[0].setBackColor(forms::SystemColor(forms::vbInactiveTitleBar));
}

} // namespace

// Area names must match exactly, including case; an unknown name changes nothing. The colour may
// be written either way: "255" and "&H0000FF" both give 255, which is red, since red is the lowest
// byte.
void SetAreaColors(core::BaseForm& form, const QString& area, const QString& backColor)
{
    const OleColor c = ColorFromText(backColor);
    if (area == u"TopBar")
        TopBar(form, c);
    else if (area == u"SidePanel")
        SidePanel(form, c);
    else if (area == u"MainPanel")
        MainPanel(form, c);
    else if (area == u"BoxxArea")
        BoxxArea(form, c);
}

} // namespace window
