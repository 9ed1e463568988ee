// For the desktop tests of dropping on a page. "where WIDTH HEIGHT" starts
// the program on the data folder of XDG_DATA_HOME (a copy: it may save) in a
// main window of that client size and prints the nickname of the first file
// button of the page shown, where its icon lies and a spot of the page's
// empty part below its lowest button, in client pixels: "NICK\tX Y\tX Y".
// "lowest" prints the nickname and position of the lowest button the saved
// buttons file keeps on a page: "NICK\tPOSITION". "has PATH" answers, by its
// exit status, whether the saved buttons file holds a button for PATH.
// "source PATH..." shows a small window titled "Drag source" from which the
// paths are dragged together as a file manager offers files; it prints
// "accepted" (or "refused") as the window under the pointer takes (or
// refuses) the drag, "ended" once the drag is over, and ends 10 s after the
// drop.
#include "ToolSupport.h"

#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"

#include <QDrag>
#include <QMimeData>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

int PrintPoints(int width, int height)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, width, height);
    forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    int first = 0;
    double bottom = 0;
    for (const QString& item : core::ChainItems(page.Tag)) {
        const int b = item.toInt();
        if (!form.ButtTray.exists(b) || !form.ButtTray[b].Visible())
            continue;
        bottom = std::max(bottom, form.ButtTray[b].Top() + form.ButtTray[b].Height());
        if (!first && core::IsStoredButton(form, b) && !core::IsPageMarkerButton(form, b) && form.ButtIcon[b].Visible())
            first = b;
    }
    if (!first)
        return 1;
    // The empty part must lie in view.
    const QPointF spot(form.ButtTray[first].Left() + 300, bottom + 600);
    if (spot.y() + page.Top() > form.SidePanelTray_tray.Height() - 300)
        return 1;
    QTextStream(stdout) << form.ButtNickname[first].Tag << '\t' << Where(form.ButtIcon[first]) << '\t'
                        << Where(page, spot) << '\n';
    return 0;
}

int PrintLowest()
{
    core::ButtRecord lowest;
    lowest.position = -1;
    const int read = ButtonsFileHolds([&](const core::ButtRecord& r) {
        const QString code = r.containerCode.trimmed();
        const bool onPage = code != u"AA" && code != u"AS" && code != u"BS" && r.kind.trimmed() != u"page";
        if (onPage && r.position > lowest.position)
            lowest = r;
        return false;
    });
    if (read == 2 || lowest.position < 0)
        return 1;
    QTextStream(stdout) << lowest.nickname.trimmed() << '\t' << lowest.position << '\n';
    return 0;
}

// Drags path out as soon as the primary button goes down on it.
class DragSource : public QWidget {
public:
    explicit DragSource(QStringList paths) : paths_(std::move(paths))
    {
        setWindowTitle(QStringLiteral("Drag source"));
        resize(200, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths_)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        // Says when the program under the pointer takes the drop, as the
        // pointer's shape tells a user: a release before that cancels it.
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            QTextStream(stdout) << (action == Qt::IgnoreAction ? "refused" : "accepted") << Qt::endl;
        });
        drag->exec(Qt::CopyAction);
        // The target has taken the data, or the drag has ended otherwise.
        QTextStream(stdout) << "ended" << Qt::endl;
        // The target reads the data after the drop.
        QTimer::singleShot(10000, qApp, &QApplication::quit);
    }

private:
    QStringList paths_;
};

int OfferToDrag(const QStringList& paths)
{
    DragSource source(paths);
    source.show();
    // Never outlives its test.
    QTimer::singleShot(120000, qApp, &QApplication::quit);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"has")
        return ButtonsFileHolds([&](const core::ButtRecord& r) { return r.kind.trimmed() == args[2]; });
    if (args.size() == 2 && args[1] == u"lowest")
        return PrintLowest();
    if (args.size() >= 3 && args[1] == u"source")
        return OfferToDrag(args.mid(2));
    if (args.size() == 4 && args[1] == u"where")
        return PrintPoints(args[2].toInt(), args[3].toInt());
    return 2;
}
