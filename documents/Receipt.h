#pragma once

#include "core/ProgramState.h"
#include "documents/PigeonListPrint.h"
#include "documents/PrintJob.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

namespace kdt {

// One pigeon of the entry list as the receipt prints it: badge and name, sex and colour names,
// the date of birth as typed (may be empty) and the race categories (1 Speed, 2 Small Fond,
// 4 Fond, 8 Large Fond, 128 KDT Choice).
struct ReceiptLine {
    QString badge;
    QString name;
    QString sexName;
    QString colourName;
    QString birth;
    qint32 categories = 0;
};

// The explanation the copies dialog shows before a receipt.
inline QString ReceiptCopiesText() {
    return QCoreApplication::translate(
        "Receipt", "Enter the number of copies you want to print of the pigeon subscription "
                   "receipt.");
}

// The owner of the client box: the subscription's client name and address.
PigeonListOwner ReceiptOwner(const SubscriptionSlot& subscription);

// The pages of one copy of the receipt, in the language of the code (LanguageForTaal of the
// client's Taal; "" the built-in page in three languages).
void PrintReceiptCopy(PrintJob& job, const SubscriptionSlot& subscription,
                      const QList<ReceiptLine>& pigeons, const QDate& date,
                      const QString& language = {});

// The receipt as a document of `copies` copies, for the print routes or PrintCopies; Save as PDF
// proposes "Receipt <client> <YYYY-MM-DD>.pdf".
PrintRequest ReceiptRequest(int copies, const SubscriptionSlot& subscription,
                            const QList<ReceiptLine>& pigeons,
                            const QDate& date = QDate::currentDate(), const QString& language = {});

} // namespace kdt
