#include "windows/SymbolArea.h"

#include <QEvent>
#include <QPainter>

namespace {

const QColor edgeGrey(0xA0, 0xA0, 0xA0);

} // namespace

SymbolArea::SymbolArea(QWidget* parent)
    : BoundedTextEdit(capacity, parent) {
    // A plain one-pixel frame keeps the text and the scroll bar clear of the
    // edge, which event() draws over it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

bool SymbolArea::event(QEvent* event) {
    const bool handled = BoundedTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        // Whole logical pixels filled, not lines: at any scale each edge then
        // covers at least one device pixel inside the area.
        QPainter painter(this);
        const int w = width();
        const int h = height();
        for (const QRect& edge :
             {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
            painter.fillRect(edge, edgeGrey);
        }
    }
    return handled;
}
