#pragma once

#include "support/BaseFormFixture.h"

#include "lifecycle/StartUp.h"
#include "window/Layout.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

// A private data folder (XDG_DATA_HOME) for each test, and main windows on
// the test doubles that start up from it, as the program does.
struct DataFolder {
    QTemporaryDir dir;
    QByteArray saved = qgetenv("XDG_DATA_HOME");

    DataFolder() { qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit()); }
    ~DataFolder() { qputenv("XDG_DATA_HOME", saved); }

    QString path(const QString& name) const { return dir.path() + QStringLiteral("/Pendrowmack/") + name; }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
};

struct StartedForm : BaseFormFixture {
    bool started = false;
    StartedForm()
    {
        window::ConnectWindowEvents(form);
        lifecycle::ConnectUnload(form);
    }
    void start() { started = lifecycle::Form_Load(form); }
};
