// Benchmarks of the client records and the client chooser on a database with 20,000 clients:
//   - keystrokes in the chooser against a bare indexed seek of the rows it shows (one prepared
//     forward-only statement of the chooser's columns from the first name at or after the text,
//     as many rows as the grid shows and one more); goal: at most 1.5 x;
//   - opening the client screen against a bare form of the same widgets (the screen's own form)
//     filled from the same client row, and the chooser against a bare grid of its query;
//   - the next client number with 10,000 numbers taken under its prefix, against counting up
//     with one query per candidate.
// Usage: bench_clients [DATABASE]
//   DATABASE: a file path or postgresql://user@host:port/dbname of a registration desk database
//   (for example made by "kdt-db bench"), or of an empty PostgreSQL database, which gets the
//   tables. A database without clients gets 20,000 generated clients. Without DATABASE a
//   temporary SQLite file is used. For the goal at 200,000 clients:
//   kdt-db bench TARGET --clients 200000 (the other tables small).
#include "bench/BareGrid.h"
#include "clients/frmKiesKlant.h"
#include "clients/frmKlanten.h"
#include "clients/store/ClientStore.h"
#include "core/ProgramState.h"
#include "core/Schema.h"
#include "ui_frmKlanten.h" // the screen's form, generated for this benchmark

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace kdt;

namespace {
constexpr int kClients = 20000;
constexpr int kTakenNumbers = 10000;
double median(QVector<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void report(const char* what, double ours, const char* referenceName, double reference,
            const char* goal = "") {
    std::printf("%-44s %10.3f ms   %-28s %10.3f ms   ratio %.2f%s\n", what, ours, referenceName,
                reference, reference > 0 ? ours / reference : 0.0, goal);
}

QString randomName(QRandomGenerator& random, int syllables) {
    static const QStringList parts{"MA",  "RE",  "DU",  "PON", "VAN", "DER", "BER",
                                   "GHE", "LI",  "NS",  "KO",  "ST",  "ER",  "AA",
                                   "TS",  "WIL", "LEM", "JAN", "SEN", "MO"};
    QString name;
    for (int i = 0; i < syllables; ++i)
        name += parts.at(random.bounded(int(parts.size())));
    return name;
}

void generateClients(Database& db) {
    QRandomGenerator random(4711);
    Transaction transaction(db);
    QSqlQuery insert = db.prepare(QStringLiteral(
        "INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, Voornaam, Adres, Gemeente, "
        "Tussenpersoon) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"));
    for (int id = 1; id <= kClients; ++id) {
        const bool contact = random.bounded(10) == 0;
        const QString naam = randomName(random, 2 + random.bounded(2));
        const QString voornaam = randomName(random, 2).toLower();
        insert.addBindValue(id);
        insert.addBindValue(contact ? 1 : 0);
        insert.addBindValue(
            contact
                ? QVariant(QMetaType::fromType<QString>())
                : QVariant(QStringLiteral("%1%2").arg(naam.left(1), voornaam.left(1).toUpper()) +
                           QString::number(id).rightJustified(6, QLatin1Char('0'))));
        insert.addBindValue(naam);
        insert.addBindValue(voornaam);
        insert.addBindValue(QStringLiteral("Kerkstraat %1").arg(id));
        insert.addBindValue(QStringLiteral("Brugge"));
        db.exec(insert);
    }
    transaction.commit();
}

bool openDatabase(const QString& setting, Database& db) {
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(setting, &target, &error) || !db.openRaw(target, &error)) {
        std::fprintf(stderr, "bench_clients: %s\n", qPrintable(error));
        return false;
    }
    if (db.schemaVersion() <= 0)
        installSchema(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt() == 0) {
        std::printf("Generating %d clients ...\n", kClients);
        generateClients(db);
    }
    return true;
}

// The statement of the reference: the chooser's columns of the rows from the first name at or
// after the text, on the index of the client order, and nothing else (the count of the names
// before, for the scroll bar, is the chooser's own work and is timed on its side).
QString bareSeekStatement(const Database& db) {
    QStringList keys;
    for (const GridQuery::Key& key : ClientStore::clientOrder())
        keys << (key.text ? db.textByCharacterCode(key.expression) : key.expression);
    return QStringLiteral("SELECT Naam, Voornaam, klantnummer, Gemeente, IDklant, %1 FROM Klanten "
                          "WHERE Kontakt = ? AND %2 >= ? ORDER BY %1 LIMIT ?")
        .arg(keys.join(QStringLiteral(", ")), keys.first());
}

// The reference of a keystroke: a bare indexed seek of the rows the chooser shows, prepared
// once as the chooser's own statement is when it opens.
class BareSeek {
public:
    BareSeek(Database& db, int rows) : query_(db.prepare(bareSeekStatement(db))), rows_(rows) {
        query_.setForwardOnly(true);
    }
    void seek(const QString& text) {
        query_.bindValue(0, 0);
        query_.bindValue(1, text.toUpper());
        query_.bindValue(2, rows_);
        if (!query_.exec())
            throw DbError(query_.lastError().text());
        const int columns = query_.record().count();
        while (query_.next())
            for (int column = 0; column < columns; ++column)
                query_.value(column);
        query_.finish();
    }

private:
    QSqlQuery query_;
    int rows_;
};

// Each word is typed into a freshly opened chooser, at once and after a pause as long as a
// user's; its first letter is the most a keystroke does (the list is read at the name). Each
// first letter is set against one bare seek made at the same moment, in a chooser opened as
// freshly and as long ago (the caches as cold), and against the same seek in a loop (warm).
void benchChooserKeystroke(Database& db) {
    ActiveDatabase = 0;
    QRandomGenerator random(17);
    QStringList filters;
    QVector<double> atOnce, afterPause, later;
    QVector<double> bareAtOnce, bareAfterPause, seekAtOnce, seekAfterPause;
    QVector<double> idleKeyAtOnce, idleKeyAfterPause;
    int rowsRead = ClientChoiceModel::kRowsFrom;
    const auto timed = [](const std::function<void()>& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1e6;
    };
    for (int i = 0; i < 60; ++i) {
        const bool pause = i % 2 == 1;
        const QString word = randomName(random, 2).left(3);
        const auto openChooser = [&](frmKiesKlant& chooser) {
            chooser.show();
            QApplication::processEvents();
            if (pause)
                QTest::qWait(400);
        };
        {
            frmKiesKlant chooser(db);
            openChooser(chooser);
            for (int n = 1; n <= word.size(); ++n) {
                const double ms =
                    timed([&] { QTest::keyClick(chooser.grdKlanten, word.at(n - 1).toLatin1()); });
                (n > 1 ? later : pause ? afterPause : atOnce).append(ms);
                filters << word.left(n);
            }
            rowsRead = static_cast<ClientChoiceModel*>(chooser.grdKlanten->model())->rowsFrom();
        }
        {
            frmKiesKlant chooser(db);
            BareSeek bare(db, rowsRead);
            openChooser(chooser);
            (pause ? bareAfterPause : bareAtOnce).append(timed([&] { bare.seek(word.left(1)); }));
        }
        {
            // The floor: a key that does nothing (Shift), delivered to a chooser just opened.
            frmKiesKlant chooser(db);
            openChooser(chooser);
            (pause ? idleKeyAfterPause : idleKeyAtOnce).append(timed([&] {
                QTest::keyClick(chooser.grdKlanten, Qt::Key_Shift);
            }));
        }
        {
            frmKiesKlant chooser(db);
            ChooserSearch search(db);
            search.countList(0); // counted and prepared, as the chooser's is when it opens
            search.around(0, QString(), 0, rowsRead);
            openChooser(chooser);
            (pause ? seekAfterPause : seekAtOnce).append(timed([&] {
                search.around(0, word.left(1), 0, rowsRead);
            }));
        }
    }
    QVector<double> warm;
    BareSeek bare(db, rowsRead);
    for (const QString& filter : filters)
        warm.append(timed([&] { bare.seek(filter); }));
    QVector<double> seeks;
    ChooserSearch search(db);
    search.countList(0);
    for (const QString& filter : filters)
        seeks.append(timed([&] { search.around(0, filter, 0, rowsRead); }));
    std::printf("A search reads %d rows (the rows the grid shows and one more).\n", rowsRead);
    const auto slowest = [](const QVector<double>& times) {
        return *std::max_element(times.begin(), times.end());
    };
    std::printf("At the same moment (a chooser just opened); goal for keystrokes: at most 1.5\n");
    report("first keystroke at once (median)", median(atOnce), "bare seek at once",
           median(bareAtOnce));
    report("first keystroke at once (slowest)", slowest(atOnce), "bare seek at once",
           median(bareAtOnce));
    report("first keystroke after 0.4 s (median)", median(afterPause), "bare seek after 0.4 s",
           median(bareAfterPause));
    report("first keystroke after 0.4 s (slowest)", slowest(afterPause), "bare seek after 0.4 s",
           median(bareAfterPause));
    report("the seek alone at once (median)", median(seekAtOnce), "bare seek at once",
           median(bareAtOnce));
    report("the seek alone after 0.4 s (median)", median(seekAfterPause), "bare seek after 0.4 s",
           median(bareAfterPause));
    report("a key that does nothing, at once (median)", median(idleKeyAtOnce), "bare seek at once",
           median(bareAtOnce));
    report("a key that does nothing, after 0.4 s", median(idleKeyAfterPause),
           "bare seek after 0.4 s", median(bareAfterPause));
    std::printf("Against the bare seek in a loop (warm):\n");
    report("first keystroke at once (median)", median(atOnce), "one bare seek", median(warm));
    report("first keystroke after 0.4 s (median)", median(afterPause), "one bare seek",
           median(warm));
    report("further keystrokes (median)", median(later), "one bare seek", median(warm));
    report("the chooser's seek alone (median)", median(seeks), "one bare seek", median(warm));
}

// The reference of the client screen's opening: the screen's own form (the same widgets) on a
// bare widget, filled by plain queries with what the screen shows: the representatives' names,
// and the first client's row in the text boxes, check boxes and number boxes.
void openBareClientForm(Database& db) {
    QWidget form;
    Ui::frmKlanten ui;
    ui.setupUi(&form);
    QSqlQuery names =
        db.run(QStringLiteral("SELECT Naam FROM Vertegenwoordiger ORDER BY Naam, IDVT"));
    while (names.next())
        ui.lstVT->addItem(names.value(0).toString());
    QSqlQuery first =
        db.run(GridStatement(db, ClientStore::clientIdQuery(0), false, GridQuery::Page),
               ClientStore::clientIdQuery(0).values + QVariantList{1});
    if (first.next()) {
        QSqlQuery row = db.run(
            QStringLiteral("SELECT Voornaam, Naam, Adres, Postcode, Gemeente, Provincie, Land, "
                           "Email, Prive, Telefoon, Fax, GSM, BankNaam, BankAdres, Bankrekening, "
                           "GeboorteDatum, Taal, Opmerking, KredietKaart, Intekening, BetaalKaart, "
                           "Reclamebord, Stuurkaart, IDklant, klantnummer FROM Klanten "
                           "WHERE IDklant = ?"),
            {first.value(0)});
        if (row.next()) {
            for (int i = 0; i < 21; ++i) {
                QWidget* box = form.findChild<QWidget*>(QStringLiteral("txtKlant_%1").arg(i));
                if (auto* line = qobject_cast<QLineEdit*>(box))
                    line->setText(row.value(i).toString());
                else
                    static_cast<QPlainTextEdit*>(box)->setPlainText(row.value(i).toString());
            }
            ui.chkklant_0->setChecked(row.value(21).toBool());
            ui.chkklant_1->setChecked(row.value(22).toBool());
            ui.TxtReferentie->setText(row.value(23).toString());
            ui.txtNummer->setText(row.value(24).toString());
        }
    }
    form.resize(1024, 700);
    form.show();
    QCoreApplication::processEvents();
}

void benchScreenOpening(Database& db) {
    ActiveDatabase = 0;
    const double screen = bench::medianMs([&] {
        frmKlanten clients(db);
        clients.resize(1024, 700);
        clients.show();
        QApplication::processEvents();
    });
    const double bare = bench::medianMs([&] { openBareClientForm(db); });
    report("client screen opening (median)", screen, "bare form, same widgets", bare,
           " (goal at most 1.5)");
}

void benchChooserOpening(Database& db) {
    ActiveDatabase = 0;
    const double screen = bench::medianMs([&] {
        frmKiesKlant chooser(db);
        chooser.show();
        QApplication::processEvents();
    });
    const double bare =
        bench::medianMs([&] { bench::openBareGrid(db, ClientStore::chooserQuery(0)); });
    report("chooser opening (median)", screen, "bare grid of its query", bare,
           " (goal at most 1.5)");
}

void benchNextNumber(Database& db) {
    Transaction transaction(db); // the taken numbers are rolled back at the end
    QSqlQuery insert = db.prepare(QStringLiteral(
        "INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam) VALUES (?, 0, ?, 'BENCH')"));
    const int first = db.scalar(QStringLiteral("SELECT MAX(IDklant) FROM Klanten")).toInt() + 1;
    for (int n = 1; n <= kTakenNumbers; ++n) {
        insert.addBindValue(first + n);
        insert.addBindValue(QStringLiteral("QZ") +
                            QString::number(n).rightJustified(6, QLatin1Char('0')));
        db.exec(insert);
    }
    ClientStore store(db);
    QVector<double> ours;
    QString number;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer timer;
        timer.start();
        number = store.nextClientNumber(QStringLiteral("QZ"));
        ours.append(timer.nsecsElapsed() / 1e6);
    }
    QElapsedTimer timer;
    timer.start();
    QString counted;
    for (int n = 1;; ++n) {
        const QString candidate =
            QStringLiteral("QZ") + QString::number(n).rightJustified(6, QLatin1Char('0'));
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE klantnummer = ?"),
                      {candidate})
                .toInt() == 0) {
            counted = candidate;
            break;
        }
    }
    const double reference = timer.nsecsElapsed() / 1e6;
    if (counted != number)
        std::printf("MISMATCH: %s against %s\n", qPrintable(number), qPrintable(counted));
    report("next client number, 10,000 taken", median(ours), "counting up, 1 query each", reference,
           " (goal at most 0.1)");
    std::printf("  both give %s\n", qPrintable(number));
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString setting =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("bench.kdt"));
    Database db;
    try {
        if (!openDatabase(setting, db))
            return 1;
        Database::setCurrent(&db);
        std::printf("Database %s: %d rows in Klanten\n", qPrintable(db.target().describe()),
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt());
        benchChooserKeystroke(db);
        benchScreenOpening(db);
        benchChooserOpening(db);
        benchNextNumber(db);
    } catch (const DbError& e) {
        std::fprintf(stderr, "bench_clients: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
