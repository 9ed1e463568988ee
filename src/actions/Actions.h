#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class PictureBox;
class ListView;
} // namespace forms

// The Available Actions boxes: opened beside what was clicked, filled for the
// selection and kept up to date with it.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace actions {

// Filling a new Stored or Active Action box opened for a button, and the
// title and row captions that follow the counts of selected entries.

// Lists button bidx in the Stored Action box lidx, or for a Button Strip or
// group head with stored members (AListStored, else AListURL) those members;
// path is the button's item. Every entry ends selected.
void PopulateSAB(core::BaseForm& form, const QString& path, int bidx, int lidx);
// Lists the one item path (a folder's own Available Actions) in the Stored
// Action box lidx, selected; a trailing "/" goes unless path is the root.
void PopulateSABForPath(core::BaseForm& form, const QString& path, int lidx);
// Lists button bidx, or the active members (AListActive) of a Button Strip or
// group head, in the Active Action box NewBoxxIdx. Every entry ends selected.
void PopulateAAB(core::BaseForm& form, const QString& path, int bidx);
// Lists the selected rows of sourceList (a box's file or folder list) in the
// Stored Action box lidx, each with its icon, all selected; the box acts on
// items, not buttons, so it has no "Remove Button", and its entries rename
// their items in place.
void PopulateSABFromList(core::BaseForm& form, const forms::ListView& sourceList, int lidx);
// An entry of Stored Action box lidx was renamed in place: the box it was
// opened from lists its folder again, and the box ends as after a row.
void SABItemRenamed(core::BaseForm& form, int lidx);
// Lists the selected programs of Running Programs box source, with their
// window icons, in the Active Action box NewBoxxIdx; no "Remove Button".
void PopulateAABFromList(core::BaseForm& form, const QString& path, int source);
// Empties box lidx's file list and its image list, which keeps only the
// blank picture and is bound to the list.
void ResetFileListImages(core::BaseForm& form, int lidx);

// Where an "Available Actions" box opens: beside the button, press point or
// area that asked for it, in the current page's Box Section. Twips.

// 4000 for a press point (a negative index), else 3200 plus both box edges.
double GetActionBoxxWidth(const core::BaseForm& form, int bidx);
// A negative bidx is minus a press X in main-window twips: the box centred on
// it. A button on a page gets the Box Section's left edge, any other button
// its right edge.
double GetActionBoxxLeft(const core::BaseForm& form, int bidx);
// Level with the button, in Box Section coordinates; 0 for a button in no
// tray.
double GetActionBoxxTop(const core::BaseForm& form, int bidx);
// Lifts a box whose bottom passes its container's bottom, but not above the
// container's top.
void KeepBoxxInContainer(core::BaseForm& form, int lidx);
// The action box of the area a secondary press at X, Y (main-window twips)
// asked for: the page's Button Section, its Box Section, or the MainPanel's
// Stored Section; Y exactly 1 right of the MainPanel's left edge asks for the
// ActiveStack's. A press on a divider opens nothing.
void OpenAreaActionBoxx(core::BaseForm& form, double X, double Y);

// The bodies of the "Available Actions" boxes, loaded into a box whose frame
// is in place, and unloaded when the box is removed.

// The Stored and Active Action boxes fill the box NewBoxxIdx names.
void LoadSAB(core::BaseForm& form);
void LoadAAB(core::BaseForm& form);
// The area action boxes: the page's Button Section (KindPageAction), the
// MainPanel's Stored Section (KindMPStoredAction), the page's Box Section
// (KindBoxxAreaAction).
void LoadAreaActionBoxx(core::BaseForm& form, int lidx, int kind);

void UnloadBoxxStoredAction(core::BaseForm& form, int lidx);
void UnloadBoxxActiveAction(core::BaseForm& form, int lidx);
void UnloadAreaActionBoxx(core::BaseForm& form, int lidx, int kind);

// The action trays' rows follow the box's width.
void ConnectActionTrayEvents(core::BaseForm& form);

// Stacks the Box Section action box's rows; "Refresh && Show Files For All
// Boxes" only while its page holds a folder box.
void PlaceBABActions(core::BaseForm& form, int lidx);

// Keeping the lists of open action boxes in step with the windows and buttons
// their entries stand for.

// An Active Action box drops the entries whose window is gone and shows the
// current nicknames; without any button left it loses its "Remove Button".
void RefreshAABList(core::BaseForm& form, forms::ListView& list);
// A Stored Action box shows the current nicknames; without any button left it
// loses its "Remove Button".
void RefreshSABList(core::BaseForm& form, forms::ListView& list);

// Drops the entries whose item is gone (web addresses, Fancy words, "New
// Page" and box-button entries stay); with removeButtons, a box opened for
// buttons removes the buttons of those entries too.
void PurgeSABList(core::BaseForm& form, forms::ListView& list, bool removeButtons);

// What a Stored Action box was opened for.
bool IsSABForURL(const core::BaseForm& form, int lidx);
bool IsSABForTextBlock(const core::BaseForm& form, int lidx);
bool IsSABForPageButton(const core::BaseForm& form, int lidx);
bool IsSABForBoxxCloneButton(const core::BaseForm& form, int lidx);
bool IsSABForBoxxButton(const core::BaseForm& form, int lidx);

// The variants of the Stored Action box's rows: which show, where they stand,
// the captions that change and the marks the rest of the program reads.

void SetPageButtonSAB(core::BaseForm& form, int lidx);
void SetBoxxCloneButtonSAB(core::BaseForm& form, int lidx);
void SetBoxxButtonSAB(core::BaseForm& form, int lidx);
// A Fancy Button, group head or Button Strip; a Text Block also gets
// "Copy Text Block".
void SetFancySAB(core::BaseForm& form, int lidx);
// The rows of a box that lists web addresses.
void LayoutSABForURL(core::BaseForm& form, int lidx);
bool IsSABForFancy(const core::BaseForm& form, int lidx);

// What a user does to the rows of the action boxes.
void ConnectActionRowEvents(core::BaseForm& form);

} // namespace actions
