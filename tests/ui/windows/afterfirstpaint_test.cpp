/*
 * Checks that work handed to afterfirstpaint runs once, and not before the window's picture can be
 * grabbed from the screen. RedWindow supplies a known colour and a count of its paints. The tests
 * show the window, hand over a lambda that counts its runs, and let the event loop turn until that
 * count is 1.
 */
#include "app/afterfirstpaint.h"

#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// A window that paints itself red and counts its paints.
class RedWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::red);
    }
};

} // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void runsoncethepictureisontheserver();
    void runsonlyonce();
};

// What the X server shows of the window when the work runs is what the
// window painted.
void AfterFirstPaintTest::runsoncethepictureisontheserver()
{
    RedWindow window;
    window.resize(120, 80);
    window.show();
    int runs = 0;
    // Starts below zero, so a run before the first paint, which would store 0, differs from no
    // run.
    int paintsbefore = -1;
    QImage shown;
    afterfirstpaint(window, [&] {
        ++runs;
        paintsbefore = window.paints;
        shown = window.screen()->grabWindow(window.winId()).toImage();
    });
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsbefore >= 1);
    QCOMPARE(shown.size(), QSize(120, 80));
    QCOMPARE(shown.pixelColor(60, 40), QColor(Qt::red));
}

void AfterFirstPaintTest::runsonlyonce()
{
    RedWindow window;
    window.resize(120, 80);
    window.show();
    int runs = 0;
    afterfirstpaint(window, [&] { ++runs; });
    QTRY_COMPARE(runs, 1);
    // Showing the window again and repainting it bring further paints; a second run would raise
    // the count by the last line.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(AfterFirstPaintTest)
#include "afterfirstpaint_test.moc"
