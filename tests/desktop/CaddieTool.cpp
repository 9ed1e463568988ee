// For the desktop test of the Clipboard Caddie. "copy TEXT" puts the text on
// the clipboard as another program does and keeps it there until the tool is
// ended. "where WIDTH HEIGHT" starts the program on the data folder of
// XDG_DATA_HOME (a copy: it may save) in a main window of that client size
// and prints a point of the shown page's Button Section below its buttons, in
// client pixels: "X Y". "has FULLNAME [NICKNAME]" answers, by its exit
// status, whether the saved buttons file holds a button of that full name
// (and nickname). "background WIDTH HEIGHT" starts the program likewise,
// rests the pointer on that point and prints "X Y RX RY RW RH WORDS": the
// point, a rectangle of the Box Section in sight right of its divider strip
// (client pixels), and the words the InfoBar then says a click there does.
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
#include <optional>

namespace {

// Half way down the room left below the buttons in the viewport of the shown
// page's Button Section, in the middle of the tray's visible part, in the
// tray's twips; nullopt when that room is less than 600 twips.
std::optional<QPointF> BelowTheButtons(core::BaseForm& form)
{
    forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
    double lowest = 0;
    for (const QString& item : core::ChainItems(tray.Tag))
        if (const forms::PictureBox* button = form.ButtTray.find(item.toInt()))
            lowest = std::max(lowest, button->Top() + button->Height());
    const forms::PictureBox& viewport = form.SidePanelTray_tray;
    const double y = (lowest + viewport.Height() - tray.Top()) / 2;
    const double x = std::min(tray.Width(), viewport.Width() - tray.Left()) / 2;
    if (lowest + 600 >= viewport.Height() - tray.Top())
        return std::nullopt;
    return QPointF(x, y);
}

} // namespace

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
    if (args.size() != 4 || (args[1] != u"where" && args[1] != u"background"))
        return 2;
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, args[2].toInt(), args[3].toInt());
    forms::PictureBox& tray = form.SidePanelTray[core::GetCurrentPage(form)];
    const std::optional<QPointF> below = BelowTheButtons(form);
    if (!below)
        return 1;
    const QPointF at = forms::InputSim::formPixels(tray, *below);
    QTextStream out(stdout);
    out << qRound(at.x()) << ' ' << qRound(at.y());
    if (args[1] == u"background") {
        forms::InputSim(form.app()).move(tray, *below);
        const double edge = form.MPEdgeWidth * forms::Px();
        const QPointF boxes = forms::InputSim::formPixels(form.viewer, QPointF(edge, form.viewer.Height() / 3));
        const int width = int((form.viewer.Width() - edge) / forms::Px()) - 4;
        out << ' ' << qRound(boxes.x()) + 2 << ' ' << qRound(boxes.y()) << ' ' << std::max(0, width) << ' ' << 40 << ' '
            << form.InfoCaption.Caption().section(QStringLiteral(" / "), 0, 0);
    }
    out << '\n';
    return 0;
}
