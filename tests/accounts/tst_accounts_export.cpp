/*
 * Drives Export [F9] on two screens, the client's ledger and the subscription list, and checks the
 * CSV file that reaches the disk. The tests follow one pattern: fill a temporary database, show
 * the screen, queue the answers to the save dialog and the message boxes, then strike F9. The
 * answers have to be waiting before the key is struck, because the dialogs open while it is being
 * handled. Afterwards the file, the messages asked and the remembered folder are compared with
 * what is expected. That folder is a stored setting shared by the tests, so cleanup empties it.
 */
#include "accounts/frmAccount.h"
#include "accounts/frmInschrijving.h"
#include "core/Settings.h"
#include "tests/accounts/AccountsFixture.h"
#include "tests/support/CsvFileCheck.h"
#include "ui/CsvExport.h"
#include "ui/SqlGridModel.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

// Export [F9] on the client's ledger and on the subscription list: every listed row, as listed.
class TestAccountsExport : public QObject {
    Q_OBJECT

    static constexpr int kRows = SqlGridModel::kPageSize + 44;

    // The ledger of a client with more entries than one page of the grid: descriptions a
    // spreadsheet could misread, accents, negative amounts.
    // `rows` entries; `owed` counts those whose debit is above their credit.
    static qint32 clientWithLongLedger(AccountsFixture& f, int rows = kRows, int* owed = nullptr) {
        const qint32 client = f.addClient(QStringLiteral("DUBOIS"), QStringLiteral("Anaïs"));
        Transaction transaction(f.db());
        const QStringList descriptions{
            QStringLiteral("Inschrijving 12 duiven"), QStringLiteral("Betaling; cash"),
            QStringLiteral("Correctie \"fout\" bedrag"), QStringLiteral("=HYPERLINK(\"http://x\")"),
            QStringLiteral("Crédit ristourne été")};
        for (int n = 0; n < rows; ++n) {
            // The amounts decide which entries count as owed. Entry 0 has debit 0 and credit
            // -25.75, so it counts; entry 3 has 0 and 0 and does not; entry 21, a multiple of both
            // 3 and 7, counts again. Of 21 entries in a row, 6 fall out. The exact rows expected
            // in ledgerAsFiltered rest on these formulas.
            const double debet = n % 3 ? 12.5 * n : 0;
            const double credit = n % 7 == 0 ? -25.75 : 0;
            // Code, description and date repeat in cycles of 2, 5 and 300, so an entry's cells can
            // be worked out from its number. Entry 13 gets C001, the fourth description and
            // 14/01/2026.
            f.addEntry(client, n % 2 ? QStringLiteral("C001") : QStringLiteral("C005"),
                       descriptions[n % descriptions.size()], debet, credit, QVariant(),
                       QDate(2026, 1, 1).addDays(n % 300));
            if (owed && debet > credit)
                ++*owed;
        }
        transaction.commit();
        return client;
    }

    // Compares the whole file with the grid, header line included, hence 1 + rows. The guard put
    // before formula-like cells exists in the file but not on the screen, so it is taken off
    // before comparing. A failed check returns from this helper alone; the calling test runs on,
    // already marked as failed.
    static void checkWrittenAsShown(const QString& file, QTableView* grid, int rows = kRows) {
        const CsvRead read = readCsvFile(file);
        QVERIFY(read.bom);
        QVERIFY(read.crlfOnly);
        QCOMPARE(read.lines.size(), 1 + rows);
        QCOMPARE(withoutFormulaGuard(read.lines), gridAsShown(grid));
    }

    static void checkConfirmed(const QString& file, int rows = kRows) {
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        // The size is checked first because the lines below index the list; a failure here returns
        // before they run.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, QStringLiteral("%1 rows written to\r%2").arg(rows).arg(file));
        QCOMPARE(asked[0].style, int(MsgInformation));
    }

private slots:
    void init() { resetProgramState(); }
    void cleanup() {
        // An answer still queued means that a message the test counted on was not shown.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        resetProgramState();
        // subscriptionList expects no remembered folder, so a path stored by another test must not
        // survive.
        Settings::setValue(kExportSection, kExportFolderKey, QString());
    }

    // With the filter set, the file holds what the ledger lists under it: the entries still
    // owed, more of them than the grid reads at once.
    void ledgerAsFiltered_data() { addEngineRows(); }
    void ledgerAsFiltered() {
        QFETCH(QString, engine);
        AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        useDecimalComma();
        int owed = 0;
        // The filter drops 6 of every 21 entries, so the ledger gets 100 rows more than usual to
        // leave over a page of owed ones. The next line checks both sides: more than a page
        // remains, and the filter really leaves something out.
        CurrentClient.id = clientWithLongLedger(f, kRows + 100, &owed);
        QVERIFY(owed > SqlGridModel::kPageSize && owed < kRows + 100);
        QTemporaryDir folder;
        Settings::setValue(kExportSection, kExportFolderKey, folder.path());

        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.cmdExport->text(), QStringLiteral("Export [F9]"));
        // The filter dialog is modal and holds up the key that opens it, so the step that answers
        // it with F2 is set up before F6 is struck.
        whenModal([](QWidget* filter) { QTest::keyClick(filter, Qt::Key_F2); });
        strikeKey(Qt::Key_F6);
        QCOMPARE(screen.filterChoice(), 1);
        // The grid has not read its list to the end yet. An export that took just the rows already
        // loaded would come out short, which the row count below would show.
        QVERIFY(screen.grdAccount->model()->canFetchMore(QModelIndex()));

        SaveDialogSeen seen;
        const QString file = QDir(folder.path()).filePath("ledger.csv");
        answerSaveDialog(file, &seen);
        MessageSeam::queueAnswers({MsgOk});
        pressKey(Qt::Key_F9);
        releaseKey(Qt::Key_F9);
        QVERIFY(seen.shown);
        QCOMPARE(seen.folder, folder.path());
        QCOMPARE(seen.proposedName, QStringLiteral("Account DUBOIS Anaïs.csv"));

        checkWrittenAsShown(file, screen.grdAccount, owed);
        const CsvRead read = readCsvFile(file);
        QCOMPARE(read.lines[0], (QStringList{"Date", "Code", "Description", "Debet", "Credit"}));
        // Amounts and dates as the ledger shows them, the formula kept from running.
        QCOMPARE(read.lines[1],
                 (QStringList{"01/01/2026", "C005", "Inschrijving 12 duiven", "0,00", "-25,75"}));
        // The entries of the 4th, 7th, 10th and 13th day owe nothing and are left out.
        QCOMPARE(read.lines[10], (QStringList{"14/01/2026", "C001", "'=HYPERLINK(\"http://x\")",
                                              "162,50", "0,00"}));
        checkConfirmed(file, owed);
        QCOMPARE(screen.focusWidget(), screen.grdAccount);
    }

    void subscriptionList_data() { addEngineRows(); }
    void subscriptionList() {
        QFETCH(QString, engine);
        AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        {
            Transaction transaction(f.db());
            // These clients have no subscription and give one row each. ÉTIENNE below has two
            // subscriptions and gives two, so the list comes to kRows - 2 + 2 = kRows rows. His
            // first name starts with a minus sign, another text that a spreadsheet may take for a
            // formula.
            for (int n = 0; n < kRows - 2; ++n)
                f.addClient(QStringLiteral("NAAM%1").arg(n, 3, 10, QLatin1Char('0')),
                            n % 2 ? QStringLiteral("Zoë") : QStringLiteral("Jean-Pierre; \"JP\""));
            const qint32 twice = f.addClient(QStringLiteral("ÉTIENNE"), QStringLiteral("-Ann"));
            f.addSubscription(twice, 12);
            f.addSubscription(twice, 30);
            transaction.commit();
        }
        // Unlike in the ledger test, this folder is not stored in the settings beforehand. The
        // dialog has to open elsewhere, and finding the path in the settings at the end shows that
        // the export itself remembered it.
        QTemporaryDir folder;

        frmInschrijving screen(f.db());
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.cmdExport->text(), QStringLiteral("Export [F9]"));
        QVERIFY(screen.grdInschrijving->model()->canFetchMore(QModelIndex()));

        SaveDialogSeen seen;
        const QString file = QDir(folder.path()).filePath("list.csv");
        answerSaveDialog(file, &seen);
        MessageSeam::queueAnswers({MsgOk});
        pressKey(Qt::Key_F9);
        releaseKey(Qt::Key_F9);
        QVERIFY(seen.shown);
        // Nothing remembered yet: the documents folder, or home.
        QVERIFY2(seen.folder == QDir::homePath() || seen.folder.startsWith(QDir::homePath()),
                 qPrintable(seen.folder));
        QCOMPARE(
            seen.proposedName,
            QStringLiteral("Subscriptions %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));

        checkWrittenAsShown(file, screen.grdInschrijving);
        checkConfirmed(file);
        QCOMPARE(Settings::value(kExportSection, kExportFolderKey), folder.path());
        QCOMPARE(screen.focusWidget(), screen.grdInschrijving);
    }

    // A file of the name is replaced only after the program's own question.
    void replacesAnOlderFileAfterAsking_data() { addEngineRows(); }
    void replacesAnOlderFileAfterAsking() {
        QFETCH(QString, engine);
        AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        CurrentClient.id = f.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        f.addEntry(CurrentClient.id, QStringLiteral("C005"), QStringLiteral("FEE"), 4, 0);
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath("ledger.csv");
        {
            QFile older(file);
            QVERIFY(older.open(QIODevice::WriteOnly));
            // Much longer than the one-row export, so any old bytes left behind the new text would
            // show when the file is read back. The block closes the file before the screen is
            // opened.
            older.write(QByteArray(10000, 'x'));
        }
        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        SaveDialogSeen seen;
        // The name is given without its extension. The question must still name ledger.csv, which
        // shows that the extension is added before the program looks for an existing file.
        answerSaveDialog(QDir(folder.path()).filePath("ledger"), &seen);
        MessageSeam::queueAnswers({MsgYes, MsgOk});
        pressKey(Qt::Key_F9);
        releaseKey(Qt::Key_F9);
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].message,
                 QStringLiteral("%1 already exists.\rDo you want to replace it ?").arg(file));
        QCOMPARE(asked[0].style, int(MsgYesNo | MsgQuestion));
        QCOMPARE(asked[1].message, QStringLiteral("1 row written to\r%1").arg(file));
        const CsvRead read = readCsvFile(file);
        QCOMPARE(read.lines, (QList<QStringList>{{"Date", "Code", "Description", "Debet", "Credit"},
                                                 {"14/03/2026", "C005", "FEE", "4.00", "0.00"}}));
        // The export leaves neither a file without extension nor a temporary one beside the
        // result.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"ledger.csv"});
    }

    // Cancel writes nothing and says nothing; a folder no one may write in (not even root) and a
    // list that cannot be read to its end are told, and leave no file, whole or half.
    void nothingWritten_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("kind");
        for (const QString& engine : engines())
            for (const char* name : {"cancel", "unwritable folder", "list unreadable"})
                QTest::addRow("%s %s", qPrintable(engine), name) << engine << QString(name);
    }
    void nothingWritten() {
        QFETCH(QString, engine);
        QFETCH(QString, kind);
        AccountsFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        CurrentClient.id = clientWithLongLedger(f);
        QTemporaryDir folder;
        Settings::setValue(kExportSection, kExportFolderKey, folder.path());

        frmAccount screen;
        QVERIFY(showActive(&screen, kScreenSize));
        QString target;
        QString expected;
        // For "cancel" neither branch runs: target stays unset and no answer is queued. The other
        // two kinds set the start of the message they expect; for the unwritable folder it ends in
        // a line break, as the system's reason may follow.
        if (kind == "unwritable folder") {
            target = QStringLiteral("/proc/ledger.csv");
            expected = QStringLiteral("The file was not written:\r/proc/ledger.csv\r");
            MessageSeam::queueAnswers({MsgOk});
        } else if (kind == "list unreadable") {
            // The rows after the first page can no longer be read.
            f.db().run(QStringLiteral("ALTER TABLE RekeningCourant RENAME TO RekeningWeg"));
            // The table was renamed after the screen was shown, so the first page is already in
            // the grid and the failure comes while the export reads on.
            target = QDir(folder.path()).filePath("ledger.csv");
            expected = QStringLiteral("The file was not written:\r%1\rThe list could not be read "
                                      "whole from the database.")
                           .arg(target);
            MessageSeam::queueAnswers({MsgOk, MsgOk}); // ours and the engine's
        }
        SaveDialogSeen seen;
        answerSaveDialog(target, &seen);
        pressKey(Qt::Key_F9);
        releaseKey(Qt::Key_F9);
        QVERIFY(seen.shown);

        if (kind == "cancel") {
            QVERIFY(MessageSeam::asked().isEmpty());
        } else {
            // Waits for the answers to be used up, as the second message may arrive after the key
            // has been handled. The first one asked must be the export's own.
            QTRY_COMPARE(MessageSeam::pendingAnswers(), 0);
            const MessageSeam::Asked told = MessageSeam::asked().constFirst();
            QVERIFY2(told.message.startsWith(expected), qPrintable(told.message));
            QCOMPARE(told.style, int(MsgExclamation));
        }
        // Hidden files are listed too, so a half-written file under a hidden name would be found.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(!QFile::exists("/proc/ledger.csv") && !QFile::exists("/proc/ledger.csv.part"));
        // The folder proposed next time stays the one that worked.
        QCOMPARE(Settings::value(kExportSection, kExportFolderKey), folder.path());
        QCOMPARE(screen.focusWidget(), screen.grdAccount);
    }
};

KDT_TEST_MAIN(TestAccountsExport)
#include "tst_accounts_export.moc"
