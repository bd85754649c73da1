#include "window/tfkalvex.h"
#include "widgets/hintdisplay.h"
#include "widgets/hintwindow.h"
#include "widgets/speedbutton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>

namespace {

// Remembers where the pointer was last seen moving, by any window of the
// program, so a test knows when the X server's motion events have arrived.
class PointerWatch : public QObject {
public:
    QPoint last{-1, -1};

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            last = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        return false;
    }
};

} // namespace

// Hints on a real X server, where the hint is a window of its own that the
// pointer can reach.
class HintsX11Test : public QObject {
    Q_OBJECT

private slots:
    void pointermovingontothehintkeepsit_data();
    void pointermovingontothehintkeepsit();
};

void HintsX11Test::pointermovingontothehintkeepsit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("clear") << "btnclear" << "clear" << false;
    QTest::newRow("read memory, while disabled") << "btnmr" << "read memory" << true;
}

void HintsX11Test::pointermovingontothehintkeepsit()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    QFETCH(bool, disabled);

    TFkalvex window(',');
    if (disabled)
        window.btnmc->click();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *control = window.findChild<SpeedButton *>(button);
    QVERIFY(control);
    QCOMPARE(control->isEnabled(), !disabled);
    PointerWatch watch;
    qApp->installEventFilter(&watch);

    // Rest near the top of the button until the hint comes.
    const QPoint start = control->mapToGlobal(QPoint(control->width() / 2, 1));
    QCursor::setPos(start);
    QTRY_COMPARE(watch.last, start);
    const HintDisplay *hints = window.hints();
    QTRY_VERIFY(hints->shownwindow());
    QCOMPARE(hints->shownwindow()->text(), hint);
    const QRect placed = hints->shownwindow()->geometry();

    // Down within the button onto the hint, which stands below the pointer.
    const QPoint onhint = placed.topLeft() + QPoint(3, 2);
    QVERIFY(control->rect().contains(control->mapFromGlobal(onhint)));
    QCursor::setPos(onhint);
    QTRY_COMPARE(watch.last, onhint);
    QVERIFY(hints->shownwindow());
    QCOMPARE(hints->shownwindow()->geometry(), placed);
    qApp->removeEventFilter(&watch);
}

QTEST_MAIN(HintsX11Test)
#include "hints_x11_test.moc"
