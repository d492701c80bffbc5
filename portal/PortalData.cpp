/*
 * Turns the stored rows of one client into the values that the portal's pages are drawn from. A
 * typed code is first resolved to an owner, and the client id in it then limits the reads that
 * follow. Pigeons are read and converted in two separate steps, so a caller that already holds the
 * rows can convert them without asking the store again. The account is summed as a whole but read
 * one page at a time, and a receipt is rendered to PDF in memory.
 */
#include "portal/PortalData.h"

#include "accounts/store/SubscriptionStore.h"
#include "clients/store/ClientStore.h"
#include "clients/store/PortalAccessLookup.h"
#include "core/AmountText.h"
#include "core/Language.h"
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
    // The braces are filled by position, access id first: the reverse of the SessionOwner built
    // above.
    return PortalAccessValid(db_, {owner.accessId, owner.clientId});
}

FancierView PortalData::fancier(qint32 clientId) {
    return fancierView(store_.fancier(clientId));
}

FancierView PortalData::fancierView(const std::optional<FancierRow>& client) {
    if (!client)
        return {};
    return {client->name, LanguageForTaal(client->taal), QString()};
}

QList<PigeonView> PortalData::pigeons(qint32 clientId, const PortalTexts& texts) {
    return pigeonViews(store_.pigeons(clientId), texts);
}

QList<PigeonView> PortalData::pigeonViews(const QList<PortalPigeon>& pigeons,
                                          const PortalTexts& texts) {
    QList<PigeonView> list;
    list.reserve(pigeons.size());
    for (const PortalPigeon& pigeon : pigeons) {
        PigeonView view;
        view.id = pigeon.id;
        view.band = RingNumber::compose(pigeon.landcode, pigeon.jaar, pigeon.ringCode);
        view.sex = texts.fixedRow(FixedTable::Sex, pigeon.geslacht);
        view.colour = texts.fixedRow(FixedTable::Colour, pigeon.kleur);
        view.housing = pigeon.hokNummer;
        view.department = pigeon.afdeling;
        view.status = texts.fixedRow(FixedTable::Status, pigeon.status);
        // The four categories keep their index up to the pigeons page, which names its rows by the
        // same positions.
        for (int category = 0; category < 4; ++category)
            view.results[category] = ShownResultFigures(pigeon.results[category]);
        list.append(view);
    }
    return list;
}

QList<SubscriptionView> PortalData::subscriptions(qint32 clientId) const {
    QList<SubscriptionView> list;
    // The amount counts the pigeons bought, not those entered: 10 at 25.50 give 255.
    for (const SubscriptionRecord& s : SubscriptionStore(db_).subscriptionsOf(clientId))
        list.append({s.datum.date(), s.duiven, s.duivenIn, s.reserve, s.reserveIn, double(s.prijs),
                     double(s.prijs * float(s.duiven))});
    return list;
}

namespace {
// An amount to the cent, so that a sum of single-precision amounts shows no stray fraction.
double cents(double amount) {
    return std::round(amount * 100) / 100;
}
} // namespace

LedgerView PortalData::ledger(qint32 clientId, int page, const PortalTexts& texts) {
    const LedgerSums sums = store_.ledgerSums(clientId);
    LedgerView view;
    // Rounded up, and at least 1 so that an empty account still has a page: 0 entries give 1, 50
    // give 1, 51 give 2. The page asked for is then held within that range, which keeps the offset
    // of the read from going negative or past the last entry.
    view.pages = qMax(1, (sums.entries + kEntriesPerPage - 1) / kEntriesPerPage);
    view.page = qBound(1, page, view.pages);
    for (const LedgerRow& row :
         store_.ledgerRows(clientId, (view.page - 1) * kEntriesPerPage, kEntriesPerPage))
        view.lines.append({row.date, row.code,
                           texts.fixedRow(FixedTable::BookingCode, row.description), row.debit,
                           row.credit});
    const double debit = cents(sums.debit);
    const double credit = cents(sums.credit);
    view.totalDebit = texts.amount(debit);
    view.totalCredit = texts.amount(credit);
    // The true difference of the two sums, said as what the fancier owes or has in credit.
    const double balance = cents(credit - debit);
    // With 120.50 in debit and 100.00 in credit the balance is -20.50, told as owing 20.50.
    // Without the rounding of the sums above, a stray fraction could keep a settled account from
    // reaching the last branch.
    if (balance < 0)
        view.balance =
            texts(QT_TRANSLATE_NOOP("Portal", "You owe %1 €")).arg(texts.amount(-balance));
    else if (balance > 0)
        view.balance =
            texts(QT_TRANSLATE_NOOP("Portal", "In credit: %1 €")).arg(texts.amount(balance));
    else
        view.balance = texts(QT_TRANSLATE_NOOP("Portal", "Settled: nothing is owed."));
    return view;
}

ReceiptView PortalData::receipt(qint32 clientId, int number) {
    const QList<SubscriptionRecord> subscriptions =
        SubscriptionStore(db_).subscriptionsOf(clientId);
    // Checked before the list is indexed. Places count from 1 in the list's own order, the same by
    // which the subscriptions page numbers its links.
    if (number < 1 || number > subscriptions.size())
        return {};
    const std::optional<ClientAddressee> client = ClientStore(db_).addressee(clientId);
    if (!client)
        return {};
    const SubscriptionRecord& subscription = subscriptions[number - 1];
    // A pigeon entered on a subscription belongs to it. One stored before the pigeons knew their
    // subscription belongs to the latest subscription bought on or before the day it was stored
    // (the first one for older pigeons).
    const auto belongs = [&](const PortalPigeon& pigeon) {
        if (pigeon.subscriptionId)
            return *pigeon.subscriptionId == subscription.id;
        // The loop runs on to the last match, so the list has to be oldest first. With
        // subscriptions of 1 March and 1 June, a pigeon stored on 10 April goes to the first and
        // one stored on 1 June to the second. One stored in February, or without a valid day,
        // stays with the first through the starting 0.
        int chosen = 0;
        for (int i = 0; i < subscriptions.size(); ++i)
            if (pigeon.sinds.isValid() && subscriptions[i].datum.date() <= pigeon.sinds)
                chosen = i;
        return chosen == number - 1;
    };
    QList<ReceiptLine> lines;
    QDate lastStored;
    for (const PortalPigeon& pigeon : store_.receiptPigeons(clientId)) {
        if (!belongs(pigeon))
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

    ReceiptView view;
    // Dated as printed at the desk: the day its pigeons were stored.
    view.date = lastStored.isValid() ? lastStored : subscription.datum.date();
    view.fancierName = slot.naam.simplified();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the job are gone before the buffer's bytes are taken. A job that cannot
        // start or end gives an empty view, not one with a date and a name but no PDF.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Receipt"));
        PrintJob job(writer);
        if (!job.isActive())
            return {};
        PrintReceiptCopy(job, slot, lines, view.date, LanguageForTaal(client->taal));
        if (!job.end())
            return {};
    }
    view.pdf = buffer.data();
    return view;
}

} // namespace kdt::portal
