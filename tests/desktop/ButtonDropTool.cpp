// For the desktop tests of dropping on a page. "where WIDTH HEIGHT" starts
// the program on the data folder of XDG_DATA_HOME (a copy: it may save) in a
// main window of that client size and prints the nickname of the first file
// button of the page shown, where its icon lies and a spot of the page's
// empty part below its lowest button, in client pixels: "NICK\tX Y\tX Y".
// "lowest" prints the nickname and position of the lowest button the saved
// buttons file keeps on a page: "NICK\tPOSITION". "has PATH" answers, by its
// exit status, whether the saved buttons file holds a button for PATH.
// "spots WIDTH HEIGHT" prints, in client pixels, a spot of the page's empty
// part and one of the Box Section that no box covers: "X Y\tX Y".
// "source PATH..." shows a small window titled "Drag source" from which the
// paths are dragged together as a file manager offers files; it prints
// "accepted" (or "refused") as the window under the pointer takes (or
// refuses) the drag, "ended" once the drag is over, and ends 10 s after the
// drop. "text WORDS" drags the words as a text editor drags its selection,
// offering a move: after the drop it prints "text kept", or "text gone" when
// the drop took it away.
#include "ToolSupport.h"

#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"

#include <QDrag>
#include <QMimeData>
#include <QRectF>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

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

// Whether the point of the Box Section lies in view, clear of every box.
bool IsFreeInView(core::BaseForm& form, forms::PictureBox& area, QPointF at)
{
    const QPointF pixels = forms::InputSim::formPixels(area, at);
    const double right = forms::InputSim::formPixels(form.MainPanel, QPointF(0, 0)).x();
    if (pixels.x() < 20 || pixels.x() > right - 20 || pixels.y() < 20 ||
        pixels.y() > forms::InputSim::formPixels(form.InfoTray, QPointF(0, 0)).y() - 20)
        return false;
    for (int lidx : form.Boxx.indices()) {
        const forms::PictureBox& box = form.Boxx[lidx];
        if (lidx > 0 && box.container() == &area && box.Visible() &&
            QRectF(box.Left(), box.Top(), box.Width(), box.Height()).adjusted(-300, -300, 300, 300).contains(at))
            return false;
    }
    return true;
}

int PrintSpots(int width, int height)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, width, height);
    const int cidx = core::GetCurrentPage(form);
    forms::PictureBox& page = form.SidePanelTray[cidx];
    forms::PictureBox& area = form.BoxxArea[cidx];
    double bottom = 0;
    for (const QString& item : core::ChainItems(page.Tag))
        if (const forms::PictureBox* tray = form.ButtTray.find(item.toInt()); tray && tray->Visible())
            bottom = std::max(bottom, tray->Top() + tray->Height());
    const QPointF onPage(600, bottom + 600);
    if (onPage.y() + page.Top() > form.SidePanelTray_tray.Height() - 300)
        return 1;
    for (double y = area.Height() - 600; y > 0; y -= 300)
        for (double x = area.Width() - 600; x > 0; x -= 300)
            if (IsFreeInView(form, area, QPointF(x, y))) {
                QTextStream(stdout) << Where(page, onPage) << '\t' << Where(area, QPointF(x, y)) << '\n';
                return 0;
            }
    return 1;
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

// Drags the paths out, or the text, as soon as the primary button goes down.
class DragSource : public QWidget {
public:
    DragSource(QStringList paths, QString text) : paths_(std::move(paths)), text_(std::move(text))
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
        if (!urls.isEmpty())
            data->setUrls(urls);
        // As a text editor offers its selection: UTF-8 text by its MIME
        // name besides the plain text targets.
        if (!text_.isEmpty()) {
            data->setText(text_);
            data->setData(QStringLiteral("text/plain;charset=utf-8"), text_.toUtf8());
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        // Says when the program under the pointer takes the drop, as the
        // pointer's shape tells a user: a release before that cancels it.
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            QTextStream(stdout) << (action == Qt::IgnoreAction ? "refused" : "accepted") << Qt::endl;
        });
        if (text_.isEmpty()) {
            drag->exec(Qt::CopyAction);
        } else {
            // A text editor removes a selection whose drag ended in a move.
            const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
            QTextStream(stdout) << (done == Qt::MoveAction ? "text gone" : "text kept") << Qt::endl;
        }
        // The target has taken the data, or the drag has ended otherwise.
        QTextStream(stdout) << "ended" << Qt::endl;
        // The target reads the data after the drop.
        QTimer::singleShot(10000, qApp, &QApplication::quit);
    }

private:
    QStringList paths_;
    QString text_;
};

int OfferToDrag(const QStringList& paths, const QString& text)
{
    DragSource source(paths, text);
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
        return OfferToDrag(args.mid(2), {});
    if (args.size() == 3 && args[1] == u"text")
        return OfferToDrag({}, args[2]);
    if (args.size() == 4 && args[1] == u"spots")
        return PrintSpots(args[2].toInt(), args[3].toInt());
    if (args.size() == 4 && args[1] == u"where")
        return PrintPoints(args[2].toInt(), args[3].toInt());
    return 2;
}
