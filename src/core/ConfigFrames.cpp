#include "ConfigFrames.h"

namespace core {

using namespace forms;

namespace {

template <class T>
T& placed(T& control, double left, double top, double width, double height)
{
    control.Move(left, top, width, height);
    return control;
}

Frame& makeFrame(Form& form, Container& tray, const QString& name, const QString& caption, double top, double height)
{
    Frame& frame = placed(form.create<Frame>(name, &tray), 40, top, 3735, height);
    frame.setCaption(caption);
    frame.setFont(Font{QStringLiteral("Arial"), 9});
    return frame;
}

CheckBox& makeCheck(Form& form, const QString& name, Frame& frame, const QString& caption, double top, int value)
{
    CheckBox& box = placed(form.create<CheckBox>(name, &frame), 120, top, 3495, 300);
    box.setCaption(caption);
    box.setValue(value);
    return box;
}

Label& makeLabel(Form& form, const QString& name, Frame& frame, const QString& caption, double top)
{
    Label& label = placed(form.create<Label>(name, &frame), 120, top, 1935, 255);
    label.setCaption(caption);
    label.setBackStyle(0);
    return label;
}

TextBox& makeNumber(Form& form, const QString& name, Frame& frame, double top, const QString& text)
{
    TextBox& box = placed(form.create<TextBox>(name, &frame), 2160, top, 885, 300);
    box.setText(text);
    return box;
}

ScrollBar& makeScroll(Form& form, const QString& name, PictureBox& tray, Qt::Orientation orientation)
{
    ScrollBar& bar = form.create<ScrollBar>(name, &tray, orientation);
    bar.setMin(0);
    bar.setMax(3);
    return bar;
}

} // namespace

ConfigFrames::ConfigFrames(Form& f)
    : Info(placed(f.create<TextBox>("Info", &f), 60, 10200, 15960, 360)),
      MainTray(f.create<PictureBox>("MainTray", &f)),
      StuffBack(placed(f.create<Label>("StuffBack", &MainTray), 60, 100, 15960, 300)),
      OptionsViewer(placed(f.create<PictureBox>("OptionsViewer", &MainTray), 30, 440, 16000, 9000)),
      OptionsTray(placed(f.create<PictureBox>("OptionsTray", &OptionsViewer), 0, 0, 16000, 9000)),
      VScroll1Tray(f.create<PictureBox>("VScroll1Tray", &MainTray)),
      VScroll1(makeScroll(f, QStringLiteral("VScroll1"), VScroll1Tray, Qt::Vertical)),
      HScroll1Tray(f.create<PictureBox>("HScroll1Tray", &MainTray)),
      HScroll1(makeScroll(f, QStringLiteral("HScroll1"), HScroll1Tray, Qt::Horizontal)), butbord(f, "butbord"),
      FramePos(makeFrame(f, OptionsTray, QStringLiteral("FramePos"), QStringLiteral("Zip Lines"), 45, 2115)),
      FrameBut(makeFrame(f, OptionsTray, QStringLiteral("FrameBut"), QStringLiteral("Buttons"), 2240, 1290)),
      FrameBox(makeFrame(f, OptionsTray, QStringLiteral("FrameBox"), QStringLiteral("Boxes"), 3600, 1170)),
      FramePage(makeFrame(f, OptionsTray, QStringLiteral("FramePage"), QStringLiteral("Share Task Pages"), 4840, 1110)),
      FrameApp(makeFrame(f, OptionsTray, QStringLiteral("FrameApp"), QStringLiteral("Appearance"), 6040, 1185)),
      FrameCredits(makeFrame(f, OptionsTray, QStringLiteral("FrameCredits"), QString(), 7280, 1950)),
      FrameInfo(makeFrame(f, OptionsTray, QStringLiteral("FrameInfo"), QStringLiteral("Information"), 40, 7980)),
      RenameAct_ck(makeCheck(f, QStringLiteral("RenameAct_ck"), FrameBut,
                             QStringLiteral("Allow Active Button Nickname Rename"), 320, vbChecked)),
      AddActive_ck(makeCheck(f, QStringLiteral("AddActive_ck"), FrameBut,
                             QStringLiteral("Add New Active Button to Page for Items Launched From Page"), 660,
                             vbUnchecked)),
      ReDrawBoxxC(makeCheck(f, QStringLiteral("ReDrawBoxxC"), FrameBox,
                            QStringLiteral("Show Box Features While Resizing"), 320, vbUnchecked)),
      Boxwidth(makeLabel(f, QStringLiteral("Boxwidth"), FrameBox, QStringLiteral("Box Edge Width"), 700)),
      BoxEdgeWidth_in(makeNumber(f, QStringLiteral("BoxEdgeWidth_in"), FrameBox, 660, QStringLiteral("6"))),
      Colors_ck(makeCheck(f, QStringLiteral("Colors_ck"), FrameApp, QStringLiteral("Use Operating System Colors"), 320,
                          vbUnchecked)),
      MPwidth(makeLabel(f, QStringLiteral("MPwidth"), FrameApp, QStringLiteral("Panel Divider Width"), 760)),
      MPEdgeWidth_in(makeNumber(f, QStringLiteral("MPEdgeWidth_in"), FrameApp, 700, QStringLiteral("12")))
{
    Info.setAlignment(2);
    Info.setFont(Font{QStringLiteral("Arial"), 9.75});
    Info.setBackColor(SystemColor(vbMenuBar));
    Info.setText(QStringLiteral("InfoBar"));
    for (PictureBox* plain : {&MainTray, &OptionsViewer, &OptionsTray, &VScroll1Tray, &HScroll1Tray})
        plain->setBorderStyle(0);
    MainTray.setBackColor(SystemColor(vbWindowBackground));
    MainTray.setVisible(false);
    StuffBack.setAlignment(2);
    StuffBack.setBackStyle(0);
    StuffBack.setFont(Font{QStringLiteral("Arial"), 12});
    StuffBack.setCaption(QStringLiteral("Exit - Return To Main Interface"));
    VScroll1.setWidth(240);
    HScroll1.Move(-15, 0, 16000, 260);
    HScroll1.setLargeChange(2);
    butbord.define(0, &OptionsTray).setVisible(false);
    FrameInfo.Move(3855, 40, 12000, 7980);
    AddActive_ck.setHeight(465);
}

} // namespace core
