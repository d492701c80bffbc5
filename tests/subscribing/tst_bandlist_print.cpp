// Subscribing's band list on the default printer of a real print system (a private cupsd whose
// queue writes each job to a PDF file), through the real window, keys and boxes: a list the queue
// refuses, one a stopped queue holds, and one without a default printer, each after the pigeons
// were stored; and the list of a grid with a row emptied after a duplicate.
#include "core/ProgramState.h"
#include "subscribing/frmsubscribing.h"
#include "tests/subscribing/BandFixture.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintQueueFixture.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

const QString kQueue = QStringLiteral("Balie");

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

// The full band numbers the list printed, from top to bottom of every page.
QStringList printedBands(const QList<PdfPage>& pages) {
    static const QRegularExpression band(QStringLiteral("^[A-Z ]*-\\d\\d-\\d+$"));
    QStringList bands;
    for (const PdfPage& page : pages)
        for (const PdfWord& word : page.words)
            if (band.match(word.text).hasMatch())
                bands << word.text;
    return bands;
}

} // namespace

class TestBandListPrint : public GuiTestBase {
    Q_OBJECT

    PrintQueueFixture printer_{kQueue, QStringLiteral("balie.pdf"), true};
    std::unique_ptr<BandFixture> fixture_;
    std::unique_ptr<frmsubscribing> window_;

    frmsubscribing& w() { return *window_; }
    int pigeons() { return fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")); }

    // The window on a fresh database in the entry state, PEETERS chosen by Find Next Fancier.
    bool open(const QString& engine) {
        fixture_ = std::make_unique<BandFixture>(engine);
        if (!fixture_->temp().ok())
            return false;
        Database::setCurrent(&fixture_->db());
        fixture_->addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        window_ = std::make_unique<frmsubscribing>(fixture_->db());
        if (!showActive(window_.get()))
            return false;
        w().Command1[0]->click();
        whenModal([](QWidget* chooser) {
            QWidget* grid = chooser->findChild<QWidget*>(QStringLiteral("grdKlanten"));
            QTest::keyClicks(grid, QStringLiteral("P"));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        w().Command2[2]->click();
        if (!showActive(window_.get()))
            return false;
        w().FlexRings->setFocus();
        return QTest::qWaitFor([this] { return w().FlexRings->hasFocus(); });
    }

    // Country, year and the band numbers, each confirmed with Enter, from row 1 column 0.
    void typeRows(const QString& fed, const QString& year, const QStringList& bands) {
        typeKeys(fed);
        strikeKey(Qt::Key_Right);
        typeKeys(year);
        strikeKey(Qt::Key_Right);
        for (const QString& band : bands) {
            typeKeys(band);
            strikeKey(Qt::Key_Return);
        }
    }

    QList<PdfPage> printedList() {
        QString error;
        const QList<PdfPage> pages = readPdfWords(printer_.pdfFile(), &error);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return pages;
    }

private slots:
    void initTestCase() { printer_.initTestCase(); }
    void init() {
        GuiTestBase::init();
        CurrentClient = ClientSlot();
        ScreenExchange = ScreenExchangeSlots();
        printer_.init();
    }
    void cleanup() {
        window_.reset();
        Database::setCurrent(nullptr);
        fixture_.reset();
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        printer_.cleanup();
        GuiTestBase::cleanup();
    }
    void cleanupTestCase() { printer_.cleanupTestCase(); }

    // Save Ringnumbers stores the pigeon whatever the queue does. A list the queue refuses, or
    // one without a default printer, is told with the band numbers stored; the fancier and the
    // grid stay, and once the printer is back the next Save prints both copies without storing
    // anything twice. A stopped queue keeps both copies, which the box says, and the fancier is
    // done; they print once the queue goes on.
    void listOnAQueueThatDoesNotPrint_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        const QString again = QStringLiteral(
            " The band numbers are stored; \"Save Ringnumbers\" prints the list again.");
        for (const QString& engine : engines()) {
            QTest::addRow("%s, rejects", qPrintable(engine))
                << engine << "rejects"
                << QStringLiteral("The printer \"Balie\" did not print the list: Destination "
                                  "\"Balie\" is not accepting jobs.") +
                       again;
            QTest::addRow("%s, stopped", qPrintable(engine))
                << engine << "stopped"
                << QStringLiteral("The list waits in the queue of the printer \"Balie\": the "
                                  "printer is stopped (Paused). It is printed when the printer "
                                  "goes on again.");
            QTest::addRow("%s, no default printer", qPrintable(engine))
                << engine << "missing"
                << QStringLiteral("There is no default printer: the list was not printed.") + again;
        }
    }
    void listOnAQueueThatDoesNotPrint() {
        QFETCH(QString, engine);
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QVERIFY(open(engine));
        if (fault == QLatin1String("rejects"))
            QVERIFY(printer_.cups().setAccepting(kQueue, false));
        else if (fault == QLatin1String("stopped"))
            QVERIFY(printer_.cups().setEnabled(kQueue, false));
        else
            QVERIFY2(printer_.cups().removeQueue(kQueue), qPrintable(printer_.cups().error()));
        const int jobsBefore =
            fault == QLatin1String("missing") ? 0 : printer_.cups().completedJobs(kQueue);
        typeRows(QStringLiteral("BE"), QStringLiteral("04"), {QStringLiteral("123")});

        QString shown;
        answerBox(&shown);
        w().Command2[0]->click();
        QCOMPARE(shown, told);
        QCOMPARE(pigeons(), 1);
        if (fault == QLatin1String("stopped")) {
            QCOMPARE(w().fancierId(), 0);
            QCOMPARE(w().FlexRings->item(0, 3)->text(), QString());
            QCOMPARE(printer_.cups().waitingJobs(kQueue), 2);
            QVERIFY(printer_.cups().setEnabled(kQueue, true));
        } else {
            QVERIFY(w().fancierId() != 0);
            QCOMPARE(w().FedVar[0]->text(), QStringLiteral("PEETERS Jan"));
            QCOMPARE(w().FlexRings->item(0, 3)->text(), QStringLiteral("BE-04-123"));
            QVERIFY(!QFile::exists(printer_.pdfFile()));
            if (fault == QLatin1String("rejects"))
                QVERIFY(printer_.cups().setAccepting(kQueue, true));
            else
                QVERIFY2(printer_.addQueue(), qPrintable(printer_.cups().error()));
            w().Command2[0]->click();
            QCOMPARE(MessageSeam::asked().size(), 1); // the box above only
            QCOMPARE(pigeons(), 1);
            QCOMPARE(w().fancierId(), 0);
        }
        QVERIFY2(printer_.cups().waitForCompletedJobs(kQueue, jobsBefore + 2),
                 qPrintable(printer_.cups().error() + printer_.cups().log()));
        const QList<PdfPage> pages = printedList();
        QVERIFY(!pages.isEmpty());
        QVERIFY2(!pages[0].find(QStringLiteral("PEETERS Jan")).isNull(),
                 qPrintable(pages[0].text()));
        QCOMPARE(printedBands(pages), QStringList{QStringLiteral("BE-04-123")});
    }

    // A band number refused as entered twice and then emptied: its row shows no full band number
    // any more, and the list holds the three pigeons stored, as stored.
    void listHoldsThePigeonsStored_data() { addEngineRows(); }
    void listHoldsThePigeonsStored() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        const int jobsBefore = printer_.cups().completedJobs(kQueue);
        typeRows(QStringLiteral("BE"), QStringLiteral("27"),
                 {QStringLiteral("3001001"), QStringLiteral("3001002"), QStringLiteral("3001003")});
        // The row takes the country and year of the row above as Enter leaves it: then the
        // duplicate is reported.
        QString reported;
        answerBox(&reported);
        typeKeys(QStringLiteral("3001002"));
        strikeKey(Qt::Key_Return);
        QCOMPARE(reported, QStringLiteral("Pigeon BE-27-3001002 already entered"));
        QCOMPARE(MessageSeam::asked().size(), 1);
        strikeKey(Qt::Key_Up);
        for (int i = 0; i < 7; ++i)
            strikeKey(Qt::Key_Backspace);
        QCOMPARE(w().FlexRings->item(3, 2)->text(), QString());
        strikeKey(Qt::Key_Up);
        QCOMPARE(w().FlexRings->item(3, 3)->text(), QString());

        w().Command2[0]->click();
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(pigeons(), 3);
        QVERIFY2(printer_.cups().waitForCompletedJobs(kQueue, jobsBefore + 2),
                 qPrintable(printer_.cups().error() + printer_.cups().log()));
        QCOMPARE(printedBands(printedList()),
                 (QStringList{"BE-27-3001001", "BE-27-3001002", "BE-27-3001003"}));
    }
};

KDT_TEST_MAIN(TestBandListPrint)
#include "tst_bandlist_print.moc"
