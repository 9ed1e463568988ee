#include "Form.h"

#include "App.h"
#include "FormWidget.h"
#include "ListView.h"
#include "ListViewWidget.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace forms {

namespace {

// An icon with no picture in any size: a window given it ends with no icon
// on the X server, where a null icon would fall back to the program's own.
class NoPictureEngine : public QIconEngine {
public:
    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return {}; }
    QIconEngine* clone() const override { return new NoPictureEngine; }
};

} // namespace

Form::Form(App& app, QString name) : Surface(*this, std::move(name), -1, nullptr), app_(app)
{
    setForm(this);
    markDesignTime();
    setVisibleFlag(false);
    setBackColor(SystemColor(vbButtonFace));
    app_.registerForm(*this);
}

Form::~Form()
{
    tearingDown_ = true;
    app_.unregisterForm(*this);
    delete widget_.data();
}

void Form::setCaption(const QString& caption)
{
    caption_ = caption;
    if (widget_)
        widget_->setWindowTitle(caption_);
}

void Form::setWindowState(int state)
{
    const bool changed = state != windowState_;
    windowState_ = state;
    if (widget_)
        applyWindowState();
    if (changed)
        raiseResize();
}

void Form::applyWindowState()
{
    switch (windowState_) {
    case vbMinimized:
        widget_->setWindowState(Qt::WindowMinimized);
        break;
    case vbMaximized:
        widget_->setWindowState(Qt::WindowMaximized);
        break;
    default:
        widget_->setWindowState(Qt::WindowNoState);
        break;
    }
}

void Form::Show()
{
    // Shown again, it is loaded again.
    unloading_ = false;
    setVisible(true);
}

void Form::Hide() { setVisible(false); }

bool Form::Unload(int unloadMode)
{
    int cancel = 0;
    if (QueryUnload)
        app_.handle([&] { QueryUnload(*this, cancel, unloadMode); });
    if (cancel)
        return false;
    unloading_ = true;
    if (onUnload)
        app_.handle([&] { onUnload(*this, cancel); });
    if (cancel) {
        unloading_ = false;
        return false;
    }
    Hide();
    app_.formUnloaded(*this);
    return true;
}

void Form::EndLabelEdits()
{
    if (!widget_)
        return;
    // Also an edit closed whose AfterLabelEdit still waits for the event
    // loop. An AfterLabelEdit may re-list or unload lists.
    std::vector<QPointer<ListViewWidget>> lists;
    for (ListViewWidget* w : widget_->findChildren<ListViewWidget*>())
        lists.emplace_back(w);
    for (const QPointer<ListViewWidget>& w : lists)
        if (w && w->control())
            w->control()->EndLabelEdit();
}

QRect Form::pixelRect() const
{
    return QRect(twipsToPixels(Left()), twipsToPixels(Top()), twipsToPixels(Width()), twipsToPixels(Height()));
}

QSize Form::clientPixelSize() const
{
    const QRect r = pixelRect();
    return QSize(std::max(0, r.width() - frame_.left() - frame_.right()),
                 std::max(0, r.height() - frame_.top() - frame_.bottom()));
}

QWidget* Form::clientWidget() const { return widget_; }

QPoint Form::clientOrigin() const { return pixelRect().topLeft() + QPoint(frame_.left(), frame_.top()); }

void Form::updateNow()
{
    if (widget_)
        widget_->repaint();
}

QImage Form::snapshot()
{
    const bool wasVisible = Visible();
    if (!widget_ || !wasVisible)
        realize();
    QImage image = widget_->grab().toImage();
    if (!wasVisible)
        widget_->hide();
    return image;
}

QWidget* Form::createWidget(QWidget*)
{
    auto* w = new FormWidget(*this, windowFlags);
    w->setWindowTitle(caption_);
    w->setWindowIcon(QIcon(new NoPictureEngine));
    return w;
}

void Form::realize()
{
    if (!widget_) {
        widget_ = createWidget(nullptr);
        widget_->setMouseTracking(true);
        widget_->setFont(font().qfont());
    }
    // Shown again with its frame known, the window comes onto the work area
    // as it did when its frame first became known.
    if (Visible() && !widget_->isVisible() && !frame_.isNull())
        keepFrameOnScreen(pixelRect());
    applyGeometry();
    // A window about to be shown gets its X window while it has no child
    // widgets yet: Qt walks the whole widget tree when it makes one.
    if (Visible() && !widget_->testAttribute(Qt::WA_WState_Created))
        widget_->winId();
    // Children first, so the window appears complete.
    for (Control* child : children())
        if (child->Visible())
            child->realize();
    if (Visible() && !widget_->isVisible() && onShow)
        app_.handle([this] { onShow(*this); });
    if (Visible() && widget_) {
        setWindowState(windowState_);
        if (beforeMap && !widget_->isVisible())
            beforeMap(quintptr(widget_->winId()));
        widget_->show();
    }
}

void Form::applyGeometry()
{
    if (!widget_)
        return;
    syncing_ = true;
    widget_->setGeometry(QRect(clientOrigin(), clientPixelSize()));
    syncing_ = false;
}

void Form::widgetMoved()
{
    if (syncing_ || !widget_)
        return;
    const QRect client = widget_->geometry();
    const QMargins before = frame_;
    // The window's own reading of the frame extents, taken afresh when the
    // window manager has changed them: the widget's copy is refreshed only at
    // the next move, and a window manager that frames a window where it
    // already lies moves nothing.
    if (QWindow* window = widget_->windowHandle())
        frame_ = window->frameMargins();
    const QRect frameRect = client.marginsAdded(frame_);
    // The frame's own size: the inside stays as it is when its frame becomes
    // known, and the place saved at the close is that inside.
    storeGeometry(pixelsToTwips(frameRect.left()), pixelsToTwips(frameRect.top()), pixelsToTwips(frameRect.width()),
                  pixelsToTwips(frameRect.height()));
    if (frame_ != before)
        keepFrameOnScreen(frameRect);
}

void Form::keepFrameOnScreen(const QRect& frameRect)
{
    // Every window with a border that the window manager frames (the main
    // window, the configuration screen), on the screen the program lays out
    // for; the borderless ones (the lines on the edges, the splash) lie where
    // their own rules put them.
    if (windowState_ != vbNormal || BorderStyle == 0 || windowFlags.testFlag(Qt::FramelessWindowHint) ||
        !app_.env().screen)
        return;
    const QRect area = app_.env().screen->workArea();
    if (area.contains(frameRect))
        return;
    const int width = std::min(frameRect.width(), area.width());
    const int height = std::min(frameRect.height(), area.height());
    const int left = std::clamp(frameRect.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(frameRect.top(), area.top(), area.top() + area.height() - height);
    Move(pixelsToTwips(left), pixelsToTwips(top), pixelsToTwips(width), pixelsToTwips(height));
}

void Form::widgetStateChanged()
{
    if (!widget_)
        return;
    const Qt::WindowStates qt = widget_->windowState();
    const int state = qt & Qt::WindowMinimized ? vbMinimized : qt & Qt::WindowMaximized ? vbMaximized : vbNormal;
    if (state == windowState_)
        return;
    windowState_ = state;
    raiseResize();
}

void Form::widgetActivated()
{
    // A window manager that frames the window without moving its inside
    // tells the frame by its extents alone, with no move: by the window's
    // activation it is known.
    widgetMoved();
    raise(&Handlers::Activate);
}

void Form::widgetResized()
{
    if (syncing_ || !widget_)
        return;
    const QRect client = widget_->geometry();
    storeGeometry(Left(), Top(), pixelsToTwips(client.width() + frame_.left() + frame_.right()),
                  pixelsToTwips(client.height() + frame_.top() + frame_.bottom()));
}

} // namespace forms
