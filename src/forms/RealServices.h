#pragma once

#include "Environment.h"
#include "WidestText.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <map>
#include <memory>

class QScreen;
class QTimer;

namespace forms {

class App;

class RealClock : public QObject, public Clock {
    Q_OBJECT
public:
    explicit RealClock(App*& app);
    ~RealClock() override;
    qint64 msecsSinceStart() const override { return started_.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

private:
    App*& app_;
    QElapsedTimer started_;
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

class MessageBoxPrompt : public Prompt {
public:
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

class SystemClipboard : public QObject, public TextClipboard {
    Q_OBJECT
public:
    SystemClipboard();
    QString text() const override;
    QString html() const override;
    void setText(const QString& text) override;
    void clear() override;
    quint64 serial() const override { return serial_; }

private:
    void read() const;

    // Read when first asked for after a change: the first read of all loads
    // the image formats' plugins, which a start need not wait for.
    mutable QString text_;
    mutable QString html_;
    mutable bool stale_ = true;
    quint64 serial_ = 0;
};

// Shaping text is the dearest part of fitting a caption, and start-up fits
// the same captions again and again: each font and text is measured once.
class FontMeasurer : public TextMeasurer {
public:
    QSizeF textSize(const QFont& font, const QString& text) const override;
    double widestWidth(const QFont& font, const QStringList& texts) const override;
    double lineSpacing(const QFont& font) const override;
    double noteHeight(const QFont& font, const QString& text, double width) const override;

private:
    struct Measured {
        explicit Measured(const QFont& font) : metrics(font), widest(font) {}
        QFontMetricsF metrics;
        QHash<QString, QSizeF> sizes;
        WidestText widest;
    };
    Measured& of(const QFont& font) const;

    mutable QHash<QFont, std::shared_ptr<Measured>> measured_;
    // The font asked about last, most often the same one again.
    mutable QFont lastFont_;
    mutable std::shared_ptr<Measured> last_;
    mutable qsizetype count_ = 0;
};

// Tells the App named by `app` when the primary screen or the whole desktop
// changes its size or place, a monitor comes or goes, or another screen
// becomes the primary one.
class PrimaryScreen : public QObject, public ScreenMetrics {
    Q_OBJECT
public:
    explicit PrimaryScreen(App*& app);
    QRect screen() const override;
    QRect workArea() const override;
    QRect desktop() const override;

private:
    void follow(QScreen* primary);
    void changed();

    App*& app_;
    QMetaObject::Connection geometry_;
    QMetaObject::Connection desktop_;
};

// Hands a drag on to the desktop's drag and drop.
class SystemDrag : public QObject, public OutsideDrag {
    Q_OBJECT
public:
    int exec(std::unique_ptr<QMimeData> data, const QImage& picture, int allowedEffects) override;
};

// The services of the running program. The clock delivers ticks to the App
// named by `app`, set once the App exists.
struct RealServices {
    App* app = nullptr;
    RealClock clock{app};
    MessageBoxPrompt prompt;
    SystemClipboard clipboard;
    FontMeasurer measurer;
    PrimaryScreen screen{app};
    SystemDrag drag;

    Environment environment() { return Environment{&clock, &prompt, &clipboard, &measurer, &screen, &drag}; }
};

} // namespace forms
