/*
 * Checks the string cutting of paths; the cases are plain text and need no such files on disk. The
 * three cutters share one table, so each path shows how they split it together, including paths
 * that end in a slash or hold none.
 */
#include "core/PathHelpers.h"

#include <gtest/gtest.h>

TEST(PathHelpers, CuttingTable)
{
    // A closing slash belongs to the last part: "/home/a/b/" has the parent "/home/a/" and the
    // rest "/b/". With nothing after the last slash, the file name is the whole path, and a path
    // without a slash comes back whole from all three.
    const struct {
        const char* path;
        const char* parentDir;
        const char* parentString;
        const char* fileName;
    } cases[] = {
        {"/home/a/b.txt", "/home/a/", "/b.txt", "b.txt"},
        {"/home/a/b/", "/home/a/", "/b/", "/home/a/b/"},
        {"/b.txt", "/", "/b.txt", "b.txt"},
        {"/", "", "/", "/"},
        {"b.txt", "b.txt", "b.txt", "b.txt"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::ParentDir(c.path), c.parentDir) << c.path;
        EXPECT_EQ(core::ParentString(c.path), c.parentString) << c.path;
        EXPECT_EQ(core::GetFileNameOnly(c.path), c.fileName) << c.path;
    }
}

TEST(PathHelpers, TrailingSlashAndCleaning)
{
    EXPECT_EQ(core::StripTrailingSlash("/home/a/"), "/home/a");
    // One slash goes per call, not the whole run.
    EXPECT_EQ(core::StripTrailingSlash("/home/a//"), "/home/a/");
    EXPECT_EQ(core::StripTrailingSlash("/home/a"), "/home/a");
    EXPECT_EQ(core::CleanPath("\"/home/ann/My Files\""), "/home/ann/My Files");
    // A backslash is an ordinary character in a Linux file name, so it must not become a slash.
    EXPECT_EQ(core::CleanPath("/tmp/back\\slash"), "/tmp/back\\slash");
}
