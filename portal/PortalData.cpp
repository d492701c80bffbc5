#include "portal/PortalData.h"

#include "accounts/store/AccountStore.h"
#include "accounts/store/SubscriptionStore.h"
#include "clients/store/ClientStore.h"
#include "clients/store/PortalAccessLookup.h"
#include "core/Language.h"
#include "pigeons/store/CurrentPigeonsStore.h"
#include "documents/Receipt.h"
#include "pigeons/store/RingNumber.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <cmath>

namespace kdt::portal {

std::optional<SessionOwner> PortalData::ownerForCode(const QString& code) const {
    const std::optional<PortalAccess> access = PortalAccessForCode(db_, code);
    if (!access)
        return std::nullopt;
    return SessionOwner{access->clientId, access->id};
}

bool PortalData::accessValid(const SessionOwner& owner) const {
    return PortalAccessValid(db_, {owner.accessId, owner.clientId});
}

FancierView PortalData::fancier(qint32 clientId) const {
    const std::optional<ClientAddressee> client = ClientStore(db_).addressee(clientId);
    if (!client)
        return {};
    return {(client->naam + QLatin1Char(' ') + client->voornaam).trimmed(),
            LanguageForTaal(client->taal)};
}

QList<PigeonView> PortalData::pigeons(qint32 clientId) const {
    const CurrentPigeonsStore store(db_);
    const QHash<qint32, PigeonResults> results = store.ownerResults(clientId);
    QList<PigeonView> list;
    for (const OwnedPigeon& pigeon : store.ownedPigeons(clientId)) {
        PigeonView view;
        view.id = pigeon.id;
        view.band = RingNumber::compose(pigeon.landcode, pigeon.jaar, pigeon.ringCode);
        view.sex = pigeon.geslacht;
        view.colour = pigeon.kleur;
        view.housing = pigeon.hokNummer;
        view.department = pigeon.afdeling;
        view.status = pigeon.status;
        const PigeonResults own = results.value(pigeon.id);
        for (int category = 0; category < 4; ++category)
            view.results[category] = ShownResultFigures(own[category]);
        list.append(view);
    }
    return list;
}

QList<SubscriptionView> PortalData::subscriptions(qint32 clientId) const {
    QList<SubscriptionView> list;
    for (const SubscriptionRecord& s : SubscriptionStore(db_).subscriptionsOf(clientId))
        list.append({s.datum.date(), s.duiven, s.duivenIn, s.reserve, s.reserveIn, double(s.prijs),
                     double(s.prijs * float(s.duiven))});
    return list;
}

LedgerView PortalData::ledger(qint32 clientId, const PortalTexts& texts) const {
    const AccountStore store(db_);
    LedgerView view;
    for (const AccountEntry& entry : store.entries(clientId))
        view.lines.append(
            {entry.datum, entry.code, entry.omschrijving, double(entry.debet), double(entry.credit)});
    // As the ledger's panel: each sum rounded to a whole number, the balance the difference of
    // the two numbers shown.
    const AccountTotals totals = store.totals(clientId);
    const double debit = totals.hasEntries ? std::round(totals.debet.toDouble()) : 0;
    const double credit = totals.hasEntries ? std::round(totals.credit.toDouble()) : 0;
    view.totalDebit = QString::number(debit, 'f', 0);
    view.totalCredit = QString::number(credit, 'f', 0);
    view.balance = texts.amount(credit - debit);
    return view;
}

QByteArray PortalData::receiptPdf(qint32 clientId, int number) const {
    const QList<SubscriptionRecord> subscriptions = SubscriptionStore(db_).subscriptionsOf(clientId);
    if (number < 1 || number > subscriptions.size())
        return {};
    const std::optional<ClientAddressee> client = ClientStore(db_).addressee(clientId);
    if (!client)
        return {};
    // No row ties a pigeon to the subscription it was entered on: a pigeon belongs to the latest
    // subscription bought on or before the day it was stored (the first one for older pigeons).
    const auto subscriptionOf = [&](const QDate& stored) {
        int chosen = 0;
        for (int i = 0; i < subscriptions.size(); ++i)
            if (stored.isValid() && subscriptions[i].datum.date() <= stored)
                chosen = i;
        return chosen;
    };
    const SubscriptionRecord& subscription = subscriptions[number - 1];
    QList<ReceiptLine> lines;
    QDate lastStored;
    for (const OwnedPigeon& pigeon : CurrentPigeonsStore(db_).ownedPigeons(clientId)) {
        if (subscriptionOf(pigeon.sinds) != number - 1)
            continue;
        lines.append({pigeon.ringCode, pigeon.naam, pigeon.geslacht, pigeon.kleur,
                      pigeon.geboorteDatum, pigeon.inzetWedstrijd});
        if (pigeon.sinds.isValid() && (!lastStored.isValid() || pigeon.sinds > lastStored))
            lastStored = pigeon.sinds;
    }

    SubscriptionSlot slot;
    slot.idKlant = clientId;
    slot.naam = client->naam + QLatin1Char(' ') + client->voornaam;
    slot.adres = client->adres;
    slot.postcode = client->postcode;
    slot.gemeente = client->gemeente;
    slot.provincie = client->provincie;
    slot.land = client->land;
    slot.duiven = subscription.duiven;
    slot.duivenIn = subscription.duivenIn;
    slot.reserve = subscription.reserve;
    slot.reserveIn = subscription.reserveIn;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Receipt"));
        PrintJob job(writer);
        if (!job.isActive())
            return {};
        // Dated as printed at the desk: the day its pigeons were stored.
        PrintReceiptCopy(job, slot, lines,
                         lastStored.isValid() ? lastStored : subscription.datum.date(),
                         LanguageForTaal(client->taal));
        if (!job.end())
            return {};
    }
    return buffer.data();
}

} // namespace kdt::portal
