#include "engine/Engine.h"

#include "core/BaseForm.h"
#include "core/FileExistence.h"

#include "forms/App.h"
#include "forms/Environment.h"

#include <QDir>

namespace engine {

namespace {

// A long selection is named by its first items and a count.
constexpr int ListedItems = 12;

} // namespace

QString ItemList(const QStringList& items, int listed)
{
    QString text = items.mid(0, listed).join(u'\n');
    if (items.size() > listed)
        text += QStringLiteral("\n... and %1 more").arg(items.size() - listed);
    return text;
}

QStringList TrashItems(core::BaseForm& form, const QStringList& paths)
{
    platform::Files& files = *form.os().files;
    QStringList existing;
    // Only absolute paths: a list's pseudo-paths ("Special Folders", a Fancy
    // kind word) would otherwise name whatever the working folder holds.
    for (const QString& path : paths)
        if (QDir::isAbsolutePath(path) && core::DoesFileReallyExist(files, path) && !existing.contains(path))
            existing.append(path);
    if (existing.isEmpty())
        return {};
    forms::Prompt& prompt = *form.app().env().prompt;
    const QString question = existing.size() == 1
                                 ? QStringLiteral("Move this item to the trash?\n")
                                 : QStringLiteral("Move these %1 items to the trash?\n").arg(existing.size());
    if (prompt.MsgBox(question + ItemList(existing, ListedItems), forms::vbYesNo | forms::vbQuestion,
                      QStringLiteral("Pendrowmack")) != forms::vbYes)
        return {};
    const platform::TrashResult result = files.moveToTrash(existing);
    if (!result.failed.isEmpty())
        prompt.MsgBox(QStringLiteral("Could not move the item to the trash:\n") + ItemList(result.failed, ListedItems),
                      forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Pendrowmack"));
    return result.trashed;
}

} // namespace engine
