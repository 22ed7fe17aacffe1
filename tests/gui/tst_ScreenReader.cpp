#include "support/Announcer.h"
#include "support/SingleInstance.h"
#include "support/UserAlert.h"
#include "windows/ControlWnd.h"

#include "WindowTestSupport.h"

#include <QAccessible>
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
         QStringLiteral("Positive predictive value .101, 10 \u00F7 (10 + 89). 15 of 1,000 cases "
                        "have the condition: 10 test positive, 5 test negative; of 985 without "
                        "it, 89 test positive.")},
        {".01", ".90", ".91", false,
         QStringLiteral("Positive predictive value .092, 9 \u00F7 (9 + 89). 10 of 1,000 cases have "
                        "the condition: 9 test positive, 1 test negative; of 990 without it, 89 "
                        "test positive.")},
        // The same result again is announced again.
        {".01", ".90", ".91", false,
         QStringLiteral("Positive predictive value .092, 9 \u00F7 (9 + 89). 10 of 1,000 cases have "
                        "the condition: 9 test positive, 1 test negative; of 990 without it, 89 "
                        "test positive.")},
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

TALLYGLASS_WINDOW_TEST_MAIN(tst_ScreenReader)

#include "tst_ScreenReader.moc"
