#pragma once

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

namespace core {

// The main window's single design-time controls, by area, at their design
// geometry; the layout moves most of them at run time.
struct MainWindowControls {
    explicit MainWindowControls(forms::Form& form);

    // Top bar: the page heading row and the "...More Options" label.
    forms::Image& TopPageButTray;
    forms::Label& TopPageButText;
    forms::Label& TopPageButCount;
    forms::Image& TopPageButPic;
    forms::Line& TopLine;
    forms::PictureBox& PageTurner;
    forms::PictureBox& Comp_prev;
    forms::PictureBox& Comp_nex;
    forms::Image& Comp_prev_img;
    forms::Image& Comp_nex_img;
    forms::Label& BigButton;
    forms::Label& FirstStart;
    // Measures texts (GetTextWidth): hidden, auto-sized, transparent.
    forms::Label& WidthBuddy;

    // Button Section viewport and its scroll arrows; the current page's
    // SidePanelTray lies inside the viewport.
    forms::PictureBox& SidePanelTray_tray;
    forms::PictureBox& Bpanel_Up;
    forms::PictureBox& Bpanel_down;

    // Box Section viewport and the background behind both sections.
    forms::PictureBox& PageBack;
    forms::PictureBox& viewer;

    // MainPanel: ActiveStack, splitter, Stored Section, trays, new-box button.
    forms::PictureBox& MainPanel;
    forms::ControlArray<forms::PictureBox> MPedge;
    forms::PictureBox& AllActiveTray_tray;
    forms::PictureBox& AllActiveTray;
    forms::PictureBox& MainPanelSplitter;
    forms::ControlArray<forms::Image> MPsizer;
    forms::Image& MPda;
    forms::Image& MPua;
    forms::PictureBox& AllStoredTray_tray;
    forms::PictureBox& AllStoredTray;
    forms::PictureBox& AllActive_up;
    forms::PictureBox& AllActive_down;
    forms::PictureBox& AllStored_up;
    forms::PictureBox& AllStored_down;
    forms::PictureBox& Recycletray;
    forms::PictureBox& RecyclePic;
    forms::PictureBox& Printertray;
    forms::PictureBox& Printer;
    forms::PictureBox& NewBoxxBut;

    // InfoBar with the CLIF field.
    forms::PictureBox& InfoTray;
    forms::TextBox& InfoText;
    forms::Label& InfoCaption;

    // Clipboard Caddie, inside the Button Section viewport: the content
    // picture on its left; MPsizer(1) to (6), the background-action pictures,
    // stacked on its right.
    forms::PictureBox& Floater;
    forms::PictureBox& Icon2But;
    // The clipboard text targets: TextTarget(0) marks the box-list entry that
    // holds the clipboard text, or offers a page of that name beside the page
    // heading; TextTargetPath(1) offers the clipboard's path on a box's
    // folder-history strip.
    forms::ControlArray<forms::PictureBox> TextTarget;
    forms::ControlArray<forms::PictureBox> TextTargetPath;

    // Hidden sorted lists: the page order and the work lists of a re-sort.
    forms::ListBox& cat_list;
    forms::ListBox& SortListPos;
    forms::ListBox& SortListNeg;

    // Deferred work: the refresh after a switch or a box change (one shot,
    // 1 s), the click job of a press (200 ms), the hold that renames (600 ms).
    forms::Timer& TimerBC;
    forms::Timer& Timer4Bars;
    forms::Timer& TimerComp;

    // The hover border: four lines, 1 top, 2 right, 3 bottom, 4 left; the
    // Tag of line 1 names the control it was last placed around ("0": none).
    // OrangeBox is the hidden store the border is parked in.
    forms::ControlArray<forms::Line> butbord;
    forms::PictureBox& OrangeBox;
    // Running-window refresh (300 ms), clocks (1 s), the hold that renames a
    // nickname (600 ms), the launched-from-page period (30 s), the InfoBar
    // hint hold (4 s).
    forms::Timer& TimerAA;
    forms::Timer& TimerDate;
    forms::Timer& TimerBut;
    forms::Timer& TimerSFP;
    forms::Timer& Timer4title;
    // The nickname editor, the nickname refresh icon and the InfoTip with its
    // text.
    forms::TextBox& EditNickname;
    forms::PictureBox& ButtNickRefresh;
    forms::PictureBox& InfoTip;
    forms::Label& InfoTipText;
    // Deletes temporary Text Block files (1 s, one shot); the hidden "Copy to"
    // and Command Runner lists.
    forms::Timer& TimerRmF;
    forms::ListBox& ListCopTo;
    forms::ListBox& ListCR;
    // The tiny arrows inside the scroll arrow boxes, and the hidden picture
    // the splitter shows for fitting the ActiveStack to its buttons.
    forms::Image& AllActive_up_img;
    forms::Image& AllActive_down_img;
    forms::Image& AllStored_up_img;
    forms::Image& AllStored_down_img;
    forms::Image& bpanel_up_img;
    forms::Image& Bpanel_down_img;
    forms::Image& TidyUp;
};

// The InfoBar's own words, which name no place of the window.
inline constexpr auto InfoBarCaption = "InfoBar && CommandLine ItemFind";

} // namespace core
