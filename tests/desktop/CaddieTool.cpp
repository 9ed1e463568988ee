// For the desktop test of the Clipboard Caddie. "copy TEXT" puts the text on
// the clipboard as another program does and keeps it there until the tool is
// ended. "where WIDTH HEIGHT" starts the program on the data folder of
// XDG_DATA_HOME (a copy: it may save) in a main window of that client size
// and prints a point of the shown page's Button Section below its buttons, in
// client pixels: "X Y". "has FULLNAME [NICKNAME]" answers, by its exit
// status, whether the saved buttons file holds a button of that full name
// (and nickname).
#include "ToolSupport.h"

#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/PageLookup.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/Units.h"
#include "lifecycle/Timers.h"

#include <QApplication>
#include <QClipboard>
#include <QTextStream>

#include <algorithm>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"copy") {
        QApplication::clipboard()->setText(args[2]);
        QTextStream(stdout) << "copied" << Qt::endl;
        return QApplication::exec();
    }
    if ((args.size() == 3 || args.size() == 4) && args[1] == u"has") {
        return ButtonsFileHolds([&](const core::ButtRecord& r) {
            return r.text.trimmed() == args[2] && (args.size() == 3 || r.nickname.trimmed() == args[3]);
        });
    }
    if (args.size() != 4 || args[1] != u"where")
        return 2;
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, args[2].toInt(), args[3].toInt());
    forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
    double lowest = 0;
    for (const QString& item : core::ChainItems(tray.Tag))
        if (const forms::PictureBox* button = form.ButtTray.find(item.toInt()))
            lowest = std::max(lowest, button->Top() + button->Height());
    // Half way down the room left below the buttons in the viewport, in the
    // middle of the tray's visible part.
    const forms::PictureBox& viewport = form.SidePanelTray_tray;
    const double y = (lowest + viewport.Height() - tray.Top()) / 2;
    const double x = std::min(tray.Width(), viewport.Width() - tray.Left()) / 2;
    const QPointF at = forms::InputSim::formPixels(tray, QPointF(x, y));
    QTextStream(stdout) << qRound(at.x()) << ' ' << qRound(at.y()) << '\n';
    return lowest + 600 < viewport.Height() - tray.Top() ? 0 : 1;
}
