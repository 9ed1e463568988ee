#pragma once

#include <QString>

namespace core {
class BaseForm;
} // namespace core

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

// CLIF, the CommandLine ItemFind field on the InfoBar: shown and hidden.

// Shows and focuses the field; nothing while the configuration screen is open.
void ShowCLIF(core::BaseForm& form);
void HideCLIF(core::BaseForm& form);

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
// one last seen (Clippy), it becomes the new Clippy and the Caddie forgets
// what it offered.
void CheckClippy(core::BaseForm& form);

// The InfoBar's hint line.

// Writes a hint into the InfoBar, every "&" doubled, only when it differs,
// and not while a held hint is showing. stayTimer holds this one for hLong
// milliseconds (0: 4 seconds).
void SetMainTitle(core::BaseForm& form, const QString& mTitle, bool stayTimer = false, double hLong = 0);
// The hold is over.
void Timer4title_Timer(core::BaseForm& form);

} // namespace infobar
