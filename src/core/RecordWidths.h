#pragma once

#include "names/FileNames.h"

#include <QString>

// How much of each text the data files keep: the width of its field, in the
// bytes of its UTF-8 (a path's bytes that are not UTF-8 count one each). The
// records are written with these widths, and every field the user enters
// such a text into takes no more, so a restart shows what the user saw.
namespace core::RecordWidth {

// The buttons file, and the page files that hold its records.
inline constexpr int Nickname = 256;
// A button's item (a path, a web address, a Text Block's note, a Command
// Runner's line).
inline constexpr int Item = 512;
inline constexpr int Kind = 512;
inline constexpr int PageName = 128;

// The boxes file.
inline constexpr int BoxRoot = 512;
inline constexpr int BoxFilter = 48;

// The settings file.
inline constexpr int SettingKey = 48;
inline constexpr int SettingValue = 128;

// A row of a list file: the Command Runner's history, the "Copy to"
// destinations.
inline constexpr int ListRow = 510;

// A Command Runner's line is kept both as its button's item and as a row of
// its history: it takes what both keep.
inline constexpr int CommandLine = Item < ListRow ? Item : ListRow;

// True when a field of width bytes keeps text whole.
inline bool Fits(const QString& text, int width) { return names::headWithinBytes(text, width).size() == text.size(); }

// What a field of width bytes keeps of text.
inline QString Kept(const QString& text, int width) { return names::headWithinBytes(text, width); }

} // namespace core::RecordWidth
