/*
 * Builds a print request from a receipt's data and passes it to PrintDocument, whose result goes
 * back to the caller unchanged.
 */
#include "pigeons/ReceiptRoute.h"

namespace kdt {

bool PrintReceipt(int copies, const SubscriptionSlot& subscription,
                  const QList<ReceiptLine>& pigeons, PrintRoute route, QWidget* parent,
                  const QDate& date, const QString& language, QueueOutcome* queue) {
    return PrintDocument(ReceiptRequest(copies, subscription, pigeons, date, language), route,
                         parent, queue);
}

} // namespace kdt
