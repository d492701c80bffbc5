/*
 * Drives the current pigeons screen of one client against a real database and checks what the user
 * sees on it, on the printed PDF and in the exported CSV. The helpers in the unnamed namespace
 * write races, pigeons and results straight into the tables, and a screen opened afterwards reads
 * them. Keys and mouse clicks operate the windows, while message boxes get their answers from
 * MessageSeam and file dialogs from a handler armed beforehand. So answers and handlers must be in
 * place before the key that needs them is struck. Program-wide state such as settings, language
 * and current database outlives a test and is put back between tests.
 */
#include "clients/frmKlanten.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "pigeons/frmDuivenLijst.h"
#include "subscribing/store/BandStore.h"
#include "subscriptions/MenuChoices.h"
#include "subscriptions/mdiBack.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/CsvFileCheck.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PdfText.h"
#include "ui/CsvExport.h"
#include "ui/ShowMessage.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

namespace {

// Release sites 1 to 4 of the categories 1 to 4; race k flies from site k (k = 1 to 4) and
// race 4 + k from site k too.
void addRaces(Database& db) {
    for (int site = 1; site <= 4; ++site)
        db.run(
            QStringLiteral("INSERT INTO Losplaats (IDLosplaats, Naam, Codering) VALUES (?, ?, ?)"),
            {site, QStringLiteral("SITE %1").arg(site), site});
    // The site wraps after four: race 7 gives (7 - 1) % 4 + 1 = 3, the same site as race 3. Two
    // races at one site let a test check that a panel adds up several races of its category.
    for (int race = 1; race <= 8; ++race)
        db.run(QStringLiteral("INSERT INTO Wedstrijd (IDWedstrijd, IDLocation) VALUES (?, ?)"),
               {race, (race - 1) % 4 + 1});
}

// The pigeon goes to whoever f.client names at the time of the call, so a test can give one to
// another client by changing that field first. `categories` is a sum of flags: 1 ticks the first
// race box, 4 the third and 128 the fifth. The default birth date is a null of type date, so the
// column is left without a value.
void addPigeon(PigeonsFixture& f, qint32 id, const QString& ring, int categories = 4,
               int colour = 1, const QVariant& birth = QVariant(QMetaType::fromType<QDate>())) {
    // Country BE and year 26 are fixed here, so ring 100 reads BE26-100 on the screen. The
    // transponder code is the id padded to seven digits, C0000001 for id 1, which keeps it
    // different for each pigeon.
    f.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, RingCode, "
                              "ELCode, IDGeslacht, IDKleur, IDHok, IDstatus, InzetWedstrijd, "
                              "GeboorteDatum) VALUES (?, ?, 'BE', '26', ?, ?, 1, ?, ?, 1, ?, ?)"),
               {id, f.client, ring, QStringLiteral("C%1").arg(id, 7, 10, QLatin1Char('0')), colour,
                f.housing, categories, birth});
}

void addResult(Database& db, qint32 pigeon, int race, int place, int kdtPlace, double points) {
    // The next id is one above the highest in use; COALESCE turns the NULL that MAX gives on an
    // empty table into 0, so the first result gets id 1.
    const qint32 id = db.scalar(QStringLiteral("SELECT COALESCE(MAX(IDWedstrijdDetail), 0) + 1 "
                                               "FROM WedstrijdDetail"))
                          .toInt();
    db.run(QStringLiteral("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, IDDuif, "
                          "Plaats, KDTPLaats, KDTPunten) VALUES (?, ?, ?, ?, ?, ?)"),
           {id, race, pigeon, place, kdtPlace, points});
}

QString label(QWidget* screen, const QString& name) {
    // A missing label yields a marker text and not an empty one; otherwise a check for an empty
    // label would also pass when the label had been renamed or removed.
    auto* found = screen->findChild<QLabel*>(name);
    return found ? found->text() : QStringLiteral("<no %1>").arg(name);
}

// The four result panels, one row each: points, best KDT place, best place, entries.
QStringList resultRow(frmDuivenLijst& screen, int row) {
    return {screen.lblPoints[row]->text(), screen.lblResultKDT[row]->text(),
            screen.lblResult[row]->text(), screen.lblEntry[row]->text()};
}
// What a panel shows when the selected pigeon has no entry in that category. An entry without a
// placing looks different: its points read 0 and its entries 1.
const QStringList kNoResults{"-", "-", "-", "-"};

// There are five boxes but only four result panels: the fifth box, ticked by flag 128, has no
// panel of its own.
QList<bool> raceBoxes(frmDuivenLijst& screen) {
    QList<bool> checked;
    for (QCheckBox* box : screen.chkRace)
        checked << box->isChecked();
    return checked;
}

// Answers the save dialog of "Save as PDF" with the file's full name.
void saveAsPdfTo(const QString& target) {
    // Call this before the key that opens the dialog, because the dialog keeps control until it is
    // answered. The handler runs after this function has returned, so it holds its own copy of the
    // path.
    whenModal([target](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        QVERIFY(files);
        // This is the object name of the name field inside Qt's own file dialog; a dialog drawn by
        // the platform has no such child, and the check below would fail.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The dialog may already propose a name; selecting it makes the typed path replace it and
        // not extend it.
        name->selectAll();
        QTest::keyClicks(name, target);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

// Qt Test calls init() before and cleanup() after each row of each test, and a slot ending in
// _data supplies the rows of the test with the same name.
class TestCurrentPigeonsScreen : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ActiveDatabase = 0;
        CurrentClient = ClientSlot();
        ScreenExchange = ScreenExchangeSlots();
        MessageSeam::reset();
    }
    void cleanup() {
        // An answer still queued means that a box the test counted on never came up. This has to
        // be checked before the reset below.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        MessageSeam::reset();
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"), QString());
        // The language setting goes back first, because InstallProgramLanguage() works from it;
        // the other way round the next test would keep the language of this one.
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"));
        InstallProgramLanguage();
        // A test may have made the database of its local fixture the current one. That fixture is
        // gone by now, so the pointer must not stay behind.
        Database::setCurrent(nullptr);
    }

    void clientWithoutPigeons_data() { addEngineRows(); }
    void clientWithoutPigeons() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // A pigeon of another client is not shown.
        const qint32 owner = f.client;
        // addPigeon() takes the owner from f.client, so the field points to the second client just
        // for the one call and is then set back.
        f.client = f.addClient(QStringLiteral("MAES"), QStringLiteral("Ann"));
        addPigeon(f, 1, QStringLiteral("100"));
        f.client = owner;

        frmDuivenLijst screen(f.db(), owner);
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.windowTitle(), QStringLiteral("CURRENT PIGEONS"));
        QCOMPARE(screen.model()->rowCount(), 0);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(resultRow(screen, row), kNoResults);
        QCOMPARE(raceBoxes(screen), QList<bool>(5, false));
        // The client exists and has a name, yet the owner panel stays blank: it is filled only
        // when the list holds a pigeon.
        QCOMPARE(label(&screen, "lblNaam"), QString());
        QCOMPARE(label(&screen, "lblGemeente"), QString());
        QVERIFY(!screen.cmdPrint->isEnabled());
        QCOMPARE(screen.cmdPrint->text(), QStringLiteral("Print [F5]"));
        QCOMPARE(screen.cmdClose->text(), QStringLiteral("Close [F12]"));

        // F5 is ignored: no question is asked.
        strikeKey(Qt::Key_F5);
        QVERIFY(MessageSeam::asked().isEmpty());
        // F12 closes the screen (its release then finds no window of this test).
        pressKey(Qt::Key_F12);
        QTRY_VERIFY(!screen.isVisible());
    }

    void resultsOfTheSelectedPigeon_data() { addEngineRows(); }
    void resultsOfTheSelectedPigeon() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        addRaces(f.db());
        // Flown only in Fond races (3 and 7): 1000.5 + 233.5 points, best KDT place 40 (the other
        // one outside the ranking), best place 5.
        addPigeon(f, 1, QStringLiteral("100"), 4 + 128);
        addResult(f.db(), 1, 3, 12, 40, 1000.5);
        // The best KDT place comes from race 3 and the best place from this one, so each figure
        // has to be the lowest of its own column and not both taken from one best race.
        addResult(f.db(), 1, 7, 5, 999999, 233.5);
        // Outside the KDT ranking and not placed in its only Speed race.
        addPigeon(f, 2, QStringLiteral("200"), 1);
        // Place 0 means not placed and must not win as the lowest number, and 999999 must not be
        // shown as a place; both come out as a dash while the entry still counts.
        addResult(f.db(), 2, 1, 0, 999999, 0.0);
        // Its colour row is missing: not listed.
        addPigeon(f, 3, QStringLiteral("150"), 1, 99);

        frmDuivenLijst screen(f.db(), f.client);
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.model()->rowCount(), 2);
        QCOMPARE(screen.model()->ringNumber(0), QStringLiteral("BE26-100"));
        QCOMPARE(screen.model()->ringNumber(1), QStringLiteral("BE26-200"));
        const QStringList captions{"Ctry",        "Badge",  "Sex",     "Color",
                                   "Transponder", "Status", "Housing", "Departement"};
        for (int column = 0; column < captions.size(); ++column) {
            QCOMPARE(screen.model()->headerData(column, Qt::Horizontal).toString(),
                     captions[column]);
            QVERIFY(!screen.grdDuif->isColumnHidden(column));
        }
        QVERIFY(screen.grdDuif->isColumnHidden(8));
        QVERIFY(screen.cmdPrint->isEnabled());

        QCOMPARE(label(&screen, "lblNaam"), QStringLiteral("PEETERS Jan"));
        QCOMPARE(label(&screen, "lblAdres"), QStringLiteral("Kerkstraat 12"));
        QCOMPARE(label(&screen, "lblGemeente"), QStringLiteral("2000 Antwerpen"));
        QCOMPARE(label(&screen, "lblLand"), QStringLiteral("Belgium"));
        QCOMPARE(raceBoxes(screen), (QList<bool>{false, false, true, false, true}));
        // The boxes read as enabled ones do, yet a click on one (at its place on the window, as
        // the mouse gives it) changes none of them and the keyboard stays on the grid.
        for (QCheckBox* box : screen.chkRace) {
            QVERIFY(box->isEnabled());
            // The tick square sits at the left end of the box, so the point is half the height in
            // from the left edge; the middle of a wide box would hit its caption or the empty
            // space beside it.
            const QPoint tick(box->height() / 2, box->height() / 2);
            // The click goes to the window and Qt finds the widget under it, as with a real mouse.
            // Sent to the box itself, it would skip that search and prove nothing about what a
            // user can change.
            QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, box->mapTo(&screen, tick));
        }
        QCOMPARE(raceBoxes(screen), (QList<bool>{false, false, true, false, true}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(screen.grdDuif));
        QCOMPARE(resultRow(screen, 0), kNoResults);
        QCOMPARE(resultRow(screen, 1), kNoResults);
        // 1000.5 + 233.5 = 1234 points, shown with a space between the thousands; 40 is the lower
        // of 40 and 999999, 5 the lower of 12 and 5, and two races were entered.
        QCOMPARE(resultRow(screen, 2), (QStringList{"1 234", "40", "5", "2"}));
        QCOMPARE(resultRow(screen, 3), kNoResults);

        // The next pigeon, chosen with the arrow key in the grid.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(screen.grdDuif));
        strikeKey(Qt::Key_Down);
        QCOMPARE(screen.grdDuif->currentIndex().row(), 1);
        QCOMPARE(raceBoxes(screen), (QList<bool>{true, false, false, false, false}));
        QCOMPARE(resultRow(screen, 0), (QStringList{"0", "-", "-", "1"}));
        for (int row = 1; row < 4; ++row)
            QCOMPARE(resultRow(screen, row), kNoResults);
    }

    // Subscribing stores its pigeons without housing, colour and status, and ring linking
    // writes 0 for a colour and sex left open: they are all listed, with empty cells, under the
    // client's owner panel, and print and export like any other. A pigeon naming a colour that
    // does not exist stays out.
    void pigeonsStoredBySubscribing_data() { addEngineRows(); }
    void pigeonsStoredBySubscribing() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // The pigeons are stored through BandStore and not through addPigeon(), so that the rows
        // have the same gaps as those the program itself writes.
        BandStore bands(f.db());
        const QList<qint32> ids = bands.saveRingNumbers(f.client, {{"BE", "04", "123", "BE-04-123"},
                                                                   {"BE", "04", "124", "BE-04-124"},
                                                                   {"NL", "05", "7", "NL-05-7"}});
        QCOMPARE(ids.size(), 3);
        // Only the second pigeon is linked. Its code is given in lower case and must show in upper
        // case, 0A1B2C3D.
        QCOMPARE(bands.saveRingCombination(ids[1], 0, 0, QStringLiteral("0a1b2c3d")),
                 BandStore::SaveResult::Saved);
        addPigeon(f, 50, QStringLiteral("999"), 4, 99);
        // With this value printing ends in the "Save as PDF" dialog, which saveAsPdfTo() answers;
        // with 0 it goes straight to the printer.
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"),
                           QStringLiteral("2"));
        QTemporaryDir dir;
        // The folder is deleted when `dir` goes out of scope but the setting is not, so it is
        // emptied again at the end of the test.
        Settings::setValue(kExportSection, kExportFolderKey, dir.path());

        frmDuivenLijst screen(f.db(), f.client);
        QVERIFY(showActive(&screen, kScreenSize));
        QCOMPARE(screen.model()->rowCount(), 3);
        // Ctry, Badge, Sex, Color, Transponder, Status, Housing, Departement.
        const QList<QStringList> rows{{"BE", "123", "?", "", "", "", "", ""},
                                      {"BE", "124", "", "", "0A1B2C3D", "", "", ""},
                                      {"NL", "7", "?", "", "", "", "", ""}};
        // The sex cell tells the two kinds of gap apart: a pigeon as subscribing stored it shows a
        // question mark, while the 0 written by ring linking shows an empty cell.
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < CurrentPigeonsModel::kShownColumns; ++column)
                QCOMPARE(screen.model()->index(row, column).data().toString(), rows[row][column]);
        QCOMPARE(label(&screen, "lblNaam"), QStringLiteral("PEETERS Jan"));
        QCOMPARE(label(&screen, "lblAdres"), QStringLiteral("Kerkstraat 12"));
        QCOMPARE(label(&screen, "lblGemeente"), QStringLiteral("2000 Antwerpen"));
        QCOMPARE(label(&screen, "lblLand"), QStringLiteral("Belgium"));
        QVERIFY(screen.cmdPrint->isEnabled());
        QVERIFY(screen.cmdExport->isEnabled());

        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        MessageSeam::queueAnswers({MsgYes});
        saveAsPdfTo(pdf);
        strikeKey(Qt::Key_F5);
        QString error;
        const QList<PdfPage> printed = readPdfWords(pdf, &error);
        QVERIFY2(printed.size() == 1, qPrintable(error));
        QVERIFY(!printed[0].find(QStringLiteral("PEETERS Jan")).isEmpty());
        // On paper the band number is composed from country, year and ring, the question mark
        // becomes Unknown, and every empty cell is printed as a dash, so each line has seven
        // words.
        const QStringList lines{"BE04-123 Unknown - - - - -", "BE04-124 - - - - -",
                                "NL05-7 Unknown - - - - -"};
        for (const QString& expected : lines) {
            // The part before the first space, such as BE04-123, locates the line. The words at
            // the same height, give or take 1.0, are then joined again and compared as a whole, so
            // a missing or extra cell is noticed.
            const QRectF band = printed[0].find(expected.section(QLatin1Char(' '), 0, 0));
            QVERIFY2(!band.isEmpty(), qPrintable(printed[0].text()));
            QStringList line;
            for (const PdfWord& word : printed[0].wordsAt(band.top(), 1.0))
                line << word.text;
            QCOMPARE(line.join(QLatin1Char(' ')), expected);
        }

        const QString csv = dir.filePath(QStringLiteral("pigeons.csv"));
        // The handler fills this in while the dialog is open, so it must live until the key has
        // been dealt with.
        SaveDialogSeen seen;
        answerSaveDialog(csv, &seen);
        // The export closes with a message box, which this answers.
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F9);
        QVERIFY(seen.shown);
        QCOMPARE(seen.proposedName, QStringLiteral("Pigeons PEETERS Jan %1.csv")
                                        .arg(QDate::currentDate().toString(Qt::ISODate)));
        const CsvRead read = readCsvFile(csv);
        QCOMPARE(read.lines, gridAsShown(screen.grdDuif));
        QCOMPARE(read.lines.size(), 4);
        QCOMPARE(read.lines[2], (QStringList{"BE", "124", "", "", "0A1B2C3D", "", "", ""}));
        Settings::setValue(kExportSection, kExportFolderKey, QString());
    }

    // 999 is the largest number without a separator, and the minus sign does not count as a digit:
    // -1234 becomes -1 234.
    void groupedWholeNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("999") << 999.0 << "999";
        QTest::newRow("1234") << 1234.0 << "1 234";
        QTest::newRow("rounded") << 1233.5 << "1 234";
        QTest::newRow("millions") << 1234567.0 << "1 234 567";
        QTest::newRow("negative") << -1234.0 << "-1 234";
    }
    void groupedWholeNumbers() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(groupedWhole(value), shown);
    }

    // A4 without margins holds 45 pigeon lines on a page.
    void printedList_data() {
        // 45 and 46 stand on both sides of the page limit: the first count must not start an empty
        // second page, the second must carry one line over.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("pigeons");
        QTest::addColumn<int>("pages");
        for (const QString& engine : engines()) {
            QTest::newRow(qPrintable(engine + " one full page")) << engine << 45 << 1;
            QTest::newRow(qPrintable(engine + " one more")) << engine << 46 << 2;
        }
    }
    void printedList() {
        QFETCH(QString, engine);
        QFETCH(int, pigeons);
        QFETCH(int, pages);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // Rings are padded to three digits so that their order as text equals their order as
        // numbers; the highest id is then the last line printed. Only the first pigeon has a birth
        // date, for the check of the first line.
        for (int id = 1; id <= pigeons; ++id)
            addPigeon(f, id, QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0')), 1 + 128, 1,
                      id == 1 ? QVariant(QDate(2025, 3, 14))
                              : QVariant(QMetaType::fromType<QDate>()));
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"),
                           QStringLiteral("2"));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("list.pdf"));

        frmDuivenLijst screen(f.db(), f.client);
        QVERIFY(showActive(&screen, kScreenSize));
        // No: nothing is printed.
        MessageSeam::queueAnswers({MsgNo});
        strikeKey(Qt::Key_F5);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("Print current pigeons for the selected owner ?"));
        QCOMPARE(MessageSeam::asked()[0].style, MsgYesNo | MsgQuestion);
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("KDT Subscriptions"));
        // After No there must be no file; this also shows that the file read further down comes
        // from the second F5.
        QVERIFY(!QFile::exists(target));

        MessageSeam::queueAnswers({MsgYes});
        saveAsPdfTo(target);
        strikeKey(Qt::Key_F5);
        // The record of boxes keeps growing within a test: the question answered No and the one
        // answered Yes make two. A third would be a message about a failed print.
        QCOMPARE(MessageSeam::asked().size(), 2);
        // No wait cursor may be left over once the list is printed, and the button must work again
        // for a next print.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(screen.cmdPrint->isEnabled());

        QString error;
        const QList<PdfPage> printed = readPdfWords(target, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(printed.size(), pages);
        const PdfPage& first = printed[0];
        QVERIFY(!first.find(QStringLiteral("RECEIPT PIGEON SUBSCRIPTION")).isEmpty());
        QVERIFY(!first.find(QStringLiteral("KDT = KDT Choice")).isEmpty());
        QVERIFY(!first.find(QStringLiteral("PEETERS Jan")).isEmpty());
        QVERIFY(!first.find(QStringLiteral("2000 Antwerpen")).isEmpty());
        QVERIFY(!first.find(QStringLiteral("Blad/Page/Page : 1")).isEmpty());
        // The first line: composed band number, sex and colour names, birth date.
        const QRectF band = first.find(QStringLiteral("BE26-001"));
        QVERIFY(!band.isEmpty());
        // The height of the first line is fixed to within 1.5, since a list starting lower would
        // leave less room for its 45 lines.
        QVERIFY(std::abs(band.top() - 79) < 1.5);
        QStringList line;
        for (const PdfWord& word : first.wordsAt(band.top(), 1.0))
            line << word.text;
        // Only the start of the line is compared; the columns after the birth date are left open
        // here.
        QVERIFY2(line.join(' ').startsWith(QStringLiteral("BE26-001 Cock Blue 14/03/2025")),
                 qPrintable(line.join(' ')));
        // The last pigeon is on the last page.
        const QString last = QStringLiteral("BE26-%1").arg(pigeons, 3, 10, QLatin1Char('0'));
        QVERIFY(!printed.last().find(last).isEmpty());
        if (pages == 2)
            QVERIFY(!printed[1].find(QStringLiteral("Blad/Page/Page : 2")).isEmpty());
    }

    // The list is printed in the language of the client's Taal field; one without a file, on a
    // desk of built-in texts, gives the built-in page.
    void printedListInTheClientsLanguage_data() {
        // `desk` is the value of the program's own language setting, 0 for the built-in texts, 2
        // for Dutch and 3 for French; `taal` is the text in the client's record.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("taal");
        // heading, page number, sex column, first line (the sex and colour rows in the page's
        // language; Dutch "Doffer" may come back from pdftotext with its "ff" ligature)
        QTest::addColumn<QStringList>("phrases");
        for (const QString& engine : engines()) {
            auto add = [&](const char* name, int desk, const char* taal, const QStringList& p) {
                QTest::addRow("%s, %s", qPrintable(engine), name)
                    << engine << desk << QString::fromUtf8(taal) << p;
            };
            add("Dutch client, built-in desk", 0, "N",
                {"ONTVANGSTBEWIJS INSCHRIJVING DUIVEN", "Blad : 1", "Geslacht", "Blauw 4/03/2025"});
            // Client and desk differ on purpose: the French page shows that the client's language
            // wins over that of the desk.
            add("French client, Dutch desk", 2, "F",
                {"REÇU D'INSCRIPTION DES PIGEONS", "Page : 1", "Sexe",
                 "BE26-001 Mâle Bleu 4/03/2025"});
            // German has no language file, so the page falls back to the language of the desk,
            // here French; in the next row the desk has the built-in texts and the page follows
            // those.
            add("German client, French desk", 3, "DE",
                {"REÇU D'INSCRIPTION DES PIGEONS", "Page : 1", "Sexe",
                 "BE26-001 Mâle Bleu 4/03/2025"});
            add("German client, built-in desk", 0, "D",
                {"RECEIPT PIGEON SUBSCRIPTION", "Blad/Page/Page : 1", "Sex",
                 "BE26-001 Cock Blue 04/03/2025"});
        }
    }
    void printedListInTheClientsLanguage() {
        QFETCH(QString, engine);
        QFETCH(int, desk);
        QFETCH(QString, taal);
        QFETCH(QStringList, phrases);
        // The setting must be written before the language is installed, since installing reads it.
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"),
                           QString::number(desk));
        InstallProgramLanguage();
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        f.db().run(QStringLiteral("UPDATE Klanten SET Taal = ? WHERE IDklant = ?"),
                   {taal, f.client});
        // A day below 10 brings out the date format: the Dutch and French pages print 4/03/2025,
        // the built-in page 04/03/2025.
        addPigeon(f, 1, QStringLiteral("001"), 1, 1, QDate(2025, 3, 4));
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"),
                           QStringLiteral("2"));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("list.pdf"));

        frmDuivenLijst screen(f.db(), f.client);
        QVERIFY(showActive(&screen, kScreenSize));
        MessageSeam::queueAnswers({MsgYes});
        saveAsPdfTo(target);
        strikeKey(Qt::Key_F5);

        QString error;
        const QList<PdfPage> printed = readPdfWords(target, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(printed.size(), 1);
        for (const QString& phrase : phrases)
            QVERIFY2(!printed[0].find(phrase).isEmpty(),
                     qPrintable(phrase + QStringLiteral(" not in: ") + printed[0].text()));
    }

    // Straight to the printer while none is selected: the user is told, nothing is claimed.
    void printerMissingIsReported() {
        PigeonsFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        addPigeon(f, 1, QStringLiteral("100"));
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"),
                           QStringLiteral("0"));
        // The selected printer is shared by the whole program, so it is cleared here and the test
        // does not depend on what ran before.
        ClearCurrentPrinter();
        frmDuivenLijst screen(f.db(), f.client);
        QVERIFY(showActive(&screen, kScreenSize));
        // Yes is for the question whether to print, OK for the warning that follows.
        MessageSeam::queueAnswers({MsgYes, MsgOk});
        strikeKey(Qt::Key_F5);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked[1].message.contains(QStringLiteral("could not be printed")));
        // The enum value is cast because QCOMPARE wants the same type on both sides; a combination
        // of two flags, as in printedList(), is already an int.
        QCOMPARE(asked[1].style, int(MsgExclamation));
        // The failed print has to tidy up just like a successful one: no wait cursor left and the
        // button usable for another try.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(screen.cmdPrint->isEnabled());
    }

    void currentPigeonsKeyOfTheClientScreen() {
        PigeonsFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        // The main window is not handed a database, so the screens opened through it depend on the
        // current one.
        Database::setCurrent(&f.db());
        const qint32 peeters = f.client;
        addPigeon(f, 1, QStringLiteral("100"));
        const qint32 adams = f.addClient(QStringLiteral("ADAMS"), QStringLiteral("Eva"));

        // Declared after the fixture, the window is destroyed before it, so its screens never
        // outlive the database they read.
        mdiBack window;
        window.setEndAction([] {});
        window.showOnWorkArea();
        window.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        openMenuChoice(MenuChoice::Clients, &window);
        auto* clients = window.workspace()->findChild<frmKlanten*>();
        QVERIFY(clients);
        // Struck keys go to the widget with the focus, so F8 has to wait until the focus is on the
        // client screen or inside it.
        QTRY_VERIFY(clients->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == clients);

        // Looks the list up afresh on each call, because closing it deletes it and a kept pointer
        // would dangle. It gives null while no list exists, which is what the waiting checks rely
        // on.
        const auto openedList = [&window]() -> frmDuivenLijst* {
            const auto lists = window.workspace()->findChildren<frmDuivenLijst*>();
            return lists.isEmpty() ? nullptr : lists.last();
        };
        // The first client by name is ADAMS, without pigeons.
        strikeKey(Qt::Key_F8);
        QTRY_VERIFY(openedList());
        QCOMPARE(openedList()->clientId(), adams);
        QVERIFY(openedList()->isVisible());
        QCOMPARE(openedList()->model()->rowCount(), 0);
        strikeKey(Qt::Key_F12);
        // Waits until the list is gone and not merely hidden; otherwise the next lookup could find
        // the old list and read the wrong client from it.
        QTRY_VERIFY(!openedList());
        QTRY_VERIFY(clients->isVisible());

        // Moves to the next client by name, from ADAMS to PEETERS, so the second F8 shows that the
        // key uses the client on display and not the first one.
        strikeKey(Qt::Key_PageDown);
        strikeKey(Qt::Key_F8);
        QTRY_VERIFY(openedList());
        QCOMPARE(openedList()->clientId(), peeters);
        QCOMPARE(openedList()->model()->rowCount(), 1);
        QVERIFY(openedList()->cmdPrint->isEnabled());
        QCOMPARE(label(openedList(), "lblNaam"), QStringLiteral("PEETERS Jan"));
        // The opener belongs to the class and not to one screen, so it would stay set after
        // `window` is gone; it is emptied before that happens.
        frmKlanten::setCurrentPigeonsOpener({});
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included below it to compile its meta-object code.
KDT_TEST_MAIN(TestCurrentPigeonsScreen)
#include "tst_frmduivenlijst.moc"
