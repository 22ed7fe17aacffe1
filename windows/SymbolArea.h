#pragma once

#include <QTextEdit>

// The calculator's symbol area: an editable text area whose pastes and drops
// are bounded. Laying out one long paragraph takes time that grows faster than
// its length (a megabyte on one line froze the window for a minute), so a
// paste or drop never takes the area beyond `capacity` characters: a longer
// text is cut to what fits, and one that finds no room is refused, each with
// the system beep.
class SymbolArea : public QTextEdit {
    Q_OBJECT

public:
    // Ten full displays of 1,000 symbols; a row of that length still lays out at once.
    static constexpr int capacity = 20000;

    explicit SymbolArea(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
