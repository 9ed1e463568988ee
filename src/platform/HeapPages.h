#pragma once

namespace platform {

// Reserves the room the heap grows into and asks for it in huge pages:
// a start that loads tens of thousands of controls touches a hundred
// megabytes of fresh memory, and where the system maps every small page on
// its first touch that costs more than the loading itself. Only address
// space is reserved; memory is still taken as it is touched. Call first
// thing in main(), before the heap is in use.
void ReserveHeapOnHugePages();
// Once the start is done: the heap no longer keeps the rest of the reserve
// when memory is freed at its top, and gives back what is free now.
void ReleaseHeapReserve();

} // namespace platform
