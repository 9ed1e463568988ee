// Starts as the program does, under whatever memory limits it is run with:
// the heap reserve first, then what a start asks of memory (the heap grown
// block by block, a thread), then the reserve given back. Built without the
// sanitizers, whose own mappings no such limit would hold.
#include "platform/HeapPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

int main()
{
    platform::ReserveHeapOnHugePages();
    constexpr std::size_t Block = std::size_t(64) << 10;
    std::vector<void*> blocks;
    for (int i = 0; i < 512; ++i) {
        void* block = std::malloc(Block);
        if (!block) {
            std::fprintf(stderr, "no memory after %zu KiB of the heap\n", blocks.size() * Block / 1024);
            return 1;
        }
        std::memset(block, 1, Block);
        blocks.push_back(block);
    }
    try {
        std::thread([] {}).join();
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "no thread: %s\n", error.what());
        return 1;
    }
    for (void* block : blocks)
        std::free(block);
    platform::ReleaseHeapReserve();
    return 0;
}
