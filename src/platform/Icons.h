#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// Icons of files, folders and the classic numbered shell icons, at 16 and 32 px.
class Icons {
public:
    virtual ~Icons() = default;

    // The icon of a file or folder by its MIME type; null when nothing is at path.
    virtual QIcon fileIcon(const QString& path) = 0;
    // A classic shell icon by number (3 folder, 4 open folder, 16 printer, 32 trash,
    // drive kinds ...); null for a number that has no icon.
    virtual QIcon shellIcon(int number) = 0;
};

} // namespace platform
