#include "windows/helpWnd.h"
// Placeholder so the tree builds while the window is written.
#include <QTextEdit>
helpWnd::helpWnd(QWidget* parent) : MenuWindow(parent) {}
QString helpWnd::helpText() { return {}; }
void helpWnd::EditField1_Open(QTextEdit*) {}
bool helpWnd::_ControlItem_Action() { return false; }
