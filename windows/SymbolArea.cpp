#include "windows/SymbolArea.h"

SymbolArea::SymbolArea(QWidget* parent)
    : BoundedTextEdit(capacity, parent) {}
