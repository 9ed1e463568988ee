/*
 * Creates the frame of the options screen and gives its option controls their starting values.
 * Small helpers create a control in its parent, place it and return it, which lets the constructor
 * bind the struct's references in its initialiser list; the body then sets what the helpers leave
 * open. Members are initialised in the order the struct declares them, so a parent must be
 * declared before the controls inside it.
 */
#include "ConfigFrames.h"

namespace core {

using namespace forms;

namespace {

template <class T>
T& Placed(T& control, double left, double top, double width, double height)
{
    control.Move(left, top, width, height);
    return control;
}

// The frames form one column at left 40, so top plus height must stay short of the next top: 45 +
// 2115 = 2160 ends "Zip Lines", and "Buttons" starts at 2240.
Frame& MakeFrame(Form& form, Container& tray, const QString& name, const QString& caption, double top, double height)
{
    Frame& frame = Placed(form.create<Frame>(name, &tray), 40, top, 3735, height);
    frame.setCaption(caption);
    frame.setFont(Font{QStringLiteral("Arial"), 9});
    return frame;
}

// The box ends at 120 + 3495 = 3615, which leaves the same 120 at the right of a 3735 wide frame.
CheckBox& MakeCheck(Form& form, const QString& name, Frame& frame, const QString& caption, double top, int value)
{
    CheckBox& box = Placed(form.create<CheckBox>(name, &frame), 120, top, 3495, 300);
    box.setCaption(caption);
    box.setValue(value);
    return box;
}

// Ends at 120 + 1935 = 2055, just left of the number box MakeNumber puts at 2160 on the same row.
Label& MakeLabel(Form& form, const QString& name, Frame& frame, const QString& caption, double top)
{
    Label& label = Placed(form.create<Label>(name, &frame), 120, top, 1935, 255);
    label.setCaption(caption);
    label.setBackStyle(0);
    return label;
}

// The number is held as text, so a reader has to convert it.
TextBox& MakeNumber(Form& form, const QString& name, Frame& frame, double top, const QString& text)
{
    TextBox& box = Placed(form.create<TextBox>(name, &frame), 2160, top, 885, 300);
    box.setText(text);
    return box;
}

ScrollBar& MakeScroll(Form& form, const QString& name, PictureBox& tray, Qt::Orientation orientation)
{
    ScrollBar& bar = form.create<ScrollBar>(name, &tray, orientation);
    bar.setMin(0);
    bar.setMax(3);
    return bar;
}

} // namespace

ConfigFrames::ConfigFrames(Form& f)
    : Info(Placed(f.create<TextBox>("Info", &f), 60, 10200, 15960, 360)),
      MainTray(f.create<PictureBox>("MainTray", &f)),
      StuffBack(Placed(f.create<Label>("StuffBack", &MainTray), 60, 100, 15960, 300)),
      OptionsViewer(Placed(f.create<PictureBox>("OptionsViewer", &MainTray), 30, 440, 16000, 9000)),
      OptionsTray(Placed(f.create<PictureBox>("OptionsTray", &OptionsViewer), 0, 0, 16000, 9000)),
      VScroll1Tray(f.create<PictureBox>("VScroll1Tray", &MainTray)),
      VScroll1(MakeScroll(f, QStringLiteral("VScroll1"), VScroll1Tray, Qt::Vertical)),
      HScroll1Tray(f.create<PictureBox>("HScroll1Tray", &MainTray)),
      HScroll1(MakeScroll(f, QStringLiteral("HScroll1"), HScroll1Tray, Qt::Horizontal)), butbord(f, "butbord"),
      FramePos(MakeFrame(f, OptionsTray, QStringLiteral("FramePos"), QStringLiteral("Zip Lines"), 45, 2115)),
      FrameBut(MakeFrame(f, OptionsTray, QStringLiteral("FrameBut"), QStringLiteral("Buttons"), 2240, 1290)),
      FrameBox(MakeFrame(f, OptionsTray, QStringLiteral("FrameBox"), QStringLiteral("Boxes"), 3600, 1170)),
      FramePage(MakeFrame(f, OptionsTray, QStringLiteral("FramePage"), QStringLiteral("Share Task Pages"), 4840, 1110)),
      FrameApp(MakeFrame(f, OptionsTray, QStringLiteral("FrameApp"), QStringLiteral("Appearance"), 6040, 1185)),
      FrameCredits(MakeFrame(f, OptionsTray, QStringLiteral("FrameCredits"), QString(), 7280, 1950)),
      FrameInfo(MakeFrame(f, OptionsTray, QStringLiteral("FrameInfo"), QStringLiteral("Information"), 40, 7980)),
      RenameAct_ck(MakeCheck(f, QStringLiteral("RenameAct_ck"), FrameBut,
                             QStringLiteral("Allow Active Button Nickname Rename"), 320, vbChecked)),
      AddActive_ck(MakeCheck(f, QStringLiteral("AddActive_ck"), FrameBut,
                             QStringLiteral("Add New Active Button to Page for Items Launched From Page"), 660,
                             vbUnchecked)),
      ReDrawBoxxC(MakeCheck(f, QStringLiteral("ReDrawBoxxC"), FrameBox,
                            QStringLiteral("Show Box Features While Resizing"), 320, vbUnchecked)),
      Boxwidth(MakeLabel(f, QStringLiteral("Boxwidth"), FrameBox, QStringLiteral("Box Edge Width"), 700)),
      BoxEdgeWidth_in(MakeNumber(f, QStringLiteral("BoxEdgeWidth_in"), FrameBox, 660, QStringLiteral("6"))),
      Colors_ck(MakeCheck(f, QStringLiteral("Colors_ck"), FrameApp, QStringLiteral("Use Operating System Colors"), 320,
                          vbUnchecked)),
      MPwidth(MakeLabel(f, QStringLiteral("MPwidth"), FrameApp, QStringLiteral("Panel Divider Width"), 760)),
      MPEdgeWidth_in(MakeNumber(f, QStringLiteral("MPEdgeWidth_in"), FrameApp, 700, QStringLiteral("12")))
{
    Info.setAlignment(2);
    Info.setFont(Font{QStringLiteral("Arial"), 9.75});
    Info.setBackColor(SystemColor(vbMenuBar));
    Info.setText(QStringLiteral("InfoBar"));
    for (PictureBox* plain : {&MainTray, &OptionsViewer, &OptionsTray, &VScroll1Tray, &HScroll1Tray})
        plain->setBorderStyle(0);
    MainTray.setBackColor(SystemColor(vbWindowBackground));
    // Of the controls made here all but the InfoBar lie in this tray, so hiding it keeps them out
    // of sight at first.
    MainTray.setVisible(false);
    StuffBack.setAlignment(2);
    StuffBack.setBackStyle(0);
    StuffBack.setFont(Font{QStringLiteral("Arial"), 12});
    StuffBack.setCaption(QStringLiteral("Exit - Return To Main Interface"));
    VScroll1.setWidth(240);
    HScroll1.Move(-15, 0, 16000, 260);
    // A page step of 2 goes from 0 to 2 and then stops at the maximum of 3.
    HScroll1.setLargeChange(2);
    butbord.define(0, &OptionsTray).setVisible(false);
    // MakeFrame put this one in the left column, which ends at 40 + 3735 = 3775. Here it moves
    // beside that column and ends at 3855 + 12000 = 15855, inside the 16000 of OptionsTray.
    FrameInfo.Move(3855, 40, 12000, 7980);
    // Gives the long caption more room: 660 + 465 = 1125 still ends inside the frame's 1290.
    AddActive_ck.setHeight(465);
}

} // namespace core
