#pragma once

#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

#include <vector>

namespace core {

struct BoxxFamily;

// The bodies of the "Available Actions" boxes: row trays, rows, the
// "(Also Remove This Box)" check box and the divider lines, each element with
// the box's index. Element 0 of each array is the hidden template.
struct ActionRowFamily {
    ActionRowFamily(forms::Form& form, BoxxFamily& boxes);

    // The label rows of each box, in the order declared below:
    // every loop over a box's rows goes through its list. A new row goes
    // into its box's list.
    using Rows = std::vector<forms::ControlArray<forms::Label>*>;
    // The Stored Action box. Its two fields, SAB_CopToDD under "Copy to this
    // Location:" and SAB_NewDD under "Create and Open this new file:", are
    // not labels and go with the rows above them.
    Rows sabRows();
    Rows aabRows();
    // The page action box; the MainPanel Stored action box shows the part
    // of them that mpsActionRows lists.
    Rows compActionRows();
    Rows mpsActionRows();
    Rows babRows();

    forms::ControlArray<forms::PictureBox> SABTray;
    forms::ControlArray<forms::PictureBox> AABTray;
    forms::ControlArray<forms::PictureBox> CompActionBoxxTray;
    forms::ControlArray<forms::PictureBox> BABTray;

    // Stored Action box rows.
    forms::ControlArray<forms::Label> SAB_Ope;
    forms::ControlArray<forms::Label> SAB_Exp;
    forms::ControlArray<forms::Label> SAB_Cop;
    forms::ControlArray<forms::Label> SAB_Del;
    forms::ControlArray<forms::Label> SAB_Pri;
    forms::ControlArray<forms::Label> SAB_CopTo;
    forms::ControlArray<forms::ComboBox> SAB_CopToDD;
    forms::ControlArray<forms::Label> SAB_CopPFT;
    forms::ControlArray<forms::Label> SAB_CopPT;
    forms::ControlArray<forms::Label> SAB_CopFT;
    forms::ControlArray<forms::Label> SAB_Rem;
    forms::ControlArray<forms::Label> SAB_New;
    forms::ControlArray<forms::TextBox> SAB_NewDD;

    // Active Action box rows.
    forms::ControlArray<forms::Label> AAB_Alw;
    forms::ControlArray<forms::Label> AAB_NAlw;
    forms::ControlArray<forms::Label> AAB_Clo;
    forms::ControlArray<forms::Label> AAB_Rem;

    // Page and MainPanel Stored action box rows.
    forms::ControlArray<forms::Label> CompActionBoxx_Clon;
    forms::ControlArray<forms::Label> CompActionBoxx_CleA;
    forms::ControlArray<forms::Label> CompActionBoxx_CleS;
    forms::ControlArray<forms::Label> CompActionBoxx_Cle;
    forms::ControlArray<forms::Label> CompActionBoxx_Rem;
    forms::ControlArray<forms::Label> CompActionBoxx_Brin;
    forms::ControlArray<forms::Label> CompActionBoxx_Act;
    forms::ControlArray<forms::Label> CompActionBoxx_Clos;
    forms::ControlArray<forms::Label> CompActionBoxx_Del;
    forms::ControlArray<forms::Label> CompActionBoxx_SkU;
    forms::ControlArray<forms::Label> CompActionBoxx_SkD;
    forms::ControlArray<forms::Label> CompActionBoxx_StH;
    forms::ControlArray<forms::Label> CompActionBoxx_StL;

    // Box Section action box rows.
    forms::ControlArray<forms::Label> BAB_Mov;
    forms::ControlArray<forms::Label> BAB_Pop;
    forms::ControlArray<forms::Label> BAB_Rem;

    forms::ControlArray<forms::CheckBox> CloseBoxx;

    // Divider pairs of the page and MainPanel Stored action boxes: a dark
    // line with a light one a pixel below.
    forms::ControlArray<forms::Line> ABLine1T, ABLine1B, ABLine2T, ABLine2B, ABLine3T, ABLine3B, ABLine4T, ABLine4B,
        ABLine5T, ABLine5B, ABLine6T, ABLine6B, ABLine7T, ABLine7B;
};

} // namespace core
