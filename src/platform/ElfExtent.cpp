/*
 * Works out how many bytes a file must have for its ELF headers to hold true, and compares that
 * with its real size. The largest end of the header tables, segments and sections is gathered in
 * needed; each table is read only if it lies within the file.
 */
#include "ElfExtent.h"

#include "ErrnoText.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);
// Ehdr, Phdr and Shdr have this process's word size, so a file of the other class would be misread
// through them.
constexpr unsigned char NativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Where a stretch of the file ends; the largest offset where it would lie
// past every offset.
std::uint64_t End(std::uint64_t offset, std::uint64_t length)
{
    // Compares by subtracting, since the sum itself could wrap round to a small offset and make a
    // cut file look whole.
    return length > UINT64_MAX - offset ? UINT64_MAX : offset + length;
}

// Reads a table of count entries of size entrySize at offset into entries
// of T, each entry's first sizeof(T) bytes; false when it cannot be read.
template <typename T>
bool ReadTable(int fd, std::uint64_t offset, std::uint16_t count, std::uint16_t entrySize, std::vector<T>& out)
{
    // Smaller entries would make the copy below run past their end. Larger ones are fine, as the
    // loop steps by entrySize.
    if (entrySize < sizeof(T))
        return false;
    std::vector<char> bytes(std::size_t(count) * entrySize);
    if (::pread(fd, bytes.data(), bytes.size(), off_t(offset)) != ssize_t(bytes.size()))
        return false;
    out.resize(count);
    for (std::uint16_t i = 0; i < count; ++i)
        std::memcpy(&out[i], bytes.data() + std::size_t(i) * entrySize, sizeof(T));
    return true;
}

QString CutShort(std::uint64_t needed, std::uint64_t size)
{
    return QStringLiteral("the file is cut short: its headers name %1 bytes, it holds %2").arg(needed).arg(size);
}

} // namespace

std::optional<QString> ElfCutShort(const QString& path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer; the S_ISREG test below
    // then turns it away.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QStringLiteral("cannot open the file: %1").arg(errnoText(errno));
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    Ehdr header{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::pread(fd, &header, sizeof header, 0) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != NativeClass)
        return std::nullopt;
    const auto size = std::uint64_t(st.st_size);
    std::uint64_t needed = End(header.e_phoff, std::uint64_t(header.e_phnum) * header.e_phentsize);
    std::vector<Phdr> segments;
    // When the table itself ends past the file, needed already exceeds size and the segments need
    // not be read.
    if (needed <= size && ReadTable(fd, header.e_phoff, header.e_phnum, header.e_phentsize, segments))
        for (const Phdr& segment : segments)
            needed = std::max(needed, End(segment.p_offset, segment.p_filesz));
    // An offset of zero means that the file has no section header table.
    if (header.e_shoff != 0) {
        const std::uint64_t table = End(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize);
        needed = std::max(needed, table);
        std::vector<Shdr> sections;
        // SHT_NOBITS sections such as .bss have a size in memory but take no bytes in the file, so
        // they must not count.
        if (table <= size && ReadTable(fd, header.e_shoff, header.e_shnum, header.e_shentsize, sections))
            for (const Shdr& section : sections)
                if (section.sh_type != SHT_NOBITS)
                    needed = std::max(needed, End(section.sh_offset, section.sh_size));
    }
    if (needed <= size)
        return std::nullopt;
    return CutShort(needed, size);
}

} // namespace platform
