#pragma once

#include "TaskBook.h"

#include "app/Program.h"
#include "core/PlatformServices.h"
#include "forms/RealServices.h"

#include <QTemporaryDir>

#include <memory>

// The program started on the benchmarks' TaskBook in a data folder of its
// own, its window shown and the start-up's last step done.
struct RunningProgram {
    explicit RunningProgram(int pages = TaskBookPages);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    core::BaseForm& form() { return program->mainForm(); }

    QTemporaryDir home;
    forms::RealServices services;
    core::PlatformServices os;
    std::unique_ptr<app::Program> program;
};
