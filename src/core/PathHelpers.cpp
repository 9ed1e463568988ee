/*
 * Cuts "/" paths as plain text, without looking at the disk.
 */
#include "core/PathHelpers.h"

namespace core {

namespace {
constexpr QLatin1Char kSlash('/');
}

// "/a/b/" loses its last "/" and is then cut after the one left: "/a/". "a/" has no other "/" and
// gives "".
QString ParentDir(const QString& inString)
{
    if (inString.isEmpty())
        return inString;
    const QString body = inString.endsWith(kSlash) ? inString.chopped(1) : inString;
    const qsizetype last = body.lastIndexOf(kSlash);
    if (last < 0)
        return inString.endsWith(kSlash) ? QString() : inString;
    return body.left(last + 1);
}

QString ParentString(const QString& inString)
{
    if (!inString.contains(kSlash))
        return inString;
    const QString parent = ParentDir(inString);
    // Starts at the parent's own last "/": for "/a/b/" the parent "/a/" has size 3, and mid(2)
    // gives "/b/".
    return parent.isEmpty() ? inString : inString.mid(parent.size() - 1);
}

QString GetFileNameOnly(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(kSlash) + 1);
    return name.isEmpty() ? path : name;
}

QString StripTrailingSlash(const QString& text) { return text.endsWith(kSlash) ? text.chopped(1) : text; }

QString CleanPath(QString text) { return text.remove(QLatin1Char('"')); }

} // namespace core
