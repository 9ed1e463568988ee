#pragma once

#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QImage;
class QMimeData;

namespace forms {

class Timer;

// Time, for timers and the clock buttons. The manual clock of the tests runs
// only when told to.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 msecsSinceStart() const = 0; // monotonic
    virtual QDateTime now() const = 0;          // wall clock, local time
    // Starts (or restarts) the periodic ticks of a timer; its ticks go to
    // App::tick.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
};

// Message box buttons, icons and answers, with their classic values.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) = 0;
    // An empty text when the user cancels.
    virtual QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;
};

// The answer of a message box closed without a button pressed: OK where OK
// is its only button, Cancel otherwise.
int UnansweredMsgBox(int style);

// Where no box can be shown: each text goes to the error output, and each
// box is answered as one closed unanswered.
class OutputPrompt : public Prompt {
public:
    int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) override;
    QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
};

// The text clipboard. Reading never blocks: the real one answers from a cache
// filled when the clipboard changes.
class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    virtual QString text() const = 0;
    virtual QString html() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
    // Grows by one at every change of the clipboard, ours or another program's.
    virtual quint64 serial() const = 0;
};

// Text extents in pixels.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual QSizeF textSize(const QFont& font, const QString& text) const = 0;
    // The width of the widest of texts; 0 for none.
    virtual double widestWidth(const QFont& font, const QStringList& texts) const;
    // From one line's top to the next one's: the height plus the font's
    // leading, as painted lines are set apart.
    virtual double lineSpacing(const QFont& font) const = 0;
    // The height a multi-line text box needs to show a text whole within a
    // width, its margins included; pixels both.
    virtual double noteHeight(const QFont& font, const QString& text, double width) const;
    // Greedy word wrap of one paragraph into lines no wider than width
    // pixels; a word wider than that gets a line of its own.
    QStringList wrapped(const QFont& font, const QString& paragraph, double width) const;
};

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual QRect screen() const = 0;   // primary screen, pixels
    virtual QRect workArea() const = 0; // primary screen less panels, pixels
    virtual QRect desktop() const = 0;  // every monitor together, pixels
    // The classic screen's scale, TwipsPerPixel on both axes; layout code
    // spells a pixel offset forms::Px(n).
    int TwipsPerPixelX() const;
    int TwipsPerPixelY() const;
    double Width() const;  // twips
    double Height() const; // twips
};

// A drag of the program's carried on to other programs once the pointer has
// left the program's windows.
class OutsideDrag {
public:
    virtual ~OutsideDrag() = default;
    // Offers data, with picture under the pointer, until the user lets go;
    // returns the effect the receiving program took (0 when none did).
    virtual int exec(std::unique_ptr<QMimeData> data, const QImage& picture, int allowedEffects) = 0;
};

// The replaceable services. The objects are owned elsewhere (RealServices in
// the program, TestServices in tests) and outlive every App using them.
struct Environment {
    Clock* clock = nullptr;
    Prompt* prompt = nullptr;
    TextClipboard* clipboard = nullptr;
    TextMeasurer* measurer = nullptr;
    ScreenMetrics* screen = nullptr;
    OutsideDrag* outsideDrag = nullptr;
};

} // namespace forms
