/*
 * Turns page-file records into PageRecords and back, and checks a whole file before a caller gets
 * any of it. Each half of a record is rebuilt as a record of the buttons or boxes file, so those
 * files' own codecs do the field work. ReadPageFile walks the records in file order and keeps the
 * indices already seen in three sets; RecordDamage judges each record against them, which is how
 * duplicates and a strip member ahead of its strip are found.
 */
#include "core/PageRecord.h"

#include <QSet>

namespace core {

namespace {

constexpr int PType = 0;
constexpr int PIndex = 2;
// Where the fields after the index of a box record and of a button record
// begin in a page record: both halves keep their own files' layout.
constexpr int PBoxxFields = 4;
constexpr int PButtFields = 590;
constexpr int IndexWidth = 2;

bool InFamilyRange(int i) { return i >= 1 && i <= MaxFamilyIndex; }

// The record's half laid out as a record of its own file, index left zero.
RecordBuffer Half(const RecordBuffer& r, int from, int length)
{
    // Two zero bytes take the place of the index, so byte 590 of a page record lands at offset 2
    // of the button record.
    QByteArray bytes(IndexWidth, '\0');
    bytes += r.bytes().mid(from, length - IndexWidth);
    return RecordBuffer(bytes, length);
}

void PutHalf(RecordBuffer& r, int at, const RecordBuffer& half)
{
    QByteArray bytes = r.bytes();
    // Takes out as many bytes as it puts in, so the other fields stay at their offsets.
    bytes.replace(at, half.length() - IndexWidth, half.bytes().mid(IndexWidth));
    r = RecordBuffer(bytes, PageRecordLength);
}

QString RecordDamage(const PageRecord& p, const QSet<int>& buttons, const QSet<int>& strips, const QSet<int>& boxxes)
{
    if (!InFamilyRange(p.oldIndex))
        return QStringLiteral("index %1 out of range").arg(p.oldIndex);
    if (p.type == PageRecord::Type::Boxx) {
        if (boxxes.contains(p.oldIndex))
            return QStringLiteral("box %1 twice").arg(p.oldIndex);
        // The decoded half has index 0, so the check gets a copy carrying the page record's own
        // index.
        BoxxRecord box = p.boxx;
        box.index = p.oldIndex;
        if (box.height == 0)
            return QStringLiteral("a box without height");
        if (const QString damage = BoxxRecordDamage(box); !damage.isEmpty())
            return damage;
        if (box.root.trimmed().isEmpty() || IsTransientBoxxRoot(box.root.trimmed()))
            return QStringLiteral("a box of a kind that is never saved");
        return {};
    }
    if (buttons.contains(p.oldIndex))
        return QStringLiteral("button %1 twice").arg(p.oldIndex);
    if (!ValidButtType(p.button.cls))
        return QStringLiteral("unknown button class %1").arg(p.button.cls);
    if (p.button.containerCode.trimmed() == u"BS" && !strips.contains(p.button.containerIndex))
        return QStringLiteral("a strip member before or without its Button Strip");
    return {};
}

} // namespace

PageRecord DecodePageRecord(const RecordBuffer& r)
{
    PageRecord p;
    // Any type but 0 becomes Boxx here, so ReadPageFile looks at the raw number itself to refuse,
    // say, 5.
    p.type = r.int16At(PType) == 0 ? PageRecord::Type::Button : PageRecord::Type::Boxx;
    p.oldIndex = r.int16At(PIndex);
    p.button = DecodeButtRecord(Half(r, PButtFields, ButtRecordLength));
    p.boxx = DecodeBoxxRecord(Half(r, PBoxxFields, BoxxRecordLength));
    return p;
}

RecordBuffer EncodePageRecord(const PageRecord& p)
{
    RecordBuffer r(PageRecordLength);
    r.setInt16(PType, int(p.type));
    r.setInt16(PIndex, p.oldIndex);
    // The half that does not count stays zero, as the new buffer made it.
    if (p.type == PageRecord::Type::Boxx)
        PutHalf(r, PBoxxFields, EncodeBoxxRecord(p.boxx));
    else
        PutHalf(r, PButtFields, EncodeButtRecord(p.button));
    return r;
}

PageFileContents ReadPageFile(const QByteArray& contents)
{
    PageFileContents file;
    if (contents.isEmpty()) {
        file.damage = QStringLiteral("The page file is empty.");
        return file;
    }
    if (contents.size() % PageRecordLength != 0) {
        file.damage = QStringLiteral("The page file is cut short: it ends inside a record.");
        return file;
    }
    // Buttons and boxes are counted apart: a button and a box may share an index.
    QSet<int> buttons, strips, boxxes;
    for (qsizetype at = 0; at < contents.size(); at += PageRecordLength) {
        const RecordBuffer buffer(QByteArrayView(contents).sliced(at, PageRecordLength), PageRecordLength);
        const int type = buffer.int16At(PType);
        PageRecord record = DecodePageRecord(buffer);
        // Index 0 ends the file before any check. What follows is not read, and in the first
        // record it leaves the list empty, which is reported at the end.
        if (record.oldIndex == 0)
            break;
        const qsizetype number = at / PageRecordLength + 1;
        QString damage = type == 0 || type == -1 ? RecordDamage(record, buttons, strips, boxxes)
                                                 : QStringLiteral("unknown record type %1").arg(type);
        if (damage.isEmpty() && number == 1 &&
            (record.type != PageRecord::Type::Button || record.button.pageName.trimmed().isEmpty()))
            damage = QStringLiteral("the first record does not name the page");
        if (!damage.isEmpty()) {
            // Drops the records already accepted, so a refused file never hands over part of a
            // page.
            file.records.clear();
            file.damage = QStringLiteral("The page file is damaged: record %1: %2.").arg(number).arg(damage);
            return file;
        }
        if (record.type == PageRecord::Type::Boxx) {
            boxxes << record.oldIndex;
        } else {
            buttons << record.oldIndex;
            if (record.button.cls == 10 && record.button.kind.trimmed() == u"Button Strip")
                strips << record.oldIndex;
        }
        file.records.append(std::move(record));
    }
    if (file.records.isEmpty())
        file.damage = QStringLiteral("The page file holds no page.");
    return file;
}

} // namespace core
