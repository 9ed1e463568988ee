/*
 * Counts the records of a data file, collects notes on those that cannot be used and keeps a copy
 * of a damaged file. Notes gather in a SkippedRecords; reporting them enters the file name in the
 * form's FilesToBackUp, and KeepDamagedOriginal takes it out once the copy is made. The copy has
 * to come before the file is replaced.
 */
#include "lifecycle/DamagedFiles.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "forms/App.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lifecycle {

void SkippedRecords::add(qsizetype record, const QString& why)
{
    notes << QStringLiteral("record %1: %2").arg(record).arg(why);
}

QString FirstLines(const QStringList& lines)
{
    constexpr qsizetype shownAtMost = 10;
    QStringList shown = lines.mid(0, shownAtMost);
    // Twelve lines give the first ten and "... and 2 more".
    if (lines.size() > shownAtMost)
        shown << QStringLiteral("... and %1 more").arg(lines.size() - shownAtMost);
    return shown.join(u'\n');
}

void ReportSkippedRecords(core::BaseForm& form, const SkippedRecords& skipped)
{
    if (skipped.empty())
        return;
    form.app().env().prompt->MsgBox(
        QStringLiteral("The data file %1 is damaged. These records were skipped:\n%2\n\n"
                       "The original file will be kept as a backup before it is next saved.")
            .arg(core::PMDirectory() + skipped.fileName, FirstLines(skipped.notes)),
        forms::vbExclamation);
    if (!form.FilesToBackUp.contains(skipped.fileName))
        form.FilesToBackUp << skipped.fileName;
}

bool KeepDamagedOriginal(core::BaseForm& form, const QString& fileName)
{
    if (!form.FilesToBackUp.contains(fileName))
        return true;
    const QString original = core::PMDirectory() + fileName;
    QString backup = original + QStringLiteral(".damaged");
    // Looks for a free name, .damaged, then .damaged-2, .damaged-3, so that an earlier backup is
    // not overwritten.
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = original + QStringLiteral(".damaged-%1").arg(n);
    if (QFileInfo::exists(original) && !QFile::copy(original, backup)) {
        form.app().env().prompt->MsgBox(
            QStringLiteral("Cannot keep a backup of the damaged file %1 as %2; the file was not saved.")
                .arg(original, backup),
            forms::vbExclamation);
        // The name stays in FilesToBackUp, so a later save tries the copy again.
        return false;
    }
    form.FilesToBackUp.removeAll(fileName);
    form.app().env().prompt->MsgBox(
        QStringLiteral("The damaged data file was kept as %1 before %2 was saved.").arg(backup, original),
        forms::vbInformation);
    return true;
}

qsizetype RecordsBeforeEnd(const QByteArray& contents, int recordLength,
                           const std::function<bool(const core::RecordBuffer&)>& isEnd, SkippedRecords& skipped)
{
    return RecordsBeforeEnd(
        contents.size(),
        [&contents](qint64 offset, qsizetype length) {
            return QByteArrayView(contents).sliced(qsizetype(offset), length);
        },
        recordLength, isEnd, skipped);
}

qsizetype RecordsBeforeEnd(qint64 size, const ContentsAt& at, int recordLength,
                           const std::function<bool(const core::RecordBuffer&)>& isEnd, SkippedRecords& skipped)
{
    constexpr qsizetype Piece = qsizetype(1) << 20;
    const qint64 whole = size / recordLength;
    for (qint64 n = 0; n < whole; ++n) {
        if (!isEnd(core::RecordBuffer::over(at(n * recordLength, recordLength), recordLength)))
            continue;
        // Here n counts from 0 and notes count from 1. An end mark at n = 3 means three records;
        // the mark is record 4, and data after it is noted once, as record 5.
        for (qint64 offset = (n + 1) * recordLength; offset < size; offset += Piece) {
            const QByteArrayView rest = at(offset, qsizetype(std::min<qint64>(Piece, size - offset)));
            if (std::any_of(rest.begin(), rest.end(), [](char c) { return c != 0; })) {
                skipped.add(n + 2, QStringLiteral("data after the end of the records"));
                break;
            }
        }
        return qsizetype(n);
    }
    // No end mark was found, so all whole records count: 250 bytes in records of 100 give 2 and a
    // note for record 3.
    if (size % recordLength != 0)
        skipped.add(whole + 1, QStringLiteral("cut short"));
    return qsizetype(whole);
}

} // namespace lifecycle
