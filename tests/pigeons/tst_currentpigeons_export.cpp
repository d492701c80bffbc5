/*
 * Presses F9 on the current-pigeons screen of a client with 44 pigeons more than one grid page and
 * checks that the CSV file holds them all, as the grid shows them. The pigeons are stored first,
 * then the screen is opened, and the replies to the save dialog and to the closing message are
 * prepared before the key is pressed. After that the test checks the dialog's proposals, the file,
 * the message, the remembered folder and the keyboard focus. Program state and settings outlive a
 * test row, so init and cleanup reset them.
 */
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "pigeons/frmDuivenLijst.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/CsvFileCheck.h"
#include "tests/support/GuiTestBase.h"
#include "ui/CsvExport.h"
#include "ui/ShowMessage.h"
#include "ui/SqlGridModel.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

// Export [F9] on the current pigeons: every pigeon of the client, as the grid lists them.
class TestCurrentPigeonsExport : public QObject {
    Q_OBJECT

    static constexpr int kPigeons = SqlGridModel::kPageSize + 44;

private slots:
    void init() {
        CurrentClient = ClientSlot();
        ScreenExchange = ScreenExchangeSlots();
        MessageSeam::reset();
    }
    void cleanup() {
        // A reply left over means that a message the test counted on never came.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        MessageSeam::reset();
        // The remembered folder is a temporary one that is gone by now, so the setting is emptied
        // for the next test.
        Settings::setValue(kExportSection, kExportFolderKey, QString());
    }

    void exportsEveryPigeonAsListed_data() { addEngineRows(); }
    void exportsEveryPigeonAsListed() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        const qint32 client = f.addClient(QStringLiteral("DUBOIS"), QStringLiteral("Anaïs"));
        // Typed texts that need quotes, and one a spreadsheet would run as a formula.
        const qint32 odd = f.addHousing(QStringLiteral("=A1+1"), QStringLiteral("Zuid; \"B\""));
        {
            // One transaction for all the inserts, in a block of its own so that it has ended
            // before the screen reads the rows.
            Transaction transaction(f.db());
            // The ring is seven times the id, padded to six digits, so band order is id order:
            // pigeon 50 has ring 000350. Every fiftieth pigeon gets the odd housing.
            for (int id = 1; id <= kPigeons; ++id)
                f.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, "
                                          "Jaar, RingCode, ELCode, IDGeslacht, IDKleur, IDHok, "
                                          "IDstatus, InzetWedstrijd) VALUES (?, ?, 'BE', '26', "
                                          "?, ?, ?, 1, ?, 1, 4)"),
                           {id, client, QStringLiteral("%1").arg(id * 7, 6, 10, QLatin1Char('0')),
                            QStringLiteral("C%1").arg(id, 7, 10, QLatin1Char('0')), 1 + id % 2,
                            id % 50 == 0 ? odd : f.housing});
            transaction.commit();
        }
        // Two folders, so that the one the dialog opens in can be told from the one the user
        // picks.
        QTemporaryDir lastFolder;
        QTemporaryDir chosenFolder;
        Settings::setValue(kExportSection, kExportFolderKey, lastFolder.path());

        frmDuivenLijst screen(f.db(), client);
        // The key presses below need an active window to arrive at.
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.cmdExport->text(), QStringLiteral("Export [F9]"));
        QVERIFY(screen.cmdExport->isEnabled());
        // A condition of the test itself: the grid must still have unread rows, or a file with
        // only the loaded rows would pass as well.
        QVERIFY2(screen.grdDuif->model()->canFetchMore(QModelIndex()),
                 "the grid holds every pigeon already: the export of unread rows is not tried");

        SaveDialogSeen seen;
        // Typed without the extension.
        answerSaveDialog(QDir(chosenFolder.path()).filePath("pigeons"), &seen);
        // Queued before the key press, as the message comes up while the export is still running.
        MessageSeam::queueAnswers({MsgOk});
        pressKey(Qt::Key_F9);
        releaseKey(Qt::Key_F9);
        QVERIFY(seen.shown);
        QCOMPARE(seen.folder, lastFolder.path());
        QCOMPARE(seen.proposedName, QStringLiteral("Pigeons DUBOIS Anaïs %1.csv")
                                        .arg(QDate::currentDate().toString(Qt::ISODate)));
        QCOMPARE(seen.filters, QStringList{"CSV files (*.csv)"});

        const QString file = QDir(chosenFolder.path()).filePath("pigeons.csv");
        // The extension was added to the typed name, and no second file was left beside it.
        QCOMPARE(QDir(chosenFolder.path()).entryList(QDir::Files), QStringList{"pigeons.csv"});
        const CsvRead read = readCsvFile(file);
        QVERIFY(read.bom);
        QVERIFY(read.crlfOnly);
        // One line of headings and one for each pigeon, those the grid had not read yet included.
        QCOMPARE(read.lines.size(), 1 + kPigeons);
        // The guard put before formulas is in the file only, so it is taken off before the
        // comparison with the grid.
        QCOMPARE(withoutFormulaGuard(read.lines), gridAsShown(screen.grdDuif));
        QCOMPARE(read.lines.constFirst().size(), CurrentPigeonsModel::kShownColumns);
        // The formula is kept from running; the quoted text came through whole.
        const QStringList fiftieth = read.lines.at(50);
        QVERIFY2(fiftieth.contains(QStringLiteral("'=A1+1")), qPrintable(fiftieth.join('|')));
        QVERIFY2(fiftieth.contains(QStringLiteral("Zuid; \"B\"")), qPrintable(fiftieth.join('|')));

        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message,
                 QStringLiteral("%1 rows written to\r%2").arg(kPigeons).arg(file));
        QCOMPARE(asked[0].style, int(MsgInformation));
        // The next export starts in this folder; the keyboard is back on the list.
        QCOMPARE(Settings::value(kExportSection, kExportFolderKey), chosenFolder.path());
        QCOMPARE(screen.focusWidget(), screen.grdDuif);
        QVERIFY(screen.isVisible());
    }
};

KDT_TEST_MAIN(TestCurrentPigeonsExport)
#include "tst_currentpigeons_export.moc"
