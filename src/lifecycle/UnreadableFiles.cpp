/*
 * Keeps data files that exist but fail to read from being overwritten: a failed read puts the name
 * on form.FilesNotToSave, which the check before a save consults.
 */
#include "lifecycle/UnreadableFiles.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "forms/App.h"
#include "lifecycle/DamagedFiles.h"

#include "platform/WholeFiles.h"

#include <QFileInfo>

namespace lifecycle {

void NoteUnreadableDataFile(core::BaseForm& form, const QString& fileName, const QString& error)
{
    form.app().env().prompt->MsgBox(
        error + QStringLiteral("\n\nThe data file is kept as it is: Pendrowmack will not save over it until it "
                               "is started again."),
        forms::vbExclamation);
    if (!form.FilesNotToSave.contains(fileName))
        form.FilesNotToSave << fileName;
}

std::optional<QByteArray> ReadDataFile(core::BaseForm& form, const QString& fileName)
{
    const QString path = core::PMDirectory() + fileName;
    // A missing file returns before the read, so it brings no message and its name stays off the
    // list.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QString error;
    std::optional<QByteArray> contents = platform::readRegularFile(path, &error);
    if (!contents)
        NoteUnreadableDataFile(form, fileName, error);
    return contents;
}

bool MayReplaceDataFile(core::BaseForm& form, const QString& fileName)
{
    // The list comes first: for a noted name the && stops before KeepDamagedOriginal runs. Names
    // must be spelled as they were when noted.
    return !form.FilesNotToSave.contains(fileName) && KeepDamagedOriginal(form, fileName);
}

} // namespace lifecycle
