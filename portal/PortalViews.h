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
    QString formToken; // the session's token for its sign-out form
    bool operator==(const FancierView&) const = default;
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

// A pigeon's sex, colour and status are in the fancier's language where the fixed rows have one.
struct PigeonView {
    qint32 id = 0; // names the pigeon's own page
    QString band;  // composed as at the desk
    QString sex;
    QString colour;
    QString housing;
    QString department;
    QString status;
    std::array<CategoryFigures, 4> results; // Speed, Light Fond, Fond, Large Fond
    bool operator==(const PigeonView&) const = default;
};

struct LedgerLine {
    QDate date;
    QString code;
    QString description;
    double debit = 0;
    double credit = 0;
};

// One page of the account, newest entries first; the sums and the balance are over every entry.
struct LedgerView {
    QList<LedgerLine> lines;
    QString totalDebit;
    QString totalCredit;
    QString balance; // in words: what is owed, or in credit
    int page = 1;    // 1 the newest entries
    int pages = 1;
};

// A receipt as the desk prints it, with what names its file.
struct ReceiptView {
    QByteArray pdf; // empty when there is no such subscription
    QDate date;     // the date printed on it
    QString fancierName;
};

} // namespace kdt::portal
