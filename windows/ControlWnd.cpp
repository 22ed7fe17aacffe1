#include "windows/ControlWnd.h"
// Placeholder so the tree builds while the window is written.
#include <QCloseEvent>
ControlWnd::ControlWnd(QWidget* parent) : MenuWindow(parent) {}
void ControlWnd::calcBtn_MouseDown() {}
void ControlWnd::clearBtn_MouseDown() {}
void ControlWnd::helpBtn_MouseDown() {}
bool ControlWnd::_FileQuit_Action() { return false; }
bool ControlWnd::_InfoItem_Action() { return false; }
bool ControlWnd::_AboutItem_Action() { return false; }
bool ControlWnd::eventFilter(QObject* w, QEvent* e) { return MenuWindow::eventFilter(w, e); }
void ControlWnd::closeEvent(QCloseEvent*) {}
