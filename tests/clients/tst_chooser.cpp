/*
 * Drives the client chooser by key, mouse and scroll bar against temporary databases, mostly once
 * for each engine the test support lists. A test opens a database, fills Klanten, shows the
 * window, and then reads back the grid, the filter label and the globals CurrentClient and
 * ScreenExchange, where a choice leaves its result. Since those globals outlive a test, they are
 * reset before each one. The chooser shows the list it read when it was built, so tests that add
 * rows after open() build the window again before they look for them. Tests that call
 * ChooseClient() instead have to arrange their key strokes beforehand, because the call returns
 * only once the dialog has closed.
 */
#include "clients/ClientChooser.h"
#include "clients/frmKiesKlant.h"
#include "core/ProgramState.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/TestSupport.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

using namespace kdt;

namespace {
// Clients in the order the chooser lists them (case ignored), and one contact.
const QStringList kNames{"A",    "ADAMS",   "BAKER", "D SMIT", "D%MAN",  "D'HONDT", "DA SILVA",
                         "DAMS", "DAMSTRA", "DAVIS", "DUBOIS", "D_ERIK", "peters",  "ZIMMER"};

// Numbers run down while names run up: A gets 99, ADAMS 98 and ZIMMER, the fourteenth, 86. A list
// ordered by IDklant would therefore come out backwards and fail. The client at index i of kNames
// has IDklant 100 - i - 1, the sum the selection tests use.
void fill(Database& db) {
    Transaction transaction(db);
    int id = 100;
    for (const QString& name : kNames)
        db.run(QStringLiteral(
                   "INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) VALUES (?, 0, ?, ?)"),
               {--id, name, QStringLiteral("First %1").arg(name)});
    // The contact has Kontakt 1 and must stay out of the client list; it is the one row expected
    // once ActiveDatabase is 1.
    db.run(
        QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (500, 1, 'CONTACT')"));
    // A second DAVIS, next to number 90, with NULL for a first name. It covers reading NULL as
    // empty text and sorting it ahead of "First DAVIS". With the contact it brings the table to
    // kNames.size() + 2 rows, 16 in all.
    db.run(QStringLiteral(
        "INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) VALUES (501, 0, 'DAVIS', NULL)"));
    transaction.commit();
}

// Two clients of one name, told apart by number and town, after the names of fill().
void addNamesakes(Database& db) {
    // Name and first name are equal, so only IDklant can order these two: 601 comes before 602. In
    // the list of fill() both fall between D_ERIK and peters, since case is ignored and PEE sorts
    // before PET.
    db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam, klantnummer, "
                          "Gemeente) VALUES (601, 0, 'PEETERS', 'Jan', 'PJ000001', 'Antwerpen'), "
                          "(602, 0, 'PEETERS', 'Jan', 'PJ000002', 'Gent')"));
}

// "Name 000" to "Name 699", IDklant 700 and 1 to 699.
void fillLong(Database& db) {
    Transaction transaction(db);
    // The remainder makes number and name agree for 1 to 699 (350 is "Name 350") and gives 700 the
    // name "Name 000". A name's number is thus also its place in the list counted from 0, which
    // lets the scroll bar test compare positions with names directly.
    for (int id = 1; id <= 700; ++id)
        db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (?, 0, ?)"),
               {id, QStringLiteral("Name %1").arg(id % 700, 3, 10, QLatin1Char('0'))});
    transaction.commit();
}
} // namespace

// A failed QVERIFY or QCOMPARE returns from the test function at once, so whatever must be undone
// in any case belongs in cleanup(), which Qt Test runs after a failure too.
class TestChooser : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDatabase> temp_;
    // Declared after temp_ and so destroyed before it: the window works on the database that temp_
    // holds.
    std::unique_ptr<frmKiesKlant> chooser_;

    // Gives a test a new database and an active chooser on it. The rows go in before the window is
    // built, because it would not show later ones. False means that the database could not be made
    // or that the window did not become active in time; callers wrap the call in QVERIFY so that
    // they stop there.
    bool open(const QString& engine, bool withRows = true) {
        // The old window goes first, while the database it was built on still exists.
        chooser_.reset();
        temp_ = std::make_unique<test::TempDatabase>(engine);
        if (!temp_->ok())
            return false;
        // ChooseClient() is given no database, so tests that call it depend on this one being the
        // current one.
        Database::setCurrent(&temp_->db());
        if (withRows)
            fill(temp_->db());
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db());
        chooser_->show();
        chooser_->activateWindow();
        return QTest::qWaitForWindowActive(chooser_.get());
    }
    frmKiesKlant& c() { return *chooser_; }
    QString currentName() {
        const int row = c().currentRow();
        return row < 0 ? QStringLiteral("<none>")
                       : c().model()->data(c().model()->index(row, 0)).toString();
    }
    void typeKeys(const QString& text) { QTest::keyClicks(c().grdKlanten, text); }
    // rowAt(0) is the row under the top pixel of the viewport, so this is the first name in view
    // and not the first one held by the model.
    QString topName() {
        return c().model()->data(c().model()->index(c().grdKlanten->rowAt(0), 0)).toString();
    }
    // Hidden columns such as IDklant are skipped, so the cells are those a user sees, from left to
    // right in model order.
    QStringList shownCells(int row) {
        QStringList cells;
        for (int column = 0; column < c().model()->columnCount(); ++column)
            if (!c().grdKlanten->isColumnHidden(column))
                cells << c().model()->data(c().model()->index(row, column)).toString();
        return cells;
    }

private slots:
    // A choice writes to these globals. Without the reset a test could pass on the client or the
    // result left by the one before it.
    void init() {
        ActiveDatabase = 0;
        CurrentClient = ClientSlot();
        ScreenExchange = ScreenExchangeSlots();
    }
    // The window is closed before its database is dropped. The language goes back to 0 here
    // because the column test may stop halfway through in another one.
    void cleanup() {
        chooser_.reset();
        temp_.reset();
        test::switchDeskLanguage(0);
    }

    // Every column shows whole between the grid's left edge and the list's scroll bar, each
    // caption (bold, as the current column shows it) with the header's margin, in every
    // language; the grid needs no scrolling sideways and the scroll bar stays in the window.
    void everyColumnShowsBesideTheScrollBar_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("built-in") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Dutch") << 2;
        QTest::newRow("French") << 3;
    }
    void everyColumnShowsBesideTheScrollBar() {
        QFETCH(int, language);
        test::switchDeskLanguage(language);
        // Layout does not depend on the engine, so the first one will do. The window that open()
        // shows has an empty list; it is replaced below, once the namesakes are in, so that the
        // grid is measured with rows in it.
        QVERIFY(open(test::engines().constFirst(), false));
        addNamesakes(temp_->db());
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db());
        chooser_->show();
        QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
        QTableView* grid = c().grdKlanten;
        QHeaderView* header = grid->horizontalHeader();
        // The style's own margin is asked for, so the check holds under whichever style the tests
        // run. It is counted twice below, once for each side of the caption.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        QStringList shown;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString caption =
                grid->model()->headerData(column, Qt::Horizontal).toString().trimmed();
            shown << caption;
            const int left = header->sectionViewportPosition(column);
            const int width = header->sectionSize(column);
            // The position is relative to the viewport, so a column pushed out on the left gives a
            // negative value and one cut off on the right ends past the viewport's width. Both
            // ends need the check.
            QVERIFY2(left >= 0 && left + width <= grid->viewport()->width(),
                     qPrintable(QStringLiteral("%1 at %2, %3 wide, in a grid %4 wide")
                                    .arg(caption)
                                    .arg(left)
                                    .arg(width)
                                    .arg(grid->viewport()->width())));
            QVERIFY2(metrics.horizontalAdvance(caption) + 2 * margin <= width,
                     qPrintable(QStringLiteral("%1 in %2").arg(caption).arg(width)));
        }
        // Keeps the loop honest: if columns were hidden to make the rest fit, the checks above
        // would still pass. Name, first name, client number and town must all be there.
        QCOMPARE(shown.size(), 4);
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        // Both rectangles are mapped to the window's coordinates, as positions taken from
        // different parents could not be compared.
        const QRect bar(c().scrKlanten->mapTo(chooser_.get(), QPoint(0, 0)),
                        c().scrKlanten->size());
        const QRect gridPlace(grid->mapTo(chooser_.get(), QPoint(0, 0)), grid->size());
        QVERIFY(c().scrKlanten->isVisible());
        QVERIFY(chooser_->rect().contains(bar));
        QVERIFY(!bar.intersects(gridPlace));
    }

    // The list reads on as it scrolls; a read that fails there is told by the chooser as a
    // failed action, under the program's own title (Subscribing's here), and the names read stay.
    void failedReadOnScrollIsToldUnderTheProgramsTitle_data() { test::addEngineRows(); }
    void failedReadOnScrollIsToldUnderTheProgramsTitle() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        {
            Transaction transaction(temp_->db());
            for (int id = 1; id <= 300; ++id)
                temp_->db().run(
                    QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (?, 0, ?)"),
                    {id, QStringLiteral("Name %1").arg(id, 3, 10, QLatin1Char('0'))});
            transaction.commit();
        }
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db());
        chooser_->show();
        chooser_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
        const int held = c().model()->rowCount();
        // The test needs names still to be read. If all 300 were held already, scrolling would
        // never go back to the database and no read could fail.
        QVERIFY(held > 0 && held < 300);
        // With the table renamed, the next read of Klanten is refused by the database, while the
        // rows already held stay in the model.
        temp_->db().run(QStringLiteral("ALTER TABLE Klanten RENAME TO KlantenElders"));
        setProgramMessageTitle(QStringLiteral("Subscriptions"));
        MessageSeam::reset();
        // The answer is queued before the keys are sent, so the message is answered without a
        // user.
        MessageSeam::queueAnswers({MsgOk});
        // Pages down until the first message comes. The limit of 20 ends the loop if none does,
        // and the count below then fails instead of the test hanging.
        for (int step = 0; step < 20 && MessageSeam::asked().isEmpty(); ++step) {
            QTest::keyClick(c().grdKlanten, Qt::Key_PageDown);
            QCoreApplication::processEvents();
        }
        // Restored before the first check, since a failing check returns at once and would leave
        // the changed title to the tests after this one.
        setProgramMessageTitle(QStringLiteral("KDT Subscriptions"));
        QCOMPARE(MessageSeam::asked().size(), 1);
        const MessageSeam::Asked told = MessageSeam::asked().first();
        QCOMPARE(told.title, QStringLiteral("Subscriptions"));
        // Only the opening text is compared, which leaves free whatever follows it.
        QVERIFY2(told.message.startsWith(
                     QStringLiteral("The list was not read to its end: the database refused it. "
                                    "The list shows the rows read before.")),
                 qPrintable(told.message));
        QVERIFY(c().model()->rowCount() >= held);
        QVERIFY(c().isVisible());
    }

    void listsTheActiveDatabaseInNameOrder_data() { test::addEngineRows(); }
    void listsTheActiveDatabaseInNameOrder() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        ClientChoiceModel* model = c().model();
        // Watches the model for the rest of the test and reports a broken model rule, such as a
        // row count that changes without the proper signals, as a test failure.
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
        QVERIFY(c().grdKlanten->isColumnHidden(ClientChoiceModel::IDklant));
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->data(model->index(row, ClientChoiceModel::Naam)).toString();
        QStringList expected = kNames;
        // indexOf gives the place of the one DAVIS in the copy, so the insert puts the two side by
        // side and makes 15 names. The first of them is number 501, whose empty first name is
        // checked next.
        expected.insert(expected.indexOf("DAVIS"), "DAVIS"); // no first name sorts first
        QCOMPARE(names, expected);
        QCOMPARE(
            model->data(model->index(int(expected.indexOf("DAVIS")), ClientChoiceModel::Voornaam))
                .toString(),
            QString());
        QCOMPARE(currentName(), QStringLiteral("A"));
        QCOMPARE(c().lblFilter->text(), QString());
        QVERIFY(c().cmdSelect->isEnabled());
        QCOMPARE(c().lblTitel->text(), QStringLiteral(" CHOOSE CLIENT "));

        // The same table read for database 1 keeps only the rows with Kontakt 1, so the 15 clients
        // go and contact 500 is left.
        ActiveDatabase = 1;
        model->refresh(ActiveDatabase);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->idAt(0), 500);
    }

    void typingSearchesAtOrAfter_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("found");
        for (const QString& engine : test::engines()) {
            auto row = [&engine](const char* name, const char* typed, const char* filter,
                                 const char* found) {
                QTest::newRow(qPrintable(engine + " " + name))
                    << engine << typed << filter << found;
            };
            // Each row gives the keys, the filter they must show and the name they must find. The
            // search takes the first name equal to or after the text: "DA" finds DA SILVA, because
            // a blank sorts before the M of DAMS.
            row("a lone A typed in full", "a", "A", "A");
            row("a name typed in full", "dams", "DAMS", "DAMS");
            row("a longer name after it", "damst", "DAMST", "DAMSTRA");
            row("a blank sorts first", "da", "DA", "DA SILVA");
            row("case ignored", "pe", "PE", "peters");
            row("space", "d ", "D ", "D SMIT");
            row("apostrophe", "d'", "D'", "D'HONDT");
            // The percent sign and the underscore are wildcards in an SQL LIKE, and the quote
            // below would end an SQL text. Here they have to count as plain characters of a name.
            row("percent sign", "d%", "D%", "D%MAN");
            row("underscore", "d_", "D_", "D_ERIK");
            // No name starts with this text. The semicolon sorts before H, so D'HONDT is the first
            // name after it.
            row("quote and semicolon", "d';--", "D';--", "D'HONDT");
            // ZZ sorts after ZIMMER, so no name is at or after it, and the search then stays on
            // the last name.
            row("nothing after it", "zz", "ZZ", "ZIMMER");
        }
    }
    void typingSearchesAtOrAfter() {
        QFETCH(QString, engine);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, found);
        QVERIFY(open(engine));
        typeKeys(typed);
        QCOMPARE(c().lblFilter->text(), filter);
        QCOMPARE(currentName(), found);
        // Searching must leave the table as it was: the 14 names, the second DAVIS and the
        // contact.
        QCOMPARE(temp_->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt(),
                 kNames.size() + 2);
    }

    void filterLengthAndRemoval_data() { test::addEngineRows(); }
    void filterLengthAndRemoval() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        // Ten characters fill the filter. BAKERBAKER sorts after BAKER, so the next name, D SMIT,
        // is found. The eleventh key below must change neither the filter nor the current row.
        typeKeys(QStringLiteral("bakerbaker"));
        QCOMPARE(c().lblFilter->text(), QStringLiteral("BAKERBAKER"));
        const QString before = currentName();
        QCOMPARE(before, QStringLiteral("D SMIT"));
        typeKeys(QStringLiteral("a"));
        QCOMPARE(c().lblFilter->text(), QStringLiteral("BAKERBAKER"));
        QCOMPARE(currentName(), before);

        // "." removes like Backspace and searches again.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        // Five times Backspace left BAKER; the two points take off R and E, which leaves BAK.
        QTest::keyClick(c().grdKlanten, '.');
        QTest::keyClick(c().grdKlanten, '.');
        QCOMPARE(c().lblFilter->text(), QStringLiteral("BAK"));
        QCOMPARE(currentName(), QStringLiteral("BAKER"));

        QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        QCOMPARE(c().lblFilter->text(), QStringLiteral("B"));
        QCOMPARE(currentName(), QStringLiteral("BAKER"));
        // Taking off the last character clears the filter and brings the grid back to the first
        // name, rather than leaving it on BAKER.
        QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        QCOMPARE(c().lblFilter->text(), QString());
        QCOMPARE(currentName(), QStringLiteral("A"));
        QTest::keyClick(c().grdKlanten, Qt::Key_Backspace); // empty filter: nothing happens
        QCOMPARE(currentName(), QStringLiteral("A"));

        // Arrows still move in the grid.
        QTest::keyClick(c().grdKlanten, Qt::Key_Down);
        QCOMPARE(currentName(), QStringLiteral("ADAMS"));
    }

    void selectWithEnterOrF10_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("key");
        for (const QString& engine : test::engines()) {
            QTest::newRow(qPrintable(engine + " Enter")) << engine << int(Qt::Key_Return);
            QTest::newRow(qPrintable(engine + " F10")) << engine << int(Qt::Key_F10);
        }
    }
    // DUBOIS is at index 10 of kNames, so its number is 100 - 10 - 1 = 89. A choice must show in
    // three places: the dialog's own result, DialogResult 0 and the fields of CurrentClient.
    void selectWithEnterOrF10() {
        QFETCH(QString, engine);
        QFETCH(int, key);
        QVERIFY(open(engine));
        typeKeys(QStringLiteral("dub"));
        QTest::keyClick(c().grdKlanten, Qt::Key(key));
        QVERIFY(!c().isVisible());
        QCOMPARE(c().result(), int(QDialog::Accepted));
        QCOMPARE(ScreenExchange.DialogResult, 0);
        QCOMPARE(CurrentClient.naam, QStringLiteral("DUBOIS"));
        QCOMPARE(CurrentClient.voornaam, QStringLiteral("First DUBOIS"));
        QCOMPARE(CurrentClient.id, 100 - int(kNames.indexOf("DUBOIS")) - 1);
    }

    // The name typed in full, then Enter as a keyboard sends it: that client is chosen, not the
    // one after it. A client added meanwhile at another workstation shifts nothing: the chooser
    // searches the list it shows.
    void exactNameAndEnterPicksIt_data() { test::addEngineRows(); }
    void exactNameAndEnterPicksIt() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        // AARTS sorts between A and ADAMS. If the search counted places in the table while the
        // grid shows the older list, DAMS at row 7 would become row 8, and DAMSTRA would be
        // chosen.
        temp_->db().run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) "
                                       "VALUES (900, 0, 'AARTS', 'Added elsewhere')"));
        typeKeys(QStringLiteral("dams"));
        QCOMPARE(currentName(), QStringLiteral("DAMS"));
        test::strikeKey(Qt::Key_Return);
        QVERIFY(!c().isVisible());
        QCOMPARE(ScreenExchange.DialogResult, 0);
        QCOMPARE(CurrentClient.naam, QStringLiteral("DAMS"));
        QCOMPARE(CurrentClient.id, 100 - int(kNames.indexOf("DAMS")) - 1);
    }

    // A long list is held a stretch at a time: a search reads the names from the one it finds,
    // with one seek, and not the names before it; the grid reads on as it scrolls down
    // and back as it scrolls up, keeping the name it shows at the top.
    void searchSeeksInALongList_data() { test::addEngineRows(); }
    void searchSeeksInALongList() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        {
            Transaction transaction(temp_->db());
            for (int id = 1; id <= 700; ++id)
                temp_->db().run(
                    QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (?, 0, ?)"),
                    {id, QStringLiteral("Name %1").arg(id % 700, 3, 10, QLatin1Char('0'))});
            transaction.commit();
        }
        // A model on its own, apart from the window, so that no grid asks for more rows and each
        // row count follows from the calls made here.
        ClientChoiceModel model(temp_->db());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(0);
        QCOMPARE(model.rowCount(), ClientChoiceModel::kRowsFrom);
        QVERIFY(model.atListStart());
        const auto nameAt = [&model](int row) {
            return model.data(model.index(row, ClientChoiceModel::Naam)).toString();
        };
        const int at300 = model.firstRowAtOrAfter(QStringLiteral("name 3"));
        // Row 0, not row 300: the model now holds a stretch that begins at the name found, so a
        // row number is a place in that stretch and not in the whole list.
        QCOMPARE(at300, 0);
        QCOMPARE(nameAt(at300), QStringLiteral("Name 300"));
        QCOMPARE(model.rowCount(), ClientChoiceModel::kRowsFrom);
        QVERIFY(!model.atListStart());
        // A longer text found among the names held, with a grid's worth held from it: nothing
        // is read again; with fewer, the names are read from it.
        QCOMPARE(model.firstRowAtOrAfter(QStringLiteral("NAME 301")), 1);
        QCOMPARE(nameAt(0), QStringLiteral("Name 300"));
        QCOMPARE(model.rowCount(), ClientChoiceModel::kRowsFrom);
        QCOMPARE(model.firstRowAtOrAfter(QStringLiteral("NAME 31")), 0);
        QCOMPARE(nameAt(0), QStringLiteral("Name 310"));
        QCOMPARE(model.rowCount(), ClientChoiceModel::kRowsFrom);
        // As many rows as the grid shows and one more.
        model.setRowsShown(12);
        QCOMPARE(nameAt(model.firstRowAtOrAfter(QStringLiteral("NAME 5"))),
                 QStringLiteral("Name 500"));
        // Twelve rows shown and one more: the search for 500 had to read anew, and held exactly 13
        // names.
        QCOMPARE(model.rowCount(), 13);
        QCOMPARE(nameAt(model.firstRowAtOrAfter(QStringLiteral("NAME 3"))),
                 QStringLiteral("Name 300"));

        QVERIFY(model.canFetchMore());
        model.fetchMore();
        // The stretch starts at 300 without gaps, so with n rows its last name is 300 + n - 1.
        // With the 13 names of the last search, that was 312 before this read.
        QCOMPARE(nameAt(model.rowCount() - 1),
                 QStringLiteral("Name %1").arg(300 + model.rowCount() - 1));
        // Back to the start, a page at a time.
        int before = 300;
        while (!model.atListStart()) {
            // Names are added in front, so rows already held move down by the number returned.
            // Each step takes a full page, or what is left if that is less, and row 0 must then be
            // the name just that many places earlier.
            const int added = model.readBefore();
            QCOMPARE(added, std::min(before, ClientChoiceModel::kPageSize));
            before -= added;
            QCOMPARE(nameAt(0), QStringLiteral("Name %1").arg(before, 3, 10, QLatin1Char('0')));
        }
        QCOMPARE(before, 0);
        while (model.canFetchMore())
            model.fetchMore();
        QCOMPARE(model.rowCount(), 700);
        for (int row = 0; row < 700; ++row)
            QCOMPARE(nameAt(row), QStringLiteral("Name %1").arg(row, 3, 10, QLatin1Char('0')));
        // With the whole list held, a search reads nothing.
        QCOMPARE(nameAt(model.firstRowAtOrAfter(QStringLiteral("NAME 69"))),
                 QStringLiteral("Name 690"));
        QCOMPARE(model.rowCount(), 700);
        // With all 700 names held, a row number equals the number in the name again, and the
        // search only moves within them.
        const int at100 = model.firstRowAtOrAfter(QStringLiteral("NAME 1"));
        QCOMPARE(nameAt(at100), QStringLiteral("Name 100"));

        // The screen: the name found is at the top of the grid; the keys and the scroll bar go
        // on through the names before it.
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db());
        chooser_->show();
        QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
        typeKeys(QStringLiteral("name 61"));
        QCOMPARE(currentName(), QStringLiteral("Name 610"));
        const auto topName = [this] {
            return c().model()->data(c().model()->index(c().grdKlanten->rowAt(0), 0)).toString();
        };
        QCOMPARE(topName(), QStringLiteral("Name 610"));
        // The name found was the first one held, so moving up 40 rows, from 610 to 570, works only
        // if earlier names are read on the way.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(c().grdKlanten, Qt::Key_Up);
        QCOMPARE(currentName(), QStringLiteral("Name 570"));
        // The grid's own scroll bar covers just the rows held. At its top, earlier names are read
        // in front, so its value must rise above 0 again for the same name to stay on top.
        c().grdKlanten->verticalScrollBar()->setValue(0); // dragged to the top
        const QString top = topName();
        QVERIFY(top < QStringLiteral("Name 570"));
        QVERIFY(c().grdKlanten->verticalScrollBar()->value() > 0);
        QCOMPARE(c().model()->data(c().model()->index(0, 0)).toString() < top, true);
        QCOMPARE(currentName(), QStringLiteral("Name 570"));
        // The arrows and the scrolling left the filter alone, so this key makes it NAME 619.
        typeKeys(QStringLiteral("9"));
        QCOMPARE(currentName(), QStringLiteral("Name 619"));
        // Four characters come off NAME 619, the blank among them. NAME sorts before "Name 000",
        // so the search lands at the start of the list.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        QCOMPARE(c().lblFilter->text(), QStringLiteral("NAME"));
        QCOMPARE(currentName(), QStringLiteral("Name 000"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        QCOMPARE(c().lblFilter->text(), QString());
        typeKeys(QStringLiteral("zz"));
        QCOMPARE(currentName(), QStringLiteral("Name 699"));
        test::strikeKey(Qt::Key_Return);
        QCOMPARE(ScreenExchange.DialogResult, 0);
        QCOMPARE(CurrentClient.id, 699);
    }

    // Two clients of one name look apart: the number and town stand beside the names, and the
    // arrow and Enter choose the one meant.
    void namesakesShowNumberAndTown_data() { test::addEngineRows(); }
    void namesakesShowNumberAndTown() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        addNamesakes(temp_->db());
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db());
        chooser_->show();
        QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
        QStringList captions;
        for (int column = 0; column < c().model()->columnCount(); ++column)
            if (!c().grdKlanten->isColumnHidden(column))
                captions << c().model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"Name", "First Name", "Client Number", "City"}));
        typeKeys(QStringLiteral("peeters"));
        const int first = c().currentRow();
        QCOMPARE(shownCells(first), (QStringList{"PEETERS", "Jan", "PJ000001", "Antwerpen"}));
        QCOMPARE(shownCells(first + 1), (QStringList{"PEETERS", "Jan", "PJ000002", "Gent"}));
        // The search can only reach the first of the two; one row down is number 602.
        QTest::keyClick(c().grdKlanten, Qt::Key_Down);
        test::strikeKey(Qt::Key_Return);
        QCOMPARE(ScreenExchange.DialogResult, 0);
        QCOMPARE(CurrentClient.id, 602);
    }

    // The chooser opens at the client on the caller's screen, even the second of two of one
    // name; one the list does not hold (a contact, a client gone) leaves it at the first name.
    void opensAtTheClientOnScreen_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("onScreen");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("cells");
        // Counted from 0 over the clients of fill() and addNamesakes(): twelve names and the
        // second DAVIS come before the first PEETERS, hence 13. Number 90 has rank 10, because the
        // DAVIS without a first name precedes it.
        QTest::addColumn<int>("rank"); // the clients before it in the list, the contact not
        for (const QString& engine : test::engines()) {
            auto row = [&engine](const char* name, int onScreen, int current, const char* cells,
                                 int rank) {
                QTest::newRow(qPrintable(engine + " " + name))
                    << engine << onScreen << current << cells << rank;
            };
            row("the second namesake", 602, 602, "PEETERS|Jan|PJ000002|Gent", 14);
            row("the first namesake", 601, 601, "PEETERS|Jan|PJ000001|Antwerpen", 13);
            row("a name in the middle", 90, 90, "DAVIS|First DAVIS||", 10);
            row("a contact", 500, 99, "A|First A||", 0);
            row("a client gone", 999, 99, "A|First A||", 0);
            row("none", 0, 99, "A|First A||", 0);
        }
    }
    void opensAtTheClientOnScreen() {
        QFETCH(QString, engine);
        QFETCH(int, onScreen);
        QFETCH(int, current);
        QFETCH(QString, cells);
        QFETCH(int, rank);
        QVERIFY(open(engine));
        // ChooseClient() opens a window of its own, so the one from open() is closed first.
        chooser_.reset();
        addNamesakes(temp_->db());
        // Start values that no row expects, so the checks fail if the dialog never came up and the
        // function below never ran.
        qint32 opened = -1;
        QString shown;
        bool atTop = false;
        qint64 rankShown = -1;
        // Has to be set before ChooseClient(), which does not return while the dialog is open. The
        // function only records what it sees and the checks come afterwards: a failing check
        // inside it would leave just the function, with the dialog still open.
        test::whenModal([&](QWidget* dialog) {
            auto* chooser = qobject_cast<frmKiesKlant*>(dialog);
            const int row = chooser->currentRow();
            opened = chooser->model()->idAt(row);
            QStringList parts;
            for (int column = 0; column < chooser->model()->columnCount(); ++column)
                if (!chooser->grdKlanten->isColumnHidden(column))
                    parts
                        << chooser->model()->data(chooser->model()->index(row, column)).toString();
            shown = parts.join(QLatin1Char('|'));
            atTop = chooser->grdKlanten->rowAt(0) == row;
            // firstRowRank() is the place in the whole list of the first row held; adding the row
            // gives the place of the client itself.
            rankShown = chooser->model()->firstRowRank() + row;
            test::strikeKey(Qt::Key_Return);
        });
        QCOMPARE(ChooseClient(nullptr, onScreen), 0);
        QCOMPARE(opened, current);
        QCOMPARE(shown, cells);
        QVERIFY(atTop);
        QCOMPARE(rankShown, qint64(rank));
        QCOMPARE(CurrentClient.id, current);
    }

    // The scroll bar is the whole list's: its thumb stands where the rows shown are in it (the
    // grid holds only a stretch), after a search, at the end, and at a client opened on; moving
    // it shows the list from there, reading what the grid does not hold.
    void scrollBarShowsThePlaceInTheWholeList_data() { test::addEngineRows(); }
    void scrollBarShowsThePlaceInTheWholeList() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        fillLong(temp_->db());
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db());
        chooser_->show();
        QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
        QScrollBar* bar = c().scrKlanten;
        QVERIFY(bar->isVisible());
        QVERIFY(!c().grdKlanten->verticalScrollBar()->isVisible());
        const int page = bar->pageStep();
        QVERIFY(page > 3);
        QCOMPARE(bar->minimum(), 0);
        // The highest value is the place of the top row when the last page is in view, so it is
        // 700 less the rows of one page.
        QCOMPARE(bar->maximum(), 700 - page);
        QCOMPARE(bar->value(), 0);

        typeKeys(QStringLiteral("name 6"));
        QCOMPARE(currentName(), QStringLiteral("Name 600"));
        QCOMPARE(bar->value(), 600);
        typeKeys(QStringLiteral("zz")); // past the last name: the list's end
        QCOMPARE(currentName(), QStringLiteral("Name 699"));
        QCOMPARE(bar->value(), bar->maximum());
        // NAME 6ZZ has eight characters, so this empties the filter and returns to the first name.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(c().grdKlanten, Qt::Key_Backspace);
        QCOMPARE(currentName(), QStringLiteral("Name 000"));
        QCOMPARE(bar->value(), 0);

        const auto nameOf = [](int rank) {
            return QStringLiteral("Name %1").arg(rank, 3, 10, QLatin1Char('0'));
        };
        bar->setSliderPosition(300); // dragged
        QCOMPARE(topName(), nameOf(300));
        QCOMPARE(bar->value(), 300);
        // Starts the action itself, as a click on the bar would, so the test does not depend on
        // where the style draws the arrows.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // a click on the arrow up
        QCOMPARE(topName(), nameOf(299));
        QCOMPARE(bar->value(), 299);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd); // a click below the thumb
        QCOMPARE(topName(), nameOf(299 + page));
        QCOMPARE(bar->value(), 299 + page);
        bar->setSliderPosition(bar->maximum());
        QCOMPARE(topName(), nameOf(700 - page));
        QCOMPARE(bar->value(), bar->maximum());
        // The current row went with the rows shown; the keys go on from it.
        QCOMPARE(currentName(), nameOf(700 - page));
        QTest::keyClick(c().grdKlanten, Qt::Key_PageDown);
        QTest::keyClick(c().grdKlanten, Qt::Key_PageDown);
        QCOMPARE(currentName(), nameOf(699));
        QCOMPARE(bar->value(), bar->maximum());
        test::strikeKey(Qt::Key_Return);
        QCOMPARE(CurrentClient.id, 699);

        // Opened at a client, the thumb stands at its place.
        chooser_ = std::make_unique<frmKiesKlant>(temp_->db(), nullptr, 350);
        chooser_->show();
        QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
        QCOMPARE(currentName(), nameOf(350));
        QCOMPARE(topName(), nameOf(350));
        QCOMPARE(c().scrKlanten->value(), 350);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(c().grdKlanten, Qt::Key_Up);
        QCOMPARE(currentName(), nameOf(347));
        QCOMPARE(topName(), nameOf(347)); // up from the first row held, a row at a time
        QCOMPARE(c().scrKlanten->value(), 347);
    }

    void emptyListCannotSelect_data() { test::addEngineRows(); }
    void emptyListCannotSelect() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        // Values set beforehand, so that a key that chose something from the empty list would show
        // as a change.
        CurrentClient.id = 42;
        CurrentClient.naam = QStringLiteral("KEPT");
        QVERIFY(!c().cmdSelect->isEnabled());
        QTest::keyClick(c().grdKlanten, Qt::Key_Return);
        QTest::keyClick(c().grdKlanten, Qt::Key_F10);
        // Typing still fills the filter although there is nothing to find, and the window stays
        // open until Escape, which leaves -1 as the result.
        typeKeys(QStringLiteral("a"));
        QVERIFY(c().isVisible());
        QCOMPARE(c().lblFilter->text(), QStringLiteral("A"));
        QTest::keyClick(c().grdKlanten, Qt::Key_Escape);
        QVERIFY(!c().isVisible());
        QCOMPARE(ScreenExchange.DialogResult, -1);
        QCOMPARE(CurrentClient.id, 42);
        QCOMPARE(CurrentClient.naam, QStringLiteral("KEPT"));
    }

    void chooseClientReturnsTheResult_data() { test::addEngineRows(); }
    void chooseClientReturnsTheResult() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        chooser_.reset();
        CurrentClient.id = 7;
        // The typed letter moves the current row to BAKER before Escape, so an unchanged number 7
        // shows that moving through the list chooses nothing; only a selection writes
        // CurrentClient.
        test::whenModal([](QWidget* dialog) {
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("b"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(ChooseClient(), -1);
        QCOMPARE(CurrentClient.id, 7);
        test::whenModal([](QWidget* dialog) {
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("b"));
            // The button is found by its object name, so that name has to stay cmdSelect.
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdSelect"), Qt::LeftButton);
        });
        QCOMPARE(ChooseClient(), 0);
        QCOMPARE(CurrentClient.naam, QStringLiteral("BAKER"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it is
// included at the end, where the class definition it needs is known.
KDT_TEST_MAIN(TestChooser)
#include "tst_chooser.moc"
