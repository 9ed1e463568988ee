#pragma once

#include <QString>

#include <functional>

// Where the "Share Task Pages" path field points: the prompt or nothing is
// the default page file in the data folder, a bare name a file in the data
// folder, and anything with a "/" a path of its own.
namespace config {

enum class PageFileCase { Default, BareName, Path };

// The field's text with ".pmp" added unless it already ends so (exactly:
// ".PMP" gets it added).
QString AddPageFileExt(const QString& text);
bool IsPageFileLocEmpty(const QString& text);
PageFileCase GetPageFileCase(const QString& text);

// The file the field names: the one an export writes, and the one an
// import that finds nothing says is missing.
QString NamedPageFile(const QString& text, const QString& pmDirectory);
// The file that an import reads: the name as typed (from the working
// folder when relative), else the name in the data folder; empty when
// neither exists.
QString ImportPageFile(const QString& text, const QString& pmDirectory,
                       const std::function<bool(const QString&)>& exists);

} // namespace config
