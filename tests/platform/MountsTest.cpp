/*
 * Checks how mounted file systems become drives: the type each one gets, which lines of a mount
 * table are kept, and which drive a path belongs to. Those tests, and the ones for error codes and
 * memory figures, feed fixed input to free functions. The refresh test instead mounts and unmounts
 * a real tmpfs and watches a Mounts object follow the system, so it is skipped where mounting is
 * refused.
 */
#include "platform/Mounts.h"
#include "platform/Figures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>

namespace {

using platform::DriveType;

TEST(DriveTypeTest, ByFileSystemTypeAndMountPoint)
{
    // The rows also fix which rule wins. nfs under /media stays Network, so a network type beats
    // the mount point, while tmpfs under /media is Removable, so the mount point beats the RAM
    // disk type. /media itself counts as a removable place but /mediadata does not, so a bare text
    // prefix is not enough. The flag alone makes ext4 at /srv/usb removable.
    const struct {
        const char* type;
        const char* mountPoint;
        bool removableDevice;
        DriveType expected;
    } cases[] = {
        {"ext4", "/", false, DriveType::Fixed},
        {"btrfs", "/home", false, DriveType::Fixed},
        {"xfs", "/mnt/data", false, DriveType::Fixed},
        {"iso9660", "/media/user/CDROM", false, DriveType::CdRom},
        {"udf", "/mnt/dvd", false, DriveType::CdRom},
        {"nfs", "/srv/share", false, DriveType::Network},
        {"nfs4", "/net/home", false, DriveType::Network},
        {"cifs", "/mnt/win", false, DriveType::Network},
        {"smb3", "/mnt/smb", false, DriveType::Network},
        {"sshfs", "/home/u/remote", false, DriveType::Network},
        {"fuse.sshfs", "/home/u/remote", false, DriveType::Network},
        {"davfs", "/mnt/dav", false, DriveType::Network},
        {"nfs", "/media/share", false, DriveType::Network},
        {"vfat", "/media/user/STICK", false, DriveType::Removable},
        {"exfat", "/run/media/user/CARD", false, DriveType::Removable},
        {"ext4", "/media", false, DriveType::Removable},
        {"ext4", "/mediadata", false, DriveType::Fixed},
        {"ext4", "/srv/usb", true, DriveType::Removable},
        {"tmpfs", "/tmp", false, DriveType::RamDisk},
        {"tmpfs", "/media/ram", false, DriveType::Removable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::classifyDrive(c.type, QString::fromLatin1(c.mountPoint), c.removableDevice), c.expected)
            << c.type << " on " << c.mountPoint;
}

TEST(MountTableTest, KeepsUserVisibleMountsAndUnescapesPaths)
{
    // The table writes a space in a path as the octal escape \040; the doubled backslash is only
    // C++ quoting. The tmpfs lines show that the type alone doesn't decide: /tmp is kept, /run is
    // not, yet the stick below /run/media is.
    const QByteArray table = "/dev/vda1 / ext4 rw,relatime 0 0\n"
                             "proc /proc proc rw 0 0\n"
                             "sysfs /sys sysfs rw 0 0\n"
                             "tmpfs /run tmpfs rw 0 0\n"
                             "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                             "devpts /dev/pts devpts rw 0 0\n"
                             "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                             "tmpfs /tmp tmpfs rw 0 0\n"
                             "server:/export /mnt/nfs nfs4 rw 0 0\n"
                             "user@host: /home/u/remote fuse.sshfs rw 0 0\n"
                             "/dev/sdb1 /run/media/u/My\\040Stick vfat rw 0 0\n"
                             "portal /run/user/1000/doc fuse.portal rw 0 0\n"
                             "/dev/sdc1 /mnt/old ext4 rw 0 0\n"
                             "/dev/sdd1 /mnt/old xfs rw 0 0\n";
    const QList<platform::Drive> drives = platform::parseMountTable(table);

    QStringList roots;
    for (const platform::Drive& d : drives)
        roots.append(d.root);
    // Fourteen lines give six drives: seven system mounts are dropped, and the two lines for
    // /mnt/old become one.
    EXPECT_EQ(roots, QStringList({"/", "/tmp", "/mnt/nfs", "/home/u/remote", "/run/media/u/My Stick", "/mnt/old"}));
    EXPECT_EQ(drives.last().fileSystemType, "xfs"); // the later mount hides the earlier one
}

TEST(MountTableTest, DriveOfAPathIsItsLongestMountPrefix)
{
    QList<platform::Drive> drives;
    for (const char* root : {"/", "/media/u/STICK", "/media/u/STICK/inner", "/home"})
        drives.append({QString::fromLatin1(root), {}, {}, DriveType::Fixed});

    // A prefix has to end at a path separator: STICKER is not below STICK, and /homework is not
    // below /home. Dot segments are resolved first, so /home/../media/u/STICK/x counts as
    // /media/u/STICK/x and not as a path below /home.
    const struct {
        const char* path;
        const char* root;
    } cases[] = {
        {"/etc/passwd", "/"},
        {"/media/u/STICK", "/media/u/STICK"},
        {"/media/u/STICK/a/b.txt", "/media/u/STICK"},
        {"/media/u/STICK/inner/x", "/media/u/STICK/inner"},
        {"/media/u/STICKER/x", "/"},
        {"/home/../media/u/STICK/x", "/media/u/STICK"},
        {"/homework", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::longestPrefixMount(drives, QString::fromLatin1(c.path)).root, QString::fromLatin1(c.root))
            << c.path;
}

// A refresh reads the table again only when it changed, and then sees the
// change: a medium mounted and taken away again. Needs the right to mount.
TEST(MountsTest, ARefreshSeesAMountComeAndGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray point = QFile::encodeName(dir.path());
    // This file is never created: driveOf() is asked about a path, not about something that
    // exists.
    const QString inside = dir.path() + QStringLiteral("/file.txt");
    platform::Mounts mounts;
    // Before the mount the folder is an ordinary directory inside some other mount, so its own
    // path can't be the root.
    EXPECT_NE(mounts.driveOf(inside).root, dir.path());
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no right to mount here";
    mounts.refresh();
    // The checks between mount and umount are EXPECTs: an ASSERT failing here would leave the test
    // with the tmpfs still mounted on the temporary folder.
    EXPECT_EQ(mounts.driveOf(inside).root, dir.path());
    mounts.refresh();
    EXPECT_EQ(mounts.driveOf(inside).root, dir.path()) << "an unchanged table keeps its drives";
    ASSERT_EQ(::umount(point.constData()), 0);
    mounts.refresh();
    EXPECT_NE(mounts.driveOf(inside).root, dir.path());
}

TEST(NotReadyTest, UnreadableMediaErrors)
{
    for (const int error : {ENOMEDIUM, EIO, ENOTCONN, EHOSTDOWN, ESTALE})
        EXPECT_TRUE(platform::isNotReadyError(error)) << error;
    // A missing file or a refused access is an answer from a working medium, so it must not count
    // as not ready; neither does 0, which is no error.
    for (const int error : {0, ENOENT, EACCES, ENOTDIR})
        EXPECT_FALSE(platform::isNotReadyError(error)) << error;
}

TEST(MemoryFiguresTest, FromMeminfoIn64Bits)
{
    const platform::SpaceFigures figures = platform::memoryFromMeminfo("MemTotal:       65856220 kB\n"
                                                                       "MemFree:         1234567 kB\n"
                                                                       "MemAvailable:   40000000 kB\n");
    // The total is 67436769280 bytes, far more than 32 bits can hold. The free figure comes from
    // MemAvailable (40000000 kB), not from the smaller MemFree.
    EXPECT_EQ(figures.total, 65856220ull * 1024);
    EXPECT_EQ(figures.free, 40000000ull * 1024);

    // Text without the wanted line gives 0, not an error.
    EXPECT_EQ(platform::memoryFromMeminfo("garbage").total, 0u);
    EXPECT_EQ(platform::memoryFromMeminfo("MemTotal: 100 kB\n").free, 0u);
}

} // namespace
