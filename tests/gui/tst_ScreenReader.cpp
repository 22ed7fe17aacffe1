#include "support/Announcer.h"
#include "support/SingleInstance.h"
#include "support/UserAlert.h"
#include "windows/AboutWnd.h"
#include "windows/ControlWnd.h"

#include "WindowTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// What a screen reader is told, seen through Qt's accessibility layer. Qt hands
// its updates on only while an assistive technology listens, so this runs on a
// real display with the AT-SPI bridge switched on (see CMakeLists.txt).
namespace {

// Each update with the role and name of its object at that moment.
struct AccessibilityUpdate {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
};
QList<AccessibilityUpdate> accessibilityUpdates;

void recordAccessibilityUpdate(QAccessibleEvent* event) {
    QAccessibleInterface* target = event->accessibleInterface();
    accessibilityUpdates.append({event->type(), event->object(),
                                 target ? target->role() : QAccessible::NoRole,
                                 target ? target->text(QAccessible::Name) : QString()});
}

} // namespace

class tst_ScreenReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void calculationIsAnnounced();
    void resultIsReadAgain();
    void focusComesFirst_data();
    void focusComesFirst();
    void aboutBoxIsAWindow();

private:
    QPointer<ControlWnd> m_wnd;
};

void tst_ScreenReader::initTestCase() {
    UserAlert::setMessageHook([](QWidget*, const QString&) {});
    UserAlert::setBeepHook([] {});
    // The bridge reaches the accessibility bus a moment after start-up.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility bridge: run with "
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a session bus",
                              10000);
    m_wnd = SingleInstance<ControlWnd>::get();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd));
    // Focus moves only in the active window.
    QVERIFY(windowtest::activate(m_wnd));
    QAccessible::installUpdateHandler(recordAccessibilityUpdate);
}

void tst_ScreenReader::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
    SingleInstance<ControlWnd>::destroy();
}

void tst_ScreenReader::calculationIsAnnounced() {
    // What a screen reader hears after each step, where the focus stays in specFld.
    const struct {
        const char* prevalence;
        const char* sensitivity;
        const char* specificity;
        bool clear;
        QString announced; // empty: nothing
    } steps[] = {
        {".015", ".67", ".91", false,
         QStringLiteral(
             "Positive predictive value .101, 10 \u00F7 (10 + 89). Cases with the condition: "
             "15 of 1,000, 10 with a positive test and 5 with a negative one; cases without "
             "it: 985, 89 with a positive test.")},
        {".01", ".90", ".91", false,
         QStringLiteral(
             "Positive predictive value .092, 9 \u00F7 (9 + 89). Cases with the condition: "
             "10 of 1,000, 9 with a positive test and 1 with a negative one; cases without "
             "it: 990, 89 with a positive test.")},
        // The same result again is announced again.
        {".01", ".90", ".91", false,
         QStringLiteral(
             "Positive predictive value .092, 9 \u00F7 (9 + 89). Cases with the condition: "
             "10 of 1,000, 9 with a positive test and 1 with a negative one; cases without "
             "it: 990, 89 with a positive test.")},
        {".01", ".90", "", false, QString()}, // refused: the message box speaks
        {"", "", "", true, QString()},
    };

    for (const auto& step : steps) {
        m_wnd->prevFld()->setText(QLatin1String(step.prevalence));
        m_wnd->senFld()->setText(QLatin1String(step.sensitivity));
        m_wnd->specFld()->setText(QLatin1String(step.specificity));
        m_wnd->specFld()->setFocus();
        accessibilityUpdates.clear();
        QPushButton* button = step.clear ? m_wnd->clearBtn() : m_wnd->calcBtn();
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);

        QStringList shownNotifications;
        for (const AccessibilityUpdate& update : std::as_const(accessibilityUpdates)) {
            if (update.type == QAccessible::ObjectShow &&
                update.role == QAccessible::Notification) {
                QCOMPARE(update.object, m_wnd->resultNotice());
                shownNotifications.append(update.name);
            }
        }
        const QStringList expected =
            step.announced.isEmpty() ? QStringList() : QStringList{step.announced};
        QCOMPARE(shownNotifications, expected);
        if (!step.clear && !step.announced.isEmpty()) {
            QCOMPARE(m_wnd->focusWidget(), m_wnd->specFld());
        }
    }

    // Cleared, it has nothing more to say; it takes neither focus nor clicks.
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(m_wnd->resultNotice());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QString());
    QCOMPARE(m_wnd->resultNotice()->focusPolicy(), Qt::NoFocus);
    QVERIFY(m_wnd->resultNotice()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_ScreenReader::resultIsReadAgain() {
    windowtest::calculate(m_wnd, QStringLiteral(".015"), QStringLiteral(".67"),
                          QStringLiteral(".91"));
    m_wnd->prevFld()->setFocus();
    accessibilityUpdates.clear();
    QTest::keyClick(m_wnd->prevFld(), Qt::Key_R, Qt::AltModifier);

    // The focus goes to the result, and the whole result is said again.
    QStringList shownNotifications;
    bool resultFocused = false;
    for (const AccessibilityUpdate& update : std::as_const(accessibilityUpdates)) {
        resultFocused |= update.type == QAccessible::Focus && update.object == m_wnd->pppFld();
        if (update.type == QAccessible::ObjectShow && update.role == QAccessible::Notification) {
            shownNotifications.append(update.name);
        }
    }
    QVERIFY(resultFocused);
    QCOMPARE(shownNotifications,
             QStringList{QStringLiteral(
                 "Positive predictive value .101, 10 \u00F7 (10 + 89). Cases with the condition: "
                 "15 of 1,000, 10 with a positive test and 5 with a negative one; cases without "
                 "it: 985, 89 with a positive test.")});
}

void tst_ScreenReader::focusComesFirst_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("texts"); // of prevFld, senFld and specFld before

    const QStringList empty{QString(), QString(), QString()};
    const QStringList filled{QStringLiteral(".015"), QStringLiteral(".67"), QStringLiteral(".91")};
    QTest::newRow("Tab into an empty field") << "prevFld"
                                             << "Tab"
                                             << "senFld" << empty;
    QTest::newRow("Tab into a filled field") << "senFld"
                                             << "Tab"
                                             << "specFld" << filled;
    QTest::newRow("Tab round to the first field") << "specFld"
                                                  << "Tab"
                                                  << "prevFld" << filled;
    QTest::newRow("Shift+Tab into a filled field") << "specFld"
                                                   << "Shift+Tab"
                                                   << "senFld" << filled;
    QTest::newRow("Clear pressed") << "specFld"
                                   << "Clear"
                                   << "prevFld" << filled;
    QTest::newRow("Alt+L") << "senFld"
                           << "Alt+L"
                           << "prevFld" << filled;
}

void tst_ScreenReader::focusComesFirst() {
    QFETCH(QString, from);
    QFETCH(QString, action);
    QFETCH(QString, to);
    QFETCH(QStringList, texts);

    // A screen reader that hears of a caret moving in a field before it hears
    // that the field has the focus moves on silently; so the focus must come first.
    m_wnd->prevFld()->setText(texts.at(0));
    m_wnd->senFld()->setText(texts.at(1));
    m_wnd->specFld()->setText(texts.at(2));
    auto* start = m_wnd->findChild<QWidget*>(from);
    auto* target = m_wnd->findChild<QWidget*>(to);
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    accessibilityUpdates.clear();

    if (action == QLatin1String("Tab")) {
        QTest::keyClick(start, Qt::Key_Tab);
    } else if (action == QLatin1String("Shift+Tab")) {
        QTest::keyClick(start, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (action == QLatin1String("Clear")) {
        QTest::mousePress(m_wnd->clearBtn(), Qt::LeftButton);
        QTest::mouseRelease(m_wnd->clearBtn(), Qt::LeftButton);
    } else {
        QTest::keyClick(start, Qt::Key_L, Qt::AltModifier);
    }
    QCOMPARE(QApplication::focusWidget(), target);

    QStringList told; // for the failure message
    qsizetype focusAt = -1;
    qsizetype firstOther = -1;
    for (qsizetype i = 0; i < accessibilityUpdates.size(); ++i) {
        const AccessibilityUpdate& update = accessibilityUpdates.at(i);
        told.append(QStringLiteral("%1 %2")
                        .arg(int(update.type), 0, 16)
                        .arg(update.object ? update.object->objectName() : QString()));
        if (update.object != target) {
            continue;
        }
        if (update.type == QAccessible::Focus && focusAt < 0) {
            focusAt = i;
        } else if (update.type != QAccessible::Focus && firstOther < 0) {
            firstOther = i;
        }
    }
    const QByteArray sequence = told.join(QStringLiteral(", ")).toUtf8();
    QVERIFY2(focusAt >= 0, sequence.constData());
    QVERIFY2(firstOther < 0 || firstOther > focusAt, sequence.constData());
}

void tst_ScreenReader::aboutBoxIsAWindow() {
    // Built while a screen reader listens, as at start-up.
    AboutWnd* about = SingleInstance<AboutWnd>::get();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(box->role(), QAccessible::Window);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("About Tallyglass"));
    SingleInstance<AboutWnd>::destroy();
}

TALLYGLASS_WINDOW_TEST_MAIN(tst_ScreenReader)

#include "tst_ScreenReader.moc"
