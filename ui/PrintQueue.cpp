#include "ui/PrintQueue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLibrary>
#include <QPdfWriter>
#include <QTimer>
#include <cups/cups.h>
#include <optional>

namespace kdt {

namespace {

// The print system's library is loaded when the first document goes to a queue, not at every
// start of a program: it brings some twenty libraries of its own (encryption, Kerberos, service
// discovery) whose loading alone made the start-up a quarter slower.
struct Cups {
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsCreateJob) createJob = nullptr;
    decltype(&::cupsStartDocument) startDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDocument) finishDocument = nullptr;
    decltype(&::cupsCancelJob2) cancelJob2 = nullptr;
    decltype(&::cupsUser) user = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::httpAssembleURIf) assembleURIf = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippAddInteger) addInteger = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    bool loaded = false;
};

template <typename Function> bool resolve(QLibrary& library, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(library.resolve(name));
    return *function != nullptr;
}

Cups loadCups() {
    Cups cups;
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load())
        return cups;
    // The library stays loaded for the rest of the program: QLibrary unloads only on unload().
    cups.loaded = resolve(library, "cupsLastErrorString", &cups.lastErrorString) &&
                  resolve(library, "cupsCreateJob", &cups.createJob) &&
                  resolve(library, "cupsStartDocument", &cups.startDocument) &&
                  resolve(library, "cupsWriteRequestData", &cups.writeRequestData) &&
                  resolve(library, "cupsFinishDocument", &cups.finishDocument) &&
                  resolve(library, "cupsCancelJob2", &cups.cancelJob2) &&
                  resolve(library, "cupsUser", &cups.user) &&
                  resolve(library, "cupsDoRequest", &cups.doRequest) &&
                  resolve(library, "httpAssembleURIf", &cups.assembleURIf) &&
                  resolve(library, "ippPort", &cups.port) &&
                  resolve(library, "ippNewRequest", &cups.newRequest) &&
                  resolve(library, "ippAddString", &cups.addString) &&
                  resolve(library, "ippAddStrings", &cups.addStrings) &&
                  resolve(library, "ippAddInteger", &cups.addInteger) &&
                  resolve(library, "ippFindAttribute", &cups.findAttribute) &&
                  resolve(library, "ippGetInteger", &cups.getInteger) &&
                  resolve(library, "ippGetString", &cups.getString) &&
                  resolve(library, "ippDelete", &cups.deleteIpp);
    return cups;
}

const Cups& cups() {
    static const Cups loaded = loadCups();
    return loaded;
}

// How long the states are watched after submitting: a queue that prints takes its jobs within
// a second; one that waits says so at once.
constexpr int kWatchMs = 4000;
constexpr int kPollMs = 100;
// The resolution of the PDF handed to the queue, as a high-resolution printer's.
constexpr int kPdfResolution = 1200;

// A reason ends the sentence it is put in: its own full stop goes.
QString plainReason(QString text) {
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString lastCupsError() {
    return plainReason(QString::fromUtf8(cups().lastErrorString()));
}

// One copy of the document as a PDF in the printer's page layout; empty when it cannot be drawn.
QByteArray copyAsPdf(const PrintRequest& request, const QPageLayout& layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(request.title);
        if (!PrintCopies(
                1, [&writer](int) -> QPagedPaintDevice* { return &writer; }, request.printCopy))
            return {};
    }
    return buffer.data();
}

// Submits one PDF as a job; its id, or 0 with the print system's reason.
int submit(const QByteArray& queue, const QString& title, const QByteArray& pdf, QString* reason) {
    const QByteArray name = title.toUtf8();
    const int job =
        cups().createJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(), 0, nullptr);
    if (job == 0) {
        *reason = lastCupsError();
        return 0;
    }
    bool sent = cups().startDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(),
                                     CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    sent = sent && cups().writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                           size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The document is finished in every case, so that the connection is ready for the next one.
    const bool finished = cups().finishDocument(CUPS_HTTP_DEFAULT, queue.constData()) <=
                          IPP_STATUS_OK_EVENTS_COMPLETE;
    if (sent && finished)
        return job;
    *reason = lastCupsError();
    cups().cancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return 0;
}

QByteArray printerUri(const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    cups().assembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                        cups().port(), "/printers/%s", queue.constData());
    return QByteArray(uri);
}

// The answer to one request for a few attributes of a printer (jobId 0) or a job; null when the
// print system did not answer.
ipp_t* askAttributes(const QByteArray& queue, int jobId, const char* const* names, int count) {
    ipp_t* request =
        cups().newRequest(jobId ? IPP_OP_GET_JOB_ATTRIBUTES : IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     printerUri(queue).constData());
    if (jobId)
        cups().addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cups().user());
    cups().addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count,
                      nullptr, names);
    return cups().doRequest(CUPS_HTTP_DEFAULT, request, "/");
}

int enumValue(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = cups().findAttribute(response, name, IPP_TAG_ENUM);
    return attribute ? cups().getInteger(attribute, 0) : 0;
}

QString textValue(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = cups().findAttribute(response, name, IPP_TAG_TEXT);
    const char* text = attribute ? cups().getString(attribute, 0, nullptr) : nullptr;
    return text ? plainReason(QString::fromUtf8(text)) : QString();
}

struct JobState {
    int state = 0; // ipp_jstate_t; 0 when the print system did not say
    QString message;
};

JobState jobState(const QByteArray& queue, int jobId) {
    static const char* const names[] = {"job-state", "job-printer-state-message"};
    ipp_t* response = askAttributes(queue, jobId, names, 2);
    JobState job;
    if (response) {
        job.state = enumValue(response, "job-state");
        job.message = textValue(response, "job-printer-state-message");
        cups().deleteIpp(response);
    }
    return job;
}

struct PrinterState {
    int state = 0; // ipp_pstate_t
    QString message;
};

PrinterState printerState(const QByteArray& queue) {
    static const char* const names[] = {"printer-state", "printer-state-message"};
    ipp_t* response = askAttributes(queue, 0, names, 2);
    PrinterState printer;
    if (response) {
        printer.state = enumValue(response, "printer-state");
        printer.message = textValue(response, "printer-state-message");
        cups().deleteIpp(response);
    }
    return printer;
}

QString withMessage(const QString& reason, const QString& message) {
    return message.isEmpty() ? reason : reason + QStringLiteral(" (") + message + QLatin1Char(')');
}

// The outcome the states show now; none while the printer is still working on the jobs. A job
// stopped while processing may yet be aborted by the queue's error policy: it counts as waiting
// only once the time is up.
std::optional<QueueOutcome> decided(const QByteArray& queue, const QList<int>& jobs,
                                    bool timeIsUp) {
    QueueOutcome outcome;
    outcome.printer = QString::fromUtf8(queue);
    bool allCompleted = true;
    bool held = false;
    bool stopped = false;
    for (const int id : jobs) {
        const JobState job = jobState(queue, id);
        if (job.state == IPP_JSTATE_ABORTED || job.state == IPP_JSTATE_CANCELED) {
            outcome.state = QueueOutcome::Refused;
            outcome.reason = withMessage(
                job.state == IPP_JSTATE_ABORTED
                    ? QCoreApplication::translate("PrintQueue", "the print system aborted the job")
                    : QCoreApplication::translate("PrintQueue", "the job was cancelled"),
                job.message);
            return outcome;
        }
        held = held || job.state == IPP_JSTATE_HELD;
        stopped = stopped || job.state == IPP_JSTATE_STOPPED;
        allCompleted = allCompleted && job.state == IPP_JSTATE_COMPLETED;
    }
    if (allCompleted)
        return outcome;
    const PrinterState printer = printerState(queue);
    if (printer.state == IPP_PSTATE_STOPPED) {
        outcome.state = QueueOutcome::Waiting;
        outcome.reason = withMessage(
            QCoreApplication::translate("PrintQueue", "the printer is stopped"), printer.message);
        return outcome;
    }
    if (held || (stopped && timeIsUp)) {
        outcome.state = QueueOutcome::Waiting;
        outcome.reason =
            withMessage(QCoreApplication::translate("PrintQueue", "the job is held in the queue"),
                        printer.message);
        return outcome;
    }
    return std::nullopt;
}

// Watches the jobs without freezing the screen: the event loop runs, taking no input, until the
// states decide or the time is up (the printer is then working on them).
QueueOutcome watch(const QByteArray& queue, const QList<int>& jobs) {
    std::optional<QueueOutcome> outcome = decided(queue, jobs, false);
    if (!outcome) {
        QEventLoop loop;
        QTimer tick;
        const QDeadlineTimer deadline(kWatchMs);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            outcome = decided(queue, jobs, deadline.hasExpired());
            if (outcome || deadline.hasExpired())
                loop.quit();
        });
        tick.start(kPollMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (outcome)
        return *outcome;
    QueueOutcome working;
    working.printer = QString::fromUtf8(queue);
    return working;
}

} // namespace

QueueOutcome PrintOnQueue(const QString& queueName, const QPageLayout& layout,
                          const PrintRequest& request) {
    const QByteArray queue = queueName.toUtf8();
    QueueOutcome refused;
    refused.state = QueueOutcome::Refused;
    refused.printer = queueName;
    if (!cups().loaded) {
        refused.reason = QCoreApplication::translate(
            "PrintQueue", "the print system's library (libcups.so.2) cannot be loaded");
        return refused;
    }
    QList<int> jobs;
    for (int copy = 0; copy < request.copies; ++copy) {
        const QByteArray pdf = copyAsPdf(request, layout);
        if (pdf.isEmpty()) {
            refused.reason =
                QCoreApplication::translate("PrintQueue", "the document could not be drawn");
            return refused;
        }
        const int job = submit(queue, request.title, pdf, &refused.reason);
        if (job == 0)
            return refused;
        jobs << job;
    }
    if (jobs.isEmpty())
        return QueueOutcome{QueueOutcome::Printed, queueName, {}};
    return watch(queue, jobs);
}

} // namespace kdt
