#include "support/KeyCodes.h"

#include <QKeyEvent>

namespace KeyCodes {

bool isShortcut(const QKeyEvent* event) {
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

int code(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        return backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return tab;
    case Qt::Key_Left:
        return leftArrow;
    case Qt::Key_Right:
        return rightArrow;
    case Qt::Key_Delete:
        return deleteKey;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return none;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        // Function keys, the up and down arrows, Home, End and the like type
        // nothing; they count as a rejected key.
        return event->key() == 0 ? none : 0;
    }
    return text.at(0).unicode();
}

bool isKeypadDecimal(const QKeyEvent* event) {
    return (event->modifiers() & Qt::KeypadModifier) != 0 &&
           (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
}

} // namespace KeyCodes
