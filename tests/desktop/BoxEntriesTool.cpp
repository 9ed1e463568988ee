// For the desktop tests of a folder box's entries. Every mode but "has"
// starts the program on the data folder of XDG_DATA_HOME, headless.
// "add DIR" adds a folder box listing DIR to the page shown and saves the
// boxes file; "add DIR PAGE" adds a page named PAGE first and leaves the
// page with the box on screen, saving the buttons and settings files too.
// "hide DIR" hides the folder list of the box listing DIR by the arrow on its
// splitter and saves the boxes file; it ends with 1 when the list stays.
// "points DIR NAME WIDTH HEIGHT", with a main window of that client size in
// pixels, prints where a user points, in the window's client pixels: the
// middle of the entry NAME in the file list of the box listing DIR, and a
// free spot of the page's Button Section. It ends without saving.
// "arrow DIR NAME WIDTH HEIGHT" prints the middle of the lower arrow of the
// vertical scroll bar of that file list instead.
// "has PATH" ends with 0 when the buttons file holds a button for PATH.
// "catch FILE" is another program on the desktop: a window titled "Drop
// Catcher" that adds a line to FILE.over for each position of a drag over it,
// writes the addresses dropped on it into FILE, one a line, and ends.
#include "ToolSupport.h"

#include "boxes/Boxes.h"
#include "boxes/FolderBoxxLayout.h"
#include "core/BaseForm.h"
#include "core/PageLookup.h"
#include "core/PathHelpers.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/ListView.h"
#include "lifecycle/Lifecycle.h"
#include "pages/Pages.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdlib>

namespace {

class DropCatcher : public QWidget {
public:
    explicit DropCatcher(QString file) : file_(std::move(file))
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("Drop Catcher"));
        resize(200, 200);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    // Each position of a drag over the window adds a line to FILE.over. The
    // dragging program sends the next position only once it has this one's
    // answer, so a second line says the drop will be taken.
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        QFile over(file_ + QStringLiteral(".over"));
        if (!over.open(QIODevice::Append))
            std::_Exit(1);
        over.write("over\n");
        over.close();
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        QFile out(file_);
        if (!out.open(QIODevice::WriteOnly))
            std::_Exit(1);
        for (const QUrl& url : event->mimeData()->urls())
            out.write(url.toString().toUtf8() + '\n');
        out.close();
        event->acceptProposedAction();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    QString file_;
};

QString Pixels(forms::Control& control, QPointF at)
{
    const QPointF p = forms::InputSim::formPixels(control, at);
    return QStringLiteral("%1 %2").arg(qRound(p.x())).arg(qRound(p.y()));
}

int Run(const QStringList& args)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    const QString dir = args[2];
    if (args[1] == u"add") {
        ShowStartedAt(form, 1000, 700);
        const int shown = core::GetCurrentPage(form);
        if (args.size() == 4) {
            pages::AddNewPageByName(form, args[3]);
            pages::ShowPage(form, shown, true, false);
        }
        boxes::NewBoxxForPath(form, dir, 300, 300);
        bool saved = lifecycle::BoxxesSave(form);
        if (args.size() == 4)
            saved = saved && lifecycle::ButtonsSave(form) && lifecycle::SettingsSave(form);
        std::_Exit(saved ? 0 : 1);
    }
    if (args[1] == u"hide") {
        ShowStartedAt(form, 1000, 700);
        int box = 0;
        for (const int lidx : form.BoxxArr1.indices())
            if (lidx > 0 && QDir::cleanPath(form.BoxxTitleText[lidx].Tag) == QDir::cleanPath(dir))
                box = lidx;
        const auto hidden = [&] {
            return box > 0 && boxes::FolderPartStateOf(form, box) == core::FolderPartState::ListHidden;
        };
        // The arrow grows a list that has room to grow before it hides it.
        forms::InputSim input(form.app());
        for (int clicks = 0; box > 0 && clicks < 3 && !hidden(); ++clicks)
            input.click(form.BoxxArr1[box]);
        std::_Exit(hidden() && lifecycle::BoxxesSave(form) ? 0 : 1);
    }
    ShowStartedAt(form, args[4].toInt(), args[5].toInt());
    const int page = core::GetCurrentPage(form);
    QTextStream out(stdout);
    QPointF at;
    if (forms::ListView* files = FolderBoxEntry(form, dir, args[3], at); files && args[1] == u"arrow") {
        const auto* list = qobject_cast<const QAbstractScrollArea*>(files->widget());
        const QScrollBar* bar = list ? list->verticalScrollBar() : nullptr;
        if (bar && bar->isVisible()) {
            const QPoint arrow =
                bar->mapTo(files->widget(), QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
            out << Pixels(*files, QPointF(arrow) * forms::TwipsPerPixel) << '\n';
        }
    } else if (files) {
        forms::PictureBox& section = form.SidePanelTray[page];
        out << Pixels(*files, at) << ' ' << Pixels(section, QPointF(section.Width() / 2, section.Height() - 600))
            << '\n';
    }
    out.flush();
    std::_Exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"catch") {
        DropCatcher catcher(args[2]);
        catcher.show();
        return QApplication::exec();
    }
    if (args.size() == 3 && args[1] == u"has")
        return ButtonsFileHolds([&](const core::ButtRecord& r) { return r.kind.trimmed() == args[2]; });
    if (((args.size() == 3 || args.size() == 4) && args[1] == u"add") || (args.size() == 3 && args[1] == u"hide") ||
        (args.size() == 6 && (args[1] == u"points" || args[1] == u"arrow")))
        return Run(args);
    return 2;
}
