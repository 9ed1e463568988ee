#pragma once

#include "core/DataRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The page file: one TaskPage's buttons (its Button Strips' members after
// each strip) and boxes, one 2020-byte record each. A record carries the
// fields of a button record and of a box record, laid out as in the buttons
// and boxes files; a record type tells which half counts. Only QtCore: the
// fuzzers build this alone.
namespace core {

inline constexpr int PageRecordLength = 2020;
inline constexpr auto DefaultPageFileName = "_PMpage.pmp";

struct PageRecord {
    enum class Type { Button = 0, Boxx = -1 };
    Type type = Type::Button;
    // The button's or box's index where the page was exported; 0 ends the file.
    int oldIndex = 0;
    ButtRecord button; // its index unused
    BoxxRecord boxx;   // its index unused
};

PageRecord DecodePageRecord(const RecordBuffer& record);
RecordBuffer EncodePageRecord(const PageRecord& record);

// The records of a whole page file, checked before anything is made of them:
// the file holds whole records, the first names the page, every record is of
// a known type, class and box kind, indices are in range and used once, and
// each strip member follows its strip. The reason the file is refused is in
// damage (empty when it is sound).
struct PageFileContents {
    QList<PageRecord> records;
    QString damage;
};
PageFileContents ReadPageFile(const QByteArray& contents);

} // namespace core
