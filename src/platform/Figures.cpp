/*
 * Gathers total and free bytes for a mounted file system and for memory; a failure gives empty
 * figures.
 */
#include "Figures.h"

#include <QFile>

#include <sys/statvfs.h>

#include <algorithm>

namespace platform {

namespace {

// Finds the line by its name with the colon and turns its first word from KiB into bytes:
// "MemTotal: 8 kB" gives 8192. A missing or unreadable number gives 0.
std::uint64_t kibField(const QByteArray& meminfo, const QByteArray& name)
{
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const qulonglong kib = parts.value(0).toULongLong(&ok);
        return ok ? std::uint64_t(kib) * 1024u : 0u;
    }
    return 0;
}

} // namespace

SpaceFigures diskFigures(const QString& mountRoot)
{
    // The mount is known already: asking it alone spares reading the mount table.
    struct statvfs figures {};
    if (mountRoot.isEmpty() || ::statvfs(QFile::encodeName(mountRoot).constData(), &figures) != 0)
        return {};
    // Block counts are in units of f_frsize; f_bsize stands in where that is zero.
    const std::uint64_t unit = figures.f_frsize ? figures.f_frsize : figures.f_bsize;
    const std::uint64_t total = std::uint64_t(figures.f_blocks) * unit;
    if (total == 0)
        return {};
    return {total, std::uint64_t(figures.f_bfree) * unit};
}

SpaceFigures memoryFromMeminfo(const QByteArray& meminfo)
{
    const std::uint64_t total = kibField(meminfo, "MemTotal");
    if (total == 0)
        return {};
    // Capped so that free never exceeds total.
    return {total, std::min(total, kibField(meminfo, "MemAvailable"))};
}

SpaceFigures memoryFigures()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    return meminfo.open(QIODevice::ReadOnly) ? memoryFromMeminfo(meminfo.readAll()) : SpaceFigures{};
}

} // namespace platform
