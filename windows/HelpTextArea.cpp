#include "windows/HelpTextArea.h"

#include <QKeyEvent>

HelpTextArea::HelpTextArea(QWidget* parent)
    : BoundedTextEdit(capacity, parent) {
    setTabChangesFocus(true);
}

void HelpTextArea::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Ctrl+Alt is AltGr on Windows, which types characters of its own.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool altCommand =
        (modifiers & Qt::AltModifier) != 0 && (modifiers & Qt::ControlModifier) == 0;
    if ((tab && tabChangesFocus()) || altCommand) {
        event->ignore();
        return;
    }
    BoundedTextEdit::keyPressEvent(event);
}
