#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class ListItem;
class ListView;
class PictureBox;
} // namespace forms

// The InfoBar's hint line, CLIF (the finder on the InfoBar) and the
// Clipboard Caddie.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace infobar {

// The Clipboard Caddie, the small picture that follows the pointer over the
// trays.

// Hides the Caddie and puts it back into the Button Section viewport, so that
// it never goes with a tray or button that is unloaded.
void ParkFloater(core::BaseForm& form);
// The ending of hints where the Caddie offers its Available Actions.
QString FloaterActionsHint();
// The pointer is over the background of tray obj (a page's Button or Box
// Section, a Button Strip, the ActiveStack, the Stored Section or the
// MainPanel) at x, y in obj's twips: the Caddie moves into obj, is drawn for
// it, keeps the pointer within it without covering a button, and frames the
// half under the pointer.
void PlaceFloater(core::BaseForm& form, forms::PictureBox& obj, double x, double y);
// The Caddie's X across the main window, by the area it sits in: what picks
// the background action a click on its sizer half runs.
double GetFloaterFormX(const core::BaseForm& form);
// What a click where the pointer rests at x in the Caddie's tray does: make
// what the Caddie offers, when the pointer is on its content, else the
// background action beside the Caddie.
void ShowTrayHint(core::BaseForm& form, double x);

// The clipboard text targets.

// Over a box listing (a FileList or FolderList): the tag marks the listing
// when an entry holds the clipboard text, in a folder or Running Programs box.
void ShowTextTarget(core::BaseForm& form, forms::ListView& List);
// Over the page heading: the tag beside it offers a page named by the
// clipboard text, while there is text and the page-name editor is closed.
void ShowPageTextTarget(core::BaseForm& form);
// Before a box goes: both tags hidden and put into the Box Section template.
void ParkTextTargets(core::BaseForm& form);

// CLIF, the CommandLine ItemFind field on the InfoBar: shown and hidden.

// Shows and focuses the field; nothing while the configuration screen is open.
void ShowCLIF(core::BaseForm& form);
void HideCLIF(core::BaseForm& form);
// HideCLIF unless a held hint is showing.
void HideCLIFIfIdle(core::BaseForm& form);
// While CLIF covers the hint line, a notice (why an item could not be
// opened) goes into the InfoTip above the results; false when CLIF is closed.
bool ShowCLIFNotice(core::BaseForm& form, const QString& notice);
// The arrow keys typed in a field move the selection of itemList, the list
// of box lidx: Down and Up select one entry, wrapping at the ends; the other
// keys keep the selected entry in view.
void ArrowSelectInList(core::BaseForm& form, forms::ListView& itemList, int lidx, int KeyCode);

// Carries out result entry of box lidx: adds a page, opens a file or presses
// the button it stands for, with the Shift state given.
void ActivateCLIFItem(core::BaseForm& form, int lidx, forms::ListItem& entry, int shift);
// The help line the field holds from start-up until the user types.
QString CLIFHelpText();
// The hint of a ZipLine: how a click brings the program back with CLIF.
QString ZipCLIFTip();

// The CLIF modes and the rule by which an item fits what was typed.

// The mode prefixes: ActiveStack, page, file and Fancy mode.
QString CLIFPrefixActive();
QString CLIFPrefixPage();
QString CLIFPrefixBoxx();
QString CLIFPrefixFancy();

// The first two characters of the CLIF text, lower-cased.
QString GetCLIFPrefix(const core::BaseForm& form);
// The CLIF text without a recognised mode prefix.
QString StripCLIFPrefix(const core::BaseForm& form);
// CLIF lists the Fancy Button kinds ("f.").
bool IsCLIFFancyMode(const core::BaseForm& form);
// The CLIF result list shows files: its first column is headed "File Name".
bool IsCLIFFileList(const core::BaseForm& form);

// Whether item begins with what the pattern asks for, ignoring case, under
// the classic pattern match (* any run, ? one character, # one digit, [..] a
// set, [!..] its complement). Unless noStrip, a prefix mode matches against
// the query. A malformed pattern matches nothing.
bool MatchItemFind(const core::BaseForm& form, const QString& item, const QString& pattern, bool noStrip);

// The Clipboard Caddie's watch: when the clipboard's text differs from the
// one last seen (Clippy), it becomes the new Clippy and the Caddie is drawn
// afresh for it.
void CheckClippy(core::BaseForm& form);

// The InfoBar's hint line.

// Writes a hint into the InfoBar, every "&" doubled, only when it differs,
// and not while a held hint is showing. stayTimer holds this one until the
// next tick of Timer4title, four seconds on; hLong is not used.
void SetMainTitle(core::BaseForm& form, const QString& mTitle, bool stayTimer = false, double hLong = 0);
// The InfoBar's own words again, unless a hint is held: what it says while no
// place of the window lies under the pointer.
void SetRestingTitle(core::BaseForm& form);
// The hold is over.
void Timer4title_Timer(core::BaseForm& form);
// Holds on the InfoBar that a text was longer than the bytes its field keeps
// (typed, pasted, dropped or put there by the program), and stopped.
void TellTextStopped(core::BaseForm& form, int bytes);
// The ending of hover hints of areas where a secondary click opens the
// PageMenu; x is the pointer's X in the window.
QString PageMenuHint(const core::BaseForm& form, double x);

// The InfoBar's events: its size, the presses on its caption, the tip, and
// CLIF's field.
void ConnectInfoBarEvents(core::BaseForm& form);

} // namespace infobar
