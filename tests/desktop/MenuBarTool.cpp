// For the desktop test of a box's menu bar. Both modes start the program on
// the data folder of XDG_DATA_HOME, headless, with a main window of WIDTH x
// HEIGHT client pixels, and end without saving.
// "menu WIDTH HEIGHT" prints, for the Running Programs box of the page shown,
// its index, the middle of its menu bar and the middle of the ItemsPanel row
// of the root file system, in the window's client pixels, where a user
// points at them.
// "files WIDTH HEIGHT" prints each box of the page shown: its index, its
// root in quotes and the number of entries in its file list.

#include "ToolSupport.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "lifecycle/Timers.h"

#include <QApplication>
#include <QTextStream>
#include <cstdlib>

namespace {

QString Middle(forms::Control& control)
{
    const QPointF p = forms::InputSim::formPixels(control);
    return QStringLiteral("%1 %2").arg(qRound(p.x())).arg(qRound(p.y()));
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
    if (args.size() == 4 && (args[1] == u"menu" || args[1] == u"files"))
        return Run(args[1], args[2].toInt(), args[3].toInt());
    return 2;
}
