/*
 * Catches pastes made by key, middle button or context menu and leads them through pasteFrom,
 * which cuts the text by the limit before the editor receives it. Other input goes to QLineEdit
 * unchanged.
 */
#include "LimitedLineEdit.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace forms {

namespace {

// The edit menu's Paste, known by the words the editor gives it.
QAction* PasteAction(const QMenu& menu)
{
    // Translated in QLineEdit's own context, so it matches the menu in the user's language. Only
    // the start is compared, as the item's text may continue with its shortcut.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions())
        if (action->text().startsWith(paste))
            return action;
    return nullptr;
}

} // namespace

// The limit is kept by reference and must outlive the editor.
LimitedLineEdit::LimitedLineEdit(const TextLimit& limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste) || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Ctrl+Shift+Insert pastes the selection, as the editor's own keys do.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || isReadOnly() || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // Keeps insert() from replacing the text selected in this field.
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* paste = PasteAction(*menu)) {
        // Without this the editor's own paste would run as well, uncut.
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

void LimitedLineEdit::pasteFrom(QClipboard::Mode mode)
{
    const QString offered = QGuiApplication::clipboard()->text(mode);
    const QString kept = limit_.offered(offered);
    // What fits goes the editor's own way, a step of its own to undo.
    if (kept.size() == offered.size() && mode == QClipboard::Clipboard) {
        // paste() reads only the ordinary clipboard, so a selection goes through insert() even
        // when it fits.
        paste();
        return;
    }
    // Inserting an empty text still removes the selected text, so it is skipped only when nothing
    // is selected either.
    if (!kept.isEmpty() || hasSelectedText())
        insert(kept);
}

} // namespace forms
