/*
 * Checks through mincore that a zeroed array takes memory only for the pages written, and that
 * unwritten elements still read as zero.
 */
#include "platform/ZeroedInts.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace {

// Which of the array's pages are in memory.
std::vector<bool> PagesInMemory(platform::ZeroedInts& ints)
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: 32767 four-byte ints are 131068 bytes, which is 32 pages of 4096.
    const std::size_t pages = (ints.size() * sizeof(int) + page - 1) / page;
    std::vector<unsigned char> in(pages);
    // The array starts on a page of its own.
    if (::mincore(&ints[0], ints.size() * sizeof(int), in.data()) != 0)
        return {};
    std::vector<bool> resident;
    for (const unsigned char byte : in)
        resident.push_back(byte & 1);
    return resident;
}

TEST(ZeroedInts, IsZeroAndTouchesOnlyThePagesWritten)
{
    platform::ZeroedInts ints(32767);
    ASSERT_EQ(ints.size(), 32767u);
    const std::size_t perPage = std::size_t(::sysconf(_SC_PAGESIZE)) / sizeof(int);
    // With 4096-byte pages this is index 1029, in the second page.
    ints[perPage + 5] = -7;

    const std::vector<bool> in = PagesInMemory(ints);
    ASSERT_FALSE(in.empty());
    EXPECT_FALSE(in.front());
    EXPECT_TRUE(in[1]);
    EXPECT_FALSE(in.back());

    // Values are read only after the residency checks, because a read can itself bring a page into
    // memory.
    EXPECT_EQ(ints[0], 0);
    EXPECT_EQ(ints[perPage + 5], -7);
    EXPECT_EQ(ints[perPage + 6], 0);
    EXPECT_EQ(ints[32766], 0);
}

} // namespace
