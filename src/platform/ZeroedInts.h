#pragma once

#include <cstddef>

namespace platform {

// A fixed number of ints, all zero at first, in pages the system maps fresh
// and zeroed for this array alone: a page of it costs memory and a fault
// only once an entry on it is written, however large the array. Indexing is
// unchecked, as a vector's; size() is there for callers that check.
class ZeroedInts {
public:
    // Throws std::bad_alloc when there is no memory for it.
    explicit ZeroedInts(std::size_t count);
    ~ZeroedInts();
    ZeroedInts(const ZeroedInts&) = delete;
    ZeroedInts& operator=(const ZeroedInts&) = delete;

    int& operator[](std::size_t i) { return ints_[i]; }
    int operator[](std::size_t i) const { return ints_[i]; }
    std::size_t size() const { return count_; }

private:
    std::size_t count_;
    int* ints_;
};

} // namespace platform
