#include "windows/SymbolArea.h"

#include "support/PixelEdge.h"

#include <QEvent>

SymbolArea::SymbolArea(QWidget* parent)
    : BoundedTextEdit(capacity, parent) {
    // A plain one-pixel frame keeps the text and the scroll bar clear of the
    // edge, which event() draws over it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

bool SymbolArea::event(QEvent* event) {
    // The area's own painting (its frame) comes as a paint event of the area;
    // the text is painted by the viewport inside it.
    const bool handled = BoundedTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        PixelEdge::paint(this);
    }
    return handled;
}
