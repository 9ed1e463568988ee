#pragma once

#include <QMimeDatabase>
#include <QMimeType>
#include <QString>

namespace platform {

// The type of the item at path, by its name and contents, as
// QMimeDatabase::mimeTypeForFile gives it. Qt cannot open a name that is not
// UTF-8: such a file's first bytes are read here, and its name is matched in
// its readable form.
QMimeType fileMimeType(const QMimeDatabase& types, const QString& path);

} // namespace platform
