#include "support/MenuWindow.h"

#include "support/MenuBar1.h"

#include <QMenuBar>

MenuWindow::MenuWindow(QWidget* parent)
    : QMainWindow(parent) {
    MenuBar1::instance().attachTo(menuBar());
}

bool MenuWindow::runMenuHandler(const QString& name) {
    const auto handler = m_menuHandlers.constFind(name);
    return handler != m_menuHandlers.constEnd() && (*handler)();
}

void MenuWindow::addMenuHandler(const QString& name, MenuHandler handler) {
    m_menuHandlers.insert(name, std::move(handler));
}
