#pragma once

#include "core/Database.h"
#include "core/GridQuery.h"

namespace kdt {

// The SQL of the subscription list: every person of Klanten (clients and contacts) with each of
// their subscriptions, one row per subscription and one row for a person without any.
class SubscriptionListStore {
public:
    explicit SubscriptionListStore(Database& database) : db_(database) {}

    // The list as the grid reads it, a page at a time. Columns in the order of
    // SubscriptionListModel (accounts/): the eleven the grid shows, then D (pigeons still to
    // enter), R (reserve still to enter), the ids and the person's address. Ordered by name,
    // first name, subscription.
    static GridQuery listQuery();

    // Adds the empty subscription of a person who has none: numbered, the present date and
    // time, Btw 0, every count and amount 0, no account entry. Returns its IDInschrijving.
    qint32 createEmptySubscription(qint32 clientId);

private:
    Database& db_;
};

} // namespace kdt
