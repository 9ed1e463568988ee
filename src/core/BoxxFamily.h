#pragma once

#include "ImageListArray.h"

#include "forms/ControlArray.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListView.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"

namespace core {

struct PageFamily;

// A box is one index lidx across these arrays. Element 0 of each is the
// hidden template; boxes start at 1. The template box lies in the template
// Box Section BoxxArea(0).
struct BoxxFamily {
    BoxxFamily(forms::Form& form, PageFamily& pages);

    // The frame: every box but the CLIF result box has all of it.
    forms::ControlArray<forms::PictureBox> Boxx;     // Tag = BoxxKind
    forms::ControlArray<forms::PictureBox> BoxxTray; // inner panel, inset by the edge
    forms::ControlArray<forms::Line> BoxxLineT;
    forms::ControlArray<forms::Line> BoxxLineL;
    forms::ControlArray<forms::Line> v1; // Tag = height as last drawn
    forms::ControlArray<forms::Line> v2;
    forms::ControlArray<forms::Line> v3;
    forms::ControlArray<forms::Line> v4;
    forms::ControlArray<forms::Line> h1; // Tag = width as last drawn
    forms::ControlArray<forms::Line> h2;
    forms::ControlArray<forms::Line> h3;
    forms::ControlArray<forms::Line> h4;
    forms::ControlArray<forms::PictureBox> BoxxTitleTray;
    forms::ControlArray<forms::Label> BoxxTitleText; // Tag = BoxxRoot
    forms::ControlArray<forms::Line> titTop;
    forms::ControlArray<forms::Line> titLeft;
    forms::ControlArray<forms::Shape> BoxxTitleTrayShad;
    forms::ControlArray<forms::PictureBox> BoxxMenuBar_base; // Tag = history entry shown
    forms::ControlArray<forms::PictureBox> BoxxMenuBar_tray; // Tag = press flag
    forms::ControlArray<forms::Label> BoxxMenuBar_text;
    forms::ControlArray<forms::PictureBox> BoxxMenuBar_ico;
    forms::ControlArray<forms::Image> BoxxMenuBar_img;

    // The lists and their companions, by kind.
    ImageListArray FileImages;
    forms::ControlArray<forms::ListView> FolderList;
    forms::ControlArray<forms::PictureBox> spacetray;
    forms::ControlArray<forms::Shape> gauge;
    forms::ControlArray<forms::TextBox> Filter;
    forms::ControlArray<forms::ListView> FileList;
    forms::ControlArray<forms::PictureBox> ShowFiles;
    forms::ControlArray<forms::Label> ShowFilesText;
    forms::ControlArray<forms::PictureBox> FoldHistTray; // Tag = ","-list of history entries
    forms::ControlArray<forms::Line> drag1;
    forms::ControlArray<forms::Line> drag4;
    forms::ControlArray<forms::Line> dragL;
    forms::ControlArray<forms::Line> dragR;
    forms::ControlArray<forms::Image> BoxxArr1;
    forms::ControlArray<forms::Image> BoxxArr2;

    // Right and bottom frame lines of the CLIF result box only.
    forms::ControlArray<forms::Line> BoxxLineR;
    forms::ControlArray<forms::Line> BoxxLineB;

    // Holders of two arrow pictures, in the template box's tray.
    forms::Image& UpArr2F;
    forms::Image& DownArr1F;

    // The shared title strip laid over the current box's title bar.
    forms::PictureBox& BoxxTop;
    // The working rectangle of a box being resized; it lies in the hidden
    // template Box Section and is never seen.
    forms::PictureBox& BoxxProxy;
};

} // namespace core
