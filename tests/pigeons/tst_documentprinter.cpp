// The document printer of the main program, through a real print system (a private cupsd whose
// queues write each job to a file) and the real windows: the current pigeons print on the
// document printer in a fresh session, never on another printer; a receipt or a current pigeons
// list that the queue refuses is told with the printer named and printed again on Yes, one that
// a stopped queue holds is said to wait there and prints once the queue goes on.
#include "pigeons/frmDuif.h"
#include "pigeons/frmDuivenLijst.h"
#include "pigeons/frmInschrijven.h"
#include "subscriptions/mdiBack.h"
#include "tests/pigeons/EntryScreenFixture.h"
#include "tests/support/DeskWindow.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrivateCups.h"
#include "ui/FrmMsgBox.h"
#include "ui/Printing.h"

#include <QFile>
#include <QLabel>
#include <QWindow>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// Answers the program's box with a key after keeping its text; `meanwhile` runs first, while the
// box is shown. Boxes are told apart by their address: answer two boxes in a row through this
// only when something lies between them.
void answerBox(Qt::Key key, QString* text, std::function<void()> meanwhile = {}) {
    whenModal([key, text, meanwhile](QWidget* modal) {
        auto* box = qobject_cast<FrmMsgBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        // The box wraps its lines: the text as written, without the breaks.
        *text = box->label->text().remove(QLatin1Char('\n')).simplified();
        if (meanwhile)
            meanwhile();
        strikeKey(key);
    });
}

// What a queue does with the documents of a case: refuse them, hold them while stopped, or not
// exist at all.
void addQueueFaults() {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("fault");
    for (const QString& engine : engines())
        for (const char* fault : {"rejects", "stopped", "missing"})
            QTest::addRow("%s, %s", qPrintable(engine), fault)
                << engine << QString::fromLatin1(fault);
}

// The reason a box gives for a document the queue refused.
const QString kRefusal = QStringLiteral(": Destination \"Bonprinter\" is not accepting jobs.");

bool notPrinted(const QString& fault) {
    return fault == QLatin1String("rejects");
}

} // namespace

class TestDocumentPrinter : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateCups> cups_;
    QString bonFile_;
    QString kantoorFile_;

    int jobs(const QString& queue) { return cups_->completedJobs(queue); }

    // The queue back to printing, while the box of a document it did not print is shown.
    void mendQueue() { QVERIFY(cups_->setAccepting(QStringLiteral("Bonprinter"), true)); }

    // The queue set up as the case says; the document printer's name is one it does not know
    // when the case is of a missing printer.
    void setUpQueue(const QString& fault) {
        DocumentPrinter = fault == QLatin1String("missing") ? QStringLiteral("Bonprinter2")
                                                            : QStringLiteral("Bonprinter");
        if (fault == QLatin1String("rejects"))
            QVERIFY(cups_->setAccepting(QStringLiteral("Bonprinter"), false));
        if (fault == QLatin1String("stopped"))
            QVERIFY(cups_->setEnabled(QStringLiteral("Bonprinter"), false));
    }

    // After the box: a stopped queue holds the job until it goes on; a refused document was printed
    // again on Yes; either way the queue's PDF then holds the document. A missing printer printed
    // nothing anywhere.
    void checkPrintedAfterAll(const QString& fault, int jobsBefore, const QString& phrase) {
        if (fault == QLatin1String("missing")) {
            QTest::qWait(300);
            QCOMPARE(jobs(QStringLiteral("Bonprinter")), jobsBefore);
            QCOMPARE(cups_->waitingJobs(QStringLiteral("Bonprinter")), 0);
            return;
        }
        if (fault == QLatin1String("stopped")) {
            QCOMPARE(cups_->waitingJobs(QStringLiteral("Bonprinter")), 1);
            QCOMPARE(jobs(QStringLiteral("Bonprinter")), jobsBefore);
            QVERIFY(cups_->setEnabled(QStringLiteral("Bonprinter"), true));
        }
        QVERIFY2(cups_->waitForCompletedJobs(QStringLiteral("Bonprinter"), jobsBefore + 1),
                 qPrintable(cups_->error() + cups_->log()));
        QString error;
        const QList<PdfPage> pages = readPdfWords(bonFile_, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!pages.first().find(phrase).isNull(), qPrintable(pages.first().text()));
    }
    void cleanupTestCase() {
        ClearCurrentPrinter();
        cups_.reset();
    }

private slots:
    void initTestCase() {
        if (PrivateCups::absentByChoice())
            QSKIP("CUPS is absent: the run set KDT_TEST_CUPS=none");
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->ok(), qPrintable(cups_->error()));
        bonFile_ = cups_->folder() + QStringLiteral("/out/bon.pdf");
        kantoorFile_ = cups_->folder() + QStringLiteral("/out/kantoor.pdf");
        QVERIFY2(cups_->addFileQueue(QStringLiteral("Bonprinter"), bonFile_),
                 qPrintable(cups_->error()));
        QVERIFY2(cups_->addFileQueue(QStringLiteral("Kantoor"), kantoorFile_),
                 qPrintable(cups_->error()));
        QVERIFY2(cups_->setDefault(QStringLiteral("Kantoor")), qPrintable(cups_->error()));
    }
    void init() {
        clearSettings();
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        ActiveDatabase = 0;
        ClearCurrentPrinter();
    }
    void cleanup() {
        MessageSeam::reset();
        // Every case leaves the queue printing.
        QVERIFY(cups_->setAccepting(QStringLiteral("Bonprinter"), true));
        QVERIFY(cups_->setEnabled(QStringLiteral("Bonprinter"), true));
    }

    // Print [F5] of the current pigeons (client screen, F8) goes to the document printer, also
    // before any receipt was printed; a document printer that is not installed prints nothing,
    // and never on the printer a receipt chose before.
    void currentPigeonsOnTheDocumentPrinter_data() {
        QTest::addColumn<QString>("documentPrinter");
        QTest::addColumn<QString>("chosenBefore");
        QTest::addColumn<bool>("printed");
        QTest::newRow("fresh session") << "Bonprinter" << QString() << true;
        QTest::newRow("after another printer") << "Bonprinter"
                                               << "Kantoor" << true;
        QTest::newRow("not installed") << "Bonprinter2"
                                       << "Kantoor" << false;
    }
    void currentPigeonsOnTheDocumentPrinter() {
        QFETCH(QString, documentPrinter);
        QFETCH(QString, chosenBefore);
        QFETCH(bool, printed);
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        PigeonStore(f.db()).subscribe(
            {listedPigeon(QStringLiteral("BE"), QStringLiteral("07"), QStringLiteral("4455667"))},
            f.target());
        DocumentPrinter = documentPrinter;
        if (!chosenBefore.isEmpty())
            QVERIFY(SelectPrinter(chosenBefore));
        const int bonBefore = jobs(QStringLiteral("Bonprinter"));
        const int kantoorBefore = jobs(QStringLiteral("Kantoor"));
        QFile::remove(bonFile_);

        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        strikeKey(Qt::Key_F2);
        strikeKey(Qt::Key_F8);
        auto* pigeons = desk.top<frmDuivenLijst>();
        QVERIFY(pigeons);
        QCOMPARE(pigeons->model()->rowCount(), 1);
        MessageSeam::queueAnswers({MsgYes, MsgOk});
        strikeKey(Qt::Key_F5);
        if (printed) {
            QCOMPARE(askedTexts().size(), 1); // the question only
            QVERIFY2(cups_->waitForCompletedJobs(QStringLiteral("Bonprinter"), bonBefore + 1),
                     qPrintable(cups_->error() + cups_->log()));
            QString error;
            const QList<PdfPage> pages = readPdfWords(bonFile_, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(pages.first().text().contains(QStringLiteral("4455667")),
                     qPrintable(pages.first().text()));
        } else {
            QCOMPARE(askedTexts().size(), 2);
            QVERIFY2(askedTexts().at(1).contains(QStringLiteral("could not be printed")),
                     qPrintable(askedTexts().at(1)));
            QTest::qWait(500);
            QCOMPARE(jobs(QStringLiteral("Bonprinter")), bonBefore);
        }
        QCOMPARE(jobs(QStringLiteral("Kantoor")), kantoorBefore);
    }
    // Subscribe, one copy, Enter: the pigeons are stored once whatever the queue does. A queue
    // that refuses the receipt is named in the question to print it again, and Yes prints it once
    // the queue takes jobs again; a stopped queue keeps the receipt, which the box says; a printer
    // that is not installed gets the warning and the screen stays.
    void receiptOnAQueueThatDoesNotPrint_data() { addQueueFaults(); }
    void receiptOnAQueueThatDoesNotPrint() {
        QFETCH(QString, engine);
        QFETCH(QString, fault);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        setUpQueue(fault);
        const int jobsBefore = jobs(QStringLiteral("Bonprinter"));
        QFile::remove(bonFile_);

        auto* screen = qobject_cast<frmInschrijven*>(createPigeonEntryScreen({}));
        QPointer<QWidget> alive(screen);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->addRow(
            listedPigeon(QStringLiteral("BE"), QStringLiteral("07"), QStringLiteral("4455667"))
                .pigeon);
        QVERIFY(showActive(screen, kScreenSize));

        QString told;
        const bool missing = fault == QLatin1String("missing");
        if (missing) {
            answerBox(Qt::Key_Return, &told);
        } else {
            // The copies dialog first: one copy.
            whenModal([&](QWidget*) {
                if (notPrinted(fault))
                    answerBox(Qt::Key_J, &told, [this] { mendQueue(); });
                else
                    answerBox(Qt::Key_Return, &told);
                strikeKey(Qt::Key_Return);
            });
        }
        pressKey(Qt::Key_F10);
        QTRY_VERIFY(!told.isEmpty());
        if (notPrinted(fault)) {
            for (const QString& part :
                 {QStringLiteral("The printer \"Bonprinter\" did not print the receipt") + kRefusal,
                  QStringLiteral("The pigeons are stored."),
                  QStringLiteral("Print the receipt again ?")})
                QVERIFY2(told.contains(part), qPrintable(told));
        } else if (fault == QLatin1String("stopped")) {
            QVERIFY2(told.startsWith(QStringLiteral(
                         "The receipt waits in the queue of the printer \"Bonprinter\": the "
                         "printer is stopped")),
                     qPrintable(told));
        } else {
            QCOMPARE(told, QStringLiteral("The document printer is not available !"));
        }
        if (missing) {
            QVERIFY(screen->isVisible());
        } else {
            QTRY_VERIFY(alive.isNull());
            QCOMPARE(ScreenExchange.DialogResult, 0);
        }
        QCOMPARE(f.pigeons(), 1);
        QCOMPARE(f.duivenIn(), 3);
        checkPrintedAfterAll(fault, jobsBefore, QStringLiteral("4455667"));
        delete alive.data();
    }

    // F5 on the current pigeons: a queue that refuses the list is named in the question to print
    // it again, and Yes prints it once the queue takes jobs again; a stopped queue keeps it, which
    // the box says; a printer that is not installed is named and nothing is printed.
    void currentPigeonsOnAQueueThatDoesNotPrint_data() { addQueueFaults(); }
    void currentPigeonsOnAQueueThatDoesNotPrint() {
        QFETCH(QString, engine);
        QFETCH(QString, fault);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore(f.db()).subscribe(
            {listedPigeon(QStringLiteral("BE"), QStringLiteral("07"), QStringLiteral("4455667"))},
            f.target());
        setUpQueue(fault);
        const int jobsBefore = jobs(QStringLiteral("Bonprinter"));
        QFile::remove(bonFile_);

        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        strikeKey(Qt::Key_F2);
        strikeKey(Qt::Key_F8);
        auto* pigeons = desk.top<frmDuivenLijst>();
        QVERIFY(pigeons);
        QString told;
        // Yes to the question of the screen, then the box of what became of the list.
        MessageSeam::queueAnswers({MsgYes});
        if (notPrinted(fault))
            answerBox(Qt::Key_J, &told, [this] { mendQueue(); });
        else
            answerBox(Qt::Key_Return, &told);
        strikeKey(Qt::Key_F5);
        QTRY_VERIFY(!told.isEmpty());
        const QString asked = askedTexts().value(0);
        QCOMPARE(asked, QStringLiteral("Print current pigeons for the selected owner ?"));
        if (notPrinted(fault)) {
            for (const QString& part :
                 {QStringLiteral("The printer \"Bonprinter\" did not print the current pigeons") +
                      kRefusal,
                  QStringLiteral("Print the current pigeons again ?")})
                QVERIFY2(told.contains(part), qPrintable(told));
        } else if (fault == QLatin1String("stopped")) {
            QVERIFY2(told.startsWith(QStringLiteral(
                         "The current pigeons wait in the queue of the printer \"Bonprinter\": "
                         "the printer is stopped")),
                     qPrintable(told));
        } else {
            QCOMPARE(told, QStringLiteral("The current pigeons could not be printed: the document "
                                          "printer \"Bonprinter2\" is not installed."));
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(pigeons->isVisible());
        QCOMPARE(f.pigeons(), 1);
        checkPrintedAfterAll(fault, jobsBefore, QStringLiteral("BE07-4455667"));
    }
};

KDT_TEST_MAIN(TestDocumentPrinter)
#include "tst_documentprinter.moc"
