// For the desktop test of the trash: "where WIDTH HEIGHT" starts the program
// on the data folder of XDG_DATA_HOME (a copy: it may save) in a main window
// of that client size and prints the nickname of the first file button of
// the page shown, then where that button's icon and the trash lie, in client
// pixels: "NICK\tX Y\tX Y". "has NICK" answers, by its exit status, whether
// the saved buttons file holds a button of that nickname.
#include "ToolSupport.h"

#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/PageLookup.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"has") {
        return ButtonsFileHolds([&](const core::ButtRecord& r) { return r.nickname.trimmed() == args[2]; });
    }
    if (args.size() != 4 || args[1] != u"where")
        return 2;
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, args[2].toInt(), args[3].toInt());
    const int page = core::GetCurrentPage(form);
    // Near the trash's right end: its left end may lie under the MainPanel's edge.
    const QPointF trashPoint(form.Recycletray.Width() - 10 * forms::TwipsPerPixel, form.Recycletray.Height() / 2);
    for (const QString& item : core::ChainItems(form.SidePanelTray[page].Tag)) {
        const int b = item.toInt();
        if (core::IsStoredButton(form, b) && !core::IsPageMarkerButton(form, b) && form.ButtIcon[b].Visible()) {
            QTextStream(stdout) << form.ButtNickname[b].Tag << '\t' << Where(form.ButtIcon[b]) << '\t'
                                << Where(form.Recycletray, trashPoint) << '\n';
            return 0;
        }
    }
    return 1;
}
