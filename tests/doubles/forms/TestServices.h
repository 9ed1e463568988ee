#pragma once

#include "forms/Environment.h"

#include "forms/InputRouter.h"
#include <functional>

#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

namespace forms {

class App;

// A clock that moves only when told to; due timers tick in time order.
class ManualClock : public Clock {
public:
    explicit ManualClock(App*& app) : app_(app) {}
    qint64 msecsSinceStart() const override { return now_; }
    QDateTime now() const override { return wallStart_.addMSecs(now_); }
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

    void advance(qint64 ms);
    void setNow(const QDateTime& wallClock) { wallStart_ = wallClock.addMSecs(-now_); }
    bool armed(const Timer& timer) const { return timers_.count(const_cast<Timer*>(&timer)) != 0; }

private:
    struct Slot {
        qint64 due;
        int interval;
    };
    App*& app_;
    qint64 now_ = 0;
    QDateTime wallStart_ = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    std::map<Timer*, Slot> timers_;
};

// Raised by ScriptedPrompt for a message box the test did not expect.
class UnexpectedPrompt : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Message boxes answered from a script: each expected box names a piece of its
// text and the answer. Every box shown is recorded.
class ScriptedPrompt : public Prompt {
public:
    void expect(const QString& textPart, int answer = vbOK);
    void expectInput(const QString& textPart, const QString& answer);
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    const QStringList& shown() const { return shown_; }
    bool allAnswered() const { return boxes_.empty() && inputs_.empty(); }
    // Called as each message box shows, to see what the user sees behind it.
    std::function<void(const QString&)> onShow;

private:
    std::deque<std::pair<QString, int>> boxes_;
    std::deque<std::pair<QString, QString>> inputs_;
    QStringList shown_;
};

class FakeClipboard : public TextClipboard {
public:
    QString text() const override { return text_; }
    QString html() const override { return html_; }
    void setText(const QString& text) override;
    void clear() override { setText(QString()); }
    quint64 serial() const override { return serial_; }
    // Another program put this on the clipboard.
    void setForeign(const QString& text, const QString& html = {});

private:
    QString text_;
    QString html_;
    quint64 serial_ = 0;
};

// Every character is the same width: 6 pixels at an 11-pixel font, in
// proportion at other sizes; lines are 13 pixels at 11, set leading pixels
// apart.
class FixedMeasurer : public TextMeasurer {
public:
    QSizeF textSize(const QFont& font, const QString& text) const override;
    double lineSpacing(const QFont& font) const override;
    double leading = 0;
};

class FixedScreen : public ScreenMetrics {
public:
    QRect screen() const override { return screen_; }
    // The whole screen unless a test sets panels aside.
    QRect workArea() const override { return workArea_.isNull() ? screen_ : workArea_; }
    // The primary screen alone unless a test puts monitors beside it.
    QRect desktop() const override { return desktop_.isNull() ? screen_ : desktop_; }
    QRect screen_{0, 0, 1024, 768};
    QRect workArea_;
    QRect desktop_;
};

// Keeps the drags handed on to other programs; the other program takes
// effect.
class RecordedDrag : public OutsideDrag {
public:
    int exec(std::unique_ptr<QMimeData> data, const QImage& picture, int allowedEffects) override;

    struct Handed {
        std::shared_ptr<QMimeData> data;
        QImage picture;
        int allowedEffects = 0;
    };
    std::vector<Handed> handed;
    int effect = vbDropEffectCopy;
};

// The services of a test, with their doubles reachable by type.
struct TestServices {
    App* app = nullptr;
    ManualClock clock{app};
    ScriptedPrompt prompt;
    FakeClipboard clipboard;
    FixedMeasurer measurer;
    FixedScreen screen;
    RecordedDrag drag;

    Environment environment() { return Environment{&clock, &prompt, &clipboard, &measurer, &screen, &drag}; }
};

} // namespace forms
