#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// A box's menu bar (what the box lists, with its icon, gauge and drop-down
// arrow), the ItemsPanel through which the user chooses, and the box's tray
// with its arrows, which passes presses over the menu bar on to it.
namespace boxes {

// The menu bar. A press on any part sets the press flag; a primary release
// that consumes it opens or closes the ItemsPanel under the bar, a secondary
// one opens a folder box's Available Actions box.
void BoxxMenuBar_tray_MouseDown(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);
void BoxxMenuBar_tray_MouseUp(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);
// Whether a click on box index's menu bar opens its ItemsPanel, and what the
// bar's hint says of that click.
bool OpensItemsPanel(const core::BaseForm& form, int index);
// Whether the ItemsPanel lies open under box index's menu bar where the user
// sees it, nothing over it: then a click on the bar closes it, else opens it.
bool IsItemsPanelOpenFor(const core::BaseForm& form, int index);
QString MenuBarHint(const core::BaseForm& form, int index);
void BoxxMenuBar_base_MouseMove(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);
// The gauge of a Running Programs box opens the system monitor; on other
// boxes it is part of the bar.
void spacetray_MouseDown(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);
void spacetray_MouseMove(core::BaseForm& form, int index);
// The caption sized to its text and cut at the arrow, the arrow centred in
// the room right of it; an action box's caption spans the strip, centred.
void BoxxMenuBar_tray_Resize(core::BaseForm& form, int index);

// The ItemsPanel's rows. The headers "Stored" and "Active" take no press.
void LoadItemsPanelRow(core::BaseForm& form, int n);
void SetItemsPanelRowText(core::BaseForm& form, int n, const QString& caption, const QString& root);
void BoxxMenuItem_tray_MouseDown(core::BaseForm& form, int row);
void BoxxMenuItem_tray_MouseMove(core::BaseForm& form, int row);
// Makes the row's root the root of the box the panel serves.
void BoxxMenuItem_tray_MouseUp(core::BaseForm& form, int row);

// The tray: the edges of the menu bar count as inside it.
bool IsOutsideBoxxMenuBar(const core::BaseForm& form, int index, double X, double Y);
void BoxxTray_Resize(core::BaseForm& form, int index);
// The arrows between the folder part's states, and what a click on arrow 1
// or 2 does in the state the part is in now.
void BoxxArr1_MouseUp(core::BaseForm& form, int index);
void BoxxArr2_MouseUp(core::BaseForm& form, int index);
QString FolderArrowHint(core::BaseForm& form, int index, int arrow);
// The folder part with its list hidden: the filter right under the strip.
void HideFolderList(core::BaseForm& form, int index);
// A kind-0 box that lists neither "Fancy Buttons" nor "Special Folders".
bool IsPlainFolderBoxx(const core::BaseForm& form, int i);

// Opens the Available Actions box of box index over it, Y below its top.
void CreateBoxxSAB(core::BaseForm& form, int index, double X, double Y);
// Where a box's Available Actions box opens: the bottom of its title shadow.
double BoxxActionsTop(const core::BaseForm& form, int index);

// The events of the menu bars, the ItemsPanel, the trays and the arrows.
void ConnectMenuBarEvents(core::BaseForm& form);
// Rebuilds the ItemsPanel's rows from the drives mounted now.
void DrawItemsPanel(core::BaseForm& form);
// The first ItemsPanel row that stands for root sdrive, which comes back as
// the row's root would read; 1 when no row matches, 0 before any row exists.
int GetItemIndex(core::BaseForm& form, QString& sdrive);
// ItemsPanel row Index's caption and icon, and for drives and Running
// Programs the gauge, into the menu bar of the box the panel was placed for.
void UpdateItemBar(core::BaseForm& form, int Index, const QString& root);
// Over the menu bar the bar's own move; elsewhere the hint of a plain folder
// box's tray, or the splitter's drag.
void BoxxTray_MouseMove(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);

} // namespace boxes
