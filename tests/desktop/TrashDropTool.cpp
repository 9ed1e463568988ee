// For the desktop tests of the trash and the printer: "where WIDTH HEIGHT
// [printer]" starts the program on the data folder of XDG_DATA_HOME (a copy:
// it may save) in a main window of that client size and prints the nickname
// of the first file button of the page shown, then where that button's icon
// and the trash (the printer) lie, in client pixels: "NICK\tX Y\tX Y".
// "has NICK" answers, by its exit status, whether the saved buttons file
// holds a button of that nickname.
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
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"has") {
        return ButtonsFileHolds([&](const core::ButtRecord& r) { return r.nickname.trimmed() == args[2]; });
    }
    const bool printer = args.size() == 5 && args[4] == u"printer";
    if ((args.size() != 4 && !printer) || args[1] != u"where")
        return 2;
    return WithProgramShownAt(args[2].toInt(), args[3].toInt(), [printer](core::BaseForm& form) {
        // Near the trash's right end: its left end may lie under the
        // MainPanel's edge. The printer's middle.
        const QString tray = printer
                                 ? Where(form.Printertray)
                                 : Where(form.Recycletray, QPointF(form.Recycletray.Width() - 10 * forms::TwipsPerPixel,
                                                                   form.Recycletray.Height() / 2));
        for (const QString& item : core::ChainItems(form.SidePanelTray[core::GetCurrentPage(form)].Tag)) {
            const int b = item.toInt();
            // A button whose kind names a file (the sample page's web link: its
            // placeholder page): the printer is handed that file.
            const bool fits = !printer || QFileInfo(form.ButtIcon[b].Tag).isFile();
            if (core::IsStoredButton(form, b) && !core::IsPageMarkerButton(form, b) && form.ButtIcon[b].Visible() &&
                fits) {
                QTextStream(stdout) << form.ButtNickname[b].Tag << '\t' << Where(form.ButtIcon[b]) << '\t' << tray
                                    << '\n';
                return 0;
            }
        }
        return 1;
    });
}
