#pragma once

#include "core/DataRecords.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Control;
class ImageList;
class ListView;
} // namespace forms

// Boxes: making, placing, sizing and drawing them, the current box, and the
// folders, files and running programs they list.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace boxes {

// Every box comes into being here: made new, or restored from a saved record.

// Makes a box of kind for root at the first free index, left in NewBoxxIdx,
// and makes it current; it stays hidden until the caller shows it. The four
// values come back snapped to whole pixels. A filter given is the box's
// before its root is listed, when the box has a filter.
void CreateBoxx(core::BaseForm& form, double& Left, double& Top, double& Width, double& Height, int kind,
                const QString& root, bool init, const std::optional<QString>& filter = std::nullopt);
// A folder box for path at (x, y) in the Box Section, made current; nothing
// when the path does not exist, and nothing but a message when it is longer
// than a box keeps. True when the box was made.
bool NewBoxxForPath(core::BaseForm& form, const QString& path, double x, double y);

// While one lives, folder listings leave the folder watch as it is; when it
// goes, every folder the boxes list is watched: loading many boxes would
// otherwise go over every box after each one's listing.
class HeldFolderWatch {
public:
    explicit HeldFolderWatch(core::BaseForm& form);
    ~HeldFolderWatch();
    HeldFolderWatch(const HeldFolderWatch&) = delete;
    HeldFolderWatch& operator=(const HeldFolderWatch&) = delete;

private:
    core::BaseForm& form_;
    bool outer_;
};

// While the form's ListingsHeld is set, boxes list nothing: what each would
// list waits until ListWaitingBoxx, which showing the box's page calls.
// Loading every page's boxes would otherwise list folders, programs and
// gauges no one sees.

// Makes what box lidx still waits to list, as its load would have.
void ListWaitingBoxx(core::BaseForm& form, int lidx);
// The same for every box of page cidx.
void ListWaitingBoxxes(core::BaseForm& form, int cidx);

// A box saved in the boxes file or a page file.
struct SavedBoxx {
    int lidx = 0;
    int cidx = 0;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double OldTop = 0, OldHeight = 0;
    QString root;
    QString filter;
    int recordNumber = 0;
    // For a folder box other than "Fancy Buttons" and "Special Folders".
    core::FolderPartLeft folderPart;
};
// Restores one saved box, inactive. A record whose index is in use, or is
// outside 1 to 32766, whose page is not loaded, or whose geometry is not
// finite, is refused with a message and restores nothing; false then.
bool LoadBoxx(core::BaseForm& form, const SavedBoxx& saved);

// Once at start-up: the action-box row trays load borderless.
void InitBoxxTemplates(core::BaseForm& form);

// Drawing a box from the outer size of its Boxx: the tray inside the edge,
// title and menu bars across it, frame lines and corner grips on the edge,
// the contents by kind, and the size drawn kept in the Tags of h1 and v1.

void DrawBoxx(core::BaseForm& form, int Index, int boxxtype, bool init);
// Frame lines and the eight corner-grip lines.
void hash(core::BaseForm& form, int Index);

// Where a box goes on creation, on loading and during a live edge resize.

// The minimum box width: 196 pixels and two edges.
double GetDefaultBoxxWidth(const core::BaseForm& form);
// The title strip's height and two edges: only the title bar shows.
double GetCompressedBoxxHeight(const core::BaseForm& form);

// Keeps a new box inside the current page's Box Section, widening it.
void FitBoxxInBoxxArea(core::BaseForm& form, int lidx);
// A Box Section left with no room for its boxes when they are kept in
// sight: closed by the user, it stays closed; closed by the widths of the
// page or the window, it opens for them.
enum class ClosedBoxSection { StaysClosed, Opens };
// The boxes of the current page in sight, however the page came to be shown
// and whatever room the window has: the Box Section takes the room its boxes
// need from the Button Section, down to its narrowest (unless the user has
// just set its width), then from the MainPanel down to its limit; where even
// that is too little, the boxes are moved back inside, cut to the Box
// Section but never below the narrowest box that can be drawn.
void KeepBoxxesInSight(core::BaseForm& form, ClosedBoxSection closed, bool buttonSectionHolds = false);
// Where the rightmost box of the current page ends in its Box Section; 0
// without boxes.
double BoxxesRight(const core::BaseForm& form);
// Moves a box back into the visible part of its Box Section, cut to it when
// larger, and shows it.
void FixHiddenBoxx(core::BaseForm& form, int lidx);

// Destroys box index: every control loaded for it is unloaded, it leaves
// its page's chain, and the current page's last box becomes current.
void RemoveBoxx(core::BaseForm& form, int index);
// After an action row ran: the action box becomes current and goes when its
// "(Also Remove This Box)" is ticked.
void CloseBoxxIfChecked(core::BaseForm& form, int index);

// Extending a box to the Box Section's full height, and returning to the Top
// and Height saved before.

// False when the box does not exist.
bool IsBoxxFullyExtended(const core::BaseForm& form, int index);
void ExtendBoxFully(core::BaseForm& form, int index);
// Saves the Top and Height of box oIndex (of box index when there is no box
// oIndex) as the old dimensions of box index.
void SetOldDimensions(core::BaseForm& form, int oIndex, int index);
// The old Height, limited to the room below the box, and unless keepTop the old Top.
void ResizeToOldDimensions(core::BaseForm& form, int index, bool keepTop);

// The one title strip laid over the current box's title bar: four equal
// sections (send to back, compress, extend, remove), each with its images.

// Docks the strip over box index's title bar, in the box's tray and in front.
void PlaceBoxxTop(core::BaseForm& form, int index);
// The normal look, the images placed for box index's compressed and extended
// state.
void RefreshBoxxTop(core::BaseForm& form, int index);

// Box list entries that stand for buttons, and the keys of list entries.

// True for the word of a Fancy Button kind.
bool IsFancyName(const QString& word);
// Whether text is the item of a box or box-clone button entry, or the name of
// a page not yet named; the words compare exactly.
bool IsBoxxButtonName(const QString& text);
bool IsBoxxCloneButtonName(const QString& text);
bool IsNewPageName(const QString& text);

// The key prefix of an entry: n in six characters for list modes 0, 2 and 7,
// "h" and n in five for mode 3, empty for other modes.
QString ItemKeyPrefix(int n, int mode);
// The same, and the position form (mode 10): n is a box index, and the prefix
// is the number of entries its list holds (the file list of the CLIF result
// box, the folder list of any other), written as mode 0 writes it.
QString ItemKeyPrefix(const core::BaseForm& form, int n, int mode);
// What an entry of a list in a box of kind mode stands for: the key after
// its six-character prefix for modes 0, 2, 3 and 7, after "hwnd:" for a
// Running Programs box (1), the whole key for other modes.
QString ItemFromKey(const QString& key, int mode);
// The button index an entry of a Stored Action, Active Action or CLIF result
// list (modes 2, 3 and 7) carries in its characters 2 to 6; 0 otherwise.
int ButtIndexFromKey(const QString& key, int mode);

// Adds the entry of button bidx to the box NewBoxxIdx: an active program to
// its folder list (the CLIF result box takes it in its file list), any other
// button to its file list, with the kind column in the CLIF result box.
// itemText is the button's item: its path, web address or Fancy kind word.
// NewPageEntry stands for the "(Add a New Page)" entry.
constexpr int NewPageEntry = -9;
void AddButtToBoxxList(core::BaseForm& form, int bidx, const QString& itemText);
// Whether the entry keyed key, in a list of box kind kind, still stands for
// the button its key names: an index freed and taken by another button, or a
// button given another target or window, no longer matches.
bool IsEntryOfButton(const core::BaseForm& form, const QString& key, int kind);
// How the keyboard works a box's list, for the InfoBar; empty for boxes
// whose lists take no keys.
QString BoxxKeyHelpText(const core::BaseForm& form, int lidx);
// Presses button bidx as a click at its corner would: a primary press without
// Shift, then the release with the Shift state given.
void SimulateButtClick(core::BaseForm& form, int bidx, int shift);
// Every column of the list but the first goes.
void RemoveColumns(forms::ListView& list);
// Fills the list with the eight Fancy Button kinds in their fixed order; with
// ifFilterOut only those the CLIF text finds in Fancy mode. A box's own list
// also makes it the "Fancy Buttons" box.
void PopulateFancyList(core::BaseForm& form, forms::ListView& itemList, bool ifFilterOut);
// Grows the list to show all its entries within its box; the count goes into
// the list's Tag.
void ExtendListToCount(core::BaseForm& form, int index, forms::ListView& list);

// At most one box is current; its index is in NewBoxxBut.Tag ("0" for none)
// and its title has the active look: bold, in the active caption colour.

// state exactly 1: box index becomes current with the active look; any other
// state gives it the inactive look and leaves the current box alone.
void PlaceActiveColors(core::BaseForm& form, double state, int index);
// Makes box index current, raised unless noFront, last in its page's chain.
void ActivateBoxx(core::BaseForm& form, int index, bool noFront);
// Finishes a box that CreateBoxx has just made: current, shown, focused,
// its dimensions saved, the deferred refresh armed.
void SetCurrentBoxx(core::BaseForm& form, int index);
// No box is current any more.
void BoxxTitleReset(core::BaseForm& form);

// Lists the files of folder box lidx that fit its filter in its file list,
// one column of names: with icons and display names for 1 to 10 files, plain
// stored names otherwise. A root that is not a folder here lists nothing; a
// drive that is not ready keeps the list and puts up the box's notice.
void PopulateFileList(core::BaseForm& form, int lidx, bool noPointer);
// Adds the entry of path fName to box lidx's file list, keyed by the prefix
// of inItemOrBidx, with its display name and the image added last to the
// box's images.
void GetFileInfoAndAddToList(core::BaseForm& form, const QString& fName, int lidx, int inItemOrBidx);
// Empties list and images, leaving the one "blank" image, and shows the
// images in the list again.
void ResetListImages(forms::ListView& list, forms::ImageList& images);

// Fills box index for root: a folder, "Special Folders", "Fancy Buttons" or
// "Running Programs". A folder path is walked from "/" down, one history
// entry per folder; an existing file or a name pattern at its end becomes the
// filter. A folder that is not there stays the root, titled as not
// available, while the box lists its nearest folder and no files; a refresh
// in place (noHeightChange) moves none of the box's parts.
void ParsePath(core::BaseForm& form, const QString& root, int index, bool noHeightChange);
// Lists the current box's files again when it is a folder box whose folder
// is there.
void RefreshCurrentFolderBoxx(core::BaseForm& form);

// A press on the "Show Files" cover of folder box Index lists the folder's
// files in the box and takes the cover away; a filter that stands for no
// files becomes "*.*" first. The secondary button opens the folder's
// Available Actions at the press instead.
void ShowFiles_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

// Lists the files of folder box lidx that fit the CLIF query into the CLIF
// result box, until that box holds more than 20 entries. A folder that cannot
// be read adds nothing.
void PopulateItemLister(core::BaseForm& form, int lidx, bool noPointer);

// Showing a box's parts and the three states of a folder box's folder part:
// open, list hidden (filter right under the history strip) and collapsed
// (filter right under the menu bar).

// The folder part open: history strip, folder list grown to its entries,
// filter under it.
void ShowFolderList(core::BaseForm& form, int index);
void HideFolderListAndHist(core::BaseForm& form, int index);
bool IsFilterUnderMenuBar(const core::BaseForm& form, int index);
bool IsFilterUnderFoldHist(const core::BaseForm& form, int index);
// How the folder part of a folder box other than "Fancy Buttons" and
// "Special Folders" is left, to be saved; collapsed for every other box.
core::FolderPartLeft FolderPartLeftOf(const core::BaseForm& form, int index);

// The menu bar of a box names what it lists; its drop-down, the ItemsPanel,
// offers one row per drive, "Special Folders" and "Running Programs".

// Moves the ItemsPanel under box Index's menu bar and rebuilds its rows from
// the drives mounted now; it stays shown or hidden as it was.
void PlaceItemsPanel(core::BaseForm& form, int Index);

// A box's inner tray: a press over the menu bar goes to the bar, Shift with
// the primary button drags the box, a press between the folder list and the
// filter drags the splitter, a secondary click on a plain folder box opens
// its Available Actions box.
void BoxxTray_MouseDown(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);
void BoxxTray_MouseUp(core::BaseForm& form, int index, int Button, int Shift, double X, double Y);

// Box list icons: the shared folder and Fancy kind pictures, and the 16-pixel
// pictures of list entries.

// Once at start-up: the folder pictures and the Command Runner's kind picture.
void LoadBoxxImageLists(core::BaseForm& form);
// The picture of a file or folder, of a web address (its site's icon for
// button Index), or of a Fancy kind word; blank for anything else.
QImage GetIconAndDrawToPix(core::BaseForm& form, QString fName, int Index);
// The picture of an entry without an icon.
QImage BlankListImage();

// Lists the running application windows in Running Programs box lidx, topmost
// first, filtered by caption. The tracker is refreshed every time; the list is
// rebuilt only when the windows, their order or the filter changed, or a
// button's window caption changed since.
void PopulateRunningList(core::BaseForm& form, int lidx);

// Operations on the selected entries of a box list (a FileList or FolderList,
// its index naming the box). ActionSub is one of the words below, compared
// exactly; another word does nothing and gives 0. Unless noPointer the
// pointer is the hourglass while it works. inData is the Shift state
// "PressButton" hands on.
//   "Open", "OpenURL", "Print": the entries' items opened or printed.
//   "Close", "OnTop", "NotOnTop", "BringToFront" ("BringToFront" for every
//   entry): the entries' windows, only those the tracker still lists.
//   "Remove": the entries' buttons go; the entries stay.
//   "PressButton": the entries of the CLIF result box pressed.
//   "Select": every entry selected. "TrimItemFind": the entries the CLIF text
//   no longer finds go.
//   "IsSelected": the number selected. "FirstSelected": the first selected
//   position, 0 for none.
//   "CopyFileName", "CopyPath", "CopyPath&FileName", "CopyURL",
//   "CopyForumURL", "CopyHTMLURL": the entries' texts on the clipboard, one
//   line each ending in CR LF, or one without a line break.
int SubForSelectedItems(core::BaseForm& form, forms::ListView& itemList, const QString& ActionSub, bool noPointer,
                        int inData = 0);
// The paths of the selected entries of box lidx's file list (the items of
// their keys), each followed by one NUL; empty for no selection.
QString SelectedFiles(const core::BaseForm& form, int lidx);

// n and the unit, with an "s" unless n is exactly 1: "1 item", "3 items".
QString PluralizeCount(double n, const QString& unit);

// The file operations on a box's items. Copies never replace an existing item
// without asking, and refuse a copy into itself or its own subfolder; deletes
// go to the trash after one question. UserAborted tells whether anything was
// cancelled, refused or failed.

// Copies the NUL-separated paths into the folder destination; returns how
// many items were written there.
int shfileCOPY(core::BaseForm& form, const QString& sources, const QString& destination);
// The selected entries of box lidx's file list to the trash; the main window
// comes forward again.
void shfileDELETE(core::BaseForm& form, int lidx);
// Box list entries thrown on the trash: a folder box's files or folders go
// to the trash and the box lists its folder again; running programs are
// asked to close. False when Source is no box list.
bool ThrowListEntriesAway(core::BaseForm& form, const forms::Control& Source);

// What a user does to boxes: the title bar and title strip, the edges, jumps
// and arrow keys, the bare Box Section and the new-box button.
void ConnectBoxxEvents(core::BaseForm& form);
// A box hidden by a held send-to-back press comes back however the drag of
// it ended.
void ShowBoxxHiddenByDrag(core::BaseForm& form);

// The gauge in a box's menu bar, for root: "Running Programs", or a path
// whose drive is meant.
void ShowBoxxSpace(core::BaseForm& form, int lidx, const QString& root);

// Lists a folder box again once its missing folder is back; a box that lists
// its root is left alone.
void RelistReturnedFolder(core::BaseForm& form, int index);

} // namespace boxes
