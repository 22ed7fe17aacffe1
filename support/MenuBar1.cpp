#include "support/MenuBar1.h"

#include "support/MenuItems.h"
#include "support/MenuWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include <type_traits>

MenuBar1& MenuBar1::instance() {
    // Built on first use and kept for the rest of the run; the menus have no
    // parent widget, so they outlive every window that shows them.
    static MenuBar1* bar = new MenuBar1;
    return *bar;
}

MenuBar1::MenuBar1() {
    createFileMenu();
    createEditMenu();
    createWindowMenu();

    // Asking the clipboard can block on X11, so focus changes leave Paste to the menu's opening.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        noteFocus(now);
        refreshEnabling(false);
    });
    refreshEnabling(false);
}

MenuBar1::~MenuBar1() {
    qDeleteAll(m_menus);
}

void MenuBar1::createFileMenu() {
    QMenu* file = addMenu(MenuItems::fileMenu, QStringLiteral("&File"));
    addItem(file, MenuItems::fileQuit, QStringLiteral("E&xit"), {})->setMenuRole(QAction::QuitRole);
    addItem(file, MenuItems::aboutItem, QStringLiteral("About Title"), {})
        ->setMenuRole(QAction::PreferencesRole);
}

void MenuBar1::createEditMenu() {
    QMenu* edit = addMenu(MenuItems::editMenu, QStringLiteral("&Edit"));
    addItem(edit, MenuItems::editUndo, QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
    addSeparator(edit, MenuItems::untitledMenu1);
    addItem(edit, MenuItems::editCut, QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    addItem(edit, MenuItems::editCopy, QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    addItem(edit, MenuItems::editPaste, QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    addItem(edit, MenuItems::editClear, QStringLiteral("&Delete"), {});
    addSeparator(edit, MenuItems::untitledMenu0);
    addItem(edit, MenuItems::editSelectAll, QStringLiteral("Select &All"),
            QStringLiteral("Ctrl+A"));
}

void MenuBar1::createWindowMenu() {
    QMenu* window = addMenu(MenuItems::infoMenu, QStringLiteral("Window"));
    addItem(window, MenuItems::controlItem, QStringLiteral("Control"), {});
    addItem(window, MenuItems::infoItem, QStringLiteral("Info"), {});
}

QMenu* MenuBar1::addMenu(const QString& name, const QString& text) {
    auto* menu = new QMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::updateEnabling);
    m_menus.append(menu);
    m_menusByName.insert(name, menu);
    m_items.insert(name, menu->menuAction());
    return menu;
}

QAction* MenuBar1::addItem(QMenu* menu, const QString& name, const QString& text,
                           const QString& shortcut) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
    connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    m_items.insert(name, action);
    return action;
}

QAction* MenuBar1::addSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    m_items.insert(name, separator);
    return separator;
}

void MenuBar1::attachTo(QMenuBar* bar) const {
    for (QMenu* menu : m_menus) {
        bar->addMenu(menu);
    }
}

QAction* MenuBar1::item(const QString& name) const {
    return m_items.value(name);
}

QMenu* MenuBar1::menu(const QString& name) const {
    return m_menusByName.value(name);
}

QWidget* MenuBar1::frontWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->window() : nullptr;
}

void MenuBar1::dispatch(const QString& name) {
    if (auto* window = qobject_cast<MenuWindow*>(frontWindow());
        window && window->runMenuHandler(name)) {
        return;
    }
    // The quit item's own action, for a front window without an Exit handler.
    if (name == MenuItems::fileQuit) {
        QCoreApplication::exit(0);
        return;
    }
    runEditCommand(name);
}

namespace {

// QLineEdit and QTextEdit offer the same editing slots, but for Delete.
template <class Editor> bool edit(Editor* editor, const QString& name) {
    if (name == MenuItems::editUndo) {
        editor->undo();
    } else if (name == MenuItems::editCut) {
        editor->cut();
    } else if (name == MenuItems::editCopy) {
        editor->copy();
    } else if (name == MenuItems::editPaste) {
        editor->paste();
    } else if (name == MenuItems::editClear) {
        if constexpr (std::is_same_v<Editor, QLineEdit>) {
            editor->del();
        } else if (!editor->isReadOnly()) {
            editor->textCursor().removeSelectedText();
        }
    } else if (name == MenuItems::editSelectAll) {
        editor->selectAll();
    } else {
        return false;
    }
    return true;
}

} // namespace

bool MenuBar1::isTextControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

void MenuBar1::noteFocus(QWidget* now) {
    // A menu bar driven by keys, and an open menu, take the focus for a while
    // and then hand it back: the text control keeps the Edit commands meanwhile.
    if (isTextControl(now)) {
        m_editTarget = now;
        if (qobject_cast<QLineEdit*>(now)) {
            now->installEventFilter(this); // once per field: Qt never installs a filter twice
        }
    } else if (now != nullptr && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now)) {
        m_editTarget = nullptr;
    }
}

bool MenuBar1::eventFilter(QObject* watched, QEvent* event) {
    // A text field drops its selection when it loses the focus, except to a
    // popup menu. The menu bar driven by keys (Alt+E) takes the focus as well;
    // handed over as to a popup, the selection stays for the Edit commands.
    if (event->type() == QEvent::FocusOut &&
        static_cast<const QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent asToPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &asToPopup);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QWidget* MenuBar1::editTarget() const {
    QWidget* focus = QApplication::focusWidget();
    if (isTextControl(focus)) {
        return focus;
    }
    QWidget* front = frontWindow();
    if (m_editTarget && front && m_editTarget->window() == front && m_editTarget->isVisible()) {
        return m_editTarget;
    }
    return nullptr;
}

bool MenuBar1::runEditCommand(const QString& name) const {
    QWidget* target = editTarget();
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        return edit(field, name);
    }
    if (auto* area = qobject_cast<QTextEdit*>(target)) {
        return edit(area, name);
    }
    return false;
}

void MenuBar1::updateEnabling() {
    refreshEnabling(true);
}

void MenuBar1::refreshEnabling(bool askClipboard) {
    auto* window = qobject_cast<MenuWindow*>(frontWindow());
    for (const QString& name :
         {MenuItems::aboutItem, MenuItems::infoItem, MenuItems::controlItem}) {
        m_items.value(name)->setEnabled(window && window->handlesMenuItem(name));
    }

    bool canUndo = false;
    bool hasSelection = false;
    bool editable = false;
    bool hasText = false;
    QWidget* target = editTarget();
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        canUndo = field->isUndoAvailable();
        hasSelection = field->hasSelectedText();
        editable = !field->isReadOnly();
        hasText = !field->text().isEmpty();
    } else if (auto* area = qobject_cast<QTextEdit*>(target)) {
        editable = !area->isReadOnly();
        canUndo = editable && area->document()->isUndoAvailable();
        hasSelection = area->textCursor().hasSelection();
        hasText = !area->document()->isEmpty();
    }
    const bool canPaste =
        editable && (!askClipboard || !QGuiApplication::clipboard()->text().isEmpty());

    m_items.value(MenuItems::editUndo)->setEnabled(canUndo);
    m_items.value(MenuItems::editCut)->setEnabled(hasSelection && editable);
    m_items.value(MenuItems::editCopy)->setEnabled(hasSelection);
    m_items.value(MenuItems::editPaste)->setEnabled(canPaste);
    m_items.value(MenuItems::editClear)->setEnabled(hasSelection && editable);
    m_items.value(MenuItems::editSelectAll)->setEnabled(hasText);
}
