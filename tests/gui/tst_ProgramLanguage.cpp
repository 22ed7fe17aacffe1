#include "resources/ProgramLanguage.h"

#include <QTest>

// Which language the program speaks for a list of the user's languages.
class tst_ProgramLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void carriesItsTranslations();
    void choosesTheFirstItSpeaks_data();
    void choosesTheFirstItSpeaks();
};

void tst_ProgramLanguage::carriesItsTranslations() {
    QCOMPARE(ProgramLanguage::translated(),
             QStringList({QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}));
}

void tst_ProgramLanguage::choosesTheFirstItSpeaks_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
    QTest::newRow("a POSIX locale name") << QStringList{"fr_CA.UTF-8"} << "fr";
    QTest::newRow("upper case") << QStringList{"ES"} << "es";
    QTest::newRow("English first stays English") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("the first it speaks") << QStringList{"it", "pt-BR", "fr", "de"} << "fr";
    QTest::newRow("none it speaks") << QStringList{"it", "ja"} << "en";
    QTest::newRow("nothing at all") << QStringList{} << "en";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
}

void tst_ProgramLanguage::choosesTheFirstItSpeaks() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(ProgramLanguage::choose(uiLanguages), expected);
}

QTEST_APPLESS_MAIN(tst_ProgramLanguage)

#include "tst_ProgramLanguage.moc"
