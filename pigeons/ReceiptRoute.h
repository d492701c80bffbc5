#pragma once

#include "documents/Receipt.h"
#include "ui/Printing.h"

class QWidget;

namespace kdt {

// Prints the receipt by the route: straight to the current printer, one print job per copy, each
// from page 1; or through the preview, or saved as PDF. Returns whether it was printed or saved.
// The language is the code of the client's (LanguageForTaal); "" prints the built-in page.
// `queue` tells, on the printer route, what the print queue did with the copies.
bool PrintReceipt(int copies, const SubscriptionSlot& subscription,
                  const QList<ReceiptLine>& pigeons, PrintRoute route = PrintRoute::Printer,
                  QWidget* parent = nullptr, const QDate& date = QDate::currentDate(),
                  const QString& language = {}, QueueOutcome* queue = nullptr);

} // namespace kdt
