// Subscribe on the pigeon entry screen with the document printer set to a queue of a private
// print system that writes each job to a PDF file: the list is stored, the copies dialog answered
// with the keyboard, the receipt printed for the listed pigeons, the screen closed with 0.
#include "core/Language.h"
#include "core/Settings.h"
#include "documents/Receipt.h"
#include "pigeons/ReceiptRoute.h"
#include "pigeons/frmInschrijven.h"
#include "tests/pigeons/EntryScreenFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrivateCups.h"
#include "ui/Printing.h"
#include "ui/frmKopie.h"

#include <QLabel>
#include <QTableWidget>
#include <QWindow>
#include <memory>

using namespace kdt;
using namespace kdt::test;

// Prints real receipts through one private print system that lives for the whole run. Each data
// row gets its own database fixture and entry screen, presses F10, lets a handler answer the
// copies dialog, waits until the screen is deleted and then until the queue has completed one more
// job, and only then reads the PDF. Printer, exchange slots, messages and settings are
// program-wide, so each test resets them before it builds its fixture.
class TestPigeonEntryPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateCups> cups_;
    // The queue writes its jobs to this one path, so each test removes the file before printing;
    // otherwise a receipt left by an earlier row could be read as its own.
    QString receiptFile_;

private slots:
    // A skip or a failed check here keeps Qt Test from running the test functions, so they can use
    // cups_ without testing it for null.
    void initTestCase() {
        if (PrivateCups::absentByChoice())
            QSKIP("CUPS is absent: the run set KDT_TEST_CUPS=none");
        cups_ = std::make_unique<PrivateCups>();
        QVERIFY2(cups_->ok(), qPrintable(cups_->error()));
        receiptFile_ = cups_->folder() + QStringLiteral("/out/receipt.pdf");
        QVERIFY2(cups_->addFileQueue(QStringLiteral("Documents"), receiptFile_),
                 qPrintable(cups_->error()));
    }
    // Also runs after a skipped initTestCase, when cups_ is still null; reset() accepts that.
    void cleanupTestCase() {
        ClearCurrentPrinter();
        cups_.reset();
    }
    // Runs after each data row, even a failed one, so the Dutch desk of one test doesn't reach the
    // other, which expects the English prompt and sets no language itself.
    void cleanup() { startInLanguage(0); }

    // The workstation's language as start-up puts it in force.
    static void startInLanguage(int taal) {
        // Qt Test runs only slots without parameters, so the int argument keeps this helper from
        // being run as a test.
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"),
                           QString::number(taal));
        InstallProgramLanguage();
        LanguageSetting = taal;
        // Language 0 works without an offset; each other one gets the same 1000, so 2 and 3 differ
        // only in LanguageSetting.
        LanguageOffset = taal != 0 ? 1000 : 0;
    }

    // A Dutch desk prints the receipt in the language of the client's Taal field, as the record
    // holds it when the receipt is printed; a language the desk has no file for, or none, gives
    // the desk's own. The screens stay Dutch.
    void receiptInTheClientsLanguage_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("pageNumber");
        QTest::addColumn<QString>("sexColumn");
        // Each engine gets the same six Taal values, with row names such as "sqlite, Taal 'FR'".
        for (const QString& engine : engines()) {
            auto add = [&](const char* taal, const char* heading, const char* page,
                           const char* sex) {
                QTest::addRow("%s, Taal '%s'", qPrintable(engine), taal)
                    << engine << QString::fromUtf8(taal) << QString::fromUtf8(heading)
                    << QString::fromUtf8(page) << QString::fromUtf8(sex);
            };
            add("FR", "REÇU D'INSCRIPTION DES PIGEONS", "Page : 1", "Sexe");
            add("fra", "REÇU D'INSCRIPTION DES PIGEONS", "Page : 1", "Sexe");
            add("E", "RECEIPT PIGEON SUBSCRIPTION", "Page : 1", "Sex");
            // D, DE and the empty value expect the desk's Dutch, so a fallback to English would
            // fail these rows.
            add("D", "ONTVANGSTBEWIJS INSCHRIJVING DUIVEN", "Blad : 1", "Geslacht");
            add("DE", "ONTVANGSTBEWIJS INSCHRIJVING DUIVEN", "Blad : 1", "Geslacht");
            add("", "ONTVANGSTBEWIJS INSCHRIJVING DUIVEN", "Blad : 1", "Geslacht");
        }
    }
    void receiptInTheClientsLanguage() {
        QFETCH(QString, engine);
        QFETCH(QString, taal);
        QFETCH(QString, heading);
        QFETCH(QString, pageNumber);
        QFETCH(QString, sexColumn);
        clearSettings();
        // Comes after clearSettings() because it writes the language into the settings.
        startInLanguage(2);
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        ClearCurrentPrinter();
        DocumentPrinter = QStringLiteral("Documents");
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        QFile::remove(receiptFile_);
        // The queue keeps counting over all rows, so the wait below is relative: with 3 jobs done
        // before, it waits for the 4th.
        const int jobsBefore = cups_->completedJobs(QStringLiteral("Documents"));

        // Held by a plain pointer because the screen deletes itself on closing; a unique_ptr would
        // delete it a second time. The QPointer turns null when that happens.
        auto* screen = qobject_cast<frmInschrijven*>(createPigeonEntryScreen({}));
        QPointer<QWidget> alive(screen);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->addRow(
            listedPigeon(QStringLiteral("B"), QStringLiteral("08"), QStringLiteral("4567")).pigeon);
        QVERIFY(showActive(screen, kScreenSize));
        // Another desk sets the client's language while this screen is open.
        f.db().run(QStringLiteral("UPDATE Klanten SET Taal = ? WHERE IDklant = ?"),
                   {taal, f.client});

        QString copiesCaption;
        // Set up before F10, since the dialog blocks the key press until it is answered. The label
        // is found by its tag, not its text, so the caption is caught in whatever language it
        // shows.
        whenModal([&](QWidget* modal) {
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->property("tag").toString().startsWith(QLatin1String("/TL0157")))
                    copiesCaption = label->text();
            strikeKey(Qt::Key_Return);
        });
        pressKey(Qt::Key_F10);
        // WA_DeleteOnClose deletes through the event loop, so the pointer may turn null only some
        // time after the key press.
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(copiesCaption, QStringLiteral("Aantal exemplaren "));
        QCOMPARE(f.pigeons(), 1);

        // The print system finishes the job on its own time, after the screen has gone; reading
        // the PDF earlier could find no file or half of one.
        QVERIFY2(cups_->waitForCompletedJobs(QStringLiteral("Documents"), jobsBefore + 1),
                 qPrintable(cups_->error() + cups_->log()));
        QString error;
        const QList<PdfPage> pages = readPdfWords(receiptFile_, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0].text();
        const QString date = TextsIn(LanguageForTaal(taal)).date(QDate::currentDate());
        for (const QString& phrase : {heading, pageNumber, sexColumn, date,
                                      QStringLiteral("PEETERS Jan"), QStringLiteral("4567 BLUEY")})
            QVERIFY2(!pages[0].find(phrase).isNull(),
                     qPrintable(phrase + QStringLiteral(" not in: ") + text));
        // Markers that the expected heading lacks must be absent. For FR, "REÇU" is passed over
        // while "RECU" is still checked, so a heading that lost its cedilla fails.
        for (const char* other : {"ONTVANGSTBEWIJS", "RECEIPT", "REÇU", "RECU"})
            if (!heading.contains(QString::fromUtf8(other)))
                QVERIFY2(!text.contains(QString::fromUtf8(other)), qPrintable(text));
    }

    void subscribePrintsTheReceipt_data() { addEngineRows(); }
    void subscribePrintsTheReceipt() {
        QFETCH(QString, engine);
        clearSettings();
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        ClearCurrentPrinter();
        DocumentPrinter = QStringLiteral("Documents");
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        QFile::remove(receiptFile_);
        const int jobsBefore = cups_->completedJobs(QStringLiteral("Documents"));

        auto* screen = qobject_cast<frmInschrijven*>(createPigeonEntryScreen({}));
        QPointer<QWidget> alive(screen);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        NewPigeonSlot first =
            listedPigeon(QStringLiteral("NL"), QStringLiteral("07"), QStringLiteral("123")).pigeon;
        // Only the first pigeon gets a birth date, which must turn up on the receipt.
        first.dateOfBirth = QStringLiteral("01/05/2007");
        screen->addRow(first);
        screen->addRow(
            listedPigeon(QStringLiteral("B"), QStringLiteral("08"), QStringLiteral("4567")).pigeon);
        QVERIFY(showActive(screen, kScreenSize));

        QString prompt;
        whenModal([&](QWidget* modal) {
            auto* copies = qobject_cast<frmKopie*>(modal);
            QVERIFY(copies);
            prompt = copies->lblComment->text();
            // Return accepts the proposed single copy.
            QCOMPARE(copies->txtKopie->text(), QStringLiteral("1"));
            strikeKey(Qt::Key_Return);
        });
        pressKey(Qt::Key_F10);
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(prompt,
                 QStringLiteral("Enter the number of copies you want to print of the pigeon "
                                "subscription receipt."));
        // 0 marks a completed subscription; cancelling gives -1.
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(f.pigeons(), 2);
        // The fixture starts at 2, and the two listed pigeons make 4.
        QCOMPARE(f.duivenIn(), 4);

        QVERIFY2(cups_->waitForCompletedJobs(QStringLiteral("Documents"), jobsBefore + 1),
                 qPrintable(cups_->error() + cups_->log()));
        QString error;
        const QList<PdfPage> pages = readPdfWords(receiptFile_, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0].text();
        for (const char* word : {"RECEIPT PIGEON SUBSCRIPTION", "PEETERS Jan", "Kerkstraat 12",
                                 "123 BLUEY", "4567 BLUEY", "01/05/2007"})
            QVERIFY2(!pages[0].find(QString::fromLatin1(word)).isNull(),
                     qPrintable(QString::fromLatin1(word) + QStringLiteral(" not in: ") + text));
        // A smaller top is higher on the page: the receipt keeps the order in which the pigeons
        // were listed.
        QVERIFY(pages[0].find(QStringLiteral("123 BLUEY")).top() <
                pages[0].find(QStringLiteral("4567 BLUEY")).top());
    }
};

KDT_TEST_MAIN(TestPigeonEntryPrint)
#include "tst_pigeonentry_print.moc"
