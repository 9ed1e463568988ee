#pragma once

#include "core/DataRecords.h"

namespace core {

class BaseForm;

// The buttons file: every button of every page, stack and Button Strip, and
// one page-marker record per page, which carries the page itself.

// Rewrites the file from the buttons in memory; false (after saying so) when
// it could not be written, the old file then stays as it was.
bool ButtonsSave(BaseForm& form);
// Counts the records for the splash.
void ButtonsCheck(BaseForm& form);
// Start-up: creates the pages and the buttons of the file, then puts strip
// members into their strips and gives every page a page marker. Damaged
// records are skipped and reported; so is a file that gives no page.
void ButtonsLoad(BaseForm& form);

// The record test of both passes: the place and class are valid, only
// grouper Fancy Buttons go to the ActiveStack, and a page marker counts only
// for a page not yet created.
bool ValidButtonRecord(const BaseForm& form, const ButtRecord& record);
// Builds the button the record describes.
void LoadButtonFromRecord(BaseForm& form, ButtRecord& record);
// Puts the record's button into the container the record names; a strip
// member waits in the hidden template tray until its strip is placed.
void SetLoadedButtonContainer(BaseForm& form, const ButtRecord& record);
// True when some page exists.
bool AnyPageLoaded(const BaseForm& form);
// The old word "Editible Title Bar" becomes "Editable Group Title".
void FixLegacyFancyKind(ButtRecord& record);
// A page marker is saved without nickname and text, as class 0.
void BlankPageButtonFields(ButtRecord& record);

} // namespace core
