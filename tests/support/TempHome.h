#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// HOME is a fresh folder of its own for a scope: a typed "~" never reaches
// the home of whoever runs the tests.
class TempHome {
public:
    TempHome() : saved_(qgetenv("HOME")) { qputenv("HOME", folder_.path().toLocal8Bit()); }
    ~TempHome() { qputenv("HOME", saved_); }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};
