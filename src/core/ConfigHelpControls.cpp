/*
 * Builds the help side of the options screen: a picture of the main window drawn with shapes and
 * samples, the links lying on it, the credits and the box for help text. A table gives each
 * picture link its index, caption and place, and the constructor creates them in one InfoLink
 * array together with two links of the credits. Three samples are placed after the links, because
 * they take their position from the links' measured widths. The help box and some links start
 * hidden.
 */
#include "ConfigHelpControls.h"
#include "ProductPictures.h"
#include "ProgramVersion.h"

#include "forms/Pictures.h"

namespace core {

using namespace forms;

namespace {

// One link of the picture. index is its element in InfoLink, so it must be unique there; 0 and 100
// belong to the two links made outside the table. In a caption, && stands for one shown ampersand.
struct LinkPlace {
    int index;
    const char* caption;
    int alignment; // 0 left, 1 right, 2 centre
    double left, top;
    bool shown;
};

// The links of the information picture, at their places on it.
constexpr LinkPlace PictureLinks[] = {
    {1, "Introduction", 0, 240, 120, true},
    {2, "Known Issues && Limitations", 0, 9260, 120, true},
    {3, "TaskBook", 2, 220, 2980, true},
    {4, "TaskBook Buttons", 1, 1230, 5490, true},
    {5, "MainPanel", 2, 2115, 2985, true},
    {6, "MainPanel Buttons", 2, 8790, 1860, true},
    {7, "BoxTop", 2, 5085, 1900, true},
    {8, "PageMenu Bar", 2, 240, 840, true},
    {9, "Trash Tray", 2, 10590, 7080, true},
    {10, "Printer Tray", 2, 9280, 7080, true},
    {11, "NewBox Button", 2, 7700, 7080, true},
    {12, "Clipboard Caddie && TidyHidy Button", 0, 8265, 4590, true},
    {13, "Grouper Fancy Buttons", 0, 4965, 6810, true},
    {14, "Available Items Panel", 2, 4965, 5415, true},
    {15, "TextTarget", 0, 1425, 6940, true},
    {16, "Box", 2, 5160, 1095, true},
    {17, "De-Installation Instructions", 2, 3870, 120, false},
    {18, "InfoBar && CommandLine ItemFind(CLIF)", 2, 810, 3255, true},
};

// Auto-size is on before the caption is set, so the link has its width when it is returned; the
// constructor centres samples by that width.
Label& MakeLink(ControlArray<Label>& links, int index, Container& parent, const QString& caption, double size)
{
    Label& link = links.define(index, &parent);
    link.setBackStyle(0);
    link.setFont(Font{QStringLiteral("Arial"), size});
    link.setAutoSize(true);
    link.setCaption(caption);
    return link;
}

// The picture is drawn with shapes, which never take the mouse from the
// links over them.
Shape& MakeShape(Form& form, const QString& name, PictureBox& picture, double left, double top, double width,
                 double height)
{
    Shape& shape = form.create<Shape>(name, &picture);
    shape.Move(left, top, width, height);
    shape.setBackStyle(1);
    return shape;
}

Label& MakeBoxLabel(Form& form, PictureBox& box, const QString& name, const QString& caption, double left, double top)
{
    Label& label = form.create<Label>(name, &box);
    label.setFont(Font{QStringLiteral("Arial"), 8.25});
    label.setForeColor(SystemColor(vbInfoText));
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setAlignment(2);
    label.setCaption(caption);
    // Placing by left and top alone keeps the size the caption gave.
    label.Move(left, top);
    return label;
}

} // namespace

// The three parents must exist already. The shapes divide one outline: TaskBook runs from 1500 to
// 6800, the bars take 300 at its top and bottom, and the 4700 left between 1800 and 6500 is the
// height of TaskBar and ConfigTaskBook.
ConfigHelpControls::ConfigHelpControls(Form& f, Frame& FrameInfo, Frame& FrameCredits, PictureBox& MainTray)
    : InfoPixTray(f.create<PictureBox>("InfoPixTray", &FrameInfo)),
      InfoPix(f.create<PictureBox>("InfoPix", &InfoPixTray)),
      TaskBook(MakeShape(f, QStringLiteral("TaskBook"), InfoPix, 600, 1500, 10800, 5300)),
      TopBar(MakeShape(f, QStringLiteral("TopBar"), InfoPix, 600, 1500, 10800, 300)),
      BottomBar(MakeShape(f, QStringLiteral("BottomBar"), InfoPix, 600, 6500, 10800, 300)),
      TaskBar(MakeShape(f, QStringLiteral("TaskBar"), InfoPix, 9000, 1800, 2400, 4700)),
      ConfigTaskBook(MakeShape(f, QStringLiteral("ConfigTaskBook"), InfoPix, 600, 1800, 3300, 4700)),
      ConfigTaskBar(MakeShape(f, QStringLiteral("ConfigTaskBar"), InfoPix, 7500, 5820, 3900, 680)),
      Button1(f.create<PictureBox>("Button1", &InfoPix)), Button2(f.create<PictureBox>("Button2", &InfoPix)),
      NickName(f.create<Label>("NickName", &Button2)), BoxTopTray(f.create<PictureBox>("BoxTopTray", &InfoPix)),
      BoxTopCover(f.create<PictureBox>("BoxTopCover", &BoxTopTray)),
      CaddieTray(f.create<PictureBox>("CaddieTray", &InfoPix)), NewBox(f.create<Image>("NewBox", &InfoPix)),
      Printertray(f.create<PictureBox>("Printertray", &InfoPix)),
      Printer(f.create<PictureBox>("Printer", &Printertray)),
      Recycletray(f.create<PictureBox>("Recycletray", &InfoPix)),
      RecyclePic(f.create<PictureBox>("RecyclePic", &Recycletray)), InfoLink(f, "InfoLink"),
      Logo(f.create<PictureBox>("Logo", &FrameCredits)), Version(f.create<Label>("Version", &FrameCredits)),
      ProductIcon(f.create<Image>("ProductIcon", &FrameCredits)),
      HelpInfoBox(f.create<PictureBox>("HelpInfoBox", &MainTray)),
      HelpInfoText(MakeBoxLabel(f, HelpInfoBox, QStringLiteral("HelpInfoText"), QStringLiteral("InfoTip"), 195, 285)),
      HelpInfoClose(MakeBoxLabel(f, HelpInfoBox, QStringLiteral("HelpInfoClose"), QStringLiteral("Close"), 4395, 30)),
      CopyText(MakeBoxLabel(f, HelpInfoBox, QStringLiteral("CopyText"), QStringLiteral("Copy This Text"), 180, 1890)),
      OnlineLink(MakeBoxLabel(f, HelpInfoBox, QStringLiteral("OnlineLink"), QStringLiteral("Find More Info Online"),
                              3375, 1875))
{
    for (PictureBox* plain : {&InfoPixTray, &InfoPix, &Button1, &Button2, &BoxTopTray, &BoxTopCover, &CaddieTray,
                              &Printertray, &Printer, &Recycletray, &RecyclePic})
        plain->setBorderStyle(0);
    BoxTopTray.Move(4200, 2200, 2400, 300);
    // Leaves a margin of 45 on three sides: 1800 + 555 = 2355 of 2400, and 45 + 210 = 255 of 300.
    BoxTopCover.Move(1800, 45, 555, 210);
    CaddieTray.Move(7800, 4560, 300, 300);
    InfoPixTray.Move(105, 195, 11820, 7665);
    InfoPixTray.setBackColor(RGB(128, 255, 128));
    InfoPix.Move(0, 0, 12000, 7455);
    // The tray is 7665 high and the picture 7455, so a strip of 210 shows below it; the shared
    // colour hides the edge. At the right 12000 - 11820 = 180 is cut off, beyond the shapes, which
    // end at 11400.
    InfoPix.setBackColor(InfoPixTray.BackColor());
    TaskBook.setBackColor(RGB(255, 255, 255));
    Button1.Move(800, 4600, 2700, 600);
    Button2.Move(9200, 2300, 2000, 420);
    NickName.Move(120, 90, 1760, 240);
    NickName.setBackStyle(0);
    NickName.setFont(Font{QStringLiteral("MS Sans Serif"), 8.25, true});
    NickName.setCaption(QStringLiteral("NickName"));
    for (const LinkPlace& place : PictureLinks) {
        Label& link = MakeLink(InfoLink, place.index, InfoPix, QString::fromLatin1(place.caption), 9);
        link.setAlignment(place.alignment);
        link.Move(place.left, place.top);
        link.setVisible(place.shown);
    }
    // The tray row's samples stand over their links, as the main window's
    // stand at the MainPanel's foot.
    const auto overLink = [this](Control& sample, int link, double width, double height) {
        // Centres the sample on the link: a link at 7700 that is 1200 wide gives 7700 + 600 - 240
        // = 8060 for a sample 480 wide. The top is 5820 + 90 = 5910, inside the ConfigTaskBar.
        const Label& label = InfoLink[link];
        sample.Move(label.Left() + label.Width() / 2 - width / 2, ConfigTaskBar.Top() + 90, width, height);
    };
    overLink(NewBox, 11, 480, 480);
    overLink(Printertray, 10, 600, 540);
    overLink(Recycletray, 9, 600, 540);
    for (PictureBox* icon : {&Printer, &RecyclePic})
        icon->Move(60, 30, 480, 480);
    Label& clif = InfoLink[18];
    // Auto-size goes off first, or it would undo the fixed size below, in which the long caption
    // wraps.
    clif.setAutoSize(false);
    clif.setWordWrap(true);
    clif.Move(810, 3255, 1605, 675);

    Logo.Move(160, 240, 3360, 1000);
    Logo.setBorderStyle(0);
    // 3360 x 1000 twips at 15 twips a pixel; the "Why?" link keeps its corner.
    // Its picture comes when the screen is first shown (ShowConfigForm): the
    // name's font is loaded then, not at every start.
    MakeLink(InfoLink, 0, Logo, QStringLiteral("Why?"), 8.25).Move(1410, 840);
    InfoLink[0].setAlignment(1);
    InfoLink[0].setVisible(false);
    Label& donate = MakeLink(InfoLink, 100, FrameCredits, QStringLiteral("Make A Donation"), 9);
    // The link gets a fixed width equal to the logo's, so that centring has an effect; an
    // auto-sized label would just fit its text.
    donate.setAutoSize(false);
    donate.setAlignment(2);
    donate.Move(160, 1425, 3360, 255);
    donate.setVisible(false);
    Version.Move(160, 1600, 3360, 255);
    Version.setAlignment(2);
    Version.setBackStyle(0);
    Version.setCaption(QStringLiteral("Version ") + ProgramVersion());
    ProductIcon.setPicture(ProductPicture(32, devicePixelRatio()));
    ProductIcon.setVisible(false);

    HelpInfoBox.Move(0, 0, 5100, 2190);
    HelpInfoBox.setBackColor(SystemColor(vbInfoBackground));
    HelpInfoBox.setVisible(false);
    // With wrapping on, the width stays at 4695 and auto-size lets the text grow downwards. From
    // 285 it has 1590 before the bottom row at 1875.
    HelpInfoText.setWordWrap(true);
    HelpInfoText.setAlignment(0);
    HelpInfoText.setWidth(4695);
}

} // namespace core
