#include "TextPane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextLayout>
#include <QWheelEvent>
#include <limits>
#include <memory>
#include <vector>

namespace forms {

namespace {

// The paragraphs the editor makes of a plain text: a line feed, a carriage
// return, both together or a paragraph separator ends one.
QStringList paragraphs(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar::ParagraphSeparator)
            continue;
        out << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    out << text.mid(start);
    return out;
}

} // namespace

TextPane::TextPane(QWidget* parent) : QFrame(parent)
{
    // What the editor has, so the pane behaves as it until it exists.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
}

void TextPane::setContent(const QString& text, Qt::Alignment alignment)
{
    if (text == text_ && alignment == alignment_)
        return;
    text_ = text;
    alignment_ = alignment;
    if (!editor_)
        update();
}

QPlainTextEdit& TextPane::openEditor()
{
    if (!editor_)
        wantsEditor();
    return *editor_;
}

void TextPane::adopt(QPlainTextEdit& editor)
{
    editor_ = &editor;
    editor.setGeometry(rect());
    editor.setFocusPolicy(focusPolicy());
    editor.setMouseTracking(hasMouseTracking());
    // Before the proxy is set: Qt would put the editor in place of the pane.
    QWidget::setTabOrder(this, &editor);
    setFocusProxy(&editor);
    unsetCursor();
    editor.show();
    if (hasFocus())
        editor.setFocus(Qt::OtherFocusReason);
}

namespace {

// A text laid out as the editor's document lays out plain text: each
// paragraph wrapped at blanks (anywhere in a word wider than a line), placed
// below the last from the margin.
struct Laid {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    // Where each paragraph starts, and where the last one ends.
    std::vector<qreal> tops;
    qreal bottom = TextPane::textMargin;
};

// Lays out the paragraphs that start above `room` pixels.
Laid layOut(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment, qreal room)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(alignment);
    constexpr qreal margin = TextPane::textMargin;
    Laid laid;
    for (const QString& paragraph : paragraphs(text)) {
        if (laid.bottom > room)
            break;
        auto& layout = *laid.paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font));
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width - 2 * margin);
            line.setPosition(QPointF(margin, height));
            height += line.height();
            if (line.leading() < 0)
                height += qCeil(line.leading());
        }
        layout.endLayout();
        laid.tops.push_back(laid.bottom);
        laid.bottom += layout.boundingRect().bottom();
    }
    return laid;
}

} // namespace

int TextPane::wholeHeight(const QString& text, const QFont& font, int width)
{
    const Laid laid = layOut(text, font, width, Qt::AlignLeft, std::numeric_limits<qreal>::infinity());
    return qCeil(laid.bottom + textMargin);
}

// The editor's own paint for a text nobody has scrolled, selected or put the
// caret in: its frame, then the text laid out as its document lays it out.
void TextPane::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (editor_)
        return;
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.fillRect(area, palette().brush(QPalette::Base));
    painter.translate(area.topLeft());
    const QRectF clip = QRectF(event->rect().translated(-area.topLeft()) & QRect(QPoint(), area.size()));
    painter.setClipRect(clip);
    painter.setPen(palette().text().color());

    const qreal width = area.width() > 0 ? qreal(area.width()) : qreal(std::numeric_limits<int>::max());
    const Laid laid = layOut(text_, font(), width, alignment_, area.height());
    for (std::size_t i = 0; i < laid.paragraphs.size(); ++i) {
        const QTextLayout& layout = *laid.paragraphs[i];
        const QPointF offset(0, laid.tops[i]);
        if (offset.y() + layout.boundingRect().bottom() >= clip.top() && offset.y() <= clip.bottom())
            layout.draw(&painter, offset, {}, clip);
    }
}

void TextPane::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (editor_)
        editor_->setGeometry(rect());
}

void TextPane::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    openEditor().setFocus(event->reason());
}

bool TextPane::forwarding(QEvent& event)
{
    // What the editor leaves comes back up to the pane: it goes on upwards.
    if (forwarding_) {
        event.ignore();
        return false;
    }
    return true;
}

void TextPane::forwardMouse(QMouseEvent& event)
{
    if (!forwarding(event))
        return;
    const QScopedValueRollback busy(forwarding_, true);
    QWidget* area = openEditor().viewport();
    QMouseEvent moved(event.type(), area->mapFrom(this, event.position()), event.scenePosition(),
                      event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                      event.pointingDevice());
    QCoreApplication::sendEvent(area, &moved);
    event.setAccepted(moved.isAccepted());
}

void TextPane::forwardKey(QKeyEvent& event)
{
    if (!forwarding(event))
        return;
    const QScopedValueRollback busy(forwarding_, true);
    QCoreApplication::sendEvent(&openEditor(), &event);
}

void TextPane::mousePressEvent(QMouseEvent* event) { forwardMouse(*event); }

void TextPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (editor_)
        forwardMouse(*event);
}

void TextPane::mouseDoubleClickEvent(QMouseEvent* event) { forwardMouse(*event); }

// Moves reach the pane while the editor is made by a press on it (the press
// holds the mouse for the pane). Plain hovering needs no editor, only its
// pointer: the text beam over the text area, the arrow over the frame.
void TextPane::mouseMoveEvent(QMouseEvent* event)
{
    if (editor_) {
        forwardMouse(*event);
        return;
    }
    const Qt::CursorShape shape =
        contentsRect().contains(event->position().toPoint()) ? Qt::IBeamCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void TextPane::wheelEvent(QWheelEvent* event)
{
    if (!forwarding(*event))
        return;
    const QScopedValueRollback busy(forwarding_, true);
    QWidget* area = openEditor().viewport();
    QWheelEvent moved(area->mapFrom(this, event->position()), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                      event->source(), event->pointingDevice());
    QCoreApplication::sendEvent(area, &moved);
    event->setAccepted(moved.isAccepted());
}

void TextPane::keyPressEvent(QKeyEvent* event) { forwardKey(*event); }

void TextPane::keyReleaseEvent(QKeyEvent* event)
{
    if (editor_)
        forwardKey(*event);
}

} // namespace forms
