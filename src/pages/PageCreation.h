#pragma once

#include "forms/Units.h"

#include <QString>

namespace core {
class BaseForm;
}

// Creating pages: the first page and the pages met in the data files.
namespace pages {

// A new page at the next free index, keyed at 3 pixels, with its page marker.
void AddPageMenuEntry(core::BaseForm& form);

// A page of the buttons file: the record's page index, its saved key
// (ContainerCode) and its name.
struct LoadedPageRecord {
    int cidx = 0;
    QString containerCode;
    QString pageName;
};
// Creates the record's page unless it is loaded already.
void AddLoadedPage(core::BaseForm& form, const LoadedPageRecord& record);

// Loads and shows the page's Button Section and Box Section.
void AddLoadedPageTrays(core::BaseForm& form, int cidx);
// Loads the page's PageMenu entry (hidden) with its name label.
void LoadPageMenuItem(core::BaseForm& form, int cidx);
// The hidden button that stands for the page in the buttons file.
// Where a page marker stands: above the page's first row, out of sight.
inline constexpr double PageMarkerTop = -172 * forms::TwipsPerPixel;
void LoadPageMarker(core::BaseForm& form, int cidx, int bidx);

// Record texts lose their padding blanks.
QString RightTrimmed(QString text);

// Page names: at most 128 characters, control characters as spaces.
QString CleanPageName(const QString& name);

} // namespace pages
