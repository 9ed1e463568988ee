#include "ZeroedInts.h"

#include <sys/mman.h>

#include <new>

namespace platform {

// Mapped apart rather than taken from the heap: the heap may be reserved in
// huge pages while the program starts, and a zeroed block from it would be
// written whole, every page touched.
ZeroedInts::ZeroedInts(std::size_t count) : count_(count)
{
    void* pages = ::mmap(nullptr, count * sizeof(int), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    ints_ = static_cast<int*>(pages);
}

ZeroedInts::~ZeroedInts() { ::munmap(ints_, count_ * sizeof(int)); }

} // namespace platform
