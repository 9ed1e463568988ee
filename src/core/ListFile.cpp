/*
 * Reads and writes list files of fixed-length lines. Reading takes the whole file as bytes, splits
 * it at line breaks, trims spaces and decodes each line; writing turns each entry into one record
 * and commits them together at the end.
 */
#include "core/ListFile.h"

#include "core/RecordBuffer.h"
#include "core/RecordFile.h"
#include "core/RecordWidths.h"

#include "names/FileNames.h"
#include "platform/WholeFiles.h"

namespace core {

namespace {

QByteArrayView TrimSpaces(QByteArrayView line)
{
    while (!line.isEmpty() && line.front() == ' ')
        line = line.sliced(1);
    while (!line.isEmpty() && line.back() == ' ')
        line.chop(1);
    return line;
}

} // namespace

QStringList ParseListFile(QByteArrayView contents)
{
    QStringList rows;
    qsizetype pos = 0;
    // "a", CR LF, CR LF, "b" gives three rows: "a", an empty one and "b". A break at the very end
    // adds no further row, since pos has then reached the size.
    while (pos < contents.size()) {
        qsizetype end = pos;
        while (end < contents.size() && contents[end] != '\r' && contents[end] != '\n')
            ++end;
        rows.append(names::decodeFileName(TrimSpaces(contents.sliced(pos, end - pos))));
        pos = end;
        // CR and then LF are skipped as one break, so CR LF does not yield an extra empty row.
        if (pos < contents.size() && contents[pos] == '\r')
            ++pos;
        if (pos < contents.size() && contents[pos] == '\n')
            ++pos;
    }
    return rows;
}

std::optional<QStringList> ReadListFile(const QString& path, QString* error)
{
    const std::optional<QByteArray> contents = platform::readRegularFile(path, error);
    if (!contents)
        return std::nullopt;
    return ParseListFile(*contents);
}

RecordBuffer ListLineRecord(QString row)
{
    // A break left inside an entry would come back from ParseListFile as two rows.
    row.remove(QLatin1Char('\r'));
    row.remove(QLatin1Char('\n'));
    RecordBuffer line(ListLineLength);
    line.setText(0, RecordWidth::ListRow, row);
    line.setText(RecordWidth::ListRow, 2, u"\r\n");
    return line;
}

bool WriteListFile(const QString& path, const QStringList& rows, QString* error)
{
    RecordWriter writer(path, ListLineLength);
    for (const QString& row : rows)
        writer.append(ListLineRecord(row));
    // Until this call succeeds nothing has been reported as written; errorString is copied out
    // just on failure.
    const bool ok = writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

bool IsInList(const QStringList& rows, const QString& text) { return text.isEmpty() || rows.contains(text); }

} // namespace core
