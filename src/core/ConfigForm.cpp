#include "ConfigForm.h"

namespace core {

using namespace forms;

namespace {

Frame& makeFrame(Form& form, const QString& name, const QString& caption, double top, double height)
{
    Frame& frame = form.create<Frame>(name, &form);
    frame.Move(40, top, 3735, height);
    frame.setCaption(caption);
    return frame;
}

CheckBox& makeCheck(Form& form, const QString& name, Frame& frame, const QString& caption, double top, int value)
{
    CheckBox& box = form.create<CheckBox>(name, &frame);
    box.Move(120, top, 3495, 300);
    box.setCaption(caption);
    box.setValue(value);
    return box;
}

TextBox& makeNumber(Form& form, const QString& name, Frame& frame, double top, const QString& text)
{
    TextBox& box = form.create<TextBox>(name, &frame);
    box.Move(2160, top, 885, 300);
    box.setText(text);
    return box;
}

} // namespace

ConfigForm::ConfigForm(App& app)
    : Form(app, QStringLiteral("ConfigForm")),
      FrameBut(makeFrame(*this, QStringLiteral("FrameBut"), QStringLiteral("Buttons"), 2240, 1290)),
      FrameBox(makeFrame(*this, QStringLiteral("FrameBox"), QStringLiteral("Boxes"), 3600, 1170)),
      FrameApp(makeFrame(*this, QStringLiteral("FrameApp"), QStringLiteral("Appearance"), 6040, 1185)),
      RenameAct_ck(makeCheck(*this, QStringLiteral("RenameAct_ck"), FrameBut,
                             QStringLiteral("Allow Active Button Nickname Rename"), 320, vbChecked)),
      AddActive_ck(makeCheck(*this, QStringLiteral("AddActive_ck"), FrameBut,
                             QStringLiteral("Add New Active Button to Page for Items Launched From Page"), 660,
                             vbUnchecked)),
      ReDrawBoxxC(makeCheck(*this, QStringLiteral("ReDrawBoxxC"), FrameBox,
                            QStringLiteral("Show Box Features While Resizing"), 320, vbUnchecked)),
      BoxEdgeWidth_in(makeNumber(*this, QStringLiteral("BoxEdgeWidth_in"), FrameBox, 660, QStringLiteral("6"))),
      Colors_ck(makeCheck(*this, QStringLiteral("Colors_ck"), FrameApp, QStringLiteral("Use Operating System Colors"),
                          320, vbUnchecked)),
      MPEdgeWidth_in(makeNumber(*this, QStringLiteral("MPEdgeWidth_in"), FrameApp, 700, QStringLiteral("12")))
{
    AddActive_ck.setHeight(465);
}

} // namespace core
