// The Subscribing program on the screen: its start-up, the menu states, the band-number grid
// under real keys, saving and the printed list, the quick pigeon finder and ring linking, on
// every engine.
#include "clients/frmKiesKlant.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "subscribing/Startup.h"
#include "subscribing/frmQuick.h"
#include "subscribing/frmsubscribing.h"
#include "tests/subscribing/BandFixture.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PdfText.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"
#include "ui/frmDatabase.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// Gives the last two digits of the current year, so 2004 becomes "04". The band grid fills in this
// value for a year that is left too short, so expectations are computed from the clock and not
// written as a fixed number.
QString thisYear() {
    return QString::number(QDate::currentDate().year()).right(2);
}

} // namespace

// Drives the real window with real key events and checks the result on the screen, in the database
// and in the printed list. Most tests start with open(), which builds a fresh database, the window
// and a chosen fancier; the tests of the finder alone build their own BandFixture and frmQuick.
// Modal dialogs are answered by a handler registered with whenModal before the click that opens
// them, message boxes by answers queued in MessageSeam. The _data functions mostly repeat a test
// for each engine.
class TestFrmSubscribing : public QObject {
    Q_OBJECT

    std::unique_ptr<BandFixture> fixture_;
    // Declared after fixture_ on purpose: members are destroyed in reverse order, so the window
    // goes before the database it was constructed with. cleanup() keeps the same order by hand.
    std::unique_ptr<frmsubscribing> window_;
    // Filled by the list printer that open() installs. A request keeps its printCopy callable, so
    // a test can draw the list into a PDF after the save has returned and the grid is already
    // empty.
    QList<PrintRequest> printed_;
    // Id of the client PEETERS Jan that open() adds. Tests use it as the expected owner of stored
    // pigeons and as the expected fancierId().
    qint32 peeters_ = 0;

    // Both shortcuts dereference the unique pointers without a check, so they may be used only
    // after open() has succeeded. A test with its own local fixture must not call them.
    frmsubscribing& w() { return *window_; }
    Database& db() { return fixture_->db(); }

    // The window on a fresh database, in the entry state, with PEETERS chosen by Find Next
    // Fancier when `chooseFancier`.
    bool open(const QString& engine, bool chooseFancier = true) {
        // The fixture has to exist before db() is used below. When the temporary database could
        // not be made the function returns false at once, and the QVERIFY around open() ends the
        // test there.
        fixture_ = std::make_unique<BandFixture>(engine);
        if (!fixture_->temp().ok())
            return false;
        // The current database is a process-wide setting, set before the window is built and put
        // back to nullptr in cleanup(), so that it does not point at a fixture that is gone.
        Database::setCurrent(&db());
        peeters_ = fixture_->addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        window_ = std::make_unique<frmsubscribing>(db());
        // Replaces the printer with a recorder. Returning true tells the window that the list was
        // printed, after which it empties the grid and drops the fancier;
        // refusedPrintKeepsTheFancier shows the other outcome, where both stay.
        window_->setListPrinter([this](const PrintRequest& request) {
            printed_.append(request);
            return true;
        });
        // The window must be active before keys are sent to it. The same call is repeated further
        // down because the client chooser is a window of its own and takes the activation while it
        // is open.
        if (!showActive(window_.get()))
            return false;
        // Enters band entry, the state in which menuStates reads "01110001". The Find Next Fancier
        // button used next belongs to the panel that this state shows.
        w().Command1[0]->click();
        if (chooseFancier)
            chooseNextFancier(QStringLiteral("P"));
        if (!showActive(window_.get()))
            return false;
        // Focus is confirmed by waiting, not assumed: tests type as soon as open() returns, and
        // keys sent before the grid has the focus would not reach it.
        w().FlexRings->setFocus();
        return QTest::qWaitFor([this] { return w().FlexRings->hasFocus(); });
    }

    // Command2[2] is the Find Next Fancier button on the band-entry panel. Tests that want Find
    // Fancier in the menu pass Command1[2] to chooseFancier instead.
    void chooseNextFancier(const QString& startOfName) {
        chooseFancier(w().Command2[2], startOfName);
    }

    // Chooses in the client chooser that the button opens the first client whose name starts so.
    void chooseFancier(QPushButton* button, const QString& startOfName) {
        // The handler must be registered before the click, because the click opens a modal dialog
        // and comes back only when that dialog is closed. The letters typed in the grid move to
        // the first name that starts so, and Enter takes it and closes the chooser, which lets the
        // click return.
        whenModal([startOfName](QWidget* chooser) {
            QWidget* grid = chooser->findChild<QWidget*>(QStringLiteral("grdKlanten"));
            QTest::keyClicks(grid, startOfName);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        button->click();
    }

    // The first page of the last list handed to the printer, printed into a PDF.
    PdfPage printedFirstPage() {
        // Gives an empty page when nothing was printed, when drawing fails or when the PDF cannot
        // be read. A search in an empty page finds nothing, so a test that wants a text to be
        // absent should first check that another text is present, as listHeadedByTheChosenFancier
        // does.
        if (printed_.isEmpty())
            return {};
        // The folder is deleted when the function returns. That is early enough, because
        // readPdfWords has by then turned the file into words with their positions.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list.pdf"));
        QPrinter pdf(QPrinter::HighResolution);
        SetUpPdfPrinter(pdf, file);
        // One copy is drawn whatever number the request asks for, so the page count of the PDF is
        // that of a single list.
        if (!PrintCopies(pdf, 1, printed_.last().printCopy))
            return {};
        QString error;
        const QList<PdfPage> pages = readPdfWords(file, &error);
        return pages.isEmpty() ? PdfPage() : pages.first();
    }

    // The entries the finder's list shows, from top to bottom.
    static QStringList shownEntries(QListView* list) {
        // Reads the entries from the model, through the column the list displays, so entries
        // scrolled out of sight are included. An entry can hold two lines, the band number and the
        // owner, parted by a line feed.
        QStringList shown;
        QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, list->modelColumn()).data().toString();
        return shown;
    }

    // The stored pigeon with the band number: country, year, full band number, owner and the
    // client of its ownership row.
    QStringList storedPigeon(const QString& ringCode) {
        // The owner is stored twice, in Duiven.IDEigenaar and as a row of Eigenaar, and this reads
        // both so that a test can see them agree. The LEFT JOIN keeps a pigeon without an
        // ownership row in the result, with an empty last field. No such band number gives an
        // empty list, which equals none of the five-field expectations.
        QSqlQuery row = db().run(
            QStringLiteral("SELECT d.Landcode, d.Jaar, d.Ringcompleet, d.IDEigenaar, e.IDklant "
                           "FROM Duiven d LEFT JOIN Eigenaar e ON e.IDDuif = d.IDDuif "
                           "WHERE d.RingCode = ?"),
            {ringCode});
        if (!row.next())
            return {};
        return {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                row.value(3).toString(), row.value(4).toString()};
    }

    // Rows count from 1 here, while FlexRings itself counts from 0: after the first Enter
    // currentRow() is 1 and the same row is read with cell(2, col). Column 0 is the country, 1 the
    // year, 2 the band number and 3 the composed number such as BE-04-123.
    QString cell(int row, int col) { return w().cell(row, col); }

    // Moves to a cell with the arrow keys from row 1 column 0 of the current row.
    void goToColumn(int col) {
        // Needs a grid with a fancier chosen. In the inert grid the arrow keys leave the column
        // where it is, as gridIsInertWithoutFancier checks, and these loops would not end. Each
        // step also processes the cell it leaves: going from column 0 to 2 over untouched cells
        // fills in three spaces as the country and the current year.
        while (w().FlexRings->currentColumn() < col)
            strikeKey(Qt::Key_Right);
        while (w().FlexRings->currentColumn() > col)
            strikeKey(Qt::Key_Left);
    }

    // Types one row the way a clerk does. It first walks back to column 0, because after Enter the
    // cursor stands in column 2 of the new row. The closing Enter composes column 3, opens the
    // next row with the same country and year, and leaves the cursor on its band number, so a
    // following number of the same series can be typed alone.
    void enterRow(const QString& fed, const QString& year, const QString& band) {
        goToColumn(0);
        typeKeys(fed);
        strikeKey(Qt::Key_Right);
        typeKeys(year);
        strikeKey(Qt::Key_Right);
        typeKeys(band);
        strikeKey(Qt::Key_Return);
    }

private slots:
    // The program's own title, as Subscribing's application object sets it.
    void initTestCase() { setProgramMessageTitle(QStringLiteral("Subscriptions")); }
    // Clears what lives outside the test object: the recorded messages, the chosen client and the
    // exchange slots between screens. A fancier or a dialog result left by one test would
    // otherwise be the starting point of the next.
    void init() {
        MessageSeam::reset();
        CurrentClient = ClientSlot();
        ScreenExchange = ScreenExchangeSlots();
        printed_.clear();
    }
    // Undoes the test from the outside in. The language comes first because a failing QCOMPARE
    // returns from the function at once, and a Dutch desk left behind would change the texts that
    // later tests compare.
    void cleanup() {
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"));
        InstallProgramLanguage();
        // An answer still waiting means that a message the test expected was never shown, so the
        // test fails even when its own checks passed.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        // The window goes first, then the current-database pointer, then the fixture that owns the
        // database. In another order the window or the pointer would outlive what it refers to.
        window_.reset();
        Database::setCurrent(nullptr);
        fixture_.reset();
    }

    // The path lies in a subfolder that is not made, so opening must fail. The program has to say
    // so once, naming the path under its own title, and end with exit code 1. The settings are
    // cleared before and after, since the other start-up tests read the same key.
    void missingDatabaseEndsTheProgram() {
        clearSettings();
        QTemporaryDir folder;
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("Database"),
                           folder.filePath(QStringLiteral("missing/KDT.MDB")));
        MessageSeam::queueAnswers({MsgOk});
        // A process can have only one QApplication and the test's main function has made it
        // already, so that one is handed to runSubscribing.
        QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QCOMPARE(runSubscribing(*app), 1);
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Subscriptions"));
        QVERIFY(asked[0].message.contains(QStringLiteral("missing/KDT.MDB")));
        clearSettings();
    }

    void startsOnTheDatabaseOfTheSetting_data() { addEngineRows(); }
    // Goes through startSubscribing and not open(), because the point is that the program finds
    // its database through the setting. The window is a local variable here, so the test itself
    // destroys it and clears the current database before temp is destroyed at the end of the
    // function.
    void startsOnTheDatabaseOfTheSetting() {
        QFETCH(QString, engine);
        TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        clearSettings();
        Settings::setValue(QStringLiteral("Database"), QStringLiteral("Database"), temp.setting());
        QString failure;
        std::unique_ptr<frmsubscribing> window = startSubscribing(&failure);
        QVERIFY2(window, qPrintable(failure));
        QCOMPARE(window->windowTitle(), QStringLiteral("Subscribing pigeons"));
        QVERIFY(window->isVisible());
        // Exit ends without a question.
        window->Command1[7]->click();
        QVERIFY(!window->isVisible());
        // No answer was queued and no message was recorded, so neither the start nor Exit asked
        // anything.
        QVERIFY(MessageSeam::asked().isEmpty());
        window.reset();
        Database::setCurrent(nullptr);
        clearSettings();
    }

    // Installed beside nothing, the band-entry program makes and uses the same user's database
    // the main program would.
    void firstStartCreatesTheUsersDatabase() {
        // Without settings the program has to ask where it stands, and FreshHome gives it a home
        // folder with no data in it. The one queued answer is for the message that tells where the
        // new database was made.
        clearSettings();
        FreshHome home;
        QTemporaryDir programFolder;
        MessageSeam::queueAnswers({MsgOk});
        // The same language question as the main program's: Dutch, with the keyboard.
        // Then where the data are, asked in Dutch already: Enter keeps them on this computer.
        QString databaseTitle;
        // Two dialogs follow each other, so the handlers are nested. The outer one runs while the
        // language question is open and registers the inner one before its own Enter closes that
        // question; registered later, the inner one could miss the database question. Two presses
        // of Down move from the first language to the third, which is stored as "2", Dutch.
        whenModal([&](QWidget*) {
            whenModal([&](QWidget* modal) {
                QVERIFY(qobject_cast<frmDatabase*>(modal));
                databaseTitle = modal->windowTitle();
                strikeKey(Qt::Key_Return);
            });
            strikeKey(Qt::Key_Down);
            strikeKey(Qt::Key_Down);
            strikeKey(Qt::Key_Return);
        });
        QString failure;
        std::unique_ptr<frmsubscribing> window = startSubscribing(&failure, programFolder.path());
        // The title "Databank" shows that the language was in force before the second question was
        // asked, not only after the start had finished.
        QCOMPARE(databaseTitle, QStringLiteral("Databank"));
        QCOMPARE(Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal")),
                 QStringLiteral("2"));
        QCOMPARE(WorkstationLanguage(), QStringLiteral("nl"));
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(window->isVisible());
        // The folder is listed while the window is still open. SQLite removes the -wal and -shm
        // files when the last connection closes, so after window.reset() the expected list would
        // be a different one. entryList sorts by name, which makes the comparison stable.
        QCOMPARE(DatabasePath, QDir(home.deskFolder()).filePath(QStringLiteral("KDT.MDB")));
        // The open database's write-ahead log lies beside it while the program runs.
        QCOMPARE(QDir(home.deskFolder()).entryList(QDir::Files, QDir::Name),
                 QStringList({"KDT.CNF", "KDT.MDB", "KDT.MDB-shm", "KDT.MDB-wal"}));
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        // The program's title, in the language just chosen.
        QCOMPARE(asked[0].title, QStringLiteral("Inschrijvingen"));
        QVERIFY2(asked[0].message.contains(DatabasePath), qPrintable(asked[0].message));
        window.reset();
        Database::setCurrent(nullptr);
    }

    void menuStates_data() { addEngineRows(); }
    // Walks through the three states of the program: band entry, where open() leaves it, then ring
    // linking, then the menu alone. A state is checked by its enabled buttons and its visible
    // panel together.
    void menuStates() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        // Writes one digit for each button of Command1, from index 0 on the left. "01110001"
        // therefore means that buttons 1, 2, 3 and 7 can be pressed; Exit, button 7, is enabled in
        // all three states.
        auto enabled = [this] {
            QString states;
            for (QPushButton* button : w().Command1)
                states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return states;
        };
        QCOMPARE(enabled(), QStringLiteral("01110001"));
        QVERIFY(w().SSFedRings->isVisible());
        w().Command1[1]->click();
        QCOMPARE(enabled(), QStringLiteral("10001101"));
        QVERIFY(w().SSScanRings->isVisible());
        QVERIFY(!w().SSFedRings->isVisible());
        w().Command1[5]->click();
        QCOMPARE(enabled(), QStringLiteral("11000011"));
        QVERIFY(!w().SSScanRings->isVisible());
        QVERIFY(!w().SSFedRings->isVisible());
    }

    // The menu alone is a window no wider than the menu; band entry and ring linking widen it to
    // hold their panel beside the menu, and leaving them narrows it again.
    void menuStateFitsTheMenu_data() { addEngineRows(); }
    // Visits each state through the keyboard and measures the window after every change. open()
    // without a fancier starts in band entry, whose width is kept as the measure for ring linking
    // later on.
    void menuStateFitsTheMenu() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        frmsubscribing& window = w();
        // Presses with the Space key on the focused button, so the change of state also goes
        // through the focus handling that a plain click() would pass by. The wait is needed
        // because the key goes to whatever has the focus at that moment.
        const auto press = [](QPushButton* button) {
            button->setFocus();
            QTRY_VERIFY(button->hasFocus());
            strikeKey(Qt::Key_Space);
        };
        const auto panelBesideMenu = [&window](QWidget* panel) {
            QVERIFY(panel->isVisible());
            QVERIFY(panel->geometry().right() < window.SSMenu->x());
            QVERIFY(window.SSMenu->geometry().right() < window.width());
        };
        // The menu must fill at least eight tenths of the window. The test multiplies to stay in
        // whole numbers: a menu 200 wide passes in a window of 250 (2000 against 2000) and fails
        // in one of 251 (2000 against 2008).
        const auto menuAlone = [&window] {
            QVERIFY(!window.SSFedRings->isVisible() && !window.SSScanRings->isVisible());
            QVERIFY(window.SSMenu->geometry().right() < window.width());
            QVERIFY2(window.SSMenu->width() * 10 >= window.width() * 8,
                     qPrintable(QStringLiteral("menu %1 wide in a window %2 wide")
                                    .arg(window.SSMenu->width())
                                    .arg(window.width())));
        };
        panelBesideMenu(window.SSFedRings);
        // Taken before the window narrows. Ring linking must come back to exactly this width, so
        // the two panels share one window size.
        const int wide = window.width();
        press(window.Command1[3]); // leave band entry
        menuAlone();
        press(window.Command1[1]); // ring linking
        panelBesideMenu(window.SSScanRings);
        QCOMPARE(window.width(), wide);
        press(window.Command1[5]); // leave ring linking
        menuAlone();
        press(window.Command1[0]); // band entry
        panelBesideMenu(window.SSFedRings);
    }

    // Switched to ring linking with its button, from band entry or from the menu, the keyboard
    // is on the pigeon search, where ring linking starts: a Space opens the finder and the
    // program goes on (left on the next enabled menu button, it pressed Exit).
    void ringLinkingTakesTheKeyboard_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("fromMenu");
        for (const QString& engine : engines()) {
            QTest::newRow(qPrintable(engine + " from band entry")) << engine << false;
            QTest::newRow(qPrintable(engine + " from the menu")) << engine << true;
        }
    }
    // Uses a counting finder that returns 0, no pigeon, so the second Space proves only where the
    // keyboard is: searches becomes 1 when it lands on the pigeon search. The first Space presses
    // the ring-linking button, which is disabled in the new state and so cannot keep the focus.
    void ringLinkingTakesTheKeyboard() {
        QFETCH(QString, engine);
        QFETCH(bool, fromMenu);
        QVERIFY(open(engine, false));
        int searches = 0;
        w().setPigeonFinder([&searches](QWidget*) {
            ++searches;
            return 0;
        });
        // Takes the way through the menu: Command1[3] leaves band entry first, so ring linking is
        // then started with neither panel shown.
        if (fromMenu) {
            w().Command1[3]->setFocus();
            QTRY_VERIFY(w().Command1[3]->hasFocus());
            strikeKey(Qt::Key_Space);
            QVERIFY(!w().SSFedRings->isVisible());
        }
        w().Command1[1]->setFocus();
        QTRY_VERIFY(w().Command1[1]->hasFocus());
        strikeKey(Qt::Key_Space);
        QVERIFY(w().SSScanRings->isVisible());
        strikeKey(Qt::Key_Space);
        QVERIFY(w().isVisible());
        QCOMPARE(searches, 1);
        QCOMPARE(QApplication::focusWidget(), w().Command3[2]);
    }

    void gridIsInertWithoutFancier_data() { addEngineRows(); }
    // Checks the grid before a fancier is chosen and again after a save, because a save drops the
    // fancier and must bring back the same inert state. In that state letters, Right and Enter
    // leave the single empty row and the cursor as they were.
    void gridIsInertWithoutFancier() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        typeKeys(QStringLiteral("BE"));
        strikeKey(Qt::Key_Right);
        strikeKey(Qt::Key_Return);
        QCOMPARE(cell(1, 0), QString());
        QCOMPARE(w().FlexRings->currentColumn(), 0);
        QCOMPARE(w().FlexRings->rowCount(), 1);

        // The address fields are compared as well as the name, since the choice has to fill the
        // whole panel. The grid takes keys from here on.
        chooseNextFancier(QStringLiteral("P"));
        QVERIFY(showActive(window_.get()));
        QCOMPARE(w().FedVar[0]->text(), QStringLiteral("PEETERS Jan"));
        QCOMPARE(w().FedVar[1]->text(), QStringLiteral("Molenweg 7"));
        QCOMPARE(w().FedVar[3]->text(), QStringLiteral("Brugge"));
        w().FlexRings->setFocus();
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("123"));
        QCOMPARE(cell(1, 3), QStringLiteral("BE-04-123"));
        // A save whose list was printed starts afresh: the pigeon is stored, the fancier id
        // returns to 0, the name is cleared and the grid is back to one empty row.
        w().Command2[0]->click();
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 1);
        QCOMPARE(w().fancierId(), 0);
        QCOMPARE(w().FedVar[0]->text(), QString());
        QCOMPARE(w().FlexRings->rowCount(), 1);
        QCOMPARE(cell(1, 3), QString());

        // After the save the grid waits for the next fancier.
        w().FlexRings->setFocus();
        typeKeys(QStringLiteral("NL"));
        QCOMPARE(cell(1, 0), QString());
    }

    void columnRules_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        for (const QString& engine : engines()) {
            // Returns the row by reference, so the remaining columns can be streamed in after the
            // engine. The engine is also part of the row's name, which keeps the names distinct
            // when the loop runs for the next engine.
            auto row = [&engine](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name)))
                       << engine;
            };
            // A year needs two digits; with only one, the current year takes its place. Longer
            // input keeps its last two digits, so 2004 in the next row becomes 04.
            row("year of one digit") << 1 << "7" << thisYear();
            row("year of four digits") << 1 << "2004"
                                       << "04";
            row("letters refused in the year") << 1 << "a0b4"
                                               << "04";
            // The country is put in capitals and keeps its last three letters, so belg loses its
            // first letter and becomes ELG. A country left empty in row 1 becomes three spaces,
            // which keeps the column three wide.
            row("country of four letters") << 0 << "belg"
                                           << "ELG";
            row("empty country in row 1") << 0 << ""
                                          << "   ";
            // The band number is cut at the other end: it keeps the first ten characters and the
            // eleventh is not taken.
            row("band number cut to 10") << 2 << "12345678901"
                                         << "1234567890";
            // Only digits, slash and hyphen get through: from 1a2/3-4b the a and the b are dropped
            // and 12/3-4 remains.
            row("band number refuses letters, takes / and -") << 2 << "1a2/3-4b"
                                                              << "12/3-4";
        }
    }
    // Types into one cell of the first row and compares it after the cursor has left it, because
    // some of the rules apply only then. Column 0 can be left only to the right; the others are
    // left to the left.
    void columnRules() {
        QFETCH(QString, engine);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QVERIFY(open(engine));
        goToColumn(col);
        typeKeys(typed);
        // Leaving the cell with the arrow key processes it.
        strikeKey(col == 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(cell(1, col), left);
    }

    void backspaceRemovesTheLastCharacter_data() { addEngineRows(); }
    void backspaceRemovesTheLastCharacter() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        goToColumn(2);
        typeKeys(QStringLiteral("123"));
        strikeKey(Qt::Key_Backspace);
        QCOMPARE(cell(1, 2), QStringLiteral("12"));
        // Two characters are left and three Backspaces follow, so the last one falls on an empty
        // cell and must change nothing. Enter then has no band number to compose, and the row
        // count and the current row stay the same.
        strikeKey(Qt::Key_Backspace);
        strikeKey(Qt::Key_Backspace);
        strikeKey(Qt::Key_Backspace);
        QCOMPARE(cell(1, 2), QString());
        // Enter on an empty band number stays in the row.
        strikeKey(Qt::Key_Return);
        QCOMPARE(w().FlexRings->rowCount(), 1);
        QCOMPARE(w().FlexRings->currentRow(), 0);
    }

    void enterComposesAndMovesDown_data() { addEngineRows(); }
    // Follows two Enters in a row. The first composes BE-04-123 and opens row 2 with the cursor on
    // the band number; the second needs only 124 typed, since country and year came down from row
    // 1, and opens row 3. No message may appear, as neither number is a duplicate.
    void enterComposesAndMovesDown() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("123"));
        QCOMPARE(cell(1, 3), QStringLiteral("BE-04-123"));
        QCOMPARE(w().FlexRings->rowCount(), 2);
        QCOMPARE(w().FlexRings->currentRow(), 1);
        QCOMPARE(w().FlexRings->currentColumn(), 2);
        // The new row is scrolled to the top as far as the grid scrolls.
        QVERIFY(w().FlexRings->viewport()->rect().contains(
            w().FlexRings->visualItemRect(w().FlexRings->item(1, 2))));
        typeKeys(QStringLiteral("124"));
        strikeKey(Qt::Key_Return);
        QCOMPARE(cell(2, 3), QStringLiteral("BE-04-124"));
        QCOMPARE(cell(2, 0), QStringLiteral("BE"));
        QCOMPARE(cell(2, 1), QStringLiteral("04"));
        QCOMPARE(w().FlexRings->rowCount(), 3);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void duplicatesReported_data() { addEngineRows(); }
    // A band number is looked for in two places, the rows of the grid and the stored pigeons of
    // the chosen fancier, and each has its own message. The test meets them one after the other
    // and counts the messages.
    void duplicatesReported() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        fixture_->addPigeon(peeters_, "NL", "05", "9");
        // The UPDATE has no WHERE, which is right only while this is the single pigeon in the
        // table. The pigeon of WOUTERS is therefore added afterwards, and its own UPDATE is
        // limited to that owner.
        db().run(QStringLiteral("UPDATE Duiven SET Ringcompleet = 'NL-05-9'"));
        // The same ring of another fancier is not looked at.
        const qint32 other = fixture_->addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"));
        fixture_->addPigeon(other, "BE", "04", "5");
        db().run(QStringLiteral("UPDATE Duiven SET Ringcompleet = 'BE-04-5' WHERE IDEigenaar = ?"),
                 {other});

        // The first BE-04-5 passes in silence: no earlier row holds it, and the stored pigeon with
        // that number belongs to WOUTERS. The same number in the next row then matches one row of
        // the grid.
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("5"));
        QVERIFY(MessageSeam::asked().isEmpty());
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("5"));
        // Processed twice on Enter: one message per matching row each time.
        QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        for (const MessageSeam::Asked& message : asked) {
            QCOMPARE(message.message, QStringLiteral("Pigeon BE-04-5 already entered"));
            QCOMPARE(message.title, QStringLiteral("Subscriptions"));
            QCOMPARE(message.style, int(MsgExclamation));
        }
        // Empties the recorded messages, so the count below covers the stored duplicate alone. The
        // cell is left with Left this time, which processes it once, so one answer is queued where
        // Enter needed two.
        MessageSeam::reset();
        goToColumn(0);
        typeKeys(QStringLiteral("NL"));
        strikeKey(Qt::Key_Right);
        typeKeys(QStringLiteral("05"));
        strikeKey(Qt::Key_Right);
        typeKeys(QStringLiteral("9"));
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_Left);
        asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, QStringLiteral("Pigeon NL-05-9 already in database"));
    }

    void blankRowsSkippedOnSave_data() { addEngineRows(); }
    // Leaves gaps in the grid and checks that only rows with a band number are stored, with
    // consecutive ids and one ownership row each.
    void blankRowsSkippedOnSave() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        const int before = fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven"));
        // A click straight into the band number leaves the year of row 1 untouched: blank.
        QTest::mouseClick(w().FlexRings->viewport(), Qt::LeftButton, {},
                          w().FlexRings->visualItemRect(w().FlexRings->item(0, 2)).center());
        QCOMPARE(w().FlexRings->currentColumn(), 2);
        // Four numbers make five rows, the last one empty with the cursor in it. From there two
        // Ups reach row 3, whose 3 is removed, and two more reach row 1, whose 1 is removed. Rows
        // 2 and 4 remain for the save.
        for (const char* band : {"1", "2", "3", "4"}) {
            typeKeys(QString::fromLatin1(band));
            strikeKey(Qt::Key_Return);
        }
        QCOMPARE(w().FlexRings->rowCount(), 5);
        // Rows 1 and 3 lose their band numbers again.
        strikeKey(Qt::Key_Up);
        strikeKey(Qt::Key_Up);
        strikeKey(Qt::Key_Backspace);
        strikeKey(Qt::Key_Up);
        strikeKey(Qt::Key_Up);
        strikeKey(Qt::Key_Backspace);
        QCOMPARE(cell(1, 2), QString());
        QCOMPARE(cell(3, 2), QString());
        w().Command2[0]->click();

        // Sorted by id, so the two pigeons just saved are the last two rows and the order of the
        // grid can be compared with the order of storing.
        QSqlQuery rows = db().run(QStringLiteral(
            "SELECT IDDuif, Landcode, Jaar, RingCode, IDEigenaar, IDGeslacht FROM Duiven "
            "ORDER BY IDDuif"));
        QList<QStringList> stored;
        QList<int> ids;
        while (rows.next()) {
            ids.append(rows.value(0).toInt());
            stored.append({rows.value(1).toString(), rows.value(2).toString(),
                           rows.value(3).toString(), rows.value(4).toString(),
                           rows.value(5).toString()});
        }
        QCOMPARE(stored.size(), before + 2);
        // The ids differ by exactly 1 although an empty row lies between the two pigeons in the
        // grid: a skipped row uses up no id.
        QCOMPARE(ids.last(), ids[ids.size() - 2] + 1);
        const QString owner = QString::number(peeters_);
        // Country "   " and the year left blank in row 1 reach the database as a single space.
        QCOMPARE(stored[stored.size() - 2], (QStringList{" ", " ", "2", owner, "3"}));
        QCOMPARE(stored.last(), (QStringList{" ", " ", "4", owner, "3"}));
        // Two ownership rows for two pigeons: the skipped rows leave nothing behind in Eigenaar
        // either.
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Eigenaar WHERE IDklant = ?"),
                                 {peeters_}),
                 2);
        // Row 1 has no band number: nothing is printed.
        QVERIFY(printed_.isEmpty());
    }

    void saveFailureKeepsTheGrid_data() { addEngineRows(); }
    // A save is one unit: a failure part-way must leave neither pigeon stored and the typed work
    // still on the screen, so that the clerk can save again.
    void saveFailureKeepsTheGrid() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        // Walking to column 2 passes the country and the year without typing. That is why cell(2,
        // 3) is expected below as three spaces, a hyphen, the current year and -2.
        goToColumn(2);
        typeKeys(QStringLiteral("1"));
        strikeKey(Qt::Key_Return);
        typeKeys(QStringLiteral("2"));
        strikeKey(Qt::Key_Return);
        // The second pigeon's ownership row cannot be written: the first goes too.
        db().run(QStringLiteral("DROP TABLE Eigenaar"));
        MessageSeam::queueAnswers({MsgOk});
        w().Command2[0]->click();
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Subscriptions"));
        // The Duiven table itself still exists and could take rows, so a count of 0 shows that
        // what was written before the failure was undone.
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 0);
        QCOMPARE(cell(2, 3), QStringLiteral("   -") + thisYear() + QStringLiteral("-2"));
        QCOMPARE(w().fancierId(), peeters_);
        QVERIFY(printed_.isEmpty());
    }

    // The list is headed by the fancier's record as it is read again at printing; when that read
    // fails, the clerk is told and the list is printed with the record read when the fancier was
    // chosen (the band numbers are stored either way).
    void failedRereadOfTheFancierIsToldAndTheListPrinted_data() { addEngineRows(); }
    // Separates the save from the printing. Renaming Klanten leaves Duiven and Eigenaar usable, so
    // the band number is stored and only the reading of the fancier for the list's heading fails.
    void failedRereadOfTheFancierIsToldAndTheListPrinted() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("1000"));
        db().run(QStringLiteral("ALTER TABLE Klanten RENAME TO KlantenElders"));
        MessageSeam::queueAnswers({MsgOk});
        w().Command2[0]->click();
        QCOMPARE(MessageSeam::asked().size(), 1);
        const MessageSeam::Asked told = MessageSeam::asked().first();
        // Only the start is compared; the full message is shown if that fails.
        QVERIFY2(told.message.startsWith(QStringLiteral(
                     "The fancier's record was not read again: the database refused it. The list "
                     "is headed by the record as it was when the fancier was chosen.")),
                 qPrintable(told.message));
        QCOMPARE(told.title, QStringLiteral("Subscriptions"));
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 1);
        QCOMPARE(printed_.size(), 1);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list.pdf"));
        QPrinter pdf(QPrinter::HighResolution);
        SetUpPdfPrinter(pdf, file);
        QVERIFY(PrintCopies(pdf, 1, printed_[0].printCopy));
        QString error;
        const QList<PdfPage> pages = readPdfWords(file, &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        // Name and town can come only from the record kept since the fancier was chosen, as the
        // table cannot be read under its name any more. The list still counts as printed, so the
        // fancier is dropped at the end.
        QVERIFY(!pages[0].find(QStringLiteral("PEETERS Jan")).isEmpty());
        QVERIFY(!pages[0].find(QStringLiteral("8000 Brugge")).isEmpty());
        QCOMPARE(w().fancierId(), 0);
    }

    // A button whose action fails in the database is told by the action's wrapper, named after
    // the button, under this program's title; the panel stays empty and the program goes on.
    void failedButtonActionIsToldByTheWrapper_data() { addEngineRows(); }
    // The finder is replaced by one that returns the id without touching the database, and Duiven
    // is renamed only after ring linking is open. What fails is therefore the loading of the
    // pigeon behind the button, nothing before it.
    void failedButtonActionIsToldByTheWrapper() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        const qint32 pigeon = fixture_->addPigeon(peeters_, "BE", "04", "1234567", "AB12CD34");
        w().setPigeonFinder([pigeon](QWidget*) { return pigeon; });
        w().Command1[1]->click();
        db().run(QStringLiteral("ALTER TABLE Duiven RENAME TO DuivenElders"));
        MessageSeam::queueAnswers({MsgOk});
        w().Command3[2]->click();
        QCOMPARE(MessageSeam::asked().size(), 1);
        const MessageSeam::Asked told = MessageSeam::asked().first();
        // The message starts with the button's caption and ends, as far as it is compared, at the
        // opening bracket. What follows the bracket is left out of the comparison.
        QVERIFY2(told.message.startsWith(QStringLiteral(
                     "Find Next Fed. Band was not completed: the database refused it. Nothing of "
                     "it was saved.\r\r(")),
                 qPrintable(told.message));
        QCOMPARE(told.style, int(MsgExclamation));
        QCOMPARE(told.title, QStringLiteral("Subscriptions"));
        QCOMPARE(w().ScanVar[2]->text(), QString());
        QVERIFY(w().isVisible());
    }

    void listPrintsTwoCopiesOnPages_data() { addEngineRows(); }
    // Fills more than one page and checks where the page breaks, that the heading is repeated and
    // how many copies are asked for.
    void listPrintsTwoCopiesOnPages() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("1000"));
        // enterRow has made the first pigeon and the loop adds 59, so the numbers run from 1000 to
        // 1059. Only the band number is typed, as country and year come down from the row above.
        // The grid then has 61 rows, the last being the empty one that waits for input.
        for (int i = 1; i < 60; ++i) {
            typeKeys(QString::number(1000 + i));
            strikeKey(Qt::Key_Return);
        }
        QCOMPARE(w().FlexRings->rowCount(), 61);
        w().Command2[0]->click();
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 60);
        QCOMPARE(printed_.size(), 1);
        // The number of copies is a property of the request, not of the pages: the two copies are
        // asked for here, while the PDF below is drawn with one.
        QCOMPARE(printed_[0].copies, 2);

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list.pdf"));
        QPrinter pdf(QPrinter::HighResolution);
        SetUpPdfPrinter(pdf, file);
        QVERIFY(PrintCopies(pdf, 1, printed_[0].printCopy));
        QString error;
        const QList<PdfPage> pages = readPdfWords(file, &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        // 297 mm less 25: lines from 45 every 5 mm, 46 on the first page.
        QCOMPARE(pages.size(), 2);
        // The heading stands on every page, so a second sheet on its own still tells whose pigeons
        // it lists.
        for (const PdfPage& page : pages) {
            QVERIFY(!page.find(QStringLiteral("Subscribing Pigeons")).isEmpty());
            QVERIFY(!page.find(QStringLiteral("PEETERS Jan")).isEmpty());
            QVERIFY(!page.find(QStringLiteral("8000 Brugge")).isEmpty());
        }
        // Positions are in millimetres. The first page holds the lines at 45, 50 and so on to 270,
        // the last one not past 297 - 25 = 272: that is 46 lines, 1000 to 1045. Number 1046 must
        // therefore head the second page at 45 and be absent from the first.
        const QRectF first = pages[0].find(QStringLiteral("BE-04-1000"));
        QVERIFY(qAbs(first.top() - 45) < 1);
        QVERIFY(qAbs(first.left() - 10) < 1);
        QVERIFY(!pages[1].find(QStringLiteral("BE-04-1059")).isEmpty());
        QVERIFY(!pages[1].find(QStringLiteral("BE-04-1046"), 45).isEmpty());
        QVERIFY(pages[0].find(QStringLiteral("BE-04-1046")).isEmpty());
    }

    // The list is printed in the language of the fancier's Taal field; one the desk has no file
    // for gives the desk's language, and on a desk of built-in texts the built-in list.
    void listInTheFanciersLanguage_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language");
        for (const QString& engine : engines()) {
            QTest::addRow("%s, French fancier, Dutch desk", qPrintable(engine))
                << engine << 2 << "fr"
                << "Inscription des pigeons"
                << "fr";
            // The Dutch desk has no file for D, so the desk's own language is used, for the date
            // as well as for the title.
            QTest::addRow("%s, German fancier, Dutch desk", qPrintable(engine))
                << engine << 2 << "D"
                << "Inschrijving duiven"
                << "nl";
            // The desk itself runs on the built-in texts, yet a fancier marked NED gets a Dutch
            // list: the fancier's language does not depend on the desk having one set.
            QTest::addRow("%s, Dutch fancier, built-in desk", qPrintable(engine))
                << engine << 0 << "NED"
                << "Inschrijving duiven"
                << "nl";
            // With no language on either side the built-in list is printed. The empty last column
            // tells the test to leave out the check of the date.
            QTest::addRow("%s, no language, built-in desk", qPrintable(engine))
                << engine << 0 << ""
                << "Subscribing Pigeons"
                << "";
        }
    }
    void listInTheFanciersLanguage() {
        QFETCH(QString, engine);
        QFETCH(int, desk);
        QFETCH(QString, taal);
        QFETCH(QString, title);
        QFETCH(QString, language);
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"),
                           QString::number(desk));
        // The setting alone changes nothing in a running program; the language has to be
        // installed, and before open() builds the window. cleanup() puts both back.
        InstallProgramLanguage();
        QVERIFY(open(engine));
        // The language is written after open() has chosen the fancier. It still reaches the list
        // because the fancier's record is read again when the list is printed.
        db().run(QStringLiteral("UPDATE Klanten SET Taal = ? WHERE IDklant = ?"), {taal, peeters_});
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("1000"));
        w().Command2[0]->click();
        QCOMPARE(printed_.size(), 1);
        const PdfPage page = printedFirstPage();
        QVERIFY2(!page.find(title, 10).isEmpty(), qPrintable(page.text()));
        QVERIFY(!page.find(QStringLiteral("PEETERS Jan"), 25).isEmpty());
        QVERIFY(!page.find(QStringLiteral("BE-04-1000"), 45).isEmpty());
        // The expected date is formatted with the texts of the same language, so the check follows
        // the way that language writes a date and not one fixed form.
        if (!language.isEmpty()) {
            const QString today = TextsIn(language).date(QDate::currentDate());
            QVERIFY2(!page.find(today, 25).isEmpty(), qPrintable(page.text()));
        }
    }

    void finderFindsByTheLastDigits_data() { addEngineRows(); }
    // Works on the finder alone, with its own database and without the main window. It follows the
    // filter through typing, erasing, too many digits and an empty result, and ends with a choice.
    void finderFindsByTheLastDigits() {
        QFETCH(QString, engine);
        BandFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 owner = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        const qint32 a = fixture.addPigeon(owner, "NL", "05", "167");
        const qint32 b = fixture.addPigeon(owner, "BE", "04", "1267");
        fixture.addPigeon(owner, "BE", "04", "1268");
        // A pigeon without a band number. It must not turn up even when the filter is empty and
        // the other three are listed.
        fixture.addPigeon(owner, "BE", "04", kNull);
        BandStore store(fixture.db());
        // The window beneath gets the release of the Enter that closes the finder.
        QWidget beneath;
        QVERIFY(showActive(&beneath));
        frmQuick finder(store, &beneath);
        QVERIFY(showActive(&finder));
        auto texts = [&finder] { return shownEntries(finder.lstDuif); };
        QVERIFY(texts().isEmpty());
        // The letter is refused and only the 6 reaches the filter. With the 7 the filter reads 67,
        // which ends 167 and 1267 but not 1268; the entries are ordered with BE before NL, not in
        // the order of adding.
        typeKeys(QStringLiteral("x6"));
        QCOMPARE(finder.lblFilter->text(), QStringLiteral("6"));
        typeKeys(QStringLiteral("7"));
        QCOMPARE(texts(), (QStringList{"BE04 1267\nPEETERS Jan", "NL05 167\nPEETERS Jan"}));
        QCOMPARE(finder.lstDuif->currentIndex().row(), 0);
        // Erasing the filter lists every pigeon with a band number, whereas the finder opened with
        // an empty list.
        strikeKey(Qt::Key_Backspace);
        strikeKey(Qt::Key_Backspace);
        QCOMPARE(texts(), (QStringList{"BE04 1267\nPEETERS Jan", "BE04 1268\nPEETERS Jan",
                                       "NL05 167\nPEETERS Jan"}));
        // Eleven digits are typed and the filter keeps the first ten. That is why ten Backspaces
        // are enough below to empty it again.
        typeKeys(QStringLiteral("12345678901"));
        QCOMPARE(finder.lblFilter->text(), QStringLiteral("1234567890"));
        QVERIFY(texts().isEmpty());
        // Enter with an empty list does nothing.
        strikeKey(Qt::Key_Return);
        QVERIFY(finder.isVisible());
        for (int i = 0; i < 10; ++i)
            strikeKey(Qt::Key_Backspace);
        typeKeys(QStringLiteral("67"));
        strikeKey(Qt::Key_Down);
        // Press and release are sent apart, because the press already closes the finder and the
        // release then goes to the window beneath it. The Down before it moved the choice to the
        // second entry, NL05 167, which is the pigeon a.
        pressKey(Qt::Key_Return);
        QVERIFY(!finder.isVisible());
        releaseKey(Qt::Key_Return);
        QCOMPARE(finder.ChosenPigeonId, a);
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        Q_UNUSED(b);
    }

    void finderEscKeepsTheChoice_data() { addEngineRows(); }
    // A choice made earlier, here the made-up 42, must survive Escape although a matching pigeon
    // is listed. DialogResult is what tells the two endings apart: 0 after a choice, -1 after
    // Escape.
    void finderEscKeepsTheChoice() {
        QFETCH(QString, engine);
        BandFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        fixture.addPigeon(kNull, "BE", "04", "67");
        BandStore store(fixture.db());
        QWidget beneath;
        QVERIFY(showActive(&beneath));
        frmQuick finder(store, &beneath);
        finder.ChosenPigeonId = 42;
        QVERIFY(showActive(&finder));
        typeKeys(QStringLiteral("67"));
        strikeKey(Qt::Key_Escape);
        QVERIFY(!finder.isVisible());
        QCOMPARE(finder.ChosenPigeonId, 42);
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
    }

    // Each pigeon shows its owner, so two fanciers of one name are told apart; digits that end
    // no band number say so and what to type (the start of a band number finds nothing); two or
    // more matches say so, and the arrows and Enter choose among them.
    void finderTellsWhatItFound_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("downs");  // arrow presses before Enter
        QTest::addColumn<int>("chosen"); // the entry Enter takes, -1 for none
        for (const QString& engine : test::engines()) {
            // Streams the columns in the order declared above, so its parameters must keep that
            // order too. downs and chosen go together: one arrow press moves from entry 0 to entry
            // 1.
            auto row = [&engine](const char* name, const char* typed, const QStringList& entries,
                                 const char* found, int downs, int chosen) {
                QTest::newRow(qPrintable(engine + " " + name))
                    << engine << typed << entries << found << downs << chosen;
            };
            // 3001 begins the band number 3001234 but ends none, so the list stays empty and the
            // text explains what to type. Enter then has nothing to take.
            row("the start of a band number", "3001", {},
                "No band number ends in 3001. Type the last digits of the band number.", 0, -1);
            row("one pigeon", "234", {"BE04 3001234\nPJ000001 PEETERS Jan"}, "", 0, 0);
            const QStringList two{"BE04 1267\nPJ000001 PEETERS Jan",
                                  "NL05 167\nPJ000002 PEETERS Jan"};
            const char* several =
                "Several pigeons end in 67: choose one with the arrow keys and Enter.";
            // The same two pigeons are listed twice with a different number of arrow presses, so
            // both entries are shown to be within reach. 67 ends 1267 and 167.
            row("two pigeons, the first", "67", two, several, 0, 0);
            row("two pigeons, the second", "67", two, several, 1, 1);
        }
    }
    void finderTellsWhatItFound() {
        QFETCH(QString, engine);
        QFETCH(QString, typed);
        QFETCH(QStringList, entries);
        QFETCH(QString, found);
        QFETCH(int, downs);
        QFETCH(int, chosen);
        BandFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 antwerp = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"),
                                                 QStringLiteral("Antwerpen"));
        const qint32 ghent = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"),
                                               QStringLiteral("Gent"));
        // Gives the two namesakes the numbers PJ000001 and PJ000002 in one statement. It touches
        // the whole table, which holds only these two clients.
        fixture.db().run(QStringLiteral("UPDATE Klanten SET klantnummer = 'PJ00000' || "
                                        "CASE WHEN IDklant = ? THEN '1' ELSE '2' END"),
                         {antwerp});
        const QList<qint32> pigeons{fixture.addPigeon(antwerp, "BE", "04", "3001234"),
                                    fixture.addPigeon(antwerp, "BE", "04", "1267"),
                                    fixture.addPigeon(ghent, "NL", "05", "167")};
        // Maps the first line of an entry to the pigeon's id. Below, section cuts an entry such as
        // NL05 167 with its owner line down to NL05 167 before it is looked up.
        const QMap<QString, qint32> byEntry{
            {"BE04 3001234", pigeons[0]}, {"BE04 1267", pigeons[1]}, {"NL05 167", pigeons[2]}};
        BandStore store(fixture.db());
        QWidget beneath;
        QVERIFY(showActive(&beneath));
        frmQuick finder(store, &beneath);
        QVERIFY(showActive(&finder));
        // Being shown does not yet mean having the keyboard, so the test waits until the finder is
        // the focus window before it types the digits.
        QTRY_COMPARE(QGuiApplication::focusWindow(), finder.windowHandle());
        typeKeys(typed);
        QCOMPARE(shownEntries(finder.lstDuif), entries);
        QCOMPARE(finder.lblFound->text(), found);
        QVERIFY(finder.lblFound->isVisible() || found.isEmpty());
        for (int i = 0; i < downs; ++i)
            strikeKey(Qt::Key_Down);
        strikeKey(Qt::Key_Return);
        // With an empty list Enter must leave the finder open, so the test closes it with Escape.
        // The id then still has its starting value, 0.
        if (chosen < 0) {
            QVERIFY(finder.isVisible());
            strikeKey(Qt::Key_Escape);
            QCOMPARE(finder.ChosenPigeonId, 0);
            return;
        }
        QVERIFY(!finder.isVisible());
        QCOMPARE(finder.ChosenPigeonId, byEntry.value(entries.at(chosen).section('\n', 0, 0)));
    }

    // The ring-linking panel names the owner with the client number.
    void linkingShowsTheOwnersNumber_data() { addEngineRows(); }
    // Two fanciers have the same name, so the number in brackets is what tells them apart. Only
    // the namesake is given one here; linkingARing shows a client without a number, whose name
    // stands alone.
    void linkingShowsTheOwnersNumber() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        const qint32 namesake = fixture_->addClient(QStringLiteral("PEETERS"),
                                                    QStringLiteral("Jan"), QStringLiteral("Gent"));
        db().run(QStringLiteral("UPDATE Klanten SET klantnummer = 'PJ000002' WHERE IDklant = ?"),
                 {namesake});
        fixture_->addPigeon(peeters_, "BE", "04", "1267");
        fixture_->addPigeon(namesake, "NL", "05", "167");
        w().Command1[1]->click();
        // The real finder is used. 67 lists BE04 1267 and NL05 167, and the Down takes the second,
        // the pigeon of the namesake in Gent.
        whenModal([](QWidget* finder) {
            QTRY_COMPARE(QGuiApplication::focusWindow(), finder->windowHandle());
            typeKeys(QStringLiteral("67"));
            strikeKey(Qt::Key_Down);
            strikeKey(Qt::Key_Return);
        });
        w().Command3[2]->click();
        QCOMPARE(w().ScanVar[0]->text(), QStringLiteral("Jan PEETERS (PJ000002)"));
        QCOMPARE(w().ScanVar[1]->text(), QStringLiteral("Gent Belgium"));
        QCOMPARE(w().ScanVar[2]->text(), QStringLiteral("NL05-167"));
    }

    void linkingARing_data() { addEngineRows(); }
    void linkingARing() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        const qint32 owned = fixture_->addPigeon(peeters_, "BE", "04", "1234567", "AB12CD34");
        const qint32 ownerless = fixture_->addPigeon(kNull, "NL", "05", "77");
        // Colour and sex are given values other than 0, so the zeros read at the end must have
        // been written by the save.
        db().run(QStringLiteral("UPDATE Duiven SET IDKleur = 2, IDGeslacht = 1 WHERE IDDuif = ?"),
                 {ownerless});
        int scans = 0;
        QString nextCode;
        // Three answers in one: a null nextCode hands back the code the panel passed in, an empty
        // one that is not null stands for a cancelled scan, and other text is the code read. The
        // test relies on QString telling null from empty.
        w().setScanner([&](QWidget*, const QString& code) {
            ++scans;
            return nextCode.isNull() ? code : nextCode;
        });
        qint32 nextPigeon = 0;
        w().setPigeonFinder([&](QWidget*) { return nextPigeon; });
        w().Command1[1]->click();

        // Nothing loaded: scanning and saving do nothing.
        w().Command3[0]->click();
        QCOMPARE(scans, 0);
        w().Command3[1]->click();

        nextPigeon = owned;
        w().Command3[2]->click();
        QCOMPARE(w().ScanVar[0]->text(), QStringLiteral("Jan PEETERS"));
        QCOMPARE(w().ScanVar[1]->text(), QStringLiteral("Brugge Belgium"));
        QCOMPARE(w().ScanVar[2]->text(), QStringLiteral("BE04-1234567"));
        QCOMPARE(w().ScanVar[3]->text(), QStringLiteral("AB12CD34"));
        QCOMPARE(w().scanOwnerId(), peeters_);
        // A cancelled scan changes nothing and shows no counts.
        nextCode = QStringLiteral("");
        w().Command3[0]->click();
        QCOMPARE(scans, 1);
        QCOMPARE(w().ScanVar[3]->text(), QStringLiteral("AB12CD34"));
        QCOMPARE(w().Label1->text(), QString());
        nextCode = QStringLiteral("0011AAFF");
        w().Command3[0]->click();
        QCOMPARE(w().ScanVar[3]->text(), QStringLiteral("0011AAFF"));
        // The counts appear only after a scan that returned a code; after the cancelled one the
        // label was still empty.
        QCOMPARE(w().Label1->text(), QStringLiteral("1 / 1"));
        w().Command3[1]->click();
        QCOMPARE(db().scalar(QStringLiteral("SELECT ELCode FROM Duiven WHERE IDDuif = ?"), {owned})
                     .toString(),
                 QStringLiteral("0011AAFF"));
        // The save also unloads the pigeon. With CurrentPigeonId back at 0, a further scan or save
        // has nothing to work on.
        QCOMPARE(w().ScanVar[3]->text(), QString());
        QCOMPARE(w().CurrentPigeonId, 0);

        // Owner 0: band shown, fancier empty; no code and no choices saved as a space and 0.
        nextPigeon = ownerless;
        nextCode = QString();
        w().Command3[2]->click();
        QCOMPARE(w().ScanVar[2]->text(), QStringLiteral("NL05-77"));
        QCOMPARE(w().ScanVar[0]->text(), QString());
        QCOMPARE(w().ScanVar[1]->text(), QString());
        // An index of -1 means that nothing is chosen in the list. It is stored as 0, and a
        // missing code as a single space.
        w().Kleur->setCurrentIndex(-1);
        w().Sex->setCurrentIndex(-1);
        w().Command3[1]->click();
        QSqlQuery row = db().run(
            QStringLiteral("SELECT ELCode, IDKleur, IDGeslacht FROM Duiven WHERE IDDuif = ?"),
            {ownerless});
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral(" "));
        QCOMPARE(row.value(1).toInt(), 0);
        QCOMPARE(row.value(2).toInt(), 0);
        // A second save writes nothing.
        db().run(QStringLiteral("UPDATE Duiven SET ELCode = 'X' WHERE IDDuif = ?"), {ownerless});
        // The X was put in by hand after the first save. It survives because that save unloaded
        // the pigeon, so pressing Save again reaches no row.
        w().Command3[1]->click();
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT ELCode FROM Duiven WHERE IDDuif = ?"), {ownerless})
                .toString(),
            QStringLiteral("X"));
        QVERIFY(MessageSeam::asked().isEmpty());
    }
    // ---- faults seen from outside ------------------------------------------------------------

    void finderShowsBandNumbers_data() { addEngineRows(); }
    // Goes through the whole path from the panel's button to the loaded pigeon. 24 ends 124 and
    // 524 but not 125, so two entries of different owners are listed and the second is taken.
    void finderShowsBandNumbers() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        const qint32 other = fixture_->addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"));
        fixture_->addPigeon(peeters_, "BE", "04", "124");
        const qint32 dutch = fixture_->addPigeon(other, "NL", "03", "524");
        fixture_->addPigeon(peeters_, "BE", "04", "125");
        w().Command1[1]->click();
        QStringList shown;
        // The entries are copied while the finder is open, because the comparison comes after the
        // click has returned and the finder has closed.
        whenModal([&shown](QWidget* finder) {
            typeKeys(QStringLiteral("24"));
            shown = shownEntries(finder->findChild<QListView*>(QStringLiteral("lstDuif")));
            strikeKey(Qt::Key_Down);
            strikeKey(Qt::Key_Return);
        });
        w().Command3[2]->click();
        QCOMPARE(shown, (QStringList{"BE04 124\nPEETERS Jan", "NL03 524\nWOUTERS Eva"}));
        QCOMPARE(w().CurrentPigeonId, dutch);
        QCOMPARE(w().ScanVar[0]->text(), QStringLiteral("Eva WOUTERS"));
    }

    // A look at another fancier's pigeon in ring linking leaves the band grid with its fancier.
    void ringLinkingLeavesTheGridsFancier_data() { addEngineRows(); }
    // Loads a pigeon of WOUTERS between typing a row for PEETERS and saving it. The row must be
    // stored and printed for PEETERS: the owner shown in ring linking and the fancier of the grid
    // are kept apart.
    void ringLinkingLeavesTheGridsFancier() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        const qint32 other = fixture_->addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"));
        fixture_->addPigeon(other, "NL", "03", "524");
        enterRow(QStringLiteral("BE"), QStringLiteral("05"), QStringLiteral("301"));
        w().Command1[1]->click();
        whenModal([](QWidget*) {
            typeKeys(QStringLiteral("524"));
            strikeKey(Qt::Key_Return);
        });
        w().Command3[2]->click();
        QCOMPARE(w().ScanVar[0]->text(), QStringLiteral("Eva WOUTERS"));
        w().Command1[0]->click();
        QCOMPARE(w().FedVar[0]->text(), QStringLiteral("PEETERS Jan"));
        QCOMPARE(cell(1, 3), QStringLiteral("BE-05-301"));
        w().Command2[0]->click();
        const QString owner = QString::number(peeters_);
        // Owner and ownership row must both be PEETERS, which is why the same id is expected
        // twice.
        QCOMPARE(storedPigeon(QStringLiteral("301")),
                 (QStringList{"BE", "05", "BE-05-301", owner, owner}));
        QVERIFY(!printedFirstPage().find(QStringLiteral("PEETERS Jan"), 25).isEmpty());
    }

    // Find Fancier and Find Next Fancier open the chooser at the grid's fancier, not at the first
    // name; cancelled, the fancier stays.
    void chooserOpensAtTheGridsFancier_data() { addEngineRows(); }
    // AARTS sorts before PEETERS and WOUTERS after, so a chooser that opened at either end of the
    // list would report another id.
    void chooserOpensAtTheGridsFancier() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        fixture_->addClient(QStringLiteral("AARTS"), QStringLiteral("Piet"));
        fixture_->addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"));
        for (QPushButton* button : {w().Command1[2], w().Command2[2]}) {
            // Starts at 0 and becomes -1 when the dialog is not the client chooser. A dialog that
            // never opens and a wrong dialog therefore both fail the comparison, with different
            // numbers.
            qint32 openedAt = 0;
            whenModal([&openedAt](QWidget* dialog) {
                auto* chooser = qobject_cast<frmKiesKlant*>(dialog);
                openedAt = chooser ? chooser->model()->idAt(chooser->currentRow()) : -1;
                strikeKey(Qt::Key_Escape);
            });
            button->click();
            QCOMPARE(openedAt, peeters_);
            QCOMPARE(w().fancierId(), peeters_);
        }
    }

    // The fancier is shown whenever one is chosen, and the list is headed by the fancier whose
    // pigeons it lists.
    void listHeadedByTheChosenFancier_data() { addEngineRows(); }
    // Prints three lists with a change of fancier between them, through Find Fancier in the menu
    // and through leaving band entry and coming back. Screen and heading must follow the change
    // each time.
    void listHeadedByTheChosenFancier() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        fixture_->addClient(QStringLiteral("WOUTERS"), QStringLiteral("Eva"),
                            QStringLiteral("Gent"));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("1"));
        w().Command2[0]->click();
        QCOMPARE(printed_.size(), 1);

        chooseFancier(w().Command1[2], QStringLiteral("W"));
        QCOMPARE(w().FedVar[0]->text(), QStringLiteral("WOUTERS Eva"));
        QCOMPARE(w().FedVar[3]->text(), QStringLiteral("Gent"));
        w().FlexRings->setFocus();
        enterRow(QStringLiteral("NL"), QStringLiteral("03"), QStringLiteral("2"));
        w().Command2[0]->click();
        QCOMPARE(printed_.size(), 2);
        PdfPage page = printedFirstPage();
        QVERIFY(!page.find(QStringLiteral("WOUTERS Eva"), 25).isEmpty());
        QVERIFY(!page.find(QStringLiteral("8000 Gent"), 35).isEmpty());
        // Can be trusted to mean that the name is absent only because the two searches before it
        // have shown that the page was drawn and read.
        QVERIFY(page.find(QStringLiteral("PEETERS")).isEmpty());

        // Leaving the entry and coming back shows the fancier still chosen.
        chooseFancier(w().Command1[2], QStringLiteral("P"));
        QVERIFY(showActive(window_.get()));
        w().Command1[3]->click();
        w().Command1[0]->click();
        QCOMPARE(w().FedVar[0]->text(), QStringLiteral("PEETERS Jan"));
        // Nothing sets the focus here: coming back to band entry must put the keyboard on the grid
        // by itself, and the test waits for that before it types.
        QVERIFY(QTest::qWaitFor([this] { return w().FlexRings->hasFocus(); }));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("3"));
        w().Command2[0]->click();
        QCOMPARE(printed_.size(), 3);
        page = printedFirstPage();
        QVERIFY(!page.find(QStringLiteral("PEETERS Jan"), 25).isEmpty());
        QVERIFY(!page.find(QStringLiteral("Molenweg 7"), 30).isEmpty());
    }

    // A name that would run into the date, or an address past the list's right edge at x 190,
    // is shortened with an ellipsis to its column.
    void longHeadingTextsEndAtTheirColumn_data() { addEngineRows(); }
    void longHeadingTextsEndAtTheirColumn() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        // The long texts are written after the fancier was chosen. They reach the heading through
        // the reading of the record at printing.
        db().run(QStringLiteral("UPDATE Klanten SET Naam = ?, Voornaam = ?, Adres = ? WHERE "
                                "IDklant = ?"),
                 {QStringLiteral("VANDENBROUCKE-DESMEDT VERSCHUEREN-VAN DE WALLE"),
                  QStringLiteral("JEAN-BAPTISTE MARIE"),
                  QStringLiteral("Grote Steenweg naar Oudenaarde en Kortrijk 1234 bus 56, "
                                 "Residentie De Oude Molen, ingang langs de achterzijde"),
                  peeters_});
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("5"));
        w().Command2[0]->click();
        const PdfPage page = printedFirstPage();
        const QString ellipsis(QChar(0x2026));
        const QList<PdfWord> nameLine = page.wordsAt(25);
        // Looks for the last word on the name line that ends with an ellipsis. An index above 0
        // means that at least the first word stayed whole, and a word after it is needed because
        // the date stands on the same line.
        qsizetype cut = -1;
        for (qsizetype i = 0; i < nameLine.size(); ++i)
            if (nameLine[i].text.endsWith(ellipsis))
                cut = i;
        QVERIFY2(cut > 0 && cut + 1 < nameLine.size(), qPrintable(page.text()));
        QCOMPARE(nameLine[0].text, QStringLiteral("VANDENBROUCKE-DESMEDT"));
        // The date stays whole, right-aligned at 190, and the name ends before it.
        QVERIFY(qAbs(nameLine.last().box.right() - 190) < 0.5);
        // More than a millimetre must lie between the shortened name and the date. Touching texts
        // would pass a plain overlap check and still read as one.
        QVERIFY2(nameLine[cut].box.right() < nameLine[cut + 1].box.left() - 1,
                 qPrintable(QStringLiteral("%1 %2")
                                .arg(nameLine[cut].box.right())
                                .arg(nameLine[cut + 1].box.left())));
        const QList<PdfWord> address = page.wordsAt(30);
        QVERIFY2(!address.isEmpty() && address.last().text.endsWith(ellipsis),
                 qPrintable(page.text()));
        QCOMPARE(address.first().text, QStringLiteral("Grote"));
        // The 0.2 allows for rounding in the drawn positions; the edge itself is at 190.
        QVERIFY(address.last().box.right() <= 190.2);
    }

    void escInTheChooserKeepsTheGrid_data() { addEngineRows(); }
    // A cancelled choice must not count as a change of fancier: the typed row, the name on the
    // screen and the owner written by the save stay those of PEETERS.
    void escInTheChooserKeepsTheGrid() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("7"));
        whenModal([](QWidget*) { strikeKey(Qt::Key_Escape); });
        w().Command2[2]->click();
        QCOMPARE(cell(1, 3), QStringLiteral("BE-04-7"));
        QCOMPARE(w().FedVar[0]->text(), QStringLiteral("PEETERS Jan"));
        w().Command2[0]->click();
        const QString owner = QString::number(peeters_);
        QCOMPARE(storedPigeon(QStringLiteral("7")),
                 (QStringList{"BE", "04", "BE-04-7", owner, owner}));
    }

    // Save takes the band number being typed as Enter would, with the country and year above.
    void saveTakesTheCellBeingTyped_data() { addEngineRows(); }
    // 202 is typed into row 2 without Enter, so its composed number does not exist yet when Save
    // is pressed. The save has to finish the cell first; otherwise the row would be stored
    // incomplete or left out.
    void saveTakesTheCellBeingTyped() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("123"));
        typeKeys(QStringLiteral("202"));
        w().Command2[0]->click();
        const QString owner = QString::number(peeters_);
        QCOMPARE(storedPigeon(QStringLiteral("202")),
                 (QStringList{"BE", "04", "BE-04-202", owner, owner}));
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 2);
    }

    void refusedPrintKeepsTheFancier_data() { addEngineRows(); }
    // Keeps saving and printing apart. When the printing is refused the pigeon is already stored,
    // but fancier and grid stay, so that Save can be pressed again for the list alone.
    void refusedPrintKeepsTheFancier() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        // The desk's own printing, without a printer.
        w().setListPrinter(nullptr);
        enterRow(QStringLiteral("BE"), QStringLiteral("04"), QStringLiteral("9"));
        MessageSeam::queueAnswers({MsgOk});
        w().Command2[0]->click();
        QCOMPARE(MessageSeam::asked().size(), 1);
        QVERIFY2(MessageSeam::asked()[0].message.contains(QStringLiteral("not printed")),
                 qPrintable(MessageSeam::asked()[0].message));
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 1);
        QCOMPARE(w().FedVar[0]->text(), QStringLiteral("PEETERS Jan"));
        QCOMPARE(cell(1, 3), QStringLiteral("BE-04-9"));
        // Saved once: Save prints again, and stores nothing twice.
        w().setListPrinter([this](const PrintRequest& request) {
            // The recording printer replaces the refused one. The second Save must hand over the
            // same list while the number of pigeons stays at 1, and only then is the grid emptied.
            printed_.append(request);
            return true;
        });
        w().Command2[0]->click();
        QCOMPARE(printed_.size(), 1);
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 1);
        QVERIFY(!printedFirstPage().find(QStringLiteral("BE-04-9"), 45).isEmpty());
        QCOMPARE(cell(1, 3), QString());
    }

    void tabLeavesTheInertGrid_data() { addEngineRows(); }
    // An inert grid ignores letters, arrows and Enter, but Tab must still get out of it; otherwise
    // the keyboard would be caught there.
    void tabLeavesTheInertGrid() {
        QFETCH(QString, engine);
        QVERIFY(open(engine, false));
        strikeKey(Qt::Key_Tab);
        QVERIFY(!w().FlexRings->hasFocus());
    }

    // The screen fills its window at any size: the menu column keeps to the right edge, the
    // shown panel takes the rest of the window, the band grid reaches the panel's foot, the
    // panel's buttons stay level with menu buttons 2 to 4 beside the menu, and no control
    // overlaps another or leaves the window. Made smaller than the screen needs, the window keeps
    // what it needs.
    void screenFillsItsWindow_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QSize>("size");
        // Each panel is tried at the starting size, at two larger ones and at 640 x 480, the size
        // that may fall below what the screen needs.
        for (const char* panel : {"SSFedRings", "SSScanRings"})
            for (const QSize size :
                 {QSize(1024, 666), QSize(1280, 960), QSize(1920, 1080), QSize(640, 480)})
                QTest::addRow("%s %dx%d", panel, size.width(), size.height()) << panel << size;
    }
    // The layout does not depend on the database, so one engine is enough. The starting size
    // follows from 15 twips to a pixel: 15360 / 15 = 1024 and 10000 / 15 = 666, cut to a whole
    // number.
    void screenFillsItsWindow() {
        QFETCH(QString, panel);
        QFETCH(QSize, size);
        QVERIFY(open(engines().constFirst()));
        // 15360 x 10000 twips, the window's frame at the top left corner of the screen.
        QCOMPARE(w().size(), QSize(1024, 666));
        QCOMPARE(w().frameGeometry().topLeft(), QPoint(0, 0));
        const bool scan = panel == QLatin1String("SSScanRings");
        if (scan)
            w().Command1[1]->click();
        QWidget* shown = scan ? w().SSScanRings : w().SSFedRings;
        QCOMPARE(shown->objectName(), panel);
        QVERIFY(shown->isVisible());
        w().resize(size);
        // expandedTo takes the larger value for width and height separately, so a request below
        // the minimum is expected to end at the minimum and a larger one is met as asked.
        const QSize expected = size.expandedTo(w().minimumSize());
        QTRY_COMPARE(w().size(), expected);

        // Brings a control's rectangle into the window's coordinates. Buttons of the panel and of
        // the menu have different parents, and their own positions could not be compared.
        auto place = [this](const QWidget* control) {
            return QRect(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
        };
        const QRect window = w().rect();
        const QRect menu = place(w().SSMenu);
        const QRect work = place(shown);
        constexpr int margin = 16;
        QVERIFY2(window.right() - menu.right() <= margin,
                 qPrintable(QString::number(menu.right())));
        QVERIFY(menu.left() > work.right());
        QVERIFY2(menu.left() - work.right() <= margin, qPrintable(QString::number(work.right())));
        QVERIFY(work.left() <= margin && work.top() <= margin);
        QVERIFY2(window.bottom() - work.bottom() <= margin,
                 qPrintable(QString::number(work.bottom())));
        // Both panels have their buttons in an array, so the same loop serves either: panel button
        // 0 is level with Command1[2], 1 with Command1[3] and 2 with Command1[4].
        QPushButton* const* buttons = scan ? w().Command3 : w().Command2;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(place(buttons[i]).top(), place(w().Command1[2 + i]).top());
            QVERIFY(work.right() - place(buttons[i]).right() <= margin);
        }
        if (!scan)
            QVERIFY2(work.bottom() - place(w().FlexRings).bottom() <= margin,
                     qPrintable(QString::number(place(w().FlexRings).bottom())));

        // Takes only visible direct children of the menu and the shown panel. Deeper ones, such as
        // the viewport inside the grid, lie within their parent by nature and would be reported as
        // overlaps.
        QList<QWidget*> controls;
        for (QWidget* control : window_->findChildren<QWidget*>())
            if (control->isVisible() && control->parentWidget() &&
                (control->parentWidget() == shown || control->parentWidget() == w().SSMenu))
                controls << control;
        // Guards the loops below: with an empty list they would pass without having compared
        // anything.
        QVERIFY(controls.contains(w().Command1[7]));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY2(window.contains(place(controls[i])), qPrintable(controls[i]->objectName()));
            // Starts at i + 1, so a pair is compared once and a control is never compared with
            // itself.
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!place(controls[i]).intersects(place(controls[j])),
                         qPrintable(controls[i]->objectName() + QLatin1Char(' ') +
                                    controls[j]->objectName()));
        }
    }

    // Tab goes round the enabled controls of the menu and the shown panel in the designed order,
    // and Shift+Tab the other way round.
    void tabGoesRoundInTheDesignedOrder_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("round");
        // The names are the object names of the enabled controls only. They agree with the states
        // in menuStates: "11000011" for the menu alone gives buttons 0, 1, 6 and 7.
        QTest::newRow("menu") << "menu"
                              << QStringList{"Command1_0", "Command1_1", "Command1_6",
                                             "Command1_7"};
        QTest::newRow("band entry")
            << "entry" << QStringList{"FlexRings",  "Command2_0", "Command2_1", "Command2_2",
                                      "Command1_1", "Command1_2", "Command1_3", "Command1_7"};
        QTest::newRow("ring linking")
            << "scan"
            << QStringList{"Command3_2", "Command1_0", "Command1_4", "Command1_5", "Command1_7",
                           "Kleur",      "Sex",        "Command3_0", "Command3_1"};
    }
    // open() leaves the program in band entry with a fancier chosen, so only the other two states
    // need a click. The walk starts on the first control of the round and makes as many steps as
    // the round has controls.
    void tabGoesRoundInTheDesignedOrder() {
        QFETCH(QString, state);
        QFETCH(QStringList, round);
        QVERIFY(open(engines().constFirst()));
        if (state == QLatin1String("menu"))
            w().Command1[3]->click();
        else if (state == QLatin1String("scan"))
            w().Command1[1]->click();
        QWidget* first = w().findChild<QWidget*>(round.first());
        QVERIFY(first);
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Records the focused control after each step, not before it, so the starting control
        // appears as the last name of a complete round.
        auto walk = [](Qt::Key key, Qt::KeyboardModifiers modifiers, qsizetype steps) {
            QStringList visited;
            for (qsizetype i = 0; i < steps; ++i) {
                strikeKey(key, modifiers);
                visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QString());
            }
            return visited;
        };
        // Going forward, a round of A, B, C is recorded as B, C, A. The focus is then back on A,
        // and Shift+Tab from there gives C, B, A, which is the round read from its end.
        QStringList forward = round.mid(1);
        forward << round.first();
        QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier, round.size()), forward);
        QStringList backward;
        for (auto it = round.crbegin(); it != round.crend(); ++it)
            backward << *it;
        QCOMPARE(walk(Qt::Key_Backtab, Qt::ShiftModifier, round.size()), backward);
    }

    // While the finder lists 20,000 pigeons, another desk saves on the same database at once.
    void finderLeavesTheDatabaseFree_data() { addEngineRows(); }
    // Holds a finder open over a long list and saves through a second connection, as another desk
    // would. A finder that kept its query open could hold the database and make that save wait or
    // fail.
    void finderLeavesTheDatabaseFree() {
        QFETCH(QString, engine);
        BandFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        const qint32 owner = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        {
            // One transaction around the 20,000 inserts keeps the preparation short. It is
            // committed and gone at the end of the block, so it cannot be what blocks the other
            // desk.
            Transaction transaction(fixture.db());
            for (int i = 1; i <= 20000; ++i)
                fixture.db().runPrepared(
                    QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                   "RingCode, Ringcompleet) VALUES (?, ?, 'BE', '04', ?, ?)"),
                    {i, owner, QString::number(100000 + i),
                     QStringLiteral("BE-04-%1").arg(100000 + i)});
            transaction.commit();
        }
        BandStore store(fixture.db());
        QWidget beneath;
        QVERIFY(showActive(&beneath));
        frmQuick finder(store, &beneath);
        QVERIFY(showActive(&finder));
        QVERIFY(QTest::qWaitFor(
            [&finder] { return QGuiApplication::focusWindow() == finder.windowHandle(); }));
        // Typing a digit and erasing it leaves an empty filter that lists the whole table, while
        // the finder had started with an empty list.
        typeKeys(QStringLiteral("1"));
        QCOMPARE(finder.lblFilter->text(), QStringLiteral("1"));
        strikeKey(Qt::Key_Backspace);
        QVERIFY(finder.lstDuif->model()->rowCount() > 0);
        QCOMPARE(shownEntries(finder.lstDuif).first(), QStringLiteral("BE04 100001\nPEETERS Jan"));

        // A separate Database on the same setting, so the save below goes through its own
        // connection and meets the locks the finder may hold.
        Database desk;
        QString error;
        QVERIFY2(desk.open(fixture.temp().setting(), &error), qPrintable(error));
        BandStore deskStore(desk);
        QElapsedTimer clock;
        clock.start();
        // A refused save arrives as a DbError and is turned into a failure with its text. A save
        // that only had to wait shows in the time instead, which must stay under one second.
        try {
            deskStore.saveRingNumbers(owner, {{"NL", "05", "77", "NL-05-77"}});
        } catch (const DbError& failure) {
            QFAIL(qPrintable(failure.message()));
        }
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fixture.count(QStringLiteral("SELECT COUNT(*) FROM Duiven")), 20001);
    }
};

// The class has Q_OBJECT and is declared in a source file, so the output of moc has to be included
// below it for the program to link.
KDT_TEST_MAIN(TestFrmSubscribing)
#include "tst_frmsubscribing.moc"
