/*
 * Sets currencies on the calculator window and checks the title, the two conversion buttons, their
 * accessible names and the currency menu. A choice goes in through setcurrency or by triggering
 * the menu's rounding entry, and comes out through the window's texts, currency() and
 * keptcurrency(), which reads what is stored for the next start. The settings folder is redirected
 * before the first test, so the stored choice stays within the test.
 */
#include "calculator/currency.h"
#include "window/currencymenu.h"
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

// The chosen currency where the window shows it, and the Mark showing
// exactly what it showed before any other could be chosen.
class CurrencyTest : public QObject {
    Q_OBJECT

private slots:
    // A choice made here is kept in a folder of the test's own.
    void initTestCase()
    {
        // Qt Test calls this before the other tests, so the variable is set before they make a
        // window. An unusable folder ends the run here, before its path reaches the environment.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void shown_data();
    void shown();
    void menulistseverycurrency();
    void menuoffersthesecondroundingforthelevalone();

private:
    // Lives as long as the test object, so a choice stored by one test can still be read; the
    // folder is removed with it.
    QTemporaryDir config;
};

void CurrencyTest::shown_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("toeuro");
    QTest::addColumn<QString>("fromeuro");
    QTest::addColumn<QString>("toeuroname");
    QTest::addColumn<QString>("fromeuroname");
    // The Mark goes by DM in title, buttons and names, although its code is DEM; the other rows
    // show the code itself and spell the name out for screen readers.
    QTest::newRow("DEM") << "DEM" << "Kalvex  EURO-DM    freeware" << "DM => EURO" << "EURO => DM"
                         << "DM to euro" << "euro to DM";
    QTest::newRow("ATS") << "ATS" << "Kalvex  EURO-ATS    freeware" << "ATS => EURO"
                         << "EURO => ATS" << "Austrian schilling to euro" << "euro to Austrian schilling";
    QTest::newRow("BGN") << "BGN" << "Kalvex  EURO-BGN    freeware" << "BGN => EURO"
                         << "EURO => BGN" << "Bulgarian lev to euro" << "euro to Bulgarian lev";
}

void CurrencyTest::shown()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, toeuro);
    QFETCH(QString, fromeuro);
    QFETCH(QString, toeuroname);
    QFETCH(QString, fromeuroname);
    TFkalvex window(',');
    // Another currency first, so that the Mark's texts come back as well.
    window.setcurrency({ukalvex::findcurrency("ITL"), ukalvex::Rounding::halfup});
    window.setcurrency({ukalvex::findcurrency(code.toStdString()), ukalvex::Rounding::halfup});
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.kalvex->text(), toeuro);
    QCOMPARE(window.eurodm->text(), fromeuro);
    QCOMPARE(window.kalvex->accessibleName(), toeuroname);
    QCOMPARE(window.eurodm->accessibleName(), fromeuroname);
}

void CurrencyTest::menulistseverycurrency()
{
    TFkalvex window(',');
    window.setcurrency({ukalvex::findcurrency("ATS"), ukalvex::Rounding::halfup});
    CurrencyMenu *menu = window.currencymenu();
    QStringList entries;
    QString checked;
    for (QAction *entry : menu->actions()) {
        // Separators and the rounding switch are no currencies and would spoil the count below.
        if (entry->isSeparator() || entry->objectName() == QLatin1String("roundsup"))
            continue;
        entries.append(entry->text());
        if (entry->isChecked())
            checked = entry->text();
    }
    // The cast gives both sides one type, which QCOMPARE demands.
    QCOMPARE(entries.size(), qsizetype(ukalvex::currencies.size()));
    QCOMPARE(entries.front(), QStringLiteral("Austrian schilling (ATS), 1945\u20132002"));
    QCOMPARE(checked, entries.front());
    QVERIFY(entries.contains(QStringLiteral("Bulgarian lev (BGN), 1881\u20132026")));
}

void CurrencyTest::menuoffersthesecondroundingforthelevalone()
{
    TFkalvex window(',');
    window.setcurrency({ukalvex::findcurrency("ATS"), ukalvex::Rounding::halfup});
    // This pointer is used to the end of the test, so the menu must keep the same action when the
    // currency changes.
    QAction *roundsup = window.currencymenu()->findChild<QAction *>(QStringLiteral("roundsup"));
    QVERIFY(roundsup);
    QVERIFY(!roundsup->isVisible());
    window.setcurrency({ukalvex::findcurrency("BGN"), ukalvex::Rounding::up});
    // Called for its effect, not its result: the entry's visibility and check mark are read after
    // it.
    window.currencymenu();
    QVERIFY(roundsup->isVisible());
    QVERIFY(roundsup->isChecked());
    // Choosing it off keeps the lev and rounds half up again, and the
    // next start finds that choice.
    roundsup->trigger();
    QCOMPARE(window.currency().currency, ukalvex::findcurrency("BGN"));
    QVERIFY(window.currency().rounding == ukalvex::Rounding::halfup);
    QCOMPARE(keptcurrency().currency, ukalvex::findcurrency("BGN"));
    QVERIFY(keptcurrency().rounding == ukalvex::Rounding::halfup);
    // The same entry switches back to rounding up, and that choice is stored too.
    roundsup->trigger();
    QVERIFY(keptcurrency().rounding == ukalvex::Rounding::up);
}

QTEST_MAIN(CurrencyTest)
#include "currency_test.moc"
