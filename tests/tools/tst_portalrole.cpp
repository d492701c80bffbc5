/*
 * Runs the portal-role command of kdt-db as a separate process against a temporary PostgreSQL
 * database, then judges it by its exit code, its output and the statements the new role can run.
 * The tests share temp_, the database made by init(), and role_, the name handed to the command.
 * roleMay() logs in under that name, so it needs a successful portal-role run first. cleanup()
 * removes the role itself, since PostgreSQL roles belong to the whole server and would outlive the
 * temporary database.
 */
#include "core/Database.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

using namespace kdt;

namespace {
struct Run {
    int exitCode;
    QString output;
};

Run kdtDb(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // KDT_TOOLS_DIR is read from the test's own environment, not from the one passed in; without
    // it the tool is looked for beside the test program.
    process.start(qEnvironmentVariable("KDT_TOOLS_DIR", QCoreApplication::applicationDirPath()) +
                      "/kdt-db",
                  arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                       process.readAllStandardError())};
}

// The same database as the role sees it (the test server trusts every role on loopback).
QString asRole(const QString& setting, const QString& role) {
    QUrl url(setting);
    url.setUserName(role);
    return url.toString();
}
} // namespace

class TestPortalRole : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDatabase> temp_;
    QString role_;

    // Whether the statement runs for the role.
    bool roleMay(const QString& sql) {
        Database portal;
        QString error;
        // Stops the whole program: a failed login returned as false would look like a refused
        // statement and let the checks for refusals pass.
        if (!portal.open(asRole(temp_->setting(), role_), &error))
            qFatal("the role cannot open the database: %s", qPrintable(error));
        try {
            portal.run(sql);
            return true;
        } catch (const DbError&) {
            // Any DbError means no, whatever its cause, so a statement listed as refused has to be
            // valid in other respects.
            return false;
        }
    }

private slots:
    void init() {
        if (!test::engines().contains(QStringLiteral("postgresql")))
            QSKIP("roles are a PostgreSQL matter (KDT_TEST_PG=none)");
        temp_ = std::make_unique<test::TempDatabase>(QStringLiteral("postgresql"));
        // The process id keeps test programs that share one server apart: process 4711 uses
        // kdt_portal_4711.
        role_ = QStringLiteral("kdt_portal_%1").arg(QCoreApplication::applicationPid());
    }
    void cleanup() {
        // temp_ is null when init() skipped. The role is looked up first because DROP OWNED fails
        // for a role that does not exist, as after a run that made none.
        if (temp_ && temp_->ok() &&
            temp_->db()
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = ?"),
                            {role_})
                    .toInt() > 0) {
            // PostgreSQL will not drop a role that still holds rights in the database, so these go
            // first.
            temp_->db().run(QStringLiteral("DROP OWNED BY %1").arg(role_));
            temp_->db().run(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role_));
        }
        temp_.reset();
    }

    // The role reads what the pages show and nothing the desk keeps private, writes none of the
    // desk's tables, and writes the portal's own tables when the layout has them.
    void roleReadsThePagesDataOnly() {
        KDT_VERIFY_DB(*temp_);
        // The portal's own table, as a layout that has it holds it (whatever its columns).
        temp_->db().run(QStringLiteral("CREATE TABLE IF NOT EXISTS PortalSession (IDPortalSession "
                                       "INTEGER PRIMARY KEY)"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KDT_PORTAL_PASSWORD"), QStringLiteral("s3cret-Pw"));
        const Run run =
            kdtDb({QStringLiteral("portal-role"), temp_->setting(), role_}, environment);
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("writes PortalSession")),
                 qPrintable(run.output));
        QVERIFY(!run.output.contains(QStringLiteral("s3cret")));
        QVERIFY(temp_->db()
                    .scalar(QStringLiteral("SELECT rolcanlogin AND rolpassword LIKE 'SCRAM%' "
                                           "FROM pg_authid WHERE rolname = ?"),
                            {role_})
                    .toBool());

        // Klanten is read by named columns, as the role has no right to the whole table; the
        // DELETE shows that it may also write PortalSession.
        for (const char* allowed :
             {"SELECT IDklant, Naam, Voornaam, Adres, Postcode, Gemeente, Land, Taal FROM Klanten",
              "SELECT * FROM Duiven", "SELECT * FROM WedstrijdDetail", "SELECT * FROM Inschrijving",
              "SELECT * FROM RekeningCourant", "SELECT * FROM PortalAccess",
              "SELECT * FROM PortalSession", "DELETE FROM PortalSession"})
            QVERIFY2(roleMay(QLatin1String(allowed)), allowed);
        // PostgreSQL checks rights before it looks at rows, so empty tables are refused as well.
        // SELECT * fails when a single column is barred, and temporary tables are open to everyone
        // until that right is withdrawn.
        for (const char* refused :
             {"SELECT KredietKaart FROM Klanten", "SELECT BetaalKaart FROM Klanten",
              "SELECT Bankrekening FROM Klanten", "SELECT Telefoon FROM Klanten",
              "SELECT GSM FROM Klanten", "SELECT Prive FROM Klanten", "SELECT Fax FROM Klanten",
              "SELECT * FROM Klanten", "SELECT * FROM InternetMessage",
              "UPDATE Klanten SET Naam = 'X'", "DELETE FROM Duiven",
              "INSERT INTO PortalAccess (IDPortalAccess, IDklant, CodeHash, IssuedAt) "
              "VALUES (1, 1, 'x', CURRENT_TIMESTAMP)",
              "UPDATE PortalAccess SET RevokedAt = NULL",
              "CREATE TEMPORARY TABLE Scratch (Anything INTEGER)"})
            QVERIFY2(!roleMay(QLatin1String(refused)), refused);
    }

    // The password comes from ~/.pgpass when the environment has none; with neither, nothing is
    // made. SQLite has no roles.
    void passwordFromThePasswordFile() {
        KDT_VERIFY_DB(*temp_);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Closes three ways to a password: the variable, a file named by PGPASSFILE, and the
        // tester's own .pgpass, replaced by an empty home folder.
        environment.remove(QStringLiteral("KDT_PORTAL_PASSWORD"));
        environment.remove(QStringLiteral("PGPASSFILE"));
        environment.insert(QStringLiteral("HOME"), home.path());
        Run run = kdtDb({QStringLiteral("portal-role"), temp_->setting(), role_}, environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("no password")), qPrintable(run.output));
        QCOMPARE(
            temp_->db()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = ?"), {role_})
                .toInt(),
            0);

        const QUrl url(temp_->setting());
        QFile pgpass(home.filePath(QStringLiteral(".pgpass")));
        QVERIFY(pgpass.open(QIODevice::WriteOnly));
        // The fields are host, port, database, user and password. The line for postgres comes
        // first and must be passed over, and the backslash keeps the colon inside the password.
        pgpass.write(QStringLiteral("# the desk's\n*:*:*:postgres:other\n%1:%2:%3:%4:from\\:file\n")
                         .arg(url.host())
                         .arg(url.port())
                         .arg(url.path().mid(1), role_)
                         .toUtf8());
        pgpass.close();
        // libpq ignores a password file that group or others can read.
        pgpass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        run = kdtDb({QStringLiteral("portal-role"), temp_->setting(), role_}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY(roleMay(QStringLiteral("SELECT Naam FROM Klanten")));

        QTemporaryDir folder;
        run =
            kdtDb({QStringLiteral("portal-role"), folder.filePath(QStringLiteral("x.mdb")), role_},
                  environment);
        QCOMPARE(run.exitCode, 1);
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestPortalRole)
#include "tst_portalrole.moc"
