/*
 * Asks the calculator window, through Qt's accessibility interfaces, what a screen reader gets:
 * names, roles, the display's text and the press action, and checks that keys work for buttons
 * without a character to type. The keypad table drives the name checks; its KeyDef entries carry
 * the object name, the spoken name, the shortcut and a pointer to the window's member. Each test
 * makes its own TFkalvex with a comma as separator. The tests that type or press read the outcome
 * from display1's caption, which closes with a blank.
 */
#include "window/keypad.h"
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/speedbutton.h"

#include <QAccessible>
#include <QSet>
#include <QTest>

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void buttonnames_data();
    void buttonnames();
    void namesaredistinct();
    void displayvalue();
    void pressactionclicks_data();
    void pressactionclicks();
    void everybuttonhasakey_data();
    void everybuttonhasakey();
};


void AccessibleTest::buttonnames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // One row for each entry of the table, tagged with the button's object name, so a button added
    // to the table is tested without a change here.
    for (const KeyDef &def : keypad)
        QTest::newRow(def.name) << QString(def.name) << QString(def.spokenname);
}

void AccessibleTest::buttonnames()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    TFkalvex window(',');
    // The search goes by object name, so a row also fails when the widget's object name and the
    // table's name differ.
    auto *widget = window.findChild<SpeedButton *>(button);
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    QVERIFY(face->actionInterface());
}

// A screen reader tells every button from every other, and a digit by its
// digit.
void AccessibleTest::namesaredistinct()
{
    TFkalvex window(',');
    QSet<QString> names;
    for (const KeyDef &def : keypad) {
        // Reached through the member pointer, not by object name as in buttonnames, so both ways
        // from the table to the widget are used.
        const QString name =
            QAccessible::queryAccessibleInterface(window.*def.field)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), def.name);
        names.insert(name);
    }
    // A set drops duplicates: two buttons with one name would leave it smaller than the table.
    QCOMPARE(names.size(), int(keypad.size()));
    for (int digit = 0; digit <= 9; ++digit) {
        auto *button = window.findChild<SpeedButton *>(QString("SpeedButton%1").arg(digit));
        QVERIFY(button);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 QString::number(digit));
    }
}

void AccessibleTest::displayvalue()
{
    TFkalvex window(',');
    window.show();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window.display1);
    QVERIFY(face);
    // A label in a status area, which screen readers present as the
    // calculator's state.
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->parent()->role(), QAccessible::StatusBar);
    // The number is offered as the label's name and not as a numeric value.
    QVERIFY(!face->valueInterface());
    QCOMPARE(face->text(QAccessible::Name), QString("0"));
    QCOMPARE(face->text(QAccessible::Description), QString("display"));

    for (char key : {'1', '2', ',', '5'})
        QTest::keyClick(&window, key);
    // The caption keeps its closing blank, the accessible name goes without it: "12,5 " against
    // "12,5".
    QCOMPARE(window.display1->caption(), QString("12,5 "));
    QCOMPARE(face->text(QAccessible::Name), QString("12,5"));
}

void AccessibleTest::pressactionclicks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a digit") << "" << "SpeedButton7" << "7 ";
    // 49 is typed first, so the root to be shown is 7.
    QTest::newRow("the square-root glyph button") << "49" << "btnsquareroot" << "7 ";
    QTest::newRow("a disabled recall does nothing") << "5" << "btnmr" << "5 ";
}

// Pressing through the accessibility interface, as a screen reader or a
// switch device does, reaches the button's handler like a click.
void AccessibleTest::pressactionclicks()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Clearing the memory disables btnmr, which the recall row needs: its 5 must stay as typed.
    window.btnmc->click();
    for (const QChar key : typed)
        QTest::keyClick(&window, key.toLatin1());
    auto *widget = window.findChild<SpeedButton *>(button);
    QVERIFY(widget);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(widget)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press may end only after doAction has returned, so wait for the button to come up before
    // reading the display.
    QTRY_VERIFY(!widget->isDown());
    QCOMPARE(window.display1->caption(), shown);
}

void AccessibleTest::everybuttonhasakey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("shown");
    // At 1,95583 DM to the euro, 100 DM make 51,129 euro, shown as 51,13; the next row goes the
    // other way, 195,583 shown as 195,58.
    QTest::newRow("DM => EURO") << "100" << QKeySequence(Qt::CTRL | Qt::Key_E) << "51,13 ";
    QTest::newRow("EURO => DM") << "100" << QKeySequence(Qt::CTRL | Qt::Key_D) << "195,58 ";
    QTest::newRow("..x,xx") << "2,345" << QKeySequence(Qt::CTRL | Qt::Key_2) << "2,35 ";
    QTest::newRow("..x") << "2,5" << QKeySequence(Qt::CTRL | Qt::Key_0) << "3 ";
    QTest::newRow("+/-") << "4" << QKeySequence(Qt::Key_F9) << "-4 ";
    QTest::newRow("MS, then MR") << "4" << QKeySequence(Qt::Key_F7) << "4 ";
    QTest::newRow("MR while empty does nothing") << "4" << QKeySequence(Qt::Key_F6)
                                                 << "4 ";
}

// Each button without a character to type has a key of its own, which
// presses it; the button's description names it.
void AccessibleTest::everybuttonhasakey()
{
    QFETCH(QString, typed);
    QFETCH(QKeySequence, key);
    QFETCH(QString, shown);
    TFkalvex window(',');
    window.show();
    // Being exposed is not enough here: Qt matches a window's shortcuts only while that window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.btnmc->click();
    for (const QChar ch : typed)
        QTest::keyClick(&window, ch.toLatin1());
    QTest::keySequence(&window, key);
    QCOMPARE(window.display1->caption(), shown);
    // Only this row has stored something. The +1= moves the display away from 4, so a 4 after F6
    // can only have come from the memory.
    if (QTest::currentDataTag() == QLatin1String("MS, then MR")) {
        QVERIFY(window.btnmr->isEnabled());
        QTest::keyClicks(&window, "+1=");
        QTest::keySequence(&window, QKeySequence(Qt::Key_F6));
        QCOMPARE(window.display1->caption(), QStringLiteral("4 "));
    }
    // The key's first chord finds its entry in the table, and that button's description must end
    // with the key as the platform writes it. Entries with other shortcuts are passed over.
    for (const KeyDef &def : keypad)
        if (def.shortcut == key[0])
            QVERIFY2((window.*def.field)->accessibleDescription().endsWith(
                         key.toString(QKeySequence::NativeText)),
                     qPrintable((window.*def.field)->accessibleDescription()));
}

QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
