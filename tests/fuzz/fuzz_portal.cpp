// The portal's request handling: any bytes taken apart into a method, a target, a cookie, a
// forwarded-for header and a body, handled against a small database. No input may crash it,
// every answer carries the safety headers, and a page of a fancier never opens without a session.
#include "core/Database.h"
#include "core/Schema.h"
#include "portal/Portal.h"
#include "portal/RequestParsing.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

kdt::Database* openDatabase() {
    // Kept to the end of the process: Qt's SQL drivers go before static objects would.
    static QTemporaryDir* folder = new QTemporaryDir;
    static kdt::Database* database = nullptr;
    if (!database) {
        database = new kdt::Database;
        QString error;
        kdt::DatabaseTarget target;
        target.engine = kdt::Engine::SQLite;
        target.path = folder->filePath(QStringLiteral("fuzz.kdt"));
        kdt::fuzz::require(database->openRaw(target, &error));
        kdt::installSchema(*database);
    }
    return database;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    static int argc = 1;
    static char name[] = "fuzz_portal";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static portal::Portal& handler =
        *new portal::Portal(*openDatabase(), portal::PortalSettings{{QStringLiteral("127.0.0.1")}});

    // The parts are separated by newlines: method, target, cookie, forwarded-for, body.
    const QList<QByteArray> parts = fuzz::bytes(data, size).split('\n');
    const auto part = [&](int i) { return i < parts.size() ? parts[i] : QByteArray(); };
    portal::Request request;
    request.method = part(0);
    request.target = part(1);
    request.headers = {{"Cookie", part(2)},
                       {"X-Forwarded-For", part(3)},
                       {"X-Forwarded-Proto", "https"},
                       {"Accept-Language", part(3)}};
    request.body = part(4);
    request.peer = QStringLiteral("127.0.0.1");

    // The pieces on their own.
    portal::parseFormFields(request.body);
    portal::parseCookies(request.headers[0].second);
    const portal::Target target = portal::parseTarget(request.target);
    if (target.ok)
        fuzz::require(!target.path.contains(QLatin1String("/../")) &&
                      !target.path.endsWith(QLatin1String("/..")));

    // The connection layer's readers on the raw bytes.
    const portal::RequestHead head = portal::parseRequestHead(fuzz::bytes(data, size));
    if (head.refusal == 0)
        fuzz::require(!head.method.isEmpty() && !head.target.isEmpty() &&
                      (!head.chunked || head.contentLength == 0));
    const portal::ChunkedBody chunks =
        portal::decodeChunked(fuzz::bytes(data, size), portal::kMaxBodyLength);
    fuzz::require(chunks.body.size() <= portal::kMaxBodyLength);
    portal::addressGroup(QString::fromLatin1(part(3)));

    const portal::Response response = handler.handle(request);
    fuzz::require(response.status >= 200 && response.status < 600 && response.status != 500);
    fuzz::require(!response.header("Content-Security-Policy").isEmpty());
    fuzz::require(response.header("X-Frame-Options") == "DENY");
    // No session exists, so no fancier's page is ever given.
    if (response.status == 200)
        fuzz::require(!response.body.contains("class=\"pigeon\"") &&
                      !response.body.contains("<nav>"));
    return 0;
}
