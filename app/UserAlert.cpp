#include "app/UserAlert.h"

#include <QApplication>
#include <QMessageBox>

void UserAlert::showMessage(QWidget* parent, const QString& text) {
    if (const MessageHook& hook = messageHook()) {
        hook(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void UserAlert::beep() {
    if (const BeepHook& hook = beepHook()) {
        hook();
        return;
    }
    QApplication::beep();
}

void UserAlert::setMessageHook(MessageHook hook) {
    messageHook() = std::move(hook);
}

void UserAlert::setBeepHook(BeepHook hook) {
    beepHook() = std::move(hook);
}

UserAlert::MessageHook& UserAlert::messageHook() {
    static MessageHook hook;
    return hook;
}

UserAlert::BeepHook& UserAlert::beepHook() {
    static BeepHook hook;
    return hook;
}
