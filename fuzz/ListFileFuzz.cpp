/*
 * Parses the input into rows, writes them as fixed-length records and parses those again, throwing
 * when size, row count or text does not hold.
 */
#include "core/ListFile.h"
#include "core/RecordBuffer.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

// Parses arbitrary bytes as a list file; what was read must survive a save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList rows = core::ParseListFile(QByteArrayView(data, qsizetype(size)));
    QByteArray image;
    for (const QString& row : rows)
        image += core::ListLineRecord(row).bytes();
    if (image.size() != rows.size() * core::ListLineLength)
        throw std::logic_error("a list line is not 512 bytes");
    const QStringList back = core::ParseListFile(image);
    if (back.size() != rows.size())
        throw std::logic_error("a saved list reads back with another number of entries");
    // A prefix is enough, because a row too long for its record comes back cut short.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!rows[i].startsWith(back[i]))
            throw std::logic_error("a saved entry reads back as another text");
    return 0;
}
