#pragma once

#include "platform/DesktopWindows.h"

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Container;
class Control;
class DataObject;
class CheckBox;
class PictureBox;
} // namespace forms

// Buttons: making, laying out, naming, pressing, copying and stacking them;
// active buttons that follow the running windows.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace buttons {

// Active buttons: one per running application window, in the ActiveStack and,
// after a launch from a page, on that page; each shows its window's icon and
// caption and a miniature of the screen with the window's place on it.

// Makes buttons for the windows that have none in the ActiveStack, newest on
// top, with a copy on the launching page while a launch from a page is
// recent. Does nothing while the set of windows is the one of its last run.
void AddToAllActive(core::BaseForm& form);

// The option "Add New Active Button to Page for Items Launched From Page":
// a program launched from a page also gets its button on that page.
bool PlacesLaunchedOnPage(const core::BaseForm& form);

// The window an active button stands for, from its icon's Tag; 0 for "dupe"
// or any other text that names no window.
platform::WindowId GetButtonWindow(const core::BaseForm& form, int bidx);

// Fills button bidx from window hwnd: icon, kind, nickname, full name, width
// and miniature. A window that gives no information leaves a blank icon and
// the names as they were.
void SetActiveIconAndInfo(core::BaseForm& form, platform::WindowId hwnd, int bidx);

// Active buttons follow their windows: refreshed while the window runs,
// removed once it no longer counts as a running program.

// Renews an active button from its window, or removes it when the window is
// gone or hidden, leaving the ActiveStack as it is, for one
// RestackActiveButtons after many removals. True when an ActiveStack button
// was removed.
bool RefreshActiveButtLeavingStack(core::BaseForm& form, int bidx);
// Closes the gaps removals left in the ActiveStack and sweeps the pages for
// the gone windows' other buttons.
void RestackActiveButtons(core::BaseForm& form);
// Removes an active button lying directly on a page whose window is gone.
void RemoveOldActiveButt(core::BaseForm& form, int bidx);
// Starts (or ends) the period in which new windows also get a button on page
// cidx. The number has no effect.
void SetLaunchedFromPage(core::BaseForm& form, bool flag, double number, int cidx);

// Moves box lidx's element to the end of its Box Section's chain ("a" before
// the index of a Running Programs box); during start-up it only appends.
void AddtoBoxxList(core::BaseForm& form, int lidx);

// A new button at the first free index, left in NewBidx, of button Index's
// class and kind, with its nickname (and the user's rename mark) and full
// name. Its container, look and place are the caller's.
void CloneButton(core::BaseForm& form, int Index);

// Copies of buttons: a button dragged into another container, a found button,
// a cloned page.

// A copy of Source (a button) in dObject at X, Y, left in NewBidx. Nothing
// when dObject is Source's own container, unless forceClone: that is a move.
// With noPlace the caller places it.
void CreateButtonFromButton(core::BaseForm& form, forms::Control& Source, double X, double Y, forms::Container& dObject,
                            bool noPlace, bool forceClone);

// Making a new button from its values.

// A button of class buttClass at the first free index (left in NewBidx) in
// container, at Top top of a tray, or at x inside a Button Strip: its
// controls, kind, names, look and icon, the text of a Text Block; chained
// and shown. False when every index is taken, or when the button is gone at
// once (an active button of a closed window put into a strip).
bool CreateButtonAt(core::BaseForm& form, double x, double top, int buttClass, const QString& nickname,
                    const QString& fullname, const QString& kind, forms::Container& container);

// A stored-item button for target, an item or a web address, in container
// at Top Y (at X inside a Button Strip), left in NewBidx: an item named as
// it is shown, a web address by its page's title with its site's icon.
void CreateStoredButtonAt(core::BaseForm& form, forms::Container& container, const QString& target, double X, double Y);
// Re-sorts and restacks the container after buttons were made in it.
void ReorgTrayAfterOLEDrop(core::BaseForm& form, forms::Container& container);
// What a drop of something dragged inside the main window would do over a
// tray or Button Strip, or why it is refused; the empty text for no hint.
QString GetTrayDropHint(core::BaseForm& form, const forms::Control& source, const forms::Control& target);
// Re-sorts and re-fits the target after a drop that made something; a plain
// move within a tray is restacked already.
void ReorgAfterDrop(core::BaseForm& form, const forms::Control& Source, forms::Container& inContainer);

// Creating a button's controls and laying a button out by its class and the
// tray it sits in: a page shows a large icon with two text lines, the
// MainPanel's stacks a short row with a small icon.

// Loads the controls every button has, hidden (the miniature only for the
// classes that show one), and sets its class. The record codes of renamed
// buttons (11, 151, 201, 251) give their class and mark the nickname inData
// as the user's; the box kinds 2, 3 and 7 give the class of the buttons made
// from their lists.
void LoadButton(core::BaseForm& form, int bidx, int buttClass, const QString& inData);

// Sizes, colours and drop mode by class and container; safe to repeat. The
// class and the frame's Container must be set first.
void SetButtonType(core::BaseForm& form, int bidx);

// Shows the parts the class and kind show, then the frame.
void ShowButtonParts(core::BaseForm& form, int bidx);
// On load: an active button whose window already has one in the ActiveStack
// gets the kind "dupe".
void MarkDupeActive(core::BaseForm& form, int bidx);
void SetTextBlockText(core::BaseForm& form, int bidx, const QString& text);

// Stacking: restacks the one tray whose chain "ADDLOCSTOLISTS" has just sorted into
// SortListNeg and SortListPos, 2 pixels apart: closeGaps 1 packs it from the
// top, any other value only pushes overlapping buttons down. Re-fits the
// tray's width and height (noResize keeps the ActiveStack's size).
void SkootchButts(core::BaseForm& form, int closeGaps, bool noResize);

// The screen miniature of an active button at half or full template size.
void SetButtDTSmall(core::BaseForm& form, int bidx);
void SetButtDTLarge(core::BaseForm& form, int bidx);

// A button is drawn by several controls of one index; each part passes its
// mouse, drag and drop events on to the body ButtTray of the same index, with
// X and Y translated into the body's frame, so the button behaves as one object.

// Installs the body's press, hover, release and key handlers and the
// forwarding of every part.
void ConnectButtonEvents(core::BaseForm& form);

// Pressing, hovering and releasing a button: the handlers of its body
// ButtTray(Index). The release is where a click becomes an action, chosen by
// mouse button, Shift, the button's class and kind and the tray that holds
// it. Code presses a button by calling MouseDown then MouseUp with Button 1.
// X and Y are twips in the frame of ButtTray(Index).

void ButtTray_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
void ButtTray_MouseUp(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

// Lays the parts of button bidx out again for its size and kind: a strip's
// members spread across it, a separator's rules, a Command Runner's field, the
// full name and nickname fitted to the width, a Text Block's note.
void ButtTray_Resize(core::BaseForm& form, int bidx);
// Makes Text Block bidx tall enough for its note to show its whole text at
// the note's width, measured in the face it is drawn in, but no taller than
// `most`; never lower. Returns how much taller it became.
double FitTextBlockToText(core::BaseForm& form, int bidx, double most);
// Gives Text Block bidx the height its whole text needs at the width its note
// is drawn at, never lower than a new Text Block; the buttons below it make
// room as a restack pushes them down, and come back up to where they were put
// as it gets shorter. Every layout of a Text Block passes here. Returns
// whether the height changed.
bool FitTextBlockToWidth(core::BaseForm& form, int bidx);

// Writes the current time and date into a Date & Time button: the time on a
// TaskPage, time and date elsewhere; the date as full name; the day of the
// month on its calendar sheet.
void SetDateTimeText(core::BaseForm& form, int bidx);

// The look of each Fancy Button kind, given once the class and kind are set.

// Loads the parts the kind has (rules, text box, command field, strip,
// calendar sheet) and sizes the frame; nothing for other buttons.
void SetButtonFancy(core::BaseForm& form, int bidx);
// The key of a Fancy kind's picture in the kinds' image list: its number
// right-aligned in six places, then the kind; empty for any other word.
QString FancyKindIconKey(const QString& kind);

// Draws the icon of target into the button's icon, large on a page, small
// elsewhere: a file's or folder's icon, a cached site icon's picture. The web
// placeholder stands for the button's web address: its site's icon, fetched
// once and cached (afresh with yesRefresh), or the web-link icon when the
// site has none.
void SetStoredIcon(core::BaseForm& form, const QString& target, int bidx, bool yesRefresh = false);

// Web-site icons cached for web-address buttons, one file per button index.

// The icon file to show for web address url: the cached site icon of button
// bidx (0: of no button), fetched from the site first when there is none yet
// or yesRefresh asks for a fresh one; the web-link placeholder when the site
// gives no icon. A failed fetch keeps what the cache held.
QString GetWebPageIcon(core::BaseForm& form, const QString& url, bool yesRefresh, int bidx);

// Deletes the cached icon of a web-address button, when there is one, so an
// index reused later finds no stale file.
void DeleteFavIcon(const core::BaseForm& form, int bidx);

// A button's nickname and full name: the labels keep the whole text in their
// Tag and show it cut to the room there is. A Button Strip shows one member's
// nickname at a time, under the strip.

// The text cut to fit width: its first and last characters around "...",
// at worst its first two characters and "...". Sets the main window's font
// size; for a strip member width grows by the nickname's Left, and the caller
// sees the new width. Measures in WidthBuddy's current font.
QString FitNickToWidth(core::BaseForm& form, double& width, double fontSize, const QString& text, int bidx);
// The current box's root in double quotes, cut to 400 pixels, for the hints
// of the new-box icon's drags.
QString QuotedActiveBoxxPath(core::BaseForm& form);

void SetButtonNickname(core::BaseForm& form, int bidx, const QString& text);
// Every stored button of path, or of an item inside the folder path, that is
// no longer there gets the " (Not Currently Available)" mark.
void MarkButtonsOfGoneItem(core::BaseForm& form, const QString& path);
// Fitted only when the button lies directly on a page.
void SetButtonFullname(core::BaseForm& form, int bidx, const QString& text);

// Centres the nickname at the bottom of the button's frame and shows it; a
// Button Strip forgets which member's nickname it showed.
void PlaceNickname(core::BaseForm& form, int bidx);

// One button's stroke on the miniature of page button bidx's icon: a white
// pixel line ending at (X, Y), drawn again in the Button Section's shadow
// shade for a "STRIP" and in yellow for a "FOLDER".
void DrawMiniButtonLine(core::BaseForm& form, double X, double Y, int bidx, const QString& kind);

// Page and box buttons follow the page or box they stand for.

// A page button whose page is gone is removed; otherwise its miniature is
// redrawn and, unless renamed, its nickname is the page's name. Both wait
// while the button lies on a page not shown, but for a new page name.
void RefreshPageButton(core::BaseForm& form, int bidx);
// The page buttons on page p, in its strips too, drawn and named as the page
// is shown.
void RefreshPageButtonsOnPage(core::BaseForm& form, int p);
// Page cidx is in sight again: a nickname edit left open on it takes the
// keys again, unless something else has taken them meanwhile.
void ResumeNicknameEdit(core::BaseForm& form, int cidx);
// Ends an open nickname edit as Enter does: the button takes the typed name.
void KeepNicknameEdit(core::BaseForm& form);
// A box button whose box is gone is removed; otherwise, unless renamed, its
// nickname follows the box.
void RefreshBoxxButton(core::BaseForm& form, int bidx);

// Putting a button into a Button Strip.

// Puts the button into ButtStrip(s) at X (less MouseDownX), in the strip's
// colours and without its full name, and chains it there. False when the
// button is gone: an active button whose window has closed is removed.
bool PlaceInButtonStrip(core::BaseForm& form, forms::PictureBox& tray, int s, double X);

// A Text Block opened as a text file: the note goes into a temporary file in
// a private folder and the default text editor opens it. The files live
// until the program ends (or, after a crash, until the next start), so the
// editor always finds them.

// At exit: removes the files opened in this run.
void RemoveTextBlockFiles(core::BaseForm& form);
// At start: removes the files a previous run left behind.
void RemoveLeftoverTextBlockFiles();

} // namespace buttons
