#pragma once

#include <QTemporaryDir>

// A fresh temporary folder whose path is as short and as deep wherever the
// tests run, whatever TMPDIR says. A folder box shows its folder's whole path
// in its title and each folder of it in its history strip, so where a test
// finds a box's parts, and what its title reads, must not hang on how long
// or deep the shared temporary folder is.
class ShortTempDir : public QTemporaryDir {
public:
    ShortTempDir() : QTemporaryDir(QStringLiteral("/tmp/pmtest-XXXXXX")) {}
};
