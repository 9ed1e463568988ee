#pragma once

#include <QIcon>

namespace platform {

enum class DrawnIcon {
    Document,
    Folder,
    FolderOpen,
    HardDisk,
    Removable,
    Network,
    Optical,
    RamDisk,
    Printer,
    Trash,
    Run,
    Computer,
};

// Our own small pictures, used where the icon theme has none: 16, 32 and 64 px.
QIcon drawnIcon(DrawnIcon which);

} // namespace platform
