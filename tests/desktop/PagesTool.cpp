// For the desktop test of the TaskPages. "saved" prints the pages of the
// saved buttons file in PageMenu order, one "KEY<TAB>NAME" line each;
// "pagebutton" ends with 0 when that file holds a page button, 1 when not;
// "buttons" prints every button of that file, one "NICKNAME<TAB>NOTE<TAB>PAGE"
// line each, in the file's order.
// "shown WIDTH HEIGHT" and "where WIDTH HEIGHT" start the program on the data
// folder of XDG_DATA_HOME (a copy: it may save) in a main window of that
// client size: "shown" prints the name of the page on screen; "where"
// clicks the page heading as the user will, waits for the PageMenu and
// prints in client pixels where the heading, every entry, "(Add a New Page)"
// and the trash lie: "heading X Y", "headingstart X Y" (on the heading's
// first letters, inside a shorter name too), "buttons X Y" (the middle of the Button
// Section in sight), "websitename X Y" (the nickname of the sample web button
// when it is in sight), "note X Y" (the top Text Block's note on the page in
// sight), "storedbutton X Y" (the top button of the Stored
// Section in sight), "dragmenu X Y" (inside a PageMenu that a drag opens,
// beside the MainPanel), "dragheading X Y" (the heading's row near the
// MainPanel, where a button's drag opens that PageMenu), "infobar X Y" (the
// middle of the InfoBar's words), "pagetarget X Y" (the clipboard's tag
// beside the heading), "page X Y NAME", "add X Y", "trash X Y" and
// "dragadd X Y" ("(Add a New Page)" in the PageMenu a drag opens, where
// there are two pages or more), and there "dragpage X Y NAME" for each page
// (the end of its name in sight, past the first letters that turn no page).
#include "ToolSupport.h"

#include "core/ButtonModel.h"
#include "core/PageLookup.h"
#include "forms/InputSim.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QTextStream>
#include <QUrl>

#include <map>

namespace {

int Saved()
{
    std::map<double, QString> pages;
    const int status = ButtonsFileHolds([&](const core::ButtRecord& r) {
        const QString key = r.containerCode.trimmed();
        if (r.containerIndex > 0 && key.contains(u','))
            pages[key.section(u',', 0, 0).toDouble()] = key + u'\t' + r.pageName.trimmed();
        return false;
    });
    if (status == 2)
        return 2;
    QTextStream out(stdout);
    for (const auto& [top, line] : pages)
        out << line << '\n';
    return 0;
}

int Buttons()
{
    QTextStream out(stdout);
    const int status = ButtonsFileHolds([&](const core::ButtRecord& r) {
        out << r.nickname.trimmed() << '\t' << r.text.trimmed() << '\t' << r.pageName.trimmed() << '\n';
        return false;
    });
    return status == 2 ? 2 : 0;
}

// Runs the program's events until the PageMenu shows, for up to 30 s.
bool WaitForPageMenu(const core::BaseForm& form)
{
    const QDeadlineTimer deadline(30000);
    while (!form.PageMenuBase.Visible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return form.PageMenuBase.Visible();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 2 && args[1] == u"saved")
        return Saved();
    if (args.size() == 2 && args[1] == u"buttons")
        return Buttons();
    if (args.size() == 2 && args[1] == u"pagebutton")
        return ButtonsFileHolds([](const core::ButtRecord& r) { return r.cls == core::ClassPage; });
    if (args.size() != 4 || (args[1] != u"shown" && args[1] != u"where"))
        return 2;
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, args[2].toInt(), args[3].toInt());
    QTextStream out(stdout);
    if (args[1] == u"shown") {
        out << form.PageMenuItemText[core::GetCurrentPage(form)].Caption() << '\n';
        return 0;
    }
    out << "heading " << Where(form.TopPageButText) << '\n';
    out << "headingstart "
        << Where(form.TopPageButText, QPointF(10 * forms::TwipsPerPixel, form.TopPageButText.Height() / 2)) << '\n';
    out << "buttons " << Where(form.SidePanelTray_tray) << '\n';
    for (int i : form.ButtNickname.indices())
        if (i > 0 && form.ButtNickname[i].Tag == u"Example Web Site" && form.ButtNickname[i].isShowing())
            out << "websitename " << Where(form.ButtNickname[i]) << '\n';
    const forms::Container* page = &form.SidePanelTray[core::GetCurrentPage(form)];
    int note = 0;
    for (int i : form.ButtText.indices())
        if (i > 0 && form.ButtTray[i].container() == page && form.ButtText[i].isShowing() &&
            (note == 0 || form.ButtTray[i].Top() < form.ButtTray[note].Top()))
            note = i;
    if (note > 0)
        out << "note " << Where(form.ButtText[note]) << '\n';
    int stored = 0;
    for (int i : form.ButtTray.indices())
        if (i > 0 && form.ButtTray[i].container() == &form.AllStoredTray && form.ButtTray[i].isShowing() &&
            (stored == 0 || form.ButtTray[i].Top() < form.ButtTray[stored].Top()))
            stored = i;
    if (stored > 0)
        out << "storedbutton " << Where(form.ButtTray[stored]) << '\n';
    out << "dragmenu " << Where(form, QPointF(form.MainPanel.Left() + 900, 680)) << '\n';
    const forms::Image& row = form.TopPageButTray;
    out << "infobar " << Where(form.InfoCaption) << '\n';
    // The clipboard's tag beside the heading, where it shows when the
    // clipboard holds a text.
    infobar::ShowPageTextTarget(form);
    out << "pagetarget " << Where(form.TextTarget[0]) << '\n';
    out << "dragheading "
        << Where(form, QPointF(form.MainPanel.Left() - 30 * forms::TwipsPerPixel, row.Top() + row.Height() / 2))
        << '\n';
    forms::InputSim input(form.app());
    input.click(form.TopPageButText);
    if (!WaitForPageMenu(form))
        return 1;
    for (int row = 0; row < form.cat_list.ListCount(); ++row) {
        forms::Label& name = form.PageMenuItemText[core::SortKeyPage(form.cat_list.List(row))];
        out << "page " << Where(name) << ' ' << name.Caption() << '\n';
    }
    out << "add " << Where(form.NewPageButtText) << '\n';
    // Near the trash's right end: its left end may lie under the MainPanel's edge.
    const QPointF trashPoint(form.Recycletray.Width() - 10 * forms::TwipsPerPixel, form.Recycletray.Height() / 2);
    out << "trash " << Where(form.Recycletray, trashPoint) << '\n';
    // "(Add a New Page)" in the PageMenu that a file dragged over the Button
    // Section opens beside the MainPanel, where it has another page to reach.
    pages::SetVisPageMenu(form, false);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});
    input.oleOver(form.SidePanelTray_tray, file);
    if (form.PageMenuBase.Visible())
        out << "dragadd " << Where(form.NewPageButtText) << '\n';
    if (form.cat_list.ListCount() < 2)
        return 0;
    pages::PopPageMenuForDrag(form);
    for (int row = 0; row < form.cat_list.ListCount(); ++row) {
        forms::Label& name = form.PageMenuItemText[core::SortKeyPage(form.cat_list.List(row))];
        // The drag narrows the list to the MainPanel's width.
        const double inSight = form.PageMenuTray_tray.Width() - form.PageMenuItem[0].Left() - name.Left();
        const QPointF end(std::min(name.Width(), inSight) - 150, name.Height() / 2);
        out << "dragpage " << Where(name, end) << ' ' << name.Caption() << '\n';
    }
    return 0;
}
