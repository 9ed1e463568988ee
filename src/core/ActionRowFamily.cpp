/*
 * Builds the action menus of a box as hidden controls: four trays inside the first BoxxTray, each
 * with its text rows, plus the few input controls and groove lines that go with them. The
 * constructor names each control array and then defines its element 0, trays first, because the
 * rows need a tray as their container. The Rows functions group the label arrays so that they can
 * be handled together. Nothing defined here is visible until something else shows it.
 */
#include "ActionRowFamily.h"

#include "BoxxFamily.h"
#include "RecordWidths.h"

namespace core {

using namespace forms;

namespace {

// All trays start at 40,0 in the same container, so two shown without a move would overlap. The
// caller hands the returned reference to Row and Groove as their container.
PictureBox& Tray(ControlArray<PictureBox>& array, Container* in, double w, double h)
{
    PictureBox& tray = array.define(0, in);
    tray.setVisible(false);
    tray.Move(40, 0, w, h);
    return tray;
}

// Gives the row labels one shared look, so a change of font or alignment here reaches every tray.
// In captions "&&" shows as a single "&", while a lone "&" would mark an access key.
Label& Row(ControlArray<Label>& array, Container* in, const char* caption, double left, double top, double width,
           double height)
{
    Label& row = array.define(0, in);
    row.setVisible(false);
    row.Move(left, top, width, height);
    row.setBackStyle(0);
    row.setAlignment(2);
    row.setFont(Font{QStringLiteral("Arial"), 9});
    row.setCaption(QString::fromUtf8(caption));
    return row;
}

void Groove(ControlArray<Line>& dark, ControlArray<Line>& light, Container* in)
{
    // Both lines get the same ends at height 0, so they lie on top of each other until moved.
    Line& d = dark.define(0, in);
    d.setVisible(false);
    d.setEnds(140, 0, 2140, 0);
    d.setBorderColor(SystemColor(vbButtonShadow));
    Line& l = light.define(0, in);
    l.setVisible(false);
    l.setEnds(140, 0, 2140, 0);
    l.setBorderColor(SystemColor(vb3DHighlight));
}

} // namespace

ActionRowFamily::ActionRowFamily(Form& f, BoxxFamily& boxes)
    : SABTray(f, "SABTray"), AABTray(f, "AABTray"), CompActionBoxxTray(f, "CompActionBoxxTray"), BABTray(f, "BABTray"),
      SAB_Ope(f, "SAB_Ope"), SAB_Exp(f, "SAB_Exp"), SAB_Cop(f, "SAB_Cop"), SAB_Del(f, "SAB_Del"), SAB_Pri(f, "SAB_Pri"),
      SAB_CopTo(f, "SAB_CopTo"), SAB_CopToDD(f, "SAB_CopToDD"), SAB_CopPFT(f, "SAB_CopPFT"), SAB_CopPT(f, "SAB_CopPT"),
      SAB_CopFT(f, "SAB_CopFT"), SAB_Rem(f, "SAB_Rem"), SAB_New(f, "SAB_New"), SAB_NewDD(f, "SAB_NewDD"),
      AAB_Alw(f, "AAB_Alw"), AAB_NAlw(f, "AAB_NAlw"), AAB_Clo(f, "AAB_Clo"), AAB_Rem(f, "AAB_Rem"),
      CompActionBoxx_Clon(f, "CompActionBoxx_Clon"), CompActionBoxx_CleA(f, "CompActionBoxx_CleA"),
      CompActionBoxx_CleS(f, "CompActionBoxx_CleS"), CompActionBoxx_Cle(f, "CompActionBoxx_Cle"),
      CompActionBoxx_Rem(f, "CompActionBoxx_Rem"), CompActionBoxx_Brin(f, "CompActionBoxx_Brin"),
      CompActionBoxx_Act(f, "CompActionBoxx_Act"), CompActionBoxx_Clos(f, "CompActionBoxx_Clos"),
      CompActionBoxx_Del(f, "CompActionBoxx_Del"), CompActionBoxx_SkU(f, "CompActionBoxx_SkU"),
      CompActionBoxx_SkD(f, "CompActionBoxx_SkD"), CompActionBoxx_StH(f, "CompActionBoxx_StH"),
      CompActionBoxx_StL(f, "CompActionBoxx_StL"), BAB_Mov(f, "BAB_Mov"), BAB_Pop(f, "BAB_Pop"), BAB_Rem(f, "BAB_Rem"),
      CloseBoxx(f, "CloseBoxx"), ABLine1T(f, "ABLine1T"), ABLine1B(f, "ABLine1B"), ABLine2T(f, "ABLine2T"),
      ABLine2B(f, "ABLine2B"), ABLine3T(f, "ABLine3T"), ABLine3B(f, "ABLine3B"), ABLine4T(f, "ABLine4T"),
      ABLine4B(f, "ABLine4B"), ABLine5T(f, "ABLine5T"), ABLine5B(f, "ABLine5B"), ABLine6T(f, "ABLine6T"),
      ABLine6B(f, "ABLine6B"), ABLine7T(f, "ABLine7T"), ABLine7B(f, "ABLine7B")
{
    // Element 0 of BoxxTray must be defined by now, so boxes has to be built before this family.
    PictureBox& boxTray = boxes.BoxxTray[0];
    PictureBox& sab = Tray(SABTray, &boxTray, 2370, 5800);
    PictureBox& aab = Tray(AABTray, &boxTray, 2385, 1755);
    PictureBox& comp = Tray(CompActionBoxxTray, &boxTray, 2385, 5130);
    PictureBox& bab = Tray(BABTray, &boxTray, 2385, 1500);

    Row(SAB_Ope, &sab, "Open", 40, 45, 2220, 255);
    Row(SAB_Exp, &sab, "Explore Further", 40, 405, 2220, 255);
    Row(SAB_Cop, &sab, "Copy", 40, 660, 2220, 255);
    Row(SAB_Del, &sab, "Delete File(s) && Remove Button(s)", 40, 780, 2220, 255);
    Row(SAB_Pri, &sab, "Print", 40, 1140, 2220, 255);
    // Taller than most rows to hold the combo box below its words: the row runs from 1515 to 2145,
    // the combo from 1780 to 2125. The combo is a child of the tray, not of the row, so moving or
    // hiding one leaves the other alone.
    Row(SAB_CopTo, &sab, "Copy to this Location:", 40, 1515, 2220, 630);
    ComboBox& copyTo = SAB_CopToDD.define(0, &sab);
    copyTo.setVisible(false);
    copyTo.Move(80, 1780, 2115, 345);
    copyTo.setFont(Font{QStringLiteral("Arial"), 9});
    copyTo.setMaxBytes(RecordWidth::ListRow);
    Row(SAB_CopPFT, &sab, "Copy Path and Filename Text", 40, 2250, 2220, 255);
    Row(SAB_CopPT, &sab, "Copy Path Text", 40, 2610, 2220, 255);
    Row(SAB_CopFT, &sab, "Copy Filename Text", 40, 2985, 2220, 255);
    Row(SAB_Rem, &sab, "Remove Button", 40, 3345, 2220, 255);
    // Laid out like the copy row: 4500 to 5130, with the text box inside it at 4760 to 5120. The
    // two must likewise be moved together.
    Row(SAB_New, &sab, "Create and Open this new file:", 40, 4500, 2220, 630);
    TextBox& newFile = SAB_NewDD.define(0, &sab);
    newFile.setVisible(false);
    newFile.Move(80, 4760, 1995, 360);
    newFile.setText(QStringLiteral("NewFile.txt"));

    Row(AAB_Alw, &aab, "Keep Always on Top", 40, 80, 2220, 255);
    Row(AAB_NAlw, &aab, "Don't Keep Always on Top", 40, 403, 2220, 255);
    Row(AAB_Clo, &aab, "Deactivate", 40, 726, 2220, 255);
    Row(AAB_Rem, &aab, "Remove Button", 40, 1050, 2220, 255);

    Row(CompActionBoxx_Clon, &comp, "Clone Entire Page", 20, 60, 2220, 240);
    Row(CompActionBoxx_CleA, &comp, "Remove Active Buttons", 20, 440, 2220, 240);
    Row(CompActionBoxx_CleS, &comp, "Remove Stored Buttons", 20, 780, 2220, 240);
    Row(CompActionBoxx_Cle, &comp, "Remove All Buttons", 20, 1160, 2220, 240);
    Row(CompActionBoxx_Rem, &comp, "Remove Entire Page", 20, 1500, 2220, 240);
    Row(CompActionBoxx_Brin, &comp, "Press Active Buttons", 20, 1880, 2220, 240);
    Row(CompActionBoxx_Act, &comp, "Press Stored Buttons", 20, 2200, 2220, 240);
    Row(CompActionBoxx_Clos, &comp, "Deactivate Active Items", 20, 2580, 2220, 240);
    Row(CompActionBoxx_Del, &comp, "Delete Files", 20, 2920, 2220, 240);
    Row(CompActionBoxx_SkU, &comp, "Skootch Buttons Up", 20, 3280, 2220, 240);
    Row(CompActionBoxx_SkD, &comp, "Skootch Buttons Down", 20, 3600, 2220, 240);
    Row(CompActionBoxx_StH, &comp, "Stack High", 20, 3940, 2220, 240);
    Row(CompActionBoxx_StL, &comp, "Stack Low", 20, 4260, 2220, 240);

    // BAB_Rem stands above BAB_Pop here (403 against 720), while babRows lists BAB_Pop first, so
    // that list does not follow these tops.
    Row(BAB_Mov, &bab, "Move Off Screen Boxes Into Visible Area", 40, 80, 2220, 255);
    Row(BAB_Rem, &bab, "Remove All Boxes", 40, 403, 2220, 255);
    Row(BAB_Pop, &bab, "Refresh && Show Files For All Boxes", 40, 720, 2220, 255);

    CheckBox& close = CloseBoxx.define(0, &sab);
    close.setVisible(false);
    close.Move(0, 0, 2360, 225);
    close.setFont(Font{QStringLiteral("Arial"), 9});
    close.setCaption(QStringLiteral("(Also Remove This Box)"));
    close.setAlignment(1);
    close.setValue(vbChecked);

    // All seven pairs belong to the comp tray, and in each the first array is the dark line and
    // the second the light one.
    Groove(ABLine1T, ABLine1B, &comp);
    Groove(ABLine2T, ABLine2B, &comp);
    Groove(ABLine3T, ABLine3B, &comp);
    Groove(ABLine4T, ABLine4B, &comp);
    Groove(ABLine5T, ABLine5B, &comp);
    Groove(ABLine6T, ABLine6B, &comp);
    Groove(ABLine7T, ABLine7B, &comp);
}

// Holds label arrays only: SAB_CopToDD, SAB_NewDD and CloseBoxx share the tray but are other
// control types, so code that walks this list has to show, hide or move them separately. The
// entries point at members and are valid as long as this object.
ActionRowFamily::Rows ActionRowFamily::sabRows()
{
    return {&SAB_Ope,    &SAB_Exp,   &SAB_Cop,   &SAB_Del, &SAB_Pri, &SAB_CopTo,
            &SAB_CopPFT, &SAB_CopPT, &SAB_CopFT, &SAB_Rem, &SAB_New};
}

ActionRowFamily::Rows ActionRowFamily::aabRows() { return {&AAB_Alw, &AAB_NAlw, &AAB_Clo, &AAB_Rem}; }

ActionRowFamily::Rows ActionRowFamily::compActionRows()
{
    return {&CompActionBoxx_Clon, &CompActionBoxx_CleA, &CompActionBoxx_CleS, &CompActionBoxx_Cle, &CompActionBoxx_Rem,
            &CompActionBoxx_Brin, &CompActionBoxx_Act,  &CompActionBoxx_Clos, &CompActionBoxx_Del, &CompActionBoxx_SkU,
            &CompActionBoxx_SkD,  &CompActionBoxx_StH,  &CompActionBoxx_StL};
}

// Six of the thirteen rows in compActionRows, in the same relative order. They are the same
// arrays, not copies, so a change made through one list shows in the other.
ActionRowFamily::Rows ActionRowFamily::mpsActionRows()
{
    return {&CompActionBoxx_Cle, &CompActionBoxx_Act, &CompActionBoxx_SkU,
            &CompActionBoxx_SkD, &CompActionBoxx_StH, &CompActionBoxx_StL};
}

ActionRowFamily::Rows ActionRowFamily::babRows() { return {&BAB_Mov, &BAB_Pop, &BAB_Rem}; }

} // namespace core
