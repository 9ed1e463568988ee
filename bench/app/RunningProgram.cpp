/*
 * Brings the program up on data written just before, with its folder set in the environment ahead
 * of construction.
 */
#include "RunningProgram.h"

#include "core/BaseForm.h"
#include "lifecycle/Lifecycle.h"

#include <QApplication>

RunningProgram::RunningProgram(int pages)
{
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    WriteTaskBook(home.path(), pages);
    program = std::make_unique<app::Program>(services.environment(), os.platform());
    services.app = &program->app();
    if (!program->start())
        qFatal("start-up stopped");
    form().Show();
    // A start-up still pending after Show is finished by running its tick here.
    if (form().StartingUp)
        lifecycle::TimerAA_Timer(form());
    QApplication::processEvents();
}

RunningProgram::~RunningProgram() { form().DataLoaded = false; }
