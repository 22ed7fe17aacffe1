#include "windows/AboutWnd.h"
// Placeholder so the tree builds while the window is written.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
AboutWnd::AboutWnd(QWidget* parent) : QWidget(parent) {}
QPixmap AboutWnd::Emblem350() { return {}; }
void AboutWnd::Timer1_Action() {}
bool AboutWnd::Event_MouseDown(int, int) { return false; }
bool AboutWnd::Event_KeyDown(const QString&) { return false; }
void AboutWnd::mousePressEvent(QMouseEvent*) {}
void AboutWnd::keyPressEvent(QKeyEvent*) {}
void AboutWnd::closeEvent(QCloseEvent*) {}
