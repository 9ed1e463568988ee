/*
 * Checks the two ideas of existence the program uses: the lenient one keeps items that may come
 * back with their drive, the strict one wants them there now. The rules are tested first on a path
 * and ready-made facts, without a file system, and then through fake files, where the facts are
 * derived from the mounts and the stored items. The suffix for unavailable items builds on the
 * same facts. A memo can hold the facts for a while, so that repeated questions get the first
 * answer.
 */
#include "core/FileExistence.h"

#include "platform/FakeFiles.h"

#include <gtest/gtest.h>

using core::PathFacts;

namespace {
// The three flags say, in order, that the item exists, that it is a folder and that it lies on a
// drive that can go away.
const PathFacts missing{};
const PathFacts file{true, false, false};
const PathFacts folder{true, true, false};
const PathFacts absentOnRemovable{false, false, true};
const PathFacts onRemovable{true, false, true};
} // namespace

TEST(FileExistence, LeniencyTable)
{
    // The text of the path can overrule the facts: a double slash refuses even a file that is
    // there, and names such as "Fancy Buttons" are kept though nothing is found. Below /media,
    // /run/media and /mnt a missing item is kept even if the facts name no removable drive. The
    // match is on whole folder names with something below them, so /media itself and /mediafiles
    // get no such leniency.
    const struct {
        const char* path;
        PathFacts facts;
        bool lenient;
        bool strict;
        bool isFolder;
    } cases[] = {
        {"/home/ann/a.txt", file, true, true, false},
        {"/home/ann", folder, true, true, true},
        {"/home/ann/gone.txt", missing, false, false, false},
        {"//server/share/a.txt", file, false, false, false}, // a double slash is never an item
        {"/home//ann", folder, false, false, false},
        {"Fancy Buttons", missing, true, false, false},
        {"Special Folders", folder, true, true, false},  // the pseudo-root is no folder
        {"fancy buttons", missing, false, false, false}, // pseudo-roots are case-sensitive
        {"/anywhere/Google_PM.htm", missing, true, false, false},
        {"/cdrom/disc/a.txt", absentOnRemovable, true, false, false}, // no disc: still kept
        {"/media/ann/stick/a.txt", missing, true, false, false},
        {"/run/media/ann/stick/a", missing, true, false, false},
        {"/mnt/backup/a", missing, true, false, false},
        {"/media", missing, false, false, false},
        {"/mediafiles/a", missing, false, false, false},
        {"relative.txt", absentOnRemovable, false, false, false}, // no "/": no drive leniency
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::DoesFileExist(c.path, c.facts), c.lenient) << c.path;
        EXPECT_EQ(core::DoesFileReallyExist(c.path, c.facts), c.strict) << c.path;
        EXPECT_EQ(core::DoesFolderExist(c.path, c.facts), c.isFolder) << c.path;
    }
}

TEST(FileExistence, NotAvailableSuffix)
{
    const QString suffix = " (Not Currently Available)";
    // The result is just the text to append, so a name that already ends with the suffix gets an
    // empty string and is not marked twice.
    EXPECT_EQ(core::NotAvailableSuffix(absentOnRemovable, "Stick"), suffix);
    EXPECT_EQ(core::NotAvailableSuffix(absentOnRemovable, "Stick" + suffix), "");
    EXPECT_EQ(core::NotAvailableSuffix(missing, "Gone"), ""); // a fixed drive gets no suffix
    EXPECT_EQ(core::NotAvailableSuffix(onRemovable, "Stick"), "");

    // Here the whole name comes back. The suffix goes once the item exists again and stays as long
    // as it is missing.
    EXPECT_EQ(core::ClearNotAvailableSuffix(onRemovable, "Stick" + suffix), "Stick");
    EXPECT_EQ(core::ClearNotAvailableSuffix(absentOnRemovable, "Stick" + suffix), "Stick" + suffix);
    EXPECT_EQ(core::ClearNotAvailableSuffix(file, "Doc" + suffix), "Doc"); // back on a fixed drive
}

TEST(FileExistence, FactsComeFromTheMounts)
{
    using platform::DriveType;
    // One mount of each kind: network and disc drives count as removable like the stick, while the
    // fixed disk and the RAM disk do not.
    platform::FakeFiles files;
    files.driveList = {
        {"/", "/dev/sda1", "ext4", DriveType::Fixed},
        {"/run/media/ann/STICK", "/dev/sdb1", "vfat", DriveType::Removable},
        {"/net/share", "server:/share", "nfs4", DriveType::Network},
        {"/srv/disc", "/dev/sr0", "iso9660", DriveType::CdRom},
        {"/tmp", "tmpfs", "tmpfs", DriveType::RamDisk},
    };
    files.addFolder("/home/ann");
    files.addFile("/home/ann/a.txt");
    files.addFile("/net/share/there.txt");

    // The root is the deepest mount that contains the path, with a slash at its end. Mounts match
    // by whole folder names, so /srv/discs/a belongs to / and not to /srv/disc. Under /media and
    // /mnt an item can be on a removable drive although its root is /, because no mount is left to
    // show it.
    const struct {
        const char* path;
        bool lenient;
        bool strict;
        bool removable;
        const char* root;
    } cases[] = {
        {"/home/ann/a.txt", true, true, false, "/"},
        {"/home/ann/gone.txt", false, false, false, "/"},
        {"/tmp/gone", false, false, false, "/tmp/"},
        {"/run/media/ann/STICK/gone", true, false, true, "/run/media/ann/STICK/"},
        {"/net/share/there.txt", true, true, true, "/net/share/"},
        {"/net/share/gone.txt", true, false, true, "/net/share/"},
        {"/srv/disc/a", true, false, true, "/srv/disc/"},
        {"/srv/discs/a", false, false, false, "/"},
        {"//net/share/there.txt", false, false, true, "/net/share/"},
        {"Fancy Buttons", true, false, false, ""},
        // An unplugged stick takes its mount with it: the missing item is on
        // a drive that is not ready, not on the root file system.
        {"/media/usbgone/report.txt", true, false, true, "/"},
        {"/mnt/backup/gone", true, false, true, "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::DoesFileExist(files, c.path), c.lenient) << c.path;
        EXPECT_EQ(core::DoesFileReallyExist(files, c.path), c.strict) << c.path;
        EXPECT_EQ(core::IsRemovableDrive(files, c.path), c.removable) << c.path;
        EXPECT_EQ(core::GetDriveRoot(files, c.path), c.root) << c.path;
    }
    EXPECT_TRUE(core::DoesFolderExist(files, "/home/ann"));
    EXPECT_FALSE(core::DoesFolderExist(files, "/home/ann/a.txt"));
    // A drive is not ready when the item is missing and its drive can go away; a missing item on
    // the fixed disk does not count.
    EXPECT_TRUE(core::IsDriveNotReady(files, "/srv/disc/a"));
    EXPECT_FALSE(core::IsDriveNotReady(files, "/home/ann/gone.txt"));
    EXPECT_TRUE(core::IsDriveNotReady(files, "/media/usbgone/report.txt"));
    // No mount is added here: finding the item is enough to make the drive count as ready.
    files.addFile("/media/usbgone/report.txt");
    EXPECT_FALSE(core::IsDriveNotReady(files, "/media/usbgone/report.txt")) << "the stick is back";
    EXPECT_EQ(core::NotAvailableSuffix(files, "/srv/disc/a", "Disc"), " (Not Currently Available)");
    EXPECT_EQ(core::GetShellDisplayName(files, "/home/ann/a.txt"), "a.txt");
    files.specialFolders[platform::SpecialFolder::Documents] = "/home/ann/Documents";
    EXPECT_EQ(core::GetSpecialFolderPath(files, platform::SpecialFolder::Documents), "/home/ann/Documents");
}

// While a memo lives each path of its files is asked about once; when it
// ends the file system is asked again.
TEST(FileExistence, AMemoAsksAboutEachPathOnceWhileItLives)
{
    const QString path = QStringLiteral("/home/ann/a.txt");
    platform::FakeFiles files;
    // Holds the same path, to show that a memo made for one file system does not answer for
    // another.
    platform::FakeFiles other;
    files.addFile(path);
    other.addFile(path);
    {
        const core::PathFactsMemo memo(files);
        // This first question fills the memo; without it the removal below would be seen.
        EXPECT_TRUE(core::DoesFileReallyExist(files, path));
        files.items.remove(path);
        other.items.remove(path);
        EXPECT_TRUE(core::DoesFileReallyExist(files, path)) << "the facts first taken";
        // The second file system is asked directly, so its removal shows at once although the memo
        // still lives.
        EXPECT_FALSE(core::DoesFileReallyExist(other, path)) << "only its own files are kept";
    }
    // The memo ended with the scope, so the removal made while it lived is seen now.
    EXPECT_FALSE(core::DoesFileReallyExist(files, path));
}
