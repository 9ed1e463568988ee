#include "core/PageRecord.h"

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a page file, as the import does before it makes
// anything, and writes every accepted record back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::PageFileContents file = core::ReadPageFile(bytes);
    // What the reader accepts writes back as the same records.
    for (const core::PageRecord& record : file.records) {
        const core::PageRecord again = core::DecodePageRecord(core::EncodePageRecord(record));
        if (again.type != record.type || again.oldIndex != record.oldIndex)
            __builtin_trap();
    }
    return 0;
}
