#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

inline constexpr std::size_t HugePageSize = std::size_t(2) << 20;

// Reserves the room the heap grows into and asks for it in huge pages:
// a start that loads tens of thousands of controls touches a hundred
// megabytes of fresh memory, and where the system maps every small page on
// its first touch that costs more than the loading itself. Only address
// space is reserved; memory is still taken as it is touched. Nothing is
// reserved where the process's address-space or data limit could not hold
// the reserve with room to spare. Call first thing in main(), before the
// heap is in use.
void ReserveHeapOnHugePages();
// Once the start is done and its first frame painted: the heap no longer
// keeps the rest of the reserve when memory is freed at its top, and gives
// back what is free now. Only the first call does anything.
void ReleaseHeapReserve();

// A large block filled whole at once (a data file gathered for its write),
// aligned on huge pages and asked for in them: its first touch then costs a
// fault every huge page rather than every small one. Only a hint; where the
// system refuses, the block is in small pages. Size is rounded up to whole
// huge pages; free with std::free. Null when there is no memory.
void* AllocateOnHugePages(std::size_t size);

// Whether the process's address-space and data limits each leave room for
// this many more bytes: true where neither is set, nothing where they or the
// process's use cannot be read.
std::optional<bool> LimitsLeaveRoom(std::uint64_t room);

} // namespace platform
