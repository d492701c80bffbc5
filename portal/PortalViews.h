#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace kdt::portal {

// What the pages show, read through the desk's stores (PortalData) and drawn by PortalPages.

struct FancierView {
    QString name;      // last name and first name
    QString language;  // "", "en", "nl", "fr"
};

struct SubscriptionView {
    QDate date;
    qint32 bought = 0;
    qint32 entered = 0;
    qint32 reserve = 0;
    qint32 reserveEntered = 0;
    double price = 0;  // per pigeon, VAT included
    double amount = 0; // price times pigeons bought
};

// The four figures of one category as the current pigeons screen shows them: points, best KDT
// place, best place, race entries ("-" where there is none).
using CategoryFigures = std::array<QString, 4>;

struct PigeonView {
    qint32 id = 0; // names the pigeon's own page
    QString band; // composed as at the desk
    QString sex;
    QString colour;
    QString housing;
    QString department;
    QString status;
    std::array<CategoryFigures, 4> results; // Speed, Light Fond, Fond, Large Fond
};

struct LedgerLine {
    QDate date;
    QString code;
    QString description;
    double debit = 0;
    double credit = 0;
};

struct LedgerView {
    QList<LedgerLine> lines;
    QString totalDebit;  // as the ledger shows them
    QString totalCredit;
    QString balance;
};

} // namespace kdt::portal
