/*
 * Reads and writes the packed fields of one record at byte offsets. RecordBuffer holds the bytes
 * and does the reading; its setters go through a RecordFields view onto the same bytes, so a field
 * is written alike there and in a file writer's memory. Every field access passes CheckField
 * first, and a field that does not fit throws before a byte is touched.
 */
#include "core/RecordBuffer.h"

#include "names/FileNames.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace core {

namespace {

void CheckField(int offset, int width, int length)
{
    // Compares with length - width because offset + width could overflow. In 2020 bytes a 4-byte
    // field may start at 2016 at the latest.
    if (offset < 0 || width < 0 || offset > length - width)
        throw std::out_of_range("record field outside the record");
}

} // namespace

RecordBuffer::RecordBuffer(int length) : bytes_(std::max(length, 0), '\0') {}

RecordBuffer::RecordBuffer(QByteArrayView bytes, int length) : RecordBuffer(length)
{
    std::copy_n(bytes.data(), std::min<qsizetype>(bytes.size(), bytes_.size()), bytes_.data());
}

RecordBuffer RecordBuffer::over(QByteArrayView bytes, int length)
{
    // Too few bytes to borrow: the copying constructor fills the rest with zeros.
    if (length < 0 || bytes.size() < length)
        return RecordBuffer(bytes, length);
    RecordBuffer record(0);
    record.bytes_ = QByteArray::fromRawData(bytes.data(), length);
    return record;
}

void RecordBuffer::checkField(int offset, int width) const { CheckField(offset, width, length()); }

// data() on a non-const QByteArray detaches, so a record borrowed through over() gets its own copy
// before the first write. The view holds a bare pointer, good only while this buffer lives and its
// bytes stay put.
RecordFields RecordBuffer::fields() { return RecordFields(bytes_.data(), length()); }

qint16 RecordBuffer::int16At(int offset) const
{
    checkField(offset, 2);
    return qFromLittleEndian<qint16>(bytes_.constData() + offset);
}

qint32 RecordBuffer::int32At(int offset) const
{
    checkField(offset, 4);
    return qFromLittleEndian<qint32>(bytes_.constData() + offset);
}

float RecordBuffer::singleAt(int offset) const
{
    checkField(offset, 4);
    return std::bit_cast<float>(qFromLittleEndian<quint32>(bytes_.constData() + offset));
}

QString RecordBuffer::textAt(int offset, int width, Trim trim) const
{
    checkField(offset, width);
    QByteArrayView field(bytes_.constData() + offset, width);
    // Cut at the zero byte before the trimming, so that spaces just ahead of it go too.
    if (const auto nul = field.indexOf('\0'); nul >= 0)
        field = field.first(nul);
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == ' ')
        --end;
    qsizetype begin = 0;
    if (trim == Trim::Both)
        while (begin < end && field[begin] == ' ')
            ++begin;
    return names::decodeFileName(field.sliced(begin, end - begin));
}

char* RecordFields::field(int offset, int width) const
{
    CheckField(offset, width, length_);
    return bytes_ + offset;
}

// 2.5 becomes 2, 3.5 becomes 4 and 40000 becomes 32767. NaN is sorted out first, as clamp would
// let it through and its cast to an integer is undefined.
void RecordFields::setInt16(int offset, double value)
{
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    // nearbyint follows the default rounding mode: nearest, ties to even.
    const double rounded = std::isnan(value) ? 0.0 : std::clamp(std::nearbyint(value), lo, hi);
    qToLittleEndian<qint16>(qint16(rounded), field(offset, 2));
}

void RecordFields::setInt32(int offset, qint32 value) { qToLittleEndian<qint32>(value, field(offset, 4)); }

void RecordFields::setSingle(int offset, float value)
{
    qToLittleEndian<quint32>(std::bit_cast<quint32>(value), field(offset, 4));
}

void RecordFields::setText(int offset, int width, QStringView text)
{
    char* const out = field(offset, width);
    // Plain ASCII, most of what is saved, is its own UTF-8, one byte a
    // character, so a cut at the width never splits one.
    const QStringView head = text.first(std::min<qsizetype>(text.size(), width));
    if (std::ranges::all_of(head, [](QChar c) { return c.unicode() < 0x80; })) {
        char* end = std::ranges::transform(head, out, [](QChar c) { return char(c.unicode()); }).out;
        std::fill(end, out + width, ' ');
        return;
    }
    // Text is kept as file names are: UTF-8, and a path's bytes that are
    // not UTF-8 as they were read.
    const QByteArray utf8 = names::encodeFileName(names::headWithinBytes(text.toString(), width));
    // Relies on headWithinBytes for the fit: no more than width bytes may arrive here.
    std::copy(utf8.begin(), utf8.end(), out);
    std::fill(out + utf8.size(), out + width, ' ');
}

} // namespace core
