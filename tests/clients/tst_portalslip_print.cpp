// The portal code slip on the document printer of a real print system (a private cupsd whose
// queue writes each job to a PDF file), through the client screen's F5 and the real boxes: a
// slip the queue refuses revokes its code, one a stopped queue holds keeps it valid, and without
// the printer no code is issued at all.
#include "clients/frmKlanten.h"
#include "clients/store/PortalAccessStore.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintQueueFixture.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

const QString kQueue = QStringLiteral("Bonprinter");
const QRegularExpression kPrintedCode(QStringLiteral("[2-9A-HJ-NP-Z]{4}(-[2-9A-HJ-NP-Z]{4}){3}"));

// Answers the program's box with Enter after keeping its text as written (without the breaks
// the box wraps its lines with).
void answerBox(QString* text) {
    whenModal([text](QWidget* modal) {
        auto* box = qobject_cast<FrmMsgBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        *text = box->label->text().remove(QLatin1Char('\n')).simplified();
        strikeKey(Qt::Key_Return);
    });
}

} // namespace

class TestPortalSlipPrint : public GuiTestBase {
    Q_OBJECT

    PrintQueueFixture printer_{kQueue, QStringLiteral("slip.pdf")};
    std::unique_ptr<TempDatabase> temp_;
    std::unique_ptr<frmKlanten> screen_;

    Database& db() { return temp_->db(); }
    int validCodes() {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess WHERE IDklant = 1 AND "
                                   "RevokedAt IS NULL"))
            .toInt();
    }

    // The client screen showing the one client, who has a portal code already.
    bool open(const QString& engine, QString* oldCode) {
        temp_ = std::make_unique<TempDatabase>(engine);
        if (!temp_->ok())
            return false;
        Database::setCurrent(&db());
        db().run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) VALUES "
                                "(1, 0, 'Peeters', 'Jan')"));
        *oldCode = PortalAccessStore(db()).IssueCode(1);
        screen_ = std::make_unique<frmKlanten>(db());
        return showActive(screen_.get(), kScreenSize);
    }

    // The code the printed slip shows, once the queue completed the job; empty when the slip is
    // not there or does not name the client.
    QString printedCode(int jobsBefore) {
        if (!printer_.cups().waitForCompletedJobs(kQueue, jobsBefore + 1)) {
            qWarning("%s", qPrintable(printer_.cups().error() + printer_.cups().log()));
            return {};
        }
        QString error;
        const QList<PdfPage> pages = readPdfWords(printer_.pdfFile(), &error);
        if (pages.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        if (pages[0].find(QStringLiteral("Peeters Jan")).isNull()) {
            qWarning("no name on the slip: %s", qPrintable(pages[0].text()));
            return {};
        }
        return kPrintedCode.match(pages[0].text()).captured(0);
    }

private slots:
    void initTestCase() { printer_.initTestCase(); }
    void init() {
        GuiTestBase::init();
        printer_.init();
    }
    void cleanup() {
        screen_.reset();
        Database::setCurrent(nullptr);
        temp_.reset();
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        printer_.cleanup();
        GuiTestBase::cleanup();
    }
    void cleanupTestCase() { printer_.cleanupTestCase(); }

    // F5 Portal Code, the new code replacing the old one: a slip the queue refuses never reached
    // the printer, so its code is revoked, and the next F5 prints a slip whose code works; a
    // stopped queue keeps the slip, and its code works; without the printer nothing is issued
    // and the old code keeps working.
    void slipOnAQueueThatDoesNotPrint_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        for (const QString& engine : engines()) {
            QTest::addRow("%s, rejects", qPrintable(engine))
                << engine << "rejects"
                << QStringLiteral(
                       "The printer \"Bonprinter\" did not print the portal code slip: "
                       "Destination \"Bonprinter\" is not accepting jobs. The new code was "
                       "revoked again: the client has no valid portal code now. Press Portal "
                       "Code to issue and print another one.");
            QTest::addRow("%s, stopped", qPrintable(engine))
                << engine << "stopped"
                << QStringLiteral("The portal code slip waits in the queue of the printer "
                                  "\"Bonprinter\": the printer is stopped (Paused). It is printed "
                                  "when the printer goes on again; the new code is valid.");
            QTest::addRow("%s, missing", qPrintable(engine))
                << engine << "missing" << QStringLiteral("The document printer is not available !");
        }
    }
    void slipOnAQueueThatDoesNotPrint() {
        QFETCH(QString, engine);
        QFETCH(QString, fault);
        QFETCH(QString, told);
        DocumentPrinter =
            fault == QLatin1String("missing") ? QStringLiteral("Bonprinter2") : kQueue;
        if (fault == QLatin1String("rejects"))
            QVERIFY(printer_.cups().setAccepting(kQueue, false));
        if (fault == QLatin1String("stopped"))
            QVERIFY(printer_.cups().setEnabled(kQueue, false));
        QString oldCode;
        QVERIFY(open(engine, &oldCode));
        const int jobsBefore = printer_.cups().completedJobs(kQueue);

        // Yes to replacing the old code, where it is asked; then the box of the slip.
        if (fault != QLatin1String("missing"))
            MessageSeam::queueAnswers({MsgYes});
        QString shown;
        answerBox(&shown);
        strikeKey(Qt::Key_F5);
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, told);
        PortalAccessStore access(db());
        if (fault == QLatin1String("missing")) {
            QCOMPARE(MessageSeam::asked().size(), 1);
            QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess")).toInt(), 1);
            QCOMPARE(access.ClientForCode(oldCode), std::optional<qint32>(1));
            QTest::qWait(300);
            QCOMPARE(printer_.cups().completedJobs(kQueue), jobsBefore);
            QCOMPARE(printer_.cups().waitingJobs(kQueue), 0);
            return;
        }
        QCOMPARE(access.ClientForCode(oldCode), std::nullopt);
        if (fault == QLatin1String("rejects")) {
            QCOMPARE(validCodes(), 0);
            QVERIFY(!QFile::exists(printer_.pdfFile()));
            // The printer is back: the next F5 issues and prints another code.
            QVERIFY(printer_.cups().setAccepting(kQueue, true));
            strikeKey(Qt::Key_F5);
            QCOMPARE(MessageSeam::asked().size(), 2); // no question: no valid code is left
        } else {
            QCOMPARE(printer_.cups().waitingJobs(kQueue), 1);
            QVERIFY(printer_.cups().setEnabled(kQueue, true));
        }
        const QString code = printedCode(jobsBefore);
        QVERIFY(!code.isEmpty());
        QCOMPARE(validCodes(), 1);
        QCOMPARE(access.ClientForCode(code), std::optional<qint32>(1));
    }
};

KDT_TEST_MAIN(TestPortalSlipPrint)
#include "tst_portalslip_print.moc"
