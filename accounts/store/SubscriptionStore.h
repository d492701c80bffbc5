#pragma once

#include "core/Database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kdt {

struct VatRate {
    qint32 id = 0;
    double percentage = 0;
};

// What the subscription screen sells: the counts and amounts as read from its inputs.
struct SubscriptionOrder {
    qint32 clientId = 0;
    qint32 pigeons = 0;
    qint32 reserve = 0;
    float price = 0;   // per pigeon, VAT included
    float advance = 0; // paid in advance
    double vatPercentage = 0;
};

struct SubscriptionIds {
    qint32 subscription = 0; // IDInschrijving
    qint32 accountEntry = 0; // IDrekening of its "C001" entry
};

// A stored subscription: what was bought and what is entered.
struct SubscriptionRecord {
    qint32 id = 0; // IDInschrijving
    QDateTime datum;
    qint32 duiven = 0;
    qint32 duivenIn = 0;
    qint32 reserve = 0;
    qint32 reserveIn = 0;
    float prijs = 0;
};

// The SQL of the subscription purchase.
class SubscriptionStore {
public:
    explicit SubscriptionStore(Database& database) : db_(database) {}

    QList<VatRate> vatRates() const;

    // The client's subscriptions, oldest first (by date, then record number).
    QList<SubscriptionRecord> subscriptionsOf(qint32 clientId) const;

    // Writes the subscription and its "C001" account entry as one transaction: a failure of
    // either leaves neither and throws DbError.
    SubscriptionIds subscribe(const SubscriptionOrder& order);

    // The description of the account entry that books a subscription.
    static QString entryDescription(qint32 pigeons);

private:
    Database& db_;
};

} // namespace kdt
