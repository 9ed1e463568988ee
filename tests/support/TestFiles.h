#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

// Small file helpers of the file tests.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The permission bits of path; 0 when it is not there.
inline mode_t Mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Removes a folder tree when it goes, names that are not UTF-8 included:
// QTemporaryDir cannot remove those.
struct RemovedAtEnd {
    QByteArray path;
    ~RemovedAtEnd() { std::filesystem::remove_all(path.toStdString()); }
};
