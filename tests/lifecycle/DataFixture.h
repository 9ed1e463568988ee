#pragma once

#include "support/BaseFormFixture.h"

#include "app/Events.h"

#include "core/DataRecords.h"
#include "core/RecordFile.h"
#include "forms/InputSim.h"
#include "forms/KeyCodes.h"
#include "lifecycle/StartUp.h"
#include "pages/Pages.h"
#include "window/Layout.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>
#include <vector>

inline const QString Buttons = QStringLiteral("_PMbuttons.dat");
inline const QString Boxes = QStringLiteral("_PMboxes.dat");
inline const QString Settings = QStringLiteral("_PMsettings.dat");

// The records of a buttons file's contents, in order.
inline std::vector<core::ButtRecord> ButtonRecords(const QByteArray& bytes)
{
    std::vector<core::ButtRecord> out;
    const core::RecordReader reader(bytes, core::ButtRecordLength);
    for (qsizetype n = 1; n <= reader.recordCount(); ++n)
        out.push_back(core::DecodeButtRecord(reader.record(n)));
    return out;
}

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

// Adds a page as a user does in the shown window: a secondary click on the
// page pops the PageMenu, "(Add a New Page)" opens the page name field, the
// name is typed and Enter ends it. The new page becomes the current page.
inline void AddPageNamed(core::BaseForm& form, const QString& name)
{
    form.Show();
    forms::InputSim input(form.app());
    input.click(form.viewer, QPointF(60, 500), forms::vbRightButton);
    input.click(form.NewPageButtText);
    input.typeText(form.EditOrAddPage, name);
    input.key(form.EditOrAddPage, forms::vbKeyReturn);
}

struct StartedForm : BaseFormFixture {
    bool started = false;
    StartedForm() { app::ConnectEvents(form); }
    void start() { started = lifecycle::Form_Load(form); }
};
