#include "windows/SymbolArea.h"

#include "engine/Constants.h"
#include "support/PixelEdge.h"

#include <QEvent>

#include <string_view>

namespace {

QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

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

QStringList SymbolArea::widestRows() {
    const QString separator = fromEngine(tallyglass::symbolSeparator);
    QStringList rows;
    for (const std::string_view symbolText : tallyglass::caseSymbols) {
        const QString symbol = fromEngine(symbolText);
        rows.append(fromEngine(tallyglass::groupOpening) +
                    (symbol + separator).repeated(tallyglass::symbolsPerRow - 1) + symbol +
                    fromEngine(tallyglass::groupClosing));
    }
    return rows;
}

QString SymbolArea::symbolCharacters() {
    QString characters;
    for (const QChar c : widestRows().join(QString())) {
        if (!characters.contains(c)) {
            characters.append(c);
        }
    }
    return characters;
}
