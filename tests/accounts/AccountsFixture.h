/*
 * Gives a test its own temporary database, reached through Database::current like the program's,
 * and helpers that insert rows and return their ids for use in later calls. The free functions set
 * the program-wide values that outlast a single test, and send keys to whichever control has the
 * focus.
 */
#pragma once

// Shared fixture of the account and subscription screen tests: a fresh database on one engine
// made the program's database, a few rows, and the keys a user presses.

#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/RecordIdentity.h"
#include "tests/support/GuiTestBase.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>
#include <QTest>
#include <cmath>

namespace kdt::test {

class AccountsFixture {
public:
    // The constructor does not report a database that failed to open: the current database is then
    // left unchanged, so a test checks temp().ok() first. The current database points into this
    // fixture, which must therefore outlive every use of it.
    explicit AccountsFixture(const QString& engine) : temp_(engine) {
        if (temp_.ok())
            Database::setCurrent(&temp_.db());
    }
    TempDatabase& temp() { return temp_; }
    Database& db() { return temp_.db(); }

    // The client number joins up to three letters of the name and a running count: "Peeters" added
    // first gets Pee1, and a second "Peeters" gets Pee2.
    qint32 addClient(const QString& naam, const QString& voornaam, int kontakt = 0) {
        return test::addClient(db(), naam, voornaam,
                               {{QStringLiteral("Kontakt"), kontakt},
                                {QStringLiteral("Land"), QStringLiteral("BE")},
                                {QStringLiteral("klantnummer"),
                                 QStringLiteral("%1%2").arg(naam.left(3)).arg(++clientsAdded_)}});
    }

    // The default date is fixed, so results do not depend on the day the test runs. Both amounts
    // are passed on as given, without a check that only one is filled.
    qint32 addEntry(qint32 client, const QString& code, const QString& description, double debet,
                    double credit, const QVariant& info = QVariant(),
                    const QDate& date = QDate(2026, 3, 14)) {
        return insertNumbered(db(), Numbered::RekeningCourant,
                              {{QStringLiteral("IDklant"), client},
                               {QStringLiteral("Datum"), db().dateValue(date)},
                               {QStringLiteral("Code"), code},
                               {QStringLiteral("Omschrijving"), description},
                               {QStringLiteral("Debet"), debet},
                               {QStringLiteral("Credit"), credit},
                               {QStringLiteral("Info"), info},
                               {QStringLiteral("Verwerkt"), false}});
    }

    // Unlike an account entry, a subscription is dated at the moment of the call, at a fixed price
    // of 25.
    qint32 addSubscription(qint32 client, int pigeons) {
        return insertNumbered(
            db(), Numbered::Inschrijving,
            {{QStringLiteral("IDklant"), client},
             {QStringLiteral("Datum"), db().dateTimeValue(QDateTime::currentDateTime())},
             {QStringLiteral("Duiven"), pigeons},
             {QStringLiteral("Prijs"), 25.0}});
    }

    // A result that is Null or not a number also reads as 0.
    int count(const QString& sql, const QVariantList& values = {}) {
        return db().scalar(sql, values).toInt();
    }

private:
    TempDatabase temp_;
    int clientsAdded_ = 0; // client numbers are unique
};

// Program-wide values as a fresh program with a decimal point has them.
inline void resetProgramState() {
    // The program's own separator and Qt's default locale are set as a pair, so both treat 2.50 as
    // a decimal number.
    DecimalSeparator = QLatin1Char('.');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramConfig = ConfigRecord();
    ActiveDatabase = 0;
    CurrentClient = ClientSlot();
    ScreenExchange = ScreenExchangeSlots();
    MessageSeam::reset();
}

// Changes the same pair to the comma, as in 2,50. Both values are global and stay that way until
// resetProgramState is called.
inline void useDecimalComma() {
    DecimalSeparator = QLatin1Char(',');
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
}

// The control a key typed now reaches.
inline QWidget* keyTarget(QWidget* screen) {
    // focusWidget gives the child that last asked for the focus, even while the window is not
    // active; without one the screen itself takes the key.
    QWidget* focus = screen->focusWidget();
    return focus ? focus : screen;
}

// The target is looked up afresh for each key, so a key that moves the focus sends the next one to
// the new control. keyClick sends press and release, so keys bound on release work too.
inline void press(QWidget* screen, Qt::Key key) {
    QTest::keyClick(keyTarget(screen), key);
}

} // namespace kdt::test
