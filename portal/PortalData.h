#pragma once

#include "core/Database.h"
#include "portal/PortalSessionStore.h"
#include "portal/PortalStore.h"
#include "portal/PortalTexts.h"
#include "portal/PortalViews.h"

#include <QByteArray>
#include <optional>

namespace kdt::portal {

// What a fancier's pages show, read through the portal's store and the desk's stores; every read
// is limited to the one client the session belongs to.
class PortalData {
public:
    explicit PortalData(Database& database) : db_(database), store_(database) {}

    // The entries of one page of the account.
    static constexpr int kEntriesPerPage = 50;

    // The client and access a typed code opens, when it is a valid code.
    std::optional<SessionOwner> ownerForCode(const QString& code) const;
    // Whether the access a session was opened with is still valid (not revoked nor replaced).
    bool accessValid(const SessionOwner& owner) const;

    FancierView fancier(qint32 clientId);
    // The race tables' count of writes (RaceChange), by a statement kept prepared.
    qint64 raceChanges() { return store_.raceChanges(); }
    QList<PigeonView> pigeons(qint32 clientId, const PortalTexts& texts);
    // The pigeons page's rows, in one statement while nothing was stored in the race tables.
    PigeonsPageRows pigeonsPage(qint32 clientId) { return store_.pigeonsPage(clientId); }
    static FancierView fancierView(const std::optional<FancierRow>& client);
    static QList<PigeonView> pigeonViews(const QList<PortalPigeon>& pigeons,
                                         const PortalTexts& texts);
    QList<SubscriptionView> subscriptions(qint32 clientId) const;
    // The page of the account (1 the newest entries; a page past the last gives the last).
    LedgerView ledger(qint32 clientId, int page, const PortalTexts& texts);
    // The receipt of the client's subscription at that place in their list (1 the oldest), as
    // the desk prints it, in PDF; empty when there is no such subscription.
    ReceiptView receipt(qint32 clientId, int number);

private:
    Database& db_;
    PortalStore store_;
};

} // namespace kdt::portal
