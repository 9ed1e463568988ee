#pragma once

#include "core/DataDirectory.h"
#include "core/ListFile.h"
#include "core/RecordWidths.h"
#include "forms/KeyCodes.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

// The list files and the hidden list controls that hold them (a list box or a
// combo box: Clear, AddItem, ListCount, List).
namespace core {

template <class ListControl>
QStringList ListRows(const ListControl& list)
{
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows.append(list.List(i));
    return rows;
}

// Replaces the list's rows with the file's entries. A missing file leaves the
// rows as they are; an unreadable one too, and false says why.
template <class ListControl>
bool LoadListFromFile(ListControl& list, const QString& path, QString* error = nullptr)
{
    if (!QFileInfo::exists(path))
        return true;
    const auto rows = ReadListFile(path, error);
    if (!rows)
        return false;
    list.Clear();
    for (const QString& row : *rows)
        list.AddItem(row);
    return true;
}

// Writes the list's rows; on failure the old file stays and false says why.
template <class ListControl>
bool SaveListToFile(const ListControl& list, const QString& path, QString* error = nullptr)
{
    return WriteListFile(path, ListRows(list), error);
}

template <class ListControl>
bool IsInList(const ListControl& list, const QString& text)
{
    return IsInList(ListRows(list), text);
}

// Adds text on Enter when the list does not hold it yet, and only when a row
// of its file keeps it whole: a cut row would be another text.
template <class ListControl>
void AddItemOnEnter(const QString& text, ListControl& list, int keyCode)
{
    if (keyCode == forms::vbKeyReturn && !IsInList(list, text) && RecordWidth::Fits(text, RecordWidth::ListRow))
        list.AddItem(text);
}

} // namespace core
