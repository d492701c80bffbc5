/*
 * Tests the CSV export from a single field up to the file on disk. CsvField() quotes and defuses
 * one text, CsvBytes() joins a CsvTable into the file's bytes, ReadGridTable() fills such a table
 * from a grid, and WriteWholeFile() puts bytes on disk. The last one returns an empty text on
 * success and a reason on failure. The file tests also list the folder afterwards, so that a
 * leftover part file shows up.
 */
#include "tests/support/CsvFileCheck.h"
#include "ui/CsvExport.h"

#include <QDir>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace kdt;

// The CSV writer: fields, the file's bytes, the grid it reads and the file it leaves.
class TestCsvExport : public QObject {
    Q_OBJECT

    static QStringList filesIn(const QString& folder) {
        // Hidden files are listed too, so a part file whose name starts with a dot would be seen.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void field_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        const auto row = [](const char* name, const QString& text, const QString& written) {
            QTest::newRow(name) << text << written;
        };
        row("plain", "PEETERS", "PEETERS");
        row("empty", "", "");
        row("accents stay as they are", QStringLiteral("Anaïs Müller-Çelik"),
            QStringLiteral("Anaïs Müller-Çelik"));
        // The semicolon separates the fields, so a text holding one is quoted, as are texts with
        // quotes or line breaks.
        row("semicolon", "Kerkstraat 12; bus 3", "\"Kerkstraat 12; bus 3\"");
        row("quotes doubled", "Jan \"de Smid\"", "\"Jan \"\"de Smid\"\"\"");
        row("line feed", "line one\nline two", "\"line one\nline two\"");
        row("carriage return", "line one\r\nline two", "\"line one\r\nline two\"");
        row("a comma needs no quotes", "12,50", "12,50");
        // A text starting with =, +, -, @ or a tab could be run as a formula by a spreadsheet, so
        // it gets an apostrophe in front, unless it reads as a signed number.
        row("formula", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0");
        // The apostrophe is put on first and the quotes go round the result, so it ends up inside
        // them.
        row("formula with a semicolon", "=SUM(A1;A2)", "\"'=SUM(A1;A2)\"");
        // The digits are not grouped in threes, so this does not pass as a number, while "-1
        // 234,50" below does.
        row("telephone number", "+32 475 12 34 56", "'+32 475 12 34 56");
        row("at", "@SUM(1+1)", "'@SUM(1+1)");
        row("tab first", "\t=1", "'\t=1");
        row("minus then a formula", "-2+3", "'-2+3");
        row("minus name", "-Jan", "'-Jan");
        // A signed amount stays as it is, with comma or point and with groups, so that a
        // spreadsheet can still count with it.
        row("negative amount, comma", "-12,50", "-12,50");
        row("negative amount, point", "-12.50", "-12.50");
        row("negative grouped amount", "-1 234,50", "-1 234,50");
        row("signed whole number", "+7", "+7");
        row("grouped by points", "-1.234.567,89", "-1.234.567,89");
        row("a minus inside a name", "VAN-DAMME", "VAN-DAMME");
    }
    void field() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(CsvField(text), written);
    }

    void fileBytes() {
        CsvTable table;
        table.header = {"Name", "Amount"};
        table.rows = {{QStringLiteral("Anaïs"), "-12,50"}, {"a;b", "=1"}, {"", ""}};
        // The UTF-8 byte order mark comes first, and each line ends in CR LF, the last one too. A
        // row of two empty fields is still written, as a lone semicolon.
        const QByteArray expected = "\xEF\xBB\xBF"
                                    "Name;Amount\r\n"
                                    "Ana\xC3\xAFs;-12,50\r\n"
                                    "\"a;b\";'=1\r\n"
                                    ";\r\n";
        QCOMPARE(CsvBytes(table), expected);

        // What the test reads files with agrees.
        const test::CsvRead read = test::readCsv(expected);
        QVERIFY(read.bom);
        QVERIFY(read.crlfOnly);
        // The reader undoes the quotes but not the apostrophe: "=1" comes back as "'=1", since the
        // apostrophe is part of the field. The extra parentheses keep the preprocessor from
        // splitting the list at its commas.
        QCOMPARE(read.lines, (QList<QStringList>{{"Name", "Amount"},
                                                 {QStringLiteral("Anaïs"), "-12,50"},
                                                 {"a;b", "'=1"},
                                                 {"", ""}}));
    }

    // The columns in the order the user moved them to, without the hidden one, and the cells as
    // the grid draws them (a number in the grid's locale).
    void readsTheGridAsShown() {
        QStandardItemModel model(3, 4);
        model.setHorizontalHeaderLabels({"Name ", "Hidden", "Amount", "Town"});
        for (int row = 0; row < 3; ++row) {
            // The blank after the name and after its heading must be gone from the table, as the
            // expected values below show.
            model.setItem(row, 0, new QStandardItem(QStringLiteral("NAME %1 ").arg(row)));
            model.setItem(row, 1, new QStandardItem("secret"));
            auto* amount = new QStandardItem;
            // Stored as a number, not as text, so that the grid formats it: 12.5 is drawn as
            // "12,5" in the Belgian Dutch locale.
            amount->setData(12.5 * (row + 1), Qt::DisplayRole);
            model.setItem(row, 2, amount);
            model.setItem(row, 3, new QStandardItem(QStringLiteral("Liège")));
        }
        QTableView grid;
        grid.setLocale(QLocale(QLocale::Dutch, QLocale::Belgium));
        // The sections exist once the model is set, so hiding and moving come after it.
        grid.setModel(&model);
        grid.setColumnHidden(1, true);
        // Moves Town from the last place to the first. The order on screen is then Town, Name,
        // Hidden, Amount, and dropping the hidden column gives the expected header.
        grid.horizontalHeader()->moveSection(3, 0);
        grid.setRowHidden(1, true);

        CsvTable table;
        QVERIFY(ReadGridTable(&grid, &table));
        QCOMPARE(table.header, (QStringList{"Town", "Name", "Amount"}));
        // Row 1 is hidden, so its amount of 25 is missing and rows 0 and 2 follow each other.
        QCOMPARE(table.rows, (QList<QStringList>{{QStringLiteral("Liège"), "NAME 0", "12,5"},
                                                 {QStringLiteral("Liège"), "NAME 2", "37,5"}}));
    }

    void replacesAnOlderFileWhole() {
        QTemporaryDir folder;
        const QString file = folder.filePath("Subscriptions.csv");
        {
            // The block closes the file, and so flushes it, before the writer replaces it.
            QFile older(file);
            QVERIFY(older.open(QIODevice::WriteOnly));
            // Much longer than the new text of 7 bytes: a writer that did not replace the whole
            // file would leave a tail of x.
            older.write(QByteArray(5000, 'x'));
        }
        QCOMPARE(WriteWholeFile(file, "short\r\n"), QString());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("short\r\n"));
        QCOMPARE(filesIn(folder.path()), QStringList{"Subscriptions.csv"});
    }

    // A write that fails part way (the disk full; here a file size limit) or cannot start (a
    // folder no one may write in, not even root) leaves no part file, and an older file of the
    // name as it was.
    void failureLeavesNothingHalf() {
        QTemporaryDir folder;
        const QString file = folder.filePath("Account.csv");
        {
            QFile older(file);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older\r\n");
        }
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Just the soft limit is lowered below; the hard one stays, so the old value can be put
        // back without special rights.
        const rlimit before = limit;
        limit.rlim_cur = 4096;
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error instead, so this has to come before the limit is set.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        // 100000 bytes do not fit under the limit of 4096, so the write breaks off part way.
        const QString reason = WriteWholeFile(file, QByteArray(100000, 'y'));
        // Limit and handler are restored before the result is checked: a failing QVERIFY2 returns
        // at once and would leave them in force for the whole process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY2(!reason.isEmpty(), "a short write was taken for a whole one");
        QCOMPARE(filesIn(folder.path()), QStringList{"Account.csv"});
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older\r\n"));

        // The kernel lets no one create a file in /proc, so this fails for root as well, where
        // folder permissions would not stop it.
        QVERIFY(!WriteWholeFile("/proc/Account.csv", "x").isEmpty());
        QVERIFY(!QFile::exists("/proc/Account.csv") && !QFile::exists("/proc/Account.csv.part"));
    }
};

KDT_TEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
