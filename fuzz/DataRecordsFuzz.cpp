#include "core/DataRecords.h"
#include "core/RecordFile.h"

#include <cstddef>
#include <cstdint>

// Decodes and checks every record of arbitrary bytes read as a buttons, a
// boxes and a settings file, as the three loaders do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::RecordReader buttons(bytes, core::ButtRecordLength);
    for (qsizetype n = 1; n <= buttons.recordCount(); ++n) {
        const core::ButtRecord r = core::DecodeButtRecord(buttons.record(n));
        (void)core::ButtRecordDamage(r);
        (void)core::EncodeButtRecord(r);
    }
    const core::RecordReader boxes(bytes, core::BoxxRecordLength);
    for (qsizetype n = 1; n <= boxes.recordCount(); ++n) {
        const core::BoxxRecord r = core::DecodeBoxxRecord(boxes.record(n));
        (void)core::BoxxRecordDamage(r);
        (void)core::EncodeBoxxRecord(r);
    }
    const core::RecordReader settings(bytes, core::SettingRecordLength);
    for (int n = 1; n <= core::SettingRecordCount; ++n)
        (void)core::EncodeSettingRecord(core::DecodeSettingRecord(settings.record(n)));
    return 0;
}
