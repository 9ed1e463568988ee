/*
 * Backs the program's timers, message boxes, clipboard, text measuring, screen geometry and drags
 * with Qt. Timer ticks and screen changes flow from Qt signals to the app, and are dropped while
 * app_ is null. Clipboard text and text sizes are cached: the clipboard's until Qt reports a
 * change, the sizes until their number reaches a limit. Message boxes and drags translate the vb
 * constants to Qt's and the result back, and block until the user is done.
 */
#include "RealServices.h"

#include "App.h"
#include "DrawnFont.h"
#include "InputRouter.h"
#include "Pictures.h"
#include "TextPane.h"
#include "Timer.h"

#include "names/FileNames.h"

#include <QClipboard>
#include <QDrag>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace forms {

RealClock::RealClock(App*& app) : app_(app) { started_.start(); }

RealClock::~RealClock() = default;

void RealClock::arm(Timer& timer, int intervalMs)
{
    // The first arm creates the QTimer; later ones reuse it, and start() begins the interval
    // afresh. The slot keeps a bare pointer to the timer, so disarm must be called before the
    // timer is destroyed.
    auto& slot = timers_[&timer];
    if (!slot) {
        slot = std::make_unique<QTimer>();
        QObject::connect(slot.get(), &QTimer::timeout, this, [this, t = &timer] {
            if (app_)
                app_->tick(*t);
        });
    }
    slot->start(intervalMs);
}

void RealClock::disarm(Timer& timer) { timers_.erase(&timer); }

namespace {

QString boxTitle(const QString& title) { return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title; }

} // namespace

int MessageBoxPrompt::MsgBox(const QString& prompt, int style, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(boxTitle(title));
    // Plain text keeps a prompt containing angle brackets from being rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(names::readableFileName(prompt));
    // The style packs several choices into one number: 52 is vbExclamation (48) plus vbYesNo (4).
    // The icon is compared as a whole value, since 48 also contains the bits of vbCritical (16)
    // and vbQuestion (32).
    switch (style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // The order matters: the default button below is picked by its position in this list.
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (style & 0x7) {
    case vbOKCancel:
        buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, vbOK}};
        break;
    }
    for (const auto& b : buttons)
        box.addButton(b.first);
    const std::size_t def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // The position is capped at the last button, so vbDefaultButton3 on a Yes/No box falls on No.
    box.setDefaultButton(buttons[std::min(def, buttons.size() - 1)].first);
    const auto clicked = QMessageBox::StandardButton(box.exec());
    for (const auto& b : buttons)
        if (b.first == clicked)
            return b.second;
    return UnansweredMsgBox(style);
}

QString MessageBoxPrompt::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, boxTitle(title), prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives a null string, which isEmpty() does not tell apart from an empty entry that was
    // accepted.
    return ok ? text : QString();
}

SystemClipboard::SystemClipboard()
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // The contents are not fetched here but by the next text() or html(). Changes made through
        // setText and clear are reported by the same signal.
        stale_ = true;
        ++serial_;
    });
}

QString SystemClipboard::text() const
{
    read();
    return text_;
}

QString SystemClipboard::html() const
{
    read();
    return html_;
}

void SystemClipboard::read() const
{
    if (!stale_)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    text_ = data && data->hasText() ? data->text() : QString();
    html_ = data && data->hasHtml() ? data->html() : QString();
    // Text and HTML are refreshed together, so one flag serves both; an empty clipboard is cached
    // as well.
    stale_ = false;
}

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

FontMeasurer::Measured& FontMeasurer::of(const QFont& font) const
{
    // Runs of calls with the same font are common in measuring, and isCopyOf only compares shared
    // data, so this skips the lookup in measured_. A font equal but built separately takes the
    // lookup.
    if (last_ && font.isCopyOf(lastFont_))
        return *last_;
    std::shared_ptr<Measured>& measured = measured_[font];
    if (!measured)
        measured = std::make_shared<Measured>(font);
    lastFont_ = font;
    last_ = measured;
    return *measured;
}

double FontMeasurer::lineSpacing(const QFont& font) const { return of(font).metrics.lineSpacing(); }

// Laid out as the box draws it.
double FontMeasurer::noteHeight(const QFont& font, const QString& text, double width) const
{
    // The width is cut to whole pixels: 120.8 lays out as 120.
    return TextPane::wholeHeight(text, font, int(width));
}

QSizeF FontMeasurer::textSize(const QFont& font, const QString& text) const
{
    // Bounded, for a long session of ever new captions.
    constexpr qsizetype MaxMeasured = 50000;
    // The count runs over all fonts together. Clearing has to come before of(font), as it would
    // destroy the entry that the reference below points to.
    if (count_ >= MaxMeasured) {
        measured_.clear();
        last_.reset();
        count_ = 0;
    }
    Measured& measured = of(font);
    if (const auto it = measured.sizes.constFind(text); it != measured.sizes.constEnd())
        return *it;
    ++count_;
    // Measured in the face it is drawn in.
    const QFont drawn = DrawnFont(font, text);
    // When the slant is unchanged the requested font's metrics serve. Otherwise of(drawn) may add
    // an entry, which leaves the reference measured valid because entries are held by shared
    // pointer.
    const QFontMetricsF& metrics = drawn.italic() == font.italic() ? measured.metrics : of(drawn).metrics;
    // Stored under the requested font, even if drawn in another face, so the next call finds it
    // without DrawnFont.
    return measured.sizes.insert(text, QSizeF(metrics.horizontalAdvance(text), metrics.height())).value();
}

double FontMeasurer::widestWidth(const QFont& font, const QStringList& texts) const
{
    return of(font).widest.of(texts);
}

PrimaryScreen::PrimaryScreen(App*& app) : app_(app)
{
    // Without a Qt application there are no signals to follow, and the geometry calls fall back to
    // fixed sizes.
    if (!qGuiApp)
        return;
    follow(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* primary) {
        // The connections move to the new screen before the app is told.
        follow(primary);
        changed();
    });
    // A monitor plugged in beside the primary one, or taken away: the
    // desktop grows or shrinks while the primary screen stays as it was.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &PrimaryScreen::changed);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &PrimaryScreen::changed);
}

void PrimaryScreen::follow(QScreen* primary)
{
    // Drops the former primary screen's connections, so its later changes are no longer reported
    // through them. On the first call the handles are empty and this does nothing.
    disconnect(geometry_);
    disconnect(desktop_);
    if (!primary)
        return;
    geometry_ = connect(primary, &QScreen::geometryChanged, this, &PrimaryScreen::changed);
    // A monitor beside it that changed its size or place.
    desktop_ = connect(primary, &QScreen::virtualGeometryChanged, this, &PrimaryScreen::changed);
}

void PrimaryScreen::changed()
{
    if (app_)
        app_->screenChanged();
}

QRect PrimaryScreen::screen() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QRect PrimaryScreen::workArea() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect PrimaryScreen::desktop() const
{
    // The monitors of one X screen are each other's siblings.
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->virtualGeometry() : screen();
}

int SystemDrag::exec(std::unique_ptr<QMimeData> data, const QImage& picture, int allowedEffects)
{
    // Qt disposes of the drag once it is over.
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, hence the release().
    drag->setMimeData(data.release());
    if (!picture.isNull()) {
        drag->setPixmap(QPixmap::fromImage(picture));
        // The hot spot is the centre in logical pixels: a picture of 64 x 64 device pixels at
        // ratio 2 is held at (16, 16).
        const QSize size = pictureSize(picture);
        drag->setHotSpot(QPoint(size.width() / 2, size.height() / 2));
    }
    Qt::DropActions actions;
    if (allowedEffects & vbDropEffectCopy)
        actions |= Qt::CopyAction;
    if (allowedEffects & vbDropEffectMove)
        actions |= Qt::MoveAction;
    if (allowedEffects & vbDropEffectLink)
        actions |= Qt::LinkAction;
    // Copy is the action proposed by default. A cancelled or refused drop falls to the default
    // case and reports no effect.
    switch (drag->exec(actions, Qt::CopyAction)) {
    case Qt::CopyAction:
        return vbDropEffectCopy;
    case Qt::MoveAction:
        return vbDropEffectMove;
    case Qt::LinkAction:
        return vbDropEffectLink;
    default:
        return vbDropEffectNone;
    }
}

} // namespace forms
