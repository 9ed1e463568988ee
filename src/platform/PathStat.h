#pragma once

#include <QString>

namespace platform {

// What the system says of the item at path, asked with the path's own bytes
// (encodeFileName), so a name that is not UTF-8 is found too.
struct PathStat {
    bool exists = false;       // a dangling link counts: it can still be removed
    bool isFolder = false;     // links followed
    bool isFile = false;       // a regular file, links followed
    bool isSymLink = false;    // the item itself
    bool isDangling = false;   // a link to nothing
    bool isExecutable = false; // a regular file this user may run
};

PathStat pathStat(const QString& path);

} // namespace platform
