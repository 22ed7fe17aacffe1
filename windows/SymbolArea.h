#pragma once

#include "support/BoundedTextEdit.h"

// The calculator's symbol area: an editable text area whose pastes and drops
// are bounded (see BoundedTextEdit).
class SymbolArea : public BoundedTextEdit {
    Q_OBJECT

public:
    // Ten full displays of 1,000 symbols; a row of that length still lays out at once.
    static constexpr int capacity = 20000;

    explicit SymbolArea(QWidget* parent = nullptr);
};
