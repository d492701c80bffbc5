/*
 * Maps a subscription and its entered pigeons onto the shared pigeon list page, and wraps the
 * result as a print request. The layout itself is left to PrintPigeonList.
 */
#include "documents/Receipt.h"

namespace kdt {

PigeonListOwner ReceiptOwner(const SubscriptionSlot& subscription) {
    return {subscription.naam, subscription.adres, subscription.postcode, subscription.gemeente,
            subscription.land};
}

void PrintReceiptCopy(PrintJob& job, const SubscriptionSlot& subscription,
                      const QList<ReceiptLine>& pigeons, const QDate& date,
                      const QString& language) {
    QList<PigeonListLine> lines;
    lines.reserve(pigeons.size());
    // Filled by position: the name comes last here though it is second in ReceiptLine. Reordering
    // the strings of either struct would still compile but print texts in the wrong columns.
    for (const ReceiptLine& pigeon : pigeons)
        lines.append({pigeon.badge, pigeon.sexName, pigeon.colourName, pigeon.birth,
                      pigeon.categories, pigeon.name});
    PrintPigeonList(job, ReceiptOwner(subscription), lines, date, language);
}

PrintRequest ReceiptRequest(int copies, const SubscriptionSlot& subscription,
                            const QList<ReceiptLine>& pigeons, const QDate& date,
                            const QString& language) {
    PrintRequest request;
    request.title =
        QCoreApplication::translate("Receipt", "Receipt %1").arg(subscription.naam.trimmed());
    // Both values are filled in one pass, so a "%2" inside a name is not replaced by the date.
    request.pdfName = QCoreApplication::translate("Receipt", "Receipt %1 %2.pdf")
                          .arg(subscription.naam.simplified(), date.toString(Qt::ISODate));
    request.copies = copies;
    // Captured by value, so the request does not depend on the caller's data; each call prints one
    // copy.
    request.printCopy = [subscription, pigeons, date, language](PrintJob& job) {
        PrintReceiptCopy(job, subscription, pigeons, date, language);
    };
    return request;
}

} // namespace kdt
