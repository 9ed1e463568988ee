#pragma once

#include <QElapsedTimer>
#include <QObject>

// Runs the event loop until the program paints nothing more for a quiet
// spell: what is left then is waiting for input or for a timer. Counts the
// paint events on the way.
class PaintCounter : public QObject {
public:
    PaintCounter();
    ~PaintCounter() override;

    // Ms of `since` at the end of the last paint; `since`'s time when there was none.
    double settle(const QElapsedTimer& since, int quietMs = 100);
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int paints_ = 0;
};
