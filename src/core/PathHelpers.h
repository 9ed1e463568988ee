#pragma once

#include <QString>

// Path cutting on "/" paths. A folder may be written with or without its
// trailing "/".
namespace core {

// The containing folder with its trailing "/"; "" for "/"; a text without "/"
// unchanged.
QString ParentDir(const QString& inString);

// The last component with the "/" before it (and its own trailing "/");
// a text without "/", or "/" itself, unchanged.
QString ParentString(const QString& inString);

// The part after the last "/"; the whole text when nothing follows it.
QString GetFileNameOnly(const QString& path);

// The text without one trailing "/".
QString StripTrailingSlash(const QString& text);

// Typed or dropped path text without its double quotes.
QString CleanPath(QString text);

} // namespace core
