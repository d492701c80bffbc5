/*
 * Plays a clerk at the desk window, importing race results by keystrokes alone, and checks the
 * report, the database and the pigeons screen. Dialogs are answered by callbacks set up before the
 * key that opens them, because a modal dialog keeps control until it is closed. The callbacks copy
 * what they see into a SeenReport, which the test examines once no dialog is left. A refused file
 * goes first, so the good one starts from an unchanged table.
 */
#include "core/ProgramState.h"
#include "pigeons/frmDuivenLijst.h"
#include "results/frmResultsImport.h"
#include "subscriptions/frmMenu.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/DeskWindow.h"
#include "tests/support/TestSupport.h"
#include "ui/ShowMessage.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace kdt;
using namespace kdt::test;

namespace {

// A copy of what the report showed, since the dialog is gone by the time the test checks it.
struct SeenReport {
    QString summary;
    QString refused;
    bool storeEnabled = false;
    bool refusedShown = false;
};

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Answers the file dialog the way a clerk does, typing the path into its name box and pressing
// Enter; then waits for the report, notes what it shows and strikes `reportKey`.
void answerFileThenReport(const QString& path, Qt::Key reportKey, SeenReport* seen) {
    // The callback runs after this function has returned, so path and key are captured by value,
    // and `seen` must outlive the dialogs. A failed QVERIFY inside leaves only the callback, not
    // the test.
    whenModal([path, reportKey, seen](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        QVERIFY(files);
        // This is the object name of the name box in Qt's own file dialog; a native dialog of the
        // platform would have no such child.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, path);
        // Set up before Return is struck below, since Return closes the file dialog and the report
        // follows.
        whenModal([reportKey, seen](QWidget* next) {
            auto* report = qobject_cast<frmResultsImport*>(next);
            QVERIFY(report);
            // The summary may be filled in after the report opens; text in it is the sign that the
            // rest can be read.
            QTRY_VERIFY(!report->lblSummary->text().isEmpty());
            seen->summary = report->lblSummary->text();
            seen->refused = report->txtRefused->toPlainText();
            seen->refusedShown = report->txtRefused->isVisible();
            seen->storeEnabled = report->cmdStore->isEnabled();
            // Everything is noted before this key, because it may close the report. The next line
            // therefore asks the copy and not the button.
            strikeKey(reportKey);
            if (reportKey == Qt::Key_F5 && !seen->storeEnabled)
                strikeKey(Qt::Key_Escape); // F5 did nothing: the clerk closes the report
        });
        strikeKey(Qt::Key_Return);
    });
}

} // namespace

class TestResultsDesk : public QObject {
    Q_OBJECT
    std::unique_ptr<PigeonsFixture> f_;
    qint32 pigeon_ = 0;

private slots:
    // Runs before each engine's row. These are globals, so without the reset a row could start
    // with the client, messages or screen state of the one before.
    void init() {
        clearSettings();
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        CurrentClient = ClientSlot();
    }
    // The fixture owns the database that the global pointer refers to, so the pointer is cleared
    // before the fixture goes. Qt Test runs this after a failed row too.
    void cleanup() {
        Database::setCurrent(nullptr);
        MessageSeam::reset();
        f_.reset();
    }

    void importFromTheMenu_data() { addEngineRows(); }
    // F7 on the menu, the file chosen in the file dialog: a file with a bad line shows that line
    // and its reason, cannot be stored, and leaves the database as it was; a good file shows
    // what it holds, F5 stores it, and the pigeon's result is on its current pigeons screen.
    void importFromTheMenu() {
        QFETCH(QString, engine);
        f_ = std::make_unique<PigeonsFixture>(engine);
        QVERIFY2(f_->ok(), qPrintable(f_->error()));
        PigeonsFixture& f = *f_;
        // Desk is given no database, so the current one is set before the window is made.
        Database::setCurrent(&f.db());
        // The pigeon belongs to the fixture's client, whose list is opened at the end, and its
        // band matches the BE26-1001000 of the files.
        pigeon_ = insertNumbered(f.db(), Numbered::Duiven,
                                 {{QStringLiteral("IDEigenaar"), f.client},
                                  {QStringLiteral("Landcode"), QStringLiteral("BE")},
                                  {QStringLiteral("Jaar"), QStringLiteral("26")},
                                  {QStringLiteral("RingCode"), QStringLiteral("1001000")},
                                  {QStringLiteral("Ringcompleet"), QStringLiteral("BE26-1001000")},
                                  {QStringLiteral("ELCode"), QStringLiteral("3A001EEF")},
                                  {QStringLiteral("IDGeslacht"), 1},
                                  {QStringLiteral("IDKleur"), 1},
                                  {QStringLiteral("IDstatus"), 1},
                                  {QStringLiteral("IDHok"), f.housing}});
        QTemporaryDir dir;
        const QByteArray header =
            "Race date;Release site;Category;Band;Place;KDT place;KDT points\n";
        const QString bad = writeFile(dir, "bad.csv",
                                      header + "2027-05-08;NOYON;Speed;BE26-1001000;3;2;1234\n"
                                               "2027-05-08;NOYON;Speed;BE26-7777777;4;3;20\n");
        // Two races in different categories for one pigeon. The second has 0 and 999999 as its
        // places, which the pigeons screen must show as a dash, while its 7 points still count.
        const QString good =
            writeFile(dir, "good.csv",
                      header + "2027-05-08;NOYON;Speed;BE26-1001000;3;2;1234\n"
                               "2027-06-12;PAU;Large Fond;BE26-1001000;0;999999;7\n");
        Desk desk;
        // Keystrokes go to the active window, so nothing is struck before it is active.
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        auto* menu = desk.window.findChild<frmMenu*>();
        QVERIFY(menu && menu->cmdResults->isVisible());
        QCOMPARE(menu->cmdResults->text(), QStringLiteral("Race Results [F7]"));

        SeenReport seen;
        answerFileThenReport(bad, Qt::Key_F5, &seen);
        strikeKey(Qt::Key_F7);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(seen.summary.contains("refused"), qPrintable(seen.summary));
        QVERIFY(!seen.storeEnabled);
        QVERIFY(seen.refusedShown);
        QCOMPARE(seen.refused,
                 QStringLiteral("line 3: no pigeon is stored with the band BE26-7777777"));
        QCOMPARE(f.count("SELECT COUNT(*) FROM WedstrijdDetail"), 0);
        // The refusal is told in the report itself, without a message box.
        QVERIFY(MessageSeam::asked().isEmpty());

        // Cleared so that values from the refused file cannot pass for those of the good one.
        seen = SeenReport();
        // Storing ends with a message, and its answer must be queued before F5 brings it up.
        MessageSeam::queueAnswers({MsgOk});
        answerFileThenReport(good, Qt::Key_F5, &seen);
        strikeKey(Qt::Key_F7);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(seen.storeEnabled);
        QVERIFY(!seen.refusedShown);
        QVERIFY2(seen.summary.contains("The file is good. Races: 2; results: 2."),
                 qPrintable(seen.summary));
        QVERIFY(seen.summary.contains("NOYON (1), PAU (4)"));
        QCOMPARE(MessageSeam::asked().size(), 1);
        QVERIFY2(
            MessageSeam::asked().first().message.startsWith("Races stored: 2; results stored: 2."),
            qPrintable(MessageSeam::asked().first().message));
        QCOMPARE(f.count("SELECT COUNT(*) FROM WedstrijdDetail"), 2);

        // The subscription list (F4), then the client's current pigeons (F8).
        strikeKey(Qt::Key_F4);
        QTRY_VERIFY(QApplication::focusWidget() && !QApplication::activeModalWidget());
        strikeKey(Qt::Key_F8);
        QPointer<frmDuivenLijst> pigeons;
        // The assignment is the condition and is tried again until the screen is on top. QPointer
        // turns null if the screen is destroyed meanwhile.
        QTRY_VERIFY((pigeons = desk.top<frmDuivenLijst>()));
        // Index 0 holds the Speed result, 3;2;1234 in the file: place 3, KDT place 2, and the
        // points with a space between the thousands.
        QTRY_COMPARE(pigeons->lblPoints[0]->text(), QStringLiteral("1 234"));
        QCOMPARE(pigeons->lblResultKDT[0]->text(), QStringLiteral("2"));
        QCOMPARE(pigeons->lblResult[0]->text(), QStringLiteral("3"));
        QCOMPARE(pigeons->lblEntry[0]->text(), QStringLiteral("1"));
        // Index 3 holds the Large Fond result: its points are shown, but neither place is.
        QCOMPARE(pigeons->lblPoints[3]->text(), QStringLiteral("7"));
        QCOMPARE(pigeons->lblResultKDT[3]->text(), QStringLiteral("-"));
        QCOMPARE(pigeons->lblResult[3]->text(), QStringLiteral("-"));
        // A category without a result shows a dash for its points.
        QCOMPARE(pigeons->lblPoints[1]->text(), QStringLiteral("-"));
    }
};

KDT_TEST_MAIN(TestResultsDesk)
#include "tst_resultsdesk.moc"
