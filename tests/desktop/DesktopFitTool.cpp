// For the desktop test of how the program's windows present themselves to
// the window manager. Starts the program on XDG_DATA_HOME, shows a splash as
// start-up does, and prints "NAME WINDOWID" for the main window, the splash
// and the four ZipLines. Given a line on its input, it then asks the window
// manager to close the top ZipLine, as a task bar's close does, and prints
// "zipT kept" when the line is still shown once the window manager has
// passed the request on, "zipT lost" when not. Given another line, it hides
// and shows the top and left lines as a web fetch does, prints "shown again"
// once the X server has the requests, and goes on until the next line.
#include "ToolSupport.h"

#include "core/SplashForm.h"
#include "window/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QTextStream>
#include <QWidget>

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A window whose close shows that the window manager has handled the
// requests sent before it.
class Marker : public QWidget {
public:
    bool closed = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        event->accept();
    }
};

bool PollUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 300 && !done(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, 1000, 700);
    core::SplashForm splash(form.app());
    splash.Show();
    Marker marker;
    marker.setWindowTitle(QStringLiteral("marker"));
    marker.show();
    const auto shown = [&] {
        for (const forms::Form* f : {static_cast<forms::Form*>(&form), static_cast<forms::Form*>(&splash),
                                     static_cast<forms::Form*>(&form.zipT), static_cast<forms::Form*>(&form.zipB),
                                     static_cast<forms::Form*>(&form.zipL), static_cast<forms::Form*>(&form.zipR)})
            if (!core::WindowIdOf(*f))
                return false;
        return marker.isVisible();
    };
    if (!PollUntil(shown))
        return 1;
    QTextStream out(stdout);
    out << "main " << core::WindowIdOf(form) << '\n' << "splash " << core::WindowIdOf(splash) << '\n';
    for (core::ZipLineForm* zip : {&form.zipT, &form.zipB, &form.zipL, &form.zipR})
        out << zip->Name() << ' ' << core::WindowIdOf(*zip) << '\n';
    out.flush();
    QTextStream(stdin).readLine();

    // Requests reach the window manager, and its answers the program, in order.
    form.os().windows->close(core::WindowIdOf(form.zipT));
    form.os().windows->close(platform::WindowId(marker.winId()));
    if (!PollUntil([&] { return marker.closed; }))
        return 1;
    QApplication::processEvents();
    const bool kept = form.zipT.Visible() && form.zipT.widget() && form.zipT.widget()->isVisible();
    out << (kept ? "zipT kept" : "zipT lost") << Qt::endl;

    QTextStream(stdin).readLine();
    window::HideTopLeftZips(form);
    window::ShowTopLeftZips(form);
    QApplication::processEvents();
    // A round trip on Qt's own connection: the server has taken every request
    // made so far.
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    out << "shown again" << Qt::endl;
    // The program goes on as its timers would have it, reading the window
    // list, until the next line.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, 100) == 0) {
        QApplication::processEvents();
        form.os().windows->isAvailable();
    }
    QTextStream(stdin).readLine();
    return 0;
}
