#pragma once

// Shared by the small tools of the desktop tests: the program started as
// main() starts it, what the saved buttons file holds, the program shown at a
// given client size once start-up ended, and where a control lies in its
// window.
#include "app/Program.h"
#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/PageLookup.h"
#include "core/PathHelpers.h"
#include "core/PlatformServices.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/ListView.h"
#include "forms/RealServices.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"

#include <QApplication>

#include <functional>
#include <optional>

// The program on the real services and platform, started as main() starts it.
class ToolProgram {
public:
    ToolProgram()
    {
        program_.start();
        services_.app = &program_.app();
    }
    bool started() const { return program_.started(); }
    core::BaseForm& form() { return program_.mainForm(); }

private:
    forms::RealServices services_;
    core::PlatformServices os_;
    app::Program program_{services_.environment(), os_.platform()};
};

// 0 when a record of the buttons file matches, 1 when none does, 2 when the
// file cannot be read: the tools' exit statuses.
inline int ButtonsFileHolds(const std::function<bool(const core::ButtRecord&)>& match)
{
    const auto reader =
        core::RecordReader::open(core::PMDirectory() + QLatin1String(core::ButtonsFileName), core::ButtRecordLength);
    if (!reader)
        return 2;
    for (qsizetype n = 1; n <= reader->recordCount(); ++n)
        if (match(core::DecodeButtRecord(reader->record(n))))
            return 0;
    return 1;
}

// "X Y": a point of control, its centre when none is given, in the main
// window's client pixels.
inline QString Where(forms::Control& control, std::optional<QPointF> inside = {})
{
    const QPointF at = forms::InputSim::formPixels(control, inside);
    return QStringLiteral("%1 %2").arg(qRound(at.x())).arg(qRound(at.y()));
}

// The main window at a client size in pixels, shown, start-up ended.
inline void ShowStartedAt(core::BaseForm& form, int width, int height)
{
    form.Move(form.Left(), form.Top(), forms::pixelsToTwips(width), forms::pixelsToTwips(height));
    form.Show();
    lifecycle::TimerAA_Timer(form);
    QApplication::processEvents();
}

// Runs what on the program started as main() starts it and shown at a client
// size in pixels, start-up ended: what's exit status, or 1 when the start
// stopped.
inline int WithProgramShownAt(int width, int height, const std::function<int(core::BaseForm&)>& what)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    ShowStartedAt(program.form(), width, height);
    return what(program.form());
}

// The file list of a box on the page shown that lists folder, with at set
// to the middle of the row of its entry named name (in the list's twips);
// nullptr when no such box lists it.
inline forms::ListView* FolderBoxEntry(core::BaseForm& form, const QString& folder, const QString& name, QPointF& at)
{
    for (const QString& item : core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag)) {
        const int i = QString(item).remove(u'a').toInt();
        if (core::StripTrailingSlash(form.BoxxTitleText[i].Tag) != core::StripTrailingSlash(folder))
            continue;
        forms::ListView& files = form.FileList[i];
        for (int n = 1; n <= files.ListItems().Count(); ++n)
            if (files.ListItems().item(n).Text() == name) {
                const double row = forms::ListView::RowPixels * forms::TwipsPerPixel;
                at = {files.Width() / 4, forms::ListView::HeaderPixels * forms::TwipsPerPixel + (n - 0.5) * row};
                return &files;
            }
    }
    return nullptr;
}
