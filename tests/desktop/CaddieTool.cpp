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
// "bring-back WIDTH HEIGHT" starts the program likewise, clicks on that point
// and 20 pixels right of it, hiding the Box Section and bringing it back, and
// prints "X Y RX RY RW RH WORDS": a point of the bare Box Section just right
// of its divider strip, a rectangle of the Box Section in sight, and the
// words the InfoBar says after one move of the pointer to there.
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
#include <cmath>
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

// A point of the shown page's Box Section in sight and clear of its boxes,
// the nearest to the divider strip in its lowest free row, in the Box
// Section's twips.
std::optional<QPointF> BareBoxesNearDivider(core::BaseForm& form)
{
    using forms::Px;
    const forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    const double right = std::min(area.Width(), form.viewer.Width() - form.MPEdgeWidth * Px()) - Px(12);
    for (double y = area.Height() - Px(12); y > Px(12); y -= Px(40))
        for (double x = Px(12); x < right; x += Px(40)) {
            bool clear = true;
            for (const QString& item : core::ChainItems(area.Tag)) {
                const forms::PictureBox& box = form.Boxx[item.toInt()];
                clear = clear &&
                        !QRectF(box.Left() - Px(30), box.Top() - Px(30), box.Width() + Px(60), box.Height() + Px(60))
                             .contains(x, y);
            }
            if (clear)
                return QPointF(x, y);
        }
    return std::nullopt;
}

// "RX RY RW RH": a band of the Box Section in sight right of its divider
// strip, a third of the way down, in client pixels.
QString BoxSectionBand(core::BaseForm& form)
{
    const double edge = form.MPEdgeWidth * forms::Px();
    const QPointF boxes = forms::InputSim::formPixels(form.viewer, QPointF(edge, form.viewer.Height() / 3));
    const int width = int((form.viewer.Width() - edge) / forms::Px()) - 4;
    return QStringLiteral("%1 %2 %3 40").arg(qRound(boxes.x()) + 2).arg(qRound(boxes.y())).arg(std::max(0, width));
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
    if (args.size() != 4 || (args[1] != u"where" && args[1] != u"background" && args[1] != u"bring-back"))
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
    QTextStream out(stdout);
    forms::InputSim input(form.app());
    const auto words = [&form] { return form.InfoCaption.Caption().section(QStringLiteral(" / "), 0, 0); };
    if (args[1] == u"bring-back") {
        input.move(tray, *below);
        input.click(tray, *below);
        // The Caddie came back under the pointer; the click on it a little
        // to the right, as the user's, brings the Box Section back.
        const QPointF next = *below + QPointF(forms::Px(20), 0);
        input.move(tray, next);
        input.click(tray, next);
        const std::optional<QPointF> bare = BareBoxesNearDivider(form);
        if (!bare)
            return 1;
        forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
        input.move(area, *bare);
        // The one step pushes the Caddie's left edge to the pointer, as when
        // the click there once did nothing.
        if (std::abs(form.Floater.Left() - bare->x()) >= forms::Px()) {
            QTextStream(stderr) << "the Caddie's edge is not at the pointer\n";
            return 1;
        }
        out << Where(area, *bare) << ' ' << BoxSectionBand(form) << ' ' << words() << '\n';
        return 0;
    }
    out << Where(tray, *below);
    if (args[1] == u"background") {
        input.move(tray, *below);
        out << ' ' << BoxSectionBand(form) << ' ' << words();
    }
    out << '\n';
    return 0;
}
