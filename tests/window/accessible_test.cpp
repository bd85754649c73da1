/*
 * Checks what a screen reader gets from the calculator window: the role and name of the listed
 * buttons, the number on the display, and a press that works without the mouse. Each test builds
 * its own TFkalvex, finds widgets in it and asks Qt for their accessible interfaces. The decimal
 * separator is set once, in initTestCase, and the typed comma and the expected "12,5" rest on it.
 */
#include "numtext/numtext.h"
#include "ukalvex/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/speedbutton.h"

#include <QAccessible>
#include <QTest>

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonnames_data();
    void buttonnames();
    void displayvalue();
    void pressactionclicks_data();
    void pressactionclicks();
};

// Qt Test runs this slot once, before the others, so the comma is in force before the first window
// is built.
void AccessibleTest::initTestCase()
{
    numtext::setdecimalsep(',');
}

void AccessibleTest::buttonnames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // The object name comes first and the spoken name second. The object name also serves as the
    // row's tag, so a failure names its button.
    const char *const rows[][2] = {
        {"btnsquareroot", "square root"}, {"backspace", "backspace"},
        {"btnmr", "memory recall"},       {"btnmc", "clear memory"},
        {"btnms", "store in memory"},     {"btnmplus", "add to memory"},
        {"btnclear", "clear"},            {"btnce", "clear entry"},
        {"btnneg", "change sign"},        {"btnprozent", "percent"},
        {"btnplus", "plus"},              {"btnminus", "minus"},
        {"btnmultiply", "times"},         {"btndivide", "divided by"},
        {"btnequals", "equals"},          {"btncomma", "decimal separator"},
        {"kalvex", "DM to euro"},         {"eurodm", "euro to DM"},
        {"btnround1", "round to cents"},  {"btnround2", "round to whole number"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("SpeedButton%d", digit)
            << QString("SpeedButton%1").arg(digit) << QString::number(digit);
}

void AccessibleTest::buttonnames()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    TFkalvex window;
    auto *widget = window.findChild<SpeedButton *>(button);
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    // An action interface is optional in Qt; without one the button could be announced but not
    // pressed.
    QVERIFY(face->actionInterface());
}

void AccessibleTest::displayvalue()
{
    TFkalvex window;
    window.show();
    // Fetched once and read again after the typing, so the last check shows that the name follows
    // the display.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window.display1);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), QString("0"));
    QCOMPARE(face->text(QAccessible::Description), QString("display"));

    for (char key : {'1', '2', ',', '5'})
        QTest::keyClick(&window, key);
    // The caption ends in a blank, which the accessible name leaves out.
    QCOMPARE(window.display1->caption(), QString("12,5 "));
    QCOMPARE(face->text(QAccessible::Name), QString("12,5"));
}

void AccessibleTest::pressactionclicks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a digit") << "" << "SpeedButton7" << "7 ";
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
    TFkalvex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Emptying the memory first gives each row the same start; the row with the disabled recall
    // depends on it.
    window.btnmcClick();
    for (const QChar key : typed)
        QTest::keyClick(&window, key.toLatin1());
    auto *widget = window.findChild<SpeedButton *>(button);
    QVERIFY(widget);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(widget)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Runs the event loop until the button is up again, so that a press that ends later is over
    // before the display is read.
    QTRY_VERIFY(!widget->isDown());
    QCOMPARE(window.display1->caption(), shown);
}

QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
