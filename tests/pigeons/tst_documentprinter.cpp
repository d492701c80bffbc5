// The document printer of the main program, through a real print system (a private cupsd whose
// queues write each job to a file) and the real windows: the current pigeons print on the
// document printer in a fresh session, never on another printer, and a receipt the printer
// refuses after the pigeons were stored is told, with the offer to print it again.
#include "pigeons/frmDuivenLijst.h"
#include "pigeons/frmInschrijven.h"
#include "pigeons/frmDuif.h"
#include "subscriptions/mdiBack.h"
#include "tests/support/DeskWindow.h"
#include "tests/pigeons/EntryScreenFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrivateCups.h"
#include "ui/Printing.h"

#include <QFile>
#include <memory>

using namespace kdt;
using namespace kdt::test;

class TestDocumentPrinter : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateCups> cups_;
    QString bonFile_;
    QString kantoorFile_;

    int jobs(const QString& queue) { return cups_->completedJobs(queue); }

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
    void cleanup() { MessageSeam::reset(); }
    void cleanupTestCase() {
        ClearCurrentPrinter();
        cups_.reset();
    }

    // Print [F5] of the current pigeons (client screen, F8) goes to the document printer, also
    // before any receipt was printed; a document printer that is not installed prints nothing,
    // and never on the printer a receipt chose before.
    void currentPigeonsOnTheDocumentPrinter_data() {
        QTest::addColumn<QString>("documentPrinter");
        QTest::addColumn<QString>("chosenBefore");
        QTest::addColumn<bool>("printed");
        QTest::newRow("fresh session") << "Bonprinter" << QString() << true;
        QTest::newRow("after another printer") << "Bonprinter" << "Kantoor" << true;
        QTest::newRow("not installed") << "Bonprinter2" << "Kantoor" << false;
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
};

KDT_TEST_MAIN(TestDocumentPrinter)
#include "tst_documentprinter.moc"
