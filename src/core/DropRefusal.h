#pragma once

#include "forms/InputRouter.h"
#include "names/FileNames.h"

#include <QString>

namespace core {

// What the InfoBar says while a drag is over a place where its drop makes
// nothing.
inline QString NothingWhenDroppedHere() { return QStringLiteral("Nothing will happen if this is dropped here."); }

// A drag from another program is over a place where its drop would make
// nothing: the other program is told so at once (Effect none), and the hint
// returned for the InfoBar says it, followed by why when why is not empty.
inline QString RefuseOutsideDrop(int& Effect, const QString& why = {})
{
    Effect = forms::vbDropEffectNone;
    return NothingWhenDroppedHere() + why;
}

// Why no what ("button", "box") was made for path, which is longer than the
// bytes that one keeps.
inline QString NothingMadeForLongPath(const QString& what, const QString& path, int bytes)
{
    // The path last: a "%" in it is no place marker.
    return QStringLiteral("No %1 was made for\n%4\n\nIts path is %2 bytes long, and a %1 keeps at most %3.")
        .arg(what)
        .arg(names::encodeFileName(path).size())
        .arg(bytes)
        .arg(path);
}

} // namespace core
