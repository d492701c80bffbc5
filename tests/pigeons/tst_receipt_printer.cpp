// The receipt printer chosen by name among the queues of a real print system (a private cupsd
// whose queues write each job to a file), and a receipt printed through it.
#include "pigeons/ReceiptRoute.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/TestSupport.h"
#include "ui/FrmMsgBox.h"
#include "ui/Printing.h"

#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {
// Half a millimetre either way, bounds included, is far less than the 4.5 mm row pitch used below,
// so a row printed one place too high or too low still fails.
constexpr double kTolerance = 0.5;

// Expands to QVERIFY2, which returns from the enclosing function on failure, so it belongs
// directly in a test function. Both arguments appear twice in the expansion and should have no
// side effects.
#define COMPARE_MM(actual, expected)                                                               \
    QVERIFY2(std::abs((actual) - (expected)) <= kTolerance,                                        \
             qPrintable(QStringLiteral("%1 mm, expected %2 mm").arg(actual).arg(expected)))
} // namespace

// One print system serves all the tests: initTestCase() starts it and sets up two queues, init()
// clears the selection before each test, and cleanupTestCase() takes it down. Job counts therefore
// carry over from one test to the next, which is why the printing tests count from a starting
// value.
class TestReceiptPrinter : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups_;
    // Where the Bonprinter queue writes its output; set in initTestCase() and read back by both
    // printing tests.
    QString receiptFile_;

private slots:
    void initTestCase() {
        if (PrivateCups::absentByChoice())
            QSKIP("CUPS is absent: the run set KDT_TEST_CUPS=none");
        // Before anything in this process asks for printers.
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->ok(), qPrintable(cups_->error()));
        receiptFile_ = cups_->folder() + QStringLiteral("/out/bon.pdf");
        QVERIFY2(cups_->addFileQueue(QStringLiteral("Bonprinter"), receiptFile_),
                 qPrintable(cups_->error()));
        QVERIFY2(cups_->addFileQueue(QStringLiteral("Kantoor"),
                                     cups_->folder() + QStringLiteral("/out/kantoor.pdf")),
                 qPrintable(cups_->error()));
        // The default is deliberately the queue that receipts do not use: a selection that fell
        // back on the default would show up as Kantoor instead of passing for Bonprinter.
        QVERIFY2(cups_->setDefault(QStringLiteral("Kantoor")), qPrintable(cups_->error()));
    }

    // Qt Test runs this before every test function and every data row, so the check for no current
    // printer holds in each row, whatever the row before it selected.
    void init() { ClearCurrentPrinter(); }

    // The selected printer is dropped first, while the print system it belongs to still runs.
    // After a skipped start cups_ is null, which reset() accepts.
    void cleanupTestCase() {
        ClearCurrentPrinter();
        cups_.reset();
    }

    void selectsByName() {
        QVERIFY(SelectPrinter(QStringLiteral("Bonprinter")));
        QVERIFY(CurrentPrinter());
        QCOMPARE(CurrentPrinter()->printerName(), QStringLiteral("Bonprinter"));
        // NativeFormat means the job goes to the print system; with PdfFormat Qt would write a PDF
        // itself and bypass the queue.
        QCOMPARE(CurrentPrinter()->outputFormat(), QPrinter::NativeFormat);
        // A second selection replaces the first without a ClearCurrentPrinter() in between.
        QVERIFY(SelectPrinter(QStringLiteral("Kantoor")));
        QCOMPARE(CurrentPrinter()->printerName(), QStringLiteral("Kantoor"));
    }

    void unknownNamesSelectNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("(No Printer)") << QStringLiteral("(No Printer)");
        QTest::newRow("not installed") << QStringLiteral("NoSuchPrinter");
        QTest::newRow("empty") << QString();
        // Differs from an installed queue only in its first letter, so it pins the match as
        // case-sensitive.
        QTest::newRow("other case") << QStringLiteral("bonprinter");
    }

    // A default printer exists, yet a name that matches none selects none.
    void unknownNamesSelectNothing() {
        QFETCH(QString, name);
        // Checks the premise: without a default printer, selecting nothing would not prove that
        // the fallback is absent.
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("Kantoor"));
        QVERIFY(!SelectPrinter(name));
        QVERIFY(CurrentPrinter() == nullptr);
        // A printer chosen before stays current.
        QVERIFY(SelectPrinter(QStringLiteral("Bonprinter")));
        QVERIFY(!SelectPrinter(name));
        QCOMPARE(CurrentPrinter()->printerName(), QStringLiteral("Bonprinter"));
    }

    void selectsTheDefaultOnlyWhenAsked() {
        QVERIFY(SelectDefaultPrinter());
        QCOMPARE(CurrentPrinter()->printerName(), QStringLiteral("Kantoor"));
    }

    // Two copies are two print jobs; each one's output starts at page 1 with the frame, placed
    // from the top left of the printer's printable area.
    void printsTheReceiptThroughTheQueue() {
        QVERIFY(SelectPrinter(QStringLiteral("Bonprinter")));
        // Jobs of other tests on this queue count too, so the wait below is for two more than this
        // number.
        const int jobsBefore = cups_->completedJobs(QStringLiteral("Bonprinter"));
        QVERIFY(jobsBefore >= 0);
        SubscriptionSlot subscription;
        subscription.naam = QStringLiteral("Peeters Anna");
        subscription.adres = QStringLiteral("Dorp 1");
        subscription.postcode = QStringLiteral("3000");
        subscription.gemeente = QStringLiteral("Leuven");
        subscription.land = QStringLiteral("Belgium");
        QList<ReceiptLine> pigeons;
        // 43 rows, P101 to P143, are meant to overflow one page; the check on perPage below
        // confirms that they do.
        for (int n = 1; n <= 43; ++n)
            pigeons.append({QStringLiteral("P%1").arg(100 + n), QString(), QStringLiteral("Hen"),
                            QStringLiteral("Blue"), QString(), 128});
        const QDate date(2024, 6, 1);
        QVERIFY(PrintReceipt(2, subscription, pigeons, PrintRoute::Printer, nullptr, date));
        // The queue handles its jobs on its own time, so the output file may be read only once
        // both copies are completed.
        QVERIFY2(cups_->waitForCompletedJobs(QStringLiteral("Bonprinter"), jobsBefore + 2),
                 qPrintable(cups_->error() + cups_->log()));

        const QPageLayout layout = CurrentPrinter()->pageLayout();
        const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
        const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
        // Margins above 1 mm exceed the 0.5 mm tolerance, so a receipt placed from the paper's
        // edge instead of the printable area would fail the positions below.
        QVERIFY(margins.left() > 1 && margins.top() > 1); // the queue's printable area is smaller
        const double W = printable.width();
        const double H = printable.height();
        // Rows start at 79 mm, are 4.5 mm apart and start no lower than 20 mm above the bottom of
        // the printable area. With H = 280 that is floor(181 / 4.5) + 1 = 41 rows, so page two
        // starts with P142.
        const int perPage = int(std::floor((H - 20 - 79) / 4.5)) + 1;
        QVERIFY(perPage < 43);

        QString error;
        const QList<PdfPage> pages = readPdfWords(receiptFile_, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Two pages are one copy's worth: the second copy shows in the job count, not here. The
        // check also guards the indexing of pages below.
        QCOMPARE(pages.size(), 2);
        QVERIFY(std::abs(pages[0].widthMm - 210) < 1 && std::abs(pages[0].heightMm - 297) < 1);
        // Turns a position within the printable area into one on the sheet, which is how the PDF
        // words are measured: with a left margin of 5 mm, x = 15 becomes 20.
        auto at = [&](double x, double y) {
            return QPointF(margins.left() + x, margins.top() + y);
        };
        const QRectF heading = pages[0].find(QStringLiteral("RECEIPT PIGEON SUBSCRIPTION"));
        QVERIFY2(!heading.isNull(), qPrintable(pages[0].text()));
        COMPARE_MM(heading.left(), at(15, 22).x());
        COMPARE_MM(heading.top(), at(15, 22).y());
        const QRectF dateBox = pages[0].find(QStringLiteral("01/06/2024"));
        // The date is compared by its right edge, 12 mm inside the printable width, so the check
        // does not depend on how wide the text is.
        COMPARE_MM(dateBox.right(), at(W - 12, 49).x());
        const QRectF first = pages[0].find(QStringLiteral("P101"));
        COMPARE_MM(first.top(), at(15, 79).y());
        const QRectF pageOne = pages[0].find(QStringLiteral("Blad/Page/Page : 1"));
        QVERIFY(!pageOne.isNull());
        COMPARE_MM(pageOne.top(), at(15, H - 10).y());
        const QRectF next = pages[1].find(QStringLiteral("P%1").arg(101 + perPage));
        COMPARE_MM(next.top(), at(15, 79).y());
        QVERIFY(!pages[1].find(QStringLiteral("Blad/Page/Page : 2")).isNull());
        QVERIFY(!pages[1].find(QStringLiteral("RECEIPT PIGEON SUBSCRIPTION")).isNull());
    }
    // Print [F10] in the preview hands the copies to the queue: a queue that refuses them is
    // named in the box and the preview stays, so that Print sends them once the queue takes jobs
    // again.
    void previewPrintsThroughTheQueue() {
        QVERIFY(SelectPrinter(QStringLiteral("Bonprinter")));
        const int jobsBefore = cups_->completedJobs(QStringLiteral("Bonprinter"));
        QVERIFY(cups_->setAccepting(QStringLiteral("Bonprinter"), false));
        // Removes the output of an earlier test, so that what is read at the end comes from this
        // test's job.
        QFile::remove(receiptFile_);
        SubscriptionSlot subscription;
        subscription.naam = QStringLiteral("Peeters Anna");
        const QList<ReceiptLine> pigeons = {{QStringLiteral("P777"), QString(),
                                             QStringLiteral("Hen"), QStringLiteral("Blue"),
                                             QString(), 1}};
        QString told;
        bool stayed = false;
        // Each handler is set up before the call that opens its window, because that call returns
        // only after the window is dealt with. The outer one waits for PrintReceipt() to open the
        // preview, the inner one for the first F10 to open the message box.
        whenModal([&](QWidget* preview) {
            whenModal([&](QWidget* box) {
                told = qobject_cast<FrmMsgBox*>(box)->label->text().remove(QLatin1Char('\n'));
                strikeKey(Qt::Key_Return);
            });
            strikeKey(Qt::Key_F10);
            // Read after the box has been closed with Return and before the second F10, so it
            // tells whether the refusal alone closed the preview.
            stayed = preview->isVisible();
            QVERIFY(cups_->setAccepting(QStringLiteral("Bonprinter"), true));
            strikeKey(Qt::Key_F10);
        });
        const bool printed =
            PrintReceipt(1, subscription, pigeons, PrintRoute::Preview, nullptr, QDate(2024, 6, 1));
        // Line breaks were removed from the text and simplified() evens out the spaces, so the
        // box's wrapping does not matter; whatever follows the quoted reason is left open.
        QVERIFY2(told.simplified().startsWith(QStringLiteral(
                     "The printer \"Bonprinter\" did not print the document: Destination "
                     "\"Bonprinter\" is not accepting jobs.")),
                 qPrintable(told));
        QVERIFY(stayed);
        QVERIFY(printed);
        // One more job, not two: the refused attempt adds none to the completed count.
        QVERIFY2(cups_->waitForCompletedJobs(QStringLiteral("Bonprinter"), jobsBefore + 1),
                 qPrintable(cups_->error() + cups_->log()));
        QString error;
        const QList<PdfPage> pages = readPdfWords(receiptFile_, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!pages.first().find(QStringLiteral("P777")).isNull(),
                 qPrintable(pages.first().text()));
    }
};

KDT_TEST_MAIN(TestReceiptPrinter)
#include "tst_receipt_printer.moc"
