#pragma once

#include "core/Database.h"
#include "portal/PortalSessionStore.h"
#include "portal/PortalTexts.h"
#include "portal/PortalViews.h"

#include <QByteArray>
#include <optional>

namespace kdt::portal {

// What a fancier's pages show, read through the desk's stores only; every read is limited to
// the one client the session belongs to.
class PortalData {
public:
    explicit PortalData(Database& database) : db_(database) {}

    // The client and access a typed code opens, when it is a valid code.
    std::optional<SessionOwner> ownerForCode(const QString& code) const;
    // Whether the access a session was opened with is still valid (not revoked nor replaced).
    bool accessValid(const SessionOwner& owner) const;

    FancierView fancier(qint32 clientId) const;
    QList<PigeonView> pigeons(qint32 clientId) const;
    QList<SubscriptionView> subscriptions(qint32 clientId) const;
    LedgerView ledger(qint32 clientId, const PortalTexts& texts) const;
    // The receipt of the client's subscription at that place in their list (1 the oldest), as
    // the desk prints it, in PDF; empty when there is no such subscription.
    QByteArray receiptPdf(qint32 clientId, int number) const;

private:
    Database& db_;
};

} // namespace kdt::portal
