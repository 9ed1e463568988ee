// For the desktop test of a box's menu bar. Both modes start the program on
// the data folder of XDG_DATA_HOME, headless, with a main window of WIDTH x
// HEIGHT client pixels, and end without saving.
// "menu WIDTH HEIGHT" prints, for the Running Programs box of the page shown,
// its index, the middle of its menu bar and the middle of the ItemsPanel row
// of the root file system, in the window's client pixels, where a user
// points at them.
// "files WIDTH HEIGHT" prints each box of the page shown: its index, its
// root in quotes and the number of entries in its file list.
// "cover WIDTH HEIGHT FOLDER" drops the folder, as another program drops it,
// on the bare Box Section below the Running Programs box of the page shown,
// which makes a box over the right of that box, and prints where the user
// then points: the drop, a point of the new box's menu bar that the Running
// Programs box leaves in sight once in front, a point of that box's title
// that the new box leaves in sight, and the middle of the new box's menu,
// which the Running Programs box hides once in front; nothing when the
// boxes do not lie so.

#include "ToolSupport.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "lifecycle/Timers.h"

#include <QApplication>
#include <QMimeData>
#include <QTextStream>
#include <QUrl>
#include <cstdlib>
#include <optional>

namespace {

QString Pixels(QPointF at) { return QStringLiteral("%1 %2").arg(qRound(at.x())).arg(qRound(at.y())); }

QString Middle(forms::Control& control) { return Pixels(forms::InputSim::formPixels(control)); }

// Whether what lies at a point of the window's client area belongs to part.
bool Shows(core::BaseForm& form, QPointF at, const forms::Control& part)
{
    for (const forms::Control* c = form.app().input().hitTest(form, at).control; c; c = c->container())
        if (c == &part)
            return true;
    return false;
}

// The first point along the middle of control, from its right end, where
// the window shows it.
std::optional<QPointF> InSight(core::BaseForm& form, forms::Control& control)
{
    for (double x = control.Width() - forms::Px(8); x > 0; x -= forms::Px(4)) {
        const QPointF at = forms::InputSim::formPixels(control, QPointF(x, control.Height() / 2));
        if (Shows(form, at, control))
            return at;
    }
    return std::nullopt;
}

int Cover(int width, int height, const QString& folder)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, width, height);
    const int page = core::GetCurrentPage(form);
    forms::PictureBox& area = form.BoxxArea[page];
    int running = 0;
    for (const QString& item : core::ChainItems(area.Tag))
        if (const int i = QString(item).remove(u'a').toInt(); form.BoxxTitleText[i].Tag == u"Running Programs")
            running = i;
    if (!running)
        return 1;
    const forms::PictureBox& other = form.Boxx[running];
    const QPointF drop(other.Left() + other.Width() * 0.6, other.Top() + other.Height() + forms::Px(20));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    forms::InputSim input(form.app());
    input.oleDrop(area, data, drop);
    const int made = core::LastTagIndex(area.Tag);
    if (made == running || !form.BoxxTitleText[made].Tag.startsWith(folder))
        return 1;

    boxes::ActivateBoxx(form, made, false);
    boxes::PlaceItemsPanel(form, made);
    form.ItemsPanel.setVisible(true);
    const std::optional<QPointF> title = InSight(form, form.BoxxTitleTray[running]);
    boxes::ActivateBoxx(form, running, false);
    const std::optional<QPointF> bar = InSight(form, form.BoxxMenuBar_tray[made]);
    const QPointF menu = forms::InputSim::formPixels(form.ItemsPanel);
    if (!title || !bar || Shows(form, menu, form.ItemsPanel))
        return 1;
    QTextStream(stdout) << Pixels(forms::InputSim::formPixels(area, drop)) << ' ' << Pixels(*bar) << ' '
                        << Pixels(*title) << ' ' << Pixels(menu) << '\n';
    std::_Exit(0);
}

int Run(const QString& mode, int width, int height)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    form.Move(form.Left(), form.Top(), forms::pixelsToTwips(width), forms::pixelsToTwips(height));
    form.Show();
    lifecycle::TimerAA_Timer(form);
    QTextStream out(stdout);
    for (const QString& item : core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag)) {
        const int i = QString(item).remove(u'a').toInt();
        const QString& root = form.BoxxTitleText[i].Tag;
        if (mode == u"files") {
            const forms::ListView* files = form.FileList.find(i);
            out << i << " \"" << root << "\" " << (files ? files->ListItems().Count() : 0) << '\n';
        } else if (root == u"Running Programs") {
            boxes::PlaceItemsPanel(form, i);
            form.ItemsPanel.setVisible(true);
            for (int n : form.BoxxMenuItem_text.indices())
                if (n > 0 && form.BoxxMenuItem_text[n].Tag == u"/")
                    out << i << ' ' << Middle(form.BoxxMenuBar_tray[i]) << ' ' << Middle(form.BoxxMenuItem_tray[n])
                        << '\n';
        }
    }
    out.flush();
    std::_Exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 5 && args[1] == u"cover")
        return Cover(args[2].toInt(), args[3].toInt(), args[4]);
    if (args.size() == 4 && (args[1] == u"menu" || args[1] == u"files"))
        return Run(args[1], args[2].toInt(), args[3].toInt());
    return 2;
}
