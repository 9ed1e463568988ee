// A program whose close waits until its standard input ends: what the
// signals sent to it do to a close that runs, and to one that is stuck.
#include "forms/App.h"
#include "forms/Form.h"
#include "forms/SessionEnd.h"
#include "forms/TestServices.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    forms::TestServices services;
    forms::App app(services.environment());
    services.app = &app;
    forms::Form form(app, QStringLiteral("Probe"));
    app.setMainForm(form);
    form.onUnload = [](forms::Form&, int&) {
        std::puts("closing");
        std::fflush(stdout);
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
    };
    forms::App* running = &app;
    const forms::SessionEnd session(running);
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
