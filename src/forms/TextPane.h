#pragma once

#include <QFrame>
#include <functional>

class QPlainTextEdit;

namespace forms {

// The widget of a multi-line text box. Until the user starts editing it, it
// paints the text itself, exactly as the editor would: most notes are only
// read, and an editor per note is costly to make. The first focus, click,
// key or wheel turn makes the editor, which then covers the pane for good.
class TextPane : public QFrame {
    Q_OBJECT
public:
    explicit TextPane(QWidget* parent);

    // The editor's space around the text, in pixels: a box one line tall
    // shows the line whole, descenders included.
    static constexpr int textMargin = 1;

    // Called when the editor is needed; it must call adopt().
    std::function<void()> wantsEditor;
    QPlainTextEdit* editor() const { return editor_; }
    // Makes the editor now, when there is none yet.
    QPlainTextEdit& openEditor();
    // Takes the editor made by the owner: it covers the pane, takes its
    // place in the Tab order and is what the pane's focus goes to.
    void adopt(QPlainTextEdit& editor);

    // What is painted while there is no editor.
    void setContent(const QString& text, Qt::Alignment alignment);

    // The height in pixels a pane as wide as `width` pixels within its frame
    // needs to show a text whole, its margins included.
    static int wholeHeight(const QString& text, const QFont& font, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // False for an event the editor passed back up while it was handed on.
    bool forwarding(QEvent& event);
    // Hands an event that reached the pane to the editor's text area.
    void forwardMouse(QMouseEvent& event);
    void forwardKey(QKeyEvent& event);

    QPlainTextEdit* editor_ = nullptr;
    bool forwarding_ = false;
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace forms
