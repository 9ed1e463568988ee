// For the desktop test of a user's morning, on the data folder of
// XDG_DATA_HOME. "box FOLDER" adds a box listing FOLDER to the page shown
// and saves. "points FOLDER FILE WIDTH HEIGHT" (on a copy: it may save)
// prints, in client pixels of a main window of that size, a spot of the
// empty part of the Button Section below its lowest button and the middle of
// FILE's row in the box of FOLDER: "X Y X Y". "name PATH WIDTH HEIGHT" prints
// the middle of the name of the button for PATH: "X Y". "notes" prints every
// saved Text Block's text, one a line, its line breaks as "\n".
#include "ToolSupport.h"

#include "boxes/Boxes.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "lifecycle/Lifecycle.h"

#include "forms/ListView.h"

#include <QTextStream>

#include <cstdlib>

namespace {

int AddBox(const QString& folder)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, 1000, 700);
    boxes::NewBoxxForPath(form, folder, 300, 300);
    std::_Exit(lifecycle::BoxxesSave(form) ? 0 : 1);
}

int PrintPoints(const QStringList& args)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    const bool points = args[1] == u"points";
    ShowStartedAt(form, args[points ? 4 : 3].toInt(), args[points ? 5 : 4].toInt());
    const int page = core::GetCurrentPage(form);
    QTextStream out(stdout);
    if (!points) {
        for (int b : form.ButtFullname.indices())
            if (b > 0 && form.ButtFullname[b].Tag == args[2] && form.ButtNickname[b].Visible()) {
                out << Where(form.ButtNickname[b]) << '\n';
                out.flush();
                std::_Exit(0);
            }
        std::_Exit(1);
    }
    forms::PictureBox& section = form.SidePanelTray[page];
    double bottom = 0;
    for (const QString& item : core::ChainItems(section.Tag)) {
        const int b = item.toInt();
        if (form.ButtTray.exists(b) && form.ButtTray[b].Visible())
            bottom = std::max(bottom, form.ButtTray[b].Top() + form.ButtTray[b].Height());
    }
    const QPointF spot(600, bottom + 600);
    if (spot.y() + section.Top() > form.SidePanelTray_tray.Height() - 300)
        std::_Exit(1);
    QPointF at;
    if (forms::ListView* files = FolderBoxEntry(form, args[2], args[3], at)) {
        out << Where(section, spot) << ' ' << Where(*files, at) << '\n';
        out.flush();
        std::_Exit(0);
    }
    std::_Exit(1);
}

int PrintNotes()
{
    const auto reader =
        core::RecordReader::open(core::PMDirectory() + QLatin1String(core::ButtonsFileName), core::ButtRecordLength);
    if (!reader)
        return 2;
    QTextStream out(stdout);
    for (qsizetype n = 1; n <= reader->recordCount(); ++n) {
        const core::ButtRecord r = core::DecodeButtRecord(reader->record(n));
        if (r.kind.trimmed() == u"Text Block")
            out << QString(r.text).replace(u'\n', QStringLiteral("\\n")) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"box")
        return AddBox(args[2]);
    if ((args.size() == 6 && args[1] == u"points") || (args.size() == 5 && args[1] == u"name"))
        return PrintPoints(args);
    if (args.size() == 2 && args[1] == u"notes")
        return PrintNotes();
    return 2;
}
