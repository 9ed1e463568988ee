/*
 * Drives the test services by hand. Time moves only inside advance, which fires due timers through
 * the app. Prompts take their answers from two queues, one per kind of box, so a test must queue
 * answers in the order the boxes will appear.
 */
#include "TestServices.h"

#include "forms/App.h"
#include "forms/Timer.h"

#include <cmath>

namespace forms {

void ManualClock::arm(Timer& timer, int intervalMs) { timers_[&timer] = Slot{now_ + intervalMs, intervalMs}; }

void ManualClock::disarm(Timer& timer) { timers_.erase(&timer); }

void ManualClock::advance(qint64 ms)
{
    // The search starts afresh after each tick, because a tick may arm or disarm timers. A timer
    // armed at 0 for 100 ms ticks at 100 and 200 under advance(250) and is next due at 300.
    const qint64 target = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        qint64 due = target + 1;
        for (const auto& [timer, slot] : timers_) {
            if (slot.due < due) {
                due = slot.due;
                next = timer;
            }
        }
        if (!next)
            break;
        now_ = due;
        // The next due time is set before the tick, so a handler that disarms or re-arms its timer
        // has the last word.
        timers_[next].due += timers_[next].interval;
        if (app_)
            app_->tick(*next);
    }
    now_ = target;
}

void ScriptedPrompt::expect(const QString& textPart, int answer) { boxes_.emplace_back(textPart, answer); }

void ScriptedPrompt::expectInput(const QString& textPart, const QString& answer)
{
    inputs_.emplace_back(textPart, answer);
}

int ScriptedPrompt::MsgBox(const QString& prompt, int, const QString&)
{
    shown_ << prompt;
    if (onShow)
        onShow(prompt);
    // Only the front entry is compared, so a box out of order throws even if a later entry would
    // match.
    if (boxes_.empty() || !prompt.contains(boxes_.front().first))
        throw UnexpectedPrompt("unexpected message box: " + prompt.toStdString());
    const int answer = boxes_.front().second;
    boxes_.pop_front();
    return answer;
}

QString ScriptedPrompt::InputBox(const QString& prompt, const QString&, const QString&)
{
    shown_ << prompt;
    if (inputs_.empty() || !prompt.contains(inputs_.front().first))
        throw UnexpectedPrompt("unexpected input box: " + prompt.toStdString());
    QString answer = inputs_.front().second;
    inputs_.pop_front();
    return answer;
}

void FakeClipboard::setText(const QString& text)
{
    text_ = text;
    html_.clear();
    ++serial_;
}

void FakeClipboard::setForeign(const QString& text, const QString& html)
{
    text_ = text;
    html_ = html;
    ++serial_;
}

QSizeF FixedMeasurer::textSize(const QFont& font, const QString& text) const
{
    const int px = font.pixelSize() > 0 ? font.pixelSize() : 11;
    const double charWidth = std::round(6.0 * px / 11.0);
    const double lineHeight = std::round(13.0 * px / 11.0);
    return QSizeF(charWidth * text.size(), lineHeight);
}

double FixedMeasurer::lineSpacing(const QFont& font) const { return textSize(font, QString()).height() + leading; }

int RecordedDrag::exec(std::unique_ptr<QMimeData> data, const QImage& picture, int allowedEffects)
{
    handed.push_back({std::shared_ptr<QMimeData>(std::move(data)), picture, allowedEffects});
    return effect;
}

} // namespace forms
