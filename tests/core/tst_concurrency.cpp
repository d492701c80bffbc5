#include "tests/support/TestSupport.h"

#include <QProcess>

using namespace kdt;

// Several workstations add rows to the same tables at the same moment.
class TestConcurrency : public QObject {
    Q_OBJECT
private slots:
    void simultaneousWorkstationsNeverShareANumber_data() { test::addEngineRows(); }
    void simultaneousWorkstationsNeverShareANumber() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        const int workers = 4;
        const int rowsEach = 60;
        const QString worker = QCoreApplication::applicationDirPath() + "/kdt_numbering_worker";
        QList<QProcess*> processes;
        for (int w = 0; w < workers; ++w) {
            auto* process = new QProcess(this);
            process->start(worker, {temp.setting(), QString::number(rowsEach), QString::number(w)});
            processes << process;
        }
        for (QProcess* process : processes) {
            QVERIFY(process->waitForFinished(120000));
            QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     process->readAllStandardError().constData());
        }
        const int total = workers * rowsEach;
        Database& db = temp.db();
        for (const QString table : {"Klanten", "InternetMessage", "Hok"}) {
            const QString id = table == "Klanten" ? "IDklant"
                               : table == "Hok"   ? "IDHok"
                                                  : "IDmessage";
            QSqlQuery counts = db.run(
                QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT %1), MIN(%1), MAX(%1) FROM %2")
                    .arg(id, table));
            QVERIFY(counts.next());
            QCOMPARE(counts.value(0).toInt(), total);
            QCOMPARE(counts.value(1).toInt(), total);
            QCOMPARE(counts.value(2).toInt(), 1);
            QCOMPARE(counts.value(3).toInt(), total);
        }
        // Every change message points at the client it was written for.
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM InternetMessage m INNER JOIN Klanten k ON "
                           "k.IDklant = m.IDrecord")
                     .toInt(),
                 total);
    }
};

KDT_TEST_MAIN(TestConcurrency)
#include "tst_concurrency.moc"
