#include "HeapPages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t Reserve = std::size_t(256) << 20;
// The C library's own.
constexpr std::size_t UsualTopPad = std::size_t(128) << 10;
constexpr std::uintptr_t HugePage = HugePageSize;

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

// The process's address space and its data (what the data limit counts) now,
// in bytes; nothing when they cannot be read.
std::optional<std::pair<std::uint64_t, std::uint64_t>> SpaceAndDataInUse()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return std::nullopt;
    unsigned long long size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    const int read = std::fscanf(statm, "%llu %llu %llu %llu %llu %llu", &size, &resident, &shared, &text, &lib, &data);
    std::fclose(statm);
    if (read != 6)
        return std::nullopt;
    const auto page = std::uint64_t(::sysconf(_SC_PAGESIZE));
    return std::pair{size * page, data * page};
}

} // namespace

std::optional<bool> LimitsLeaveRoom(std::uint64_t room)
{
    std::optional<std::pair<std::uint64_t, std::uint64_t>> inUse;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (::getrlimit(resource, &limit) != 0)
            return std::nullopt;
        if (limit.rlim_cur == RLIM_INFINITY)
            continue;
        if (!inUse && !(inUse = SpaceAndDataInUse()))
            return std::nullopt;
        const std::uint64_t used = resource == RLIMIT_AS ? inUse->first : inUse->second;
        if (limit.rlim_cur < used || limit.rlim_cur - used < room)
            return false;
    }
    return true;
}

void ReserveHeapOnHugePages()
{
    // The heap then grows by the reserve at once, and keeps it when memory
    // is freed at its top: its pages stay the huge ones asked for here. Under
    // a tight limit that growth, a thread's stack or a later block would
    // fail where the start would otherwise go on.
    if (!LimitsLeaveRoom(std::uint64_t(Reserve) * 4).value_or(false) || ::mallopt(M_TOP_PAD, int(Reserve)) == 0)
        return;
    // Huge pages start at a huge page's boundary, and the heap's end lies
    // anywhere below one: what grows below it is in small pages. The end is
    // moved to just under the next boundary, leaving room for the block
    // headers that must stay below the part asked for in huge pages.
    constexpr std::uintptr_t Margin = std::uintptr_t(128) << 10;
    const std::uintptr_t was = HeapEnd();
    const std::uintptr_t under = ((was + Margin + HugePage - 1) & ~(HugePage - 1)) - Margin;
    if (under > was)
        ::sbrk(std::intptr_t(under - was));
    // A few blocks under the size that is mapped apart use up the heap's free
    // top, and the next makes it grow.
    const std::uintptr_t start = HeapEnd();
    std::array<void*, 64> blocks{};
    std::size_t taken = 0;
    while (taken < blocks.size() && HeapEnd() == start)
        blocks[taken++] = std::malloc(std::size_t(64) << 10);
    for (std::size_t i = 0; i < taken; ++i)
        std::free(blocks[i]);
    const std::uintptr_t end = HeapEnd();
    const std::uintptr_t from = (start + HugePage - 1) & ~(HugePage - 1);
    if (end > from)
        ::madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
}

void ReleaseHeapReserve()
{
    static std::once_flag released;
    std::call_once(released, [] {
        if (::mallopt(M_TOP_PAD, int(UsualTopPad)) != 0)
            ::malloc_trim(0);
    });
}

void* AllocateOnHugePages(std::size_t size)
{
    const std::size_t whole = (size + HugePageSize - 1) / HugePageSize * HugePageSize;
    void* bytes = std::aligned_alloc(HugePageSize, whole);
    if (bytes)
        ::madvise(bytes, whole, MADV_HUGEPAGE);
    return bytes;
}

} // namespace platform
