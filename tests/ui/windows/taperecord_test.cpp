#include "calculator/tapewriting.h"
#include "window/tapecontrol.h"
#include "window/tapemodel.h"
#include "window/tapepanel.h"
#include "window/tapewords.h"
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/speedbutton.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The tape as a record in the main window: headings with the date, notes
// (F2), deleting entries (Delete, undone with Ctrl+Z), finding (Ctrl+F),
// the setting that keeps or drops the file, and the tape saved as CSV and
// printed as PDF, whose text pdftotext reads back.
class TapeRecordTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void headingsabovegroups();
    void notewithF2();
    void deleteisundone();
    void findsamountsandnotes();
    void noteanddeletionreachothers();
    void keepingoffdropsthefile();
    void savesasCsvAndPdf();

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> state_;
};

namespace {

// Friday, 1 January 2027, 14:32 UTC.
constexpr std::int64_t newyear = 1798813920;

class DatedWindow : public TFkalvex {
public:
    using TFkalvex::TFkalvex;

private:
    std::int64_t now() const override { return newyear; }
};

TapePanel *panel(const TFkalvex &window)
{
    return window.tape()->panel();
}

QAbstractItemModel *model(const TFkalvex &window)
{
    return panel(window)->list()->model();
}

QString data(const TFkalvex &window, int row, int role)
{
    return model(window)->index(row, 0).data(role).toString();
}

// 100 DM>EUR, 12,30 + 0,50 =, clear all, 2 √, with the tape open.
void calculate(TFkalvex &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClicks(&window, "100");
    QTest::mouseClick(window.kalvex, Qt::LeftButton);
    QTest::keyClicks(&window, "12,30+0,50=");
    QTest::mouseClick(window.btnclear, Qt::LeftButton);
    QTest::keyClicks(&window, "2@");
}

void selectrow(TFkalvex &window, int row)
{
    TapeList *list = panel(window)->list();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(row, 0));
}

QAction *menuentry(const TFkalvex &window, const QString &text)
{
    for (QAction *action : panel(window)->list()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Answers the note dialog that F2 opens.
void answernote(const QString &note)
{
    QTimer::singleShot(0, [note] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setTextValue(note);
        dialog->accept();
    });
}

QByteArray readfile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TapeRecordTest::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qputenv("TZ", "UTC");
}

void TapeRecordTest::init()
{
    state_ = std::make_unique<QTemporaryDir>();
    QVERIFY(state_->isValid());
    qputenv("XDG_STATE_HOME", state_->path().toLocal8Bit());
    QSettings(QStringLiteral("kalvex"), QStringLiteral("kalvex")).clear();
}

// A heading above the first entry and above the first of a group, in the
// locale's words, and read before the entry.
void TapeRecordTest::headingsabovegroups()
{
    DatedWindow window(',');
    calculate(window);
    const QString heading = TapeWords::heading(newyear);
    QCOMPARE(heading, QStringLiteral("Friday, 1 January 2027, 14:32:00"));
    QCOMPARE(data(window, 0, TapeModel::HeadingRole), heading);
    QCOMPARE(data(window, 1, TapeModel::HeadingRole), QString());
    QCOMPARE(data(window, 2, TapeModel::HeadingRole), heading);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(panel(window)->list());
    QCOMPARE(list->child(2)->text(QAccessible::Name),
             heading + QStringLiteral(". square root of 2 equals 1,4142135623731"));
    QCOMPARE(list->child(1)->text(QAccessible::Name),
             QStringLiteral("12,30 plus 0,50 equals 12,8"));
    // The heading takes a line of its own.
    TapeList *view = panel(window)->list();
    QVERIFY(view->visualRect(model(window)->index(0, 0)).height() >
            view->visualRect(model(window)->index(1, 0)).height());
}

void TapeRecordTest::notewithF2()
{
    DatedWindow window(',');
    calculate(window);
    TapeList *list = panel(window)->list();
    const int plainheight = list->visualRect(model(window)->index(1, 0)).height();
    selectrow(window, 1);
    answernote(QStringLiteral("Sparbuch 1998,\tSeite 3"));
    QTest::keyClick(list, Qt::Key_F2);
    // A tab pasted in becomes a blank.
    QCOMPARE(data(window, 1, TapeModel::NoteRole), QStringLiteral("Sparbuch 1998, Seite 3"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(accessible->child(1)->text(QAccessible::Name),
             QStringLiteral("12,30 plus 0,50 equals 12,8. Sparbuch 1998, Seite 3"));
    QTRY_VERIFY(list->visualRect(model(window)->index(1, 0)).height() > plainheight);

    // The context menu's entry does the same; an empty note removes it.
    answernote(QString());
    menuentry(window, QStringLiteral("Note\u2026"))->trigger();
    QCOMPARE(data(window, 1, TapeModel::NoteRole), QString());
}

// Delete in the list takes the chosen entries off, not the calculator's
// entry; Ctrl+Z brings them back in place, with their notes.
void TapeRecordTest::deleteisundone()
{
    DatedWindow window(',');
    calculate(window);
    window.tape()->setnote(1, QStringLiteral("Test"));
    selectrow(window, 1);
    QTest::keyClick(panel(window)->list(), Qt::Key_Delete);
    QCOMPARE(model(window)->rowCount(), 2);
    QCOMPARE(data(window, 1, Qt::DisplayRole), QStringLiteral("\u221a 2 = 1,4142135623731"));
    QCOMPARE(window.display1->caption(), QStringLiteral("1,4142135623731 "));

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model(window)->rowCount(), 3);
    QCOMPARE(data(window, 1, Qt::DisplayRole), QStringLiteral("12,30 + 0,50 = 12,8"));
    QCOMPARE(data(window, 1, TapeModel::NoteRole), QStringLiteral("Test"));

    // With the keyboard at the calculator, Delete is its own.
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Delete);
    QCOMPARE(model(window)->rowCount(), 3);
    QCOMPARE(window.display1->caption(), QStringLiteral("0 "));
}

// Ctrl+F in the list: the newest entry whose amounts or note hold the text,
// Enter takes the keyboard there, F3 finds the one before.
void TapeRecordTest::findsamountsandnotes()
{
    DatedWindow window(',');
    calculate(window);
    window.tape()->setnote(0, QStringLiteral("Sparbuch"));
    TapeList *list = panel(window)->list();
    selectrow(window, 2);
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *find = panel(window)->findfield();
    QVERIFY(find->isVisible());
    QVERIFY(find->hasFocus());

    struct Case {
        const char *typed;
        int found;
    };
    for (const Case &c : {Case{"sparbuch", 0}, Case{"12,8", 1}, Case{"1,41", 2}}) {
        find->clear();
        QTest::keyClicks(find, QString::fromUtf8(c.typed));
        QCOMPARE(list->currentIndex().row(), c.found);
    }
    find->clear();
    QTest::keyClicks(find, QStringLiteral("1"));
    QCOMPARE(list->currentIndex().row(), 2);
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_F3);
    QCOMPARE(list->currentIndex().row(), 1);

    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
    QVERIFY(list->hasFocus());
}

// A note and a deletion made in one window are in the file: a second
// window started after them reads them, its own entries stay when the
// first deletes, and a restart shows all of it.
void TapeRecordTest::noteanddeletionreachothers()
{
    DatedWindow first(',');
    first.loadtape();
    calculate(first);
    first.tape()->setnote(1, QStringLiteral("Test"));
    selectrow(first, 0);
    QTest::keyClick(panel(first)->list(), Qt::Key_Delete);

    auto second = std::make_unique<DatedWindow>(',');
    second->loadtape();
    calculate(*second);
    QCOMPARE(model(*second)->rowCount(), 5);
    QCOMPARE(data(*second, 0, TapeModel::NoteRole), QStringLiteral("Test"));
    QCOMPARE(data(*second, 0, Qt::DisplayRole), QStringLiteral("12,30 + 0,50 = 12,8"));

    selectrow(first, 1);
    QTest::keyClick(panel(first)->list(), Qt::Key_Delete);
    second.reset();

    DatedWindow restarted(',');
    restarted.loadtape();
    calculate(restarted);
    QStringList shown;
    for (int row = 0; row < model(restarted)->rowCount(); ++row)
        shown << data(restarted, row, Qt::DisplayRole) + QLatin1Char('|') +
                     data(restarted, row, TapeModel::NoteRole);
    QCOMPARE(shown, (QStringList{
                        QStringLiteral("12,30 + 0,50 = 12,8|Test"),
                        QStringLiteral("100 DM = 51,13 EUR|"),
                        QStringLiteral("12,30 + 0,50 = 12,8|"),
                        QStringLiteral("\u221a 2 = 1,4142135623731|"),
                        QStringLiteral("100 DM = 51,13 EUR|"),
                        QStringLiteral("12,30 + 0,50 = 12,8|"),
                        QStringLiteral("\u221a 2 = 1,4142135623731|"),
                    }));
}

// Off, the file goes at once and no entry reaches it, also in the next
// run; on again, the tape shown is written.
void TapeRecordTest::keepingoffdropsthefile()
{
    const QString tape = state_->filePath(QStringLiteral("kalvex/tape"));
    {
        DatedWindow window(',');
        window.loadtape();
        calculate(window);
        QVERIFY(QFile::exists(tape));
        QAction *keep = menuentry(window, QStringLiteral("Keep the tape when Kalvex ends"));
        QVERIFY(keep->isChecked());
        keep->trigger();
        QVERIFY(!QFile::exists(tape));
        QTest::keyClicks(&window, "1+1=");
        QVERIFY(!QFile::exists(tape));
        QCOMPARE(model(window)->rowCount(), 4);
    }
    QVERIFY(!QFile::exists(tape));
    QVERIFY(!QSettings(QStringLiteral("kalvex"), QStringLiteral("kalvex"))
                 .value(QStringLiteral("tape/keep"))
                 .toBool());

    DatedWindow window(',');
    window.loadtape();
    calculate(window);
    QCOMPARE(model(window)->rowCount(), 3);
    QAction *keep = menuentry(window, QStringLiteral("Keep the tape when Kalvex ends"));
    QVERIFY(!keep->isChecked());
    keep->trigger();
    QVERIFY(readfile(tape).contains("\t\xe2\x88\x9a 2\t=\t1.4142135623731\t\t\n"));
}

// The tape saved as CSV is what the CSV writer makes of it; as PDF it is
// the printed strip, whose text holds the headings, entries and notes.
void TapeRecordTest::savesasCsvAndPdf()
{
    DatedWindow window(',');
    calculate(window);
    window.tape()->setnote(1, QStringLiteral("Test"));

    const QString csv = state_->filePath(QStringLiteral("tape.csv"));
    QVERIFY(window.tape()->save(csv));
    QCOMPARE(readfile(csv),
             QByteArray("Date and time,Calculation,Result,Unit,Note\r\n"
                        "2027-01-01 14:32:00,100 DM,\"51,13\",EUR,\r\n"
                        "2027-01-01 14:32:00,\"12,30 + 0,50\",\"12,8\",,Test\r\n"
                        "2027-01-01 14:32:00,\xe2\x88\x9a 2,\"1,4142135623731\",,\r\n"));

    const QString pdf = state_->filePath(QStringLiteral("tape.pdf"));
    QVERIFY(window.tape()->save(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(30000) && text.exitCode() == 0,
             qPrintable(text.readAllStandardError()));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[0], QStringLiteral("Kalvex tape"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Printed ")), qPrintable(lines[1]));
    const QStringList expected{
        QStringLiteral("Friday, 1 January 2027, 14:32:00"),
        QStringLiteral("100 DM = 51,13 EUR"),
        QStringLiteral("12,30 + 0,50 = 12,8"),
        QStringLiteral("Test"),
        QStringLiteral("Friday, 1 January 2027, 14:32:00"),
        QStringLiteral("\u221a 2 = 1,4142135623731"),
    };
    QCOMPARE(lines.mid(2), expected);
}

QTEST_MAIN(TapeRecordTest)
#include "taperecord_test.moc"
