/*
 * Counts paint events with an application-wide event filter and takes painting as finished once
 * the count stands still; the application object must exist before a PaintCounter is made.
 */
#include "Settled.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

PaintCounter::PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }

PaintCounter::~PaintCounter() { QCoreApplication::instance()->removeEventFilter(this); }

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    paints_ += event->type() == QEvent::Paint;
    return false;
}

double PaintCounter::settle(const QElapsedTimer& since, int quietMs)
{
    double last = double(since.nsecsElapsed()) / 1e6;
    QElapsedTimer quiet;
    quiet.start();
    // Each pass with a paint restarts the spell, so steady painting keeps this loop going.
    while (quiet.elapsed() < quietMs) {
        const int before = paints_;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (paints_ != before) {
            last = double(since.nsecsElapsed()) / 1e6;
            quiet.restart();
        } else {
            QThread::msleep(1);
        }
    }
    return last;
}
