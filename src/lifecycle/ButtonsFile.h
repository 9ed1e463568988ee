#pragma once

#include "lifecycle/Lifecycle.h"

#include "core/DataRecords.h"
#include "core/RecordFile.h"
#include "lifecycle/DamagedFiles.h"
#include "platform/WholeFiles.h"

#include <optional>

namespace core {
class BaseForm;
}

namespace lifecycle {

// The buttons file: every button of every page, stack and Button Strip, and
// one page-marker record per page, which carries the page itself.

// The record test of both passes: the place and class are valid, only
// grouper Fancy Buttons go to the ActiveStack, and a page marker counts only
// for a page not yet created.
bool ValidButtonRecord(const core::BaseForm& form, const core::ButtRecord& record);
// Builds the button the record describes.
void LoadButtonFromRecord(core::BaseForm& form, core::ButtRecord& record);
// Puts the record's button into the container the record names; a strip
// member waits in the hidden template tray until its strip is placed.
void SetLoadedButtonContainer(core::BaseForm& form, const core::ButtRecord& record);
// True when some page exists.
bool AnyPageLoaded(const core::BaseForm& form);
// The old word "Editible Title Bar" becomes "Editable Group Title".
void FixLegacyFancyKind(core::ButtRecord& record);
// A stored item whose file is gone (moved, or on a drive that is not there).
bool IsMissingStoredItem(core::BaseForm& form, const core::ButtRecord& record);
// The record of button bidx as it is now, page markers not yet blanked.
core::ButtRecord SavedButtonRecord(const core::BaseForm& form, int bidx);
// A page marker is saved without nickname and text, as class 0.
void BlankPageButtonFields(core::ButtRecord& record);

// ButtonsSave in two steps, so the writing can overlap other files': the
// file's records as they are now (none when the file must not be replaced),
// then what follows the writing (an error said, or the file checked).
std::optional<core::RecordWriter> ButtonsRecords(core::BaseForm& form);
bool ButtonsWritten(core::BaseForm& form, const core::RecordWriter& writer, bool written);
// The buttons file as start-up reads it once, for the splash's count and
// the load: its bytes, the records before its end, and what is wrong there.
struct CheckedButtonsFile {
    // The file as the check opened it, read a window at a time; or its
    // contents whole, when they were read again to say what is wrong.
    std::optional<platform::FileWindow> file;
    QByteArray contents;
    qsizetype count = 0;
    SkippedRecords skipped;

    qint64 size() const { return file ? file->size() : contents.size(); }
    // Up to length bytes from offset, valid until the next call.
    QByteArrayView bytes(qint64 offset, qsizetype length);
};
// Counts the records for the splash; at start-up gives what it read.
std::optional<CheckedButtonsFile> ButtonsCheck(core::BaseForm& form);
// Start-up: creates the pages and the buttons of the file (as checked, or
// read now), then puts strip members into their strips and gives every page
// a page marker. Damaged records are skipped and reported; so is a file that
// gives no page.
void ButtonsLoad(core::BaseForm& form, std::optional<CheckedButtonsFile> checked = std::nullopt);

} // namespace lifecycle
