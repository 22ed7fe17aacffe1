#include "windows/SymbolArea.h"

#include "support/UserAlert.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

SymbolArea::SymbolArea(QWidget* parent)
    : QTextEdit(parent) {}

void SymbolArea::insertFromMimeData(const QMimeData* source) {
    // Pastes, drops and the X11 middle-click paste all arrive here.
    if (isReadOnly() || source == nullptr || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    const QTextCursor cursor = textCursor();
    // characterCount() includes the one paragraph end every document has.
    const int kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const int room = std::max(0, capacity - kept);
    if (text.size() <= room) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    UserAlert::beep();
    text.truncate(room);
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1); // never half a character
    }
    if (text.isEmpty()) {
        return;
    }
    QMimeData cut;
    cut.setText(text);
    QTextEdit::insertFromMimeData(&cut);
}
