/*
 * Replays short scripts of pointer movements, time arrivals and cancellations against a
 * HintSchedule and checks what it has decided at the end. Each row holds a script, the control
 * whose hint must then be shown and the decision that must come next. The events go in order into
 * a fresh schedule, and only the final state is compared. Times are numbers in the script, so
 * nothing waits on a real clock.
 */
#include "widgets/hintschedule.h"

#include <QStringList>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A row's events, separated by blanks: "A@300" the pointer moves over the
// control A (or B, C) at 300 ms; ".@300" it moves over a place without a
// hint or out of the windows; "t300" the scheduled time came at 300 ms;
// "!" a key, a click or a menu command.
struct Controls {
    // Only the addresses count, as three distinct targets; the values are never read.
    char a, b, c;
    // Any other character, such as the dot, gives the null target, a place without a hint.
    HintSchedule::Target target(QChar name) const
    {
        return name == 'A' ? &a : name == 'B' ? &b : name == 'C' ? &c : nullptr;
    }
    // The way back from target(); null gives the empty text that rows use for no shown hint.
    QString name(HintSchedule::Target target) const
    {
        return target == &a ? "A" : target == &b ? "B" : target == &c ? "C" : "";
    }
};

// Decisions are compared as text, so a failure prints both readably. For none the time is left out
// and so goes unchecked.
QString nexttext(const HintSchedule::Decision &next)
{
    switch (next.action) {
    case HintSchedule::Action::none:
        return "none";
    case HintSchedule::Action::show:
        return QString("show@%1").arg(next.at.count());
    case HintSchedule::Action::hide:
        return QString("hide@%1").arg(next.at.count());
    }
    return {};
}

} // namespace

class HintScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
};

void HintScheduleTest::sequences_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("next");

    QTest::newRow("resting 500 ms shows the hint") << "A@0 t500" << "A" << "hide@3000";
    QTest::newRow("not before 500 ms") << "A@0 t499" << "" << "show@500";
    QTest::newRow("every movement starts the wait again") << "A@0 A@300 t500" << "" << "show@800";
    // The arrival at 500 is too early for the wait restarted at 300, which ends at 800; 2500 ms
    // later makes 3300.
    QTest::newRow("the restarted wait ends") << "A@0 A@300 t500 t800" << "A" << "hide@3300";
    QTest::newRow("it stays put while the pointer moves on it") << "A@0 t500 A@900" << "A"
                                                               << "hide@3000";
    QTest::newRow("it goes after 2500 ms") << "A@0 t500 A@900 t3000" << "" << "none";
    QTest::newRow("and stays away while the pointer is on it")
        << "A@0 t500 t3000 A@3100 A@4000" << "" << "none";
    QTest::newRow("it comes back once the pointer left the control")
        << "A@0 t500 t3000 .@3100 A@3200" << "" << "show@3700";
    QTest::newRow("straight from a shown hint the wait is 50 ms") << "A@0 t500 B@600" << ""
                                                                  << "show@650";
    QTest::newRow("the next hint follows after 50 ms") << "A@0 t500 B@600 t650" << "B"
                                                       << "hide@3150";
    QTest::newRow("the short wait carries on along the row")
        << "A@0 t500 B@600 t650 C@700" << "" << "show@750";
    // The hint of A went at 3000, yet going straight to B at 3100 still gives the short wait, 3100
    // + 50.
    QTest::newRow("also from a control whose hint went away")
        << "A@0 t500 t3000 B@3100" << "" << "show@3150";
    QTest::newRow("a place without a hint brings back the full wait")
        << "A@0 t500 .@600 B@610" << "" << "show@1110";
    QTest::newRow("a place without a hint takes the hint away") << "A@0 t500 .@600" << ""
                                                                << "none";
    // At 400 no hint was due, so B gets the full wait: 450 + 500 = 950.
    QTest::newRow("a control without a shown hint gives no short wait")
        << "A@0 t400 B@450" << "" << "show@950";
    QTest::newRow("a key or click takes the hint away") << "A@0 t500 !" << "" << "none";
    QTest::newRow("after a key or click the full wait applies") << "A@0 t500 ! B@600" << ""
                                                                << "show@1100";
    QTest::newRow("a click on the control lets its hint come again") << "A@0 t500 ! A@700"
                                                                     << "" << "show@1200";
    QTest::newRow("a key while waiting stops the wait") << "A@0 ! t500" << "" << "none";
    QTest::newRow("a stale time changes nothing") << "A@0 A@300 t500" << "" << "show@800";
}

void HintScheduleTest::sequences()
{
    QFETCH(QString, events);
    QFETCH(QString, shown);
    QFETCH(QString, next);

    const Controls controls{};
    HintSchedule schedule;
    // Exactly one blank must part the events: split() keeps empty pieces, and at(0) below needs a
    // character.
    for (const QString &event : events.split(' ')) {
        if (event == "!") {
            schedule.cancelled();
        } else if (event.startsWith('t')) {
            schedule.arrived(HintSchedule::Time(event.mid(1).toInt()));
        } else {
            const HintSchedule::Time at(event.mid(2).toInt());
            schedule.moved(controls.target(event.at(0)), at);
        }
    }
    QCOMPARE(controls.name(schedule.shown()), shown);
    QCOMPARE(nexttext(schedule.next()), next);
}

QTEST_APPLESS_MAIN(HintScheduleTest)
#include "hintschedule_test.moc"
