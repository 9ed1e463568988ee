#include "core/RecordFile.h"

#include <cstddef>
#include <cstdint>

// Reads every field kind from every record of arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the record length, so records of every size and
    // files cut anywhere are tried.
    const int length = 4 + data[0] % 64;
    const core::RecordReader reader(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)), length);
    for (qsizetype n = 1; n <= reader.recordCount() + 1; ++n) {
        const core::RecordBuffer rec = reader.record(n);
        for (int offset = 0; offset + 4 <= length; offset += 3) {
            (void)rec.int16At(offset);
            (void)rec.singleAt(offset);
            (void)rec.textAt(offset, length - offset, core::Trim::Both);
            (void)rec.textAt(offset, 4, core::Trim::Right);
        }
    }
    return 0;
}
