#pragma once

#include "documents/PrintJob.h"

#include <QPageLayout>
#include <QString>

namespace kdt {

// What became of a document handed to a print queue, as the print system tells it.
struct QueueOutcome {
    enum State {
        Printed, // every job completed, or the printer is working on them
        Waiting, // the jobs stay in the queue: the printer is stopped or a job is held
        Refused, // a job was refused, aborted or cancelled: the document did not reach paper
    };
    State state = Printed;
    QString printer; // the queue's name
    QString reason;  // in plain words, the print system's own message where it gave one

    bool reachedQueue() const { return state != Refused; }
};

// Draws each copy of the document into a PDF of its own in the page layout (the printer's paper
// and printable area) and submits it to the queue as a print job, checking every answer of the
// print system. Then reads the jobs' and the printer's state for a few seconds at most, while
// the screen goes on painting (no key or click is taken meanwhile): a job refused at
// submission, aborted or cancelled is Refused; a stopped printer or a held job is Waiting.
QueueOutcome PrintOnQueue(const QString& queue, const QPageLayout& layout,
                          const PrintRequest& request);

} // namespace kdt
