#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core {

// Which spaces a text field loses on reading.
enum class Trim { Right, Both };

// The fields of one record written in place, in memory someone else owns
// (a writer's, so a record is encoded where it is saved, without a copy).
// The same field formats as RecordBuffer's.
class RecordFields {
public:
    RecordFields(char* bytes, int length) : bytes_(bytes), length_(length) {}

    int length() const { return length_; }
    // Rounds to the nearest integer, ties to even, and clamps to the 16-bit
    // range; NaN is stored as 0.
    void setInt16(int offset, double value);
    void setInt32(int offset, qint32 value);
    void setSingle(int offset, float value);
    // Cuts a longer text on a character boundary; pads with spaces.
    void setText(int offset, int width, QStringView text);

private:
    char* field(int offset, int width) const;

    char* bytes_;
    int length_;
};

// One fixed-length record of packed fields: 16- and 32-bit integers and 32-bit floats
// little-endian at any offset, UTF-8 text padded with spaces. A buffer built
// from fewer bytes than its length holds zeros in the rest, as a read past the
// end of a record file must give.
class RecordBuffer {
public:
    explicit RecordBuffer(int length);
    RecordBuffer(QByteArrayView bytes, int length);
    // The record in place, without a copy: the bytes must outlive the buffer,
    // and a setter copies them first. Fewer bytes than length are copied, as
    // the constructor does.
    static RecordBuffer over(QByteArrayView bytes, int length);

    int length() const { return int(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }
    // The fields to write, in this buffer's own bytes.
    RecordFields fields();

    qint16 int16At(int offset) const;
    void setInt16(int offset, double value) { fields().setInt16(offset, value); }

    qint32 int32At(int offset) const;
    void setInt32(int offset, qint32 value) { fields().setInt32(offset, value); }

    float singleAt(int offset) const;
    void setSingle(int offset, float value) { fields().setSingle(offset, value); }

    // The field's text up to its first zero byte (a never-written field reads
    // empty); invalid UTF-8 becomes replacement characters.
    QString textAt(int offset, int width, Trim trim) const;
    void setText(int offset, int width, QStringView text) { fields().setText(offset, width, text); }

private:
    void checkField(int offset, int width) const;

    QByteArray bytes_;
};

} // namespace core
