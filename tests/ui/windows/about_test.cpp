/*
 * Checks the about box: where its parts stand, what its lines say, whether its logo can be read on
 * several themes, and how it opens, closes and stays on top. Each test builds its own Tfabout, so
 * no state passes from one to the next. The functions ending in _data supply rows, and the test of
 * the same name runs once for each of them. Tests that depend on a window on screen first wait
 * until it is exposed, and only then send keys or read positions.
 */
#include "about/tfabout.h"
#include "kalvexversion.h"
#include "widgets/contrast.h"
#include "widgets/dialogcaption.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// The logo the program is built with.
namespace pictures {
#include "../../../resources/company.xpm"
} // namespace pictures

using Action = std::function<void(Tfabout &)>;
// Lets a std::function travel through a QVariant, which test data columns need. It must stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

namespace {

// In order from top to bottom; the layout check pairs this list by index with its table of tops,
// so both must change together.
QList<QLabel *> textlabels(Tfabout &box)
{
    return {box.prognameversion, box.l0, box.l1, box.L2, box.L3, box.L4, box.L5, box.l6};
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void everylinestartsatthesameedgeandfits();
    void texts();
    void picture();
    void logoreadable_data();
    void logoreadable();
    void dialogframe();
    void owncaptionclosesthebox();
    void onlyokbuttontakesfocus();
    void closing_data();
    void closing();
    void modalshowingendswithcancel();
    void centredatfirstshowingonly();
    void topmostonlywhileapplicationactive();
    void screenreadernames();
};

void AboutTest::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << "Panel1" << QRect(6, 8, 260, 305);
    QTest::newRow("company") << "company" << QRect(34, 16, 192, 64);
    QTest::newRow("Okbtn") << "Okbtn" << QRect(101, 322, 70, 24);
}

void AboutTest::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    Tfabout box;
    QWidget *widgets[] = {box.Panel1, box.company, box.Okbtn};
    // Runs parallel to widgets. A row naming a control that is absent here would make indexOf()
    // return -1 and index outside the array.
    const QStringList names = {"Panel1", "company", "Okbtn"};
    QCOMPARE(widgets[names.indexOf(control)]->geometry(), geometry);
    QCOMPARE(box.size(), QSize(272, 356));
}

void AboutTest::everylinestartsatthesameedgeandfits()
{
    Tfabout box;
    // One entry for each label of textlabels(), measured inside Panel1: 28 pixels from the first
    // line to the second, then 25 from line to line.
    const int tops[] = {102, 130, 155, 180, 205, 230, 255, 280};
    const QList<QLabel *> labels = textlabels(box);
    for (int i = 0; i < labels.size(); ++i) {
        QLabel *label = labels[i];
        QCOMPARE(label->parentWidget(), box.Panel1);
        QCOMPARE(label->pos(), QPoint(10, tops[i]));
        // The whole line is shown, inside the panel's frame.
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
        // Both rectangles are in Panel1's coordinates, because the label is its direct child, as
        // checked above.
        QVERIFY2(box.Panel1->contentsRect().contains(label->geometry()), qPrintable(label->text()));
    }
    QVERIFY(box.prognameversion->font().bold());
    QCOMPARE(box.prognameversion->font().pixelSize(), 13);
    QCOMPARE(box.l0->font().pixelSize(), 11);
}

void AboutTest::texts()
{
    Tfabout box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About Kalvex"));
    QCOMPARE(box.prognameversion->text(), QStringLiteral("Kalvex Version ") + QLatin1String(kalvexversion));
    QVERIFY2(box.l1->text().contains("MIT License"), qPrintable(box.l1->text()));
    for (QLabel *label : {box.L2, box.L3})
        QVERIFY2(label->text().startsWith("Homepage: https://") &&
                     label->text().contains("example.org"),
                 qPrintable(label->text()));
    for (QLabel *label : {box.L4, box.L5})
        QVERIFY2(label->text().startsWith("E-mail: ") && label->text().endsWith("example.org") &&
                     label->text().contains('@'),
                 qPrintable(label->text()));
    // The checks above would also pass if one line were shown twice.
    QVERIFY(box.L2->text() != box.L3->text());
    QVERIFY(box.L4->text() != box.L5->text());
    for (QLabel *label : textlabels(box)) {
        QVERIFY(!label->text().isEmpty());
        // Addresses show as typed, never as links or markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void AboutTest::picture()
{
    Tfabout box;
    const QImage image = box.company->pixmap().toImage();
    QCOMPARE(image.size(), QSize(192, 64));
    // Counts distinct pixel values, with transparent ones among them: a blank or two-coloured
    // picture fails, and so does one with more than 16 colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 2 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

void AboutTest::logoreadable_data()
{
    QTest::addColumn<QColor>("panel");
    // An invalid colour means that the palette is left alone and the logo must equal the picture
    // exactly.
    QTest::newRow("default") << QColor();
    QTest::newRow("dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("navy") << QColor(0, 0, 0x80);
}

// The word marks right of the calculator drawing, KALVEX and EURO-DM, stand
// on the panel and must be read on any theme; on the default one the logo
// is the picture itself.
void AboutTest::logoreadable()
{
    QFETCH(QColor, panel);
    Tfabout box;
    if (panel.isValid()) {
        // The box already exists when its palette changes, so the logo read below must have
        // followed the change and not just the colours at construction.
        QPalette dark = box.palette();
        dark.setColor(QPalette::Window, panel);
        box.setPalette(dark);
    }
    const QColor ground = box.palette().color(QPalette::Window);
    // Both images get the same format, so that comparing them whole or by pixel depends on the
    // colours alone.
    const QImage logo = box.company->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture =
        QImage(pictures::company).convertToFormat(QImage::Format_ARGB32);
    if (!panel.isValid())
        QCOMPARE(logo, picture);
    // Between the two words lies a grey rule, which is no text.
    for (const QRect &word : {QRect(60, 0, 132, 30), QRect(60, 40, 132, 24)})
        for (int y = word.top(); y <= word.bottom(); ++y)
            for (int x = word.left(); x <= word.right(); ++x) {
                // Recolouring may change a pixel's colour but not its transparency, so the words
                // keep their shape.
                QCOMPARE(qAlpha(logo.pixel(x, y)), qAlpha(picture.pixel(x, y)));
                // A clear pixel shows the panel itself and has no colour to measure.
                if (qAlpha(logo.pixel(x, y)) == 0)
                    continue;
                // 4.5:1 is the usual accessibility minimum for text of normal size.
                const double contrast = contrastratio(QColor(logo.pixel(x, y)), ground);
                QVERIFY2(contrast >= 4.5, qPrintable(QString("%1 at (%2, %3): %4:1")
                                                         .arg(QColor(logo.pixel(x, y)).name())
                                                         .arg(x)
                                                         .arg(y)
                                                         .arg(contrast)));
            }
}

void AboutTest::dialogframe()
{
    Tfabout box;
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Equal minimum and maximum sizes keep the user from resizing the box.
    QCOMPARE(box.minimumSize(), QSize(272, 356));
    QCOMPARE(box.maximumSize(), QSize(272, 356));
}

// The title bar the box carries where Qt would frame it: its one button
// closes the box and takes no keyboard focus from OK. Offscreen, the
// window system frames the box itself.
void AboutTest::owncaptionclosesthebox()
{
    Tfabout box;
    // Offscreen no own caption is called for, so the test adds one by hand to try its button.
    QVERIFY(!DialogCaption::needed());
    auto *caption = new DialogCaption(&box);
    caption->setGeometry(0, 0, box.width(), 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(caption->findChildren<QPushButton *>().size(), 1);
    QCOMPARE(caption->closebox()->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(caption->closebox(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
}

void AboutTest::onlyokbuttontakesfocus()
{
    Tfabout box;
    // The search goes through nested children too, and the comparison works both ways: OK must
    // accept focus, and every other widget must refuse it.
    for (QWidget *child : box.findChildren<QWidget *>())
        QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == box.Okbtn);
    QVERIFY(box.Okbtn->autoDefault());
    QVERIFY(box.Okbtn->isDefault());
}

void AboutTest::closing_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("closes");
    // k is captured by value because the action runs in closing(), after this function has
    // returned.
    const auto key = [](Qt::Key k) {
        return Action([k](Tfabout &box) { QTest::keyClick(box.Okbtn, k); });
    };
    QTest::newRow("Enter") << key(Qt::Key_Return) << true;
    QTest::newRow("Enter on the key pad") << key(Qt::Key_Enter) << true;
    QTest::newRow("Space") << key(Qt::Key_Space) << true;
    QTest::newRow("Escape") << key(Qt::Key_Escape) << false;
    // Sent to the box itself, since a key sent to OK passes through the button first.
    QTest::newRow("Escape at the box") << Action([](Tfabout &box) {
        QTest::keyClick(&box, Qt::Key_Escape);
    }) << false;
    QTest::newRow("a letter") << key(Qt::Key_A) << false;
    QTest::newRow("OK clicked") << Action([](Tfabout &box) {
        QTest::mouseClick(box.Okbtn, Qt::LeftButton);
    }) << true;
    QTest::newRow("close box") << Action([](Tfabout &box) { box.close(); }) << true;
}

void AboutTest::closing()
{
    QFETCH(Action, action);
    QFETCH(bool, closes);
    Tfabout box;
    // open() returns at once, where exec() would block before the action could run.
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    action(box);
    QCOMPARE(box.isVisible(), !closes);
    // OK gives Rejected as well, so the result does not tell the ways of closing apart.
    if (closes)
        QCOMPARE(box.result(), int(QDialog::Rejected));
}

void AboutTest::modalshowingendswithcancel()
{
    // Shown as the About command shows it, twice: the box is hidden, not
    // destroyed, and comes back with the same texts.
    Tfabout box;
    const QString before = box.l6->text();
    for (int showing = 0; showing < 2; ++showing) {
        bool modal = false;
        // Queued beforehand because exec() blocks; the timer fires inside its event loop, and the
        // key press there ends it.
        QTimer::singleShot(0, &box, [&] {
            // Only noted here and verified after exec(). A failing QVERIFY would return from this
            // lambda before the key press and leave the box open, with exec() still waiting.
            modal = QApplication::activeModalWidget() == &box;
            QTest::keyClick(box.Okbtn, Qt::Key_Return);
        });
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QVERIFY(modal);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.l6->text(), before);
    }
}

void AboutTest::centredatfirstshowingonly()
{
    Tfabout box;
    const QRect screen = box.screen()->geometry();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Uses the frame, not the client area, so that a title bar counts towards the centring.
    QCOMPARE(box.frameGeometry().topLeft(),
             QPoint(screen.x() + (screen.width() - box.frameGeometry().width()) / 2,
                    screen.y() + (screen.height() - box.frameGeometry().height()) / 2));

    // Where the user left it, it comes back.
    box.move(screen.topLeft() + QPoint(40, 25));
    box.hide();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A second centring on show() would undo the move and fail here.
    QCOMPARE(box.frameGeometry().topLeft(), screen.topLeft() + QPoint(40, 25));
}

void AboutTest::topmostonlywhileapplicationactive()
{
    Tfabout box;
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The native window exists only once the box has been shown, so this cannot be fetched
    // earlier.
    QWindow *window = box.windowHandle();
    QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));

    // Another application activated: the box drops back, and stays open.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // Read from the QWindow, as the flag must change there without hiding the box;
    // QWidget::setWindowFlags() would hide it, which the next check would catch.
    QVERIFY(!window->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(box.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &box);

    // Emitting the signal by hand plays the switch between applications, which a test cannot count
    // on offscreen.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(box.isVisible());
    // After the round trip the widget's flags and its window's must agree again, with none lost on
    // the way.
    QCOMPARE(box.windowFlags(), window->flags());
}

void AboutTest::screenreadernames()
{
    Tfabout box;
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (QWidget *widget : {static_cast<QWidget *>(box.company), static_cast<QWidget *>(box.Okbtn)}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // The logo is a picture, so a screen reader can announce it only by a name.
        QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    }
}

// Creates the QApplication that widgets need before the first test runs.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
