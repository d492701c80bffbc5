/*
 * Accepts HTTP connections, cuts their byte streams into requests, has a handler answer them and
 * writes the answers back. A connection collects input, hands over one complete request and takes
 * up no other until the answer returns. With workers, the handler runs on a worker's thread and
 * its response is posted back to the server's thread, where the sockets, counters and log are
 * used. Every accepted connection is counted once and given back once, which keeps the limits
 * right. startWorkers() must run before connections come in, since handling needs either workers
 * or the server's own handler.
 */
#include "portal/PortalServer.h"

#include "portal/Portal.h"
#include "portal/RequestParsing.h"

#include <QFile>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>

namespace kdt::portal {

namespace {

// What a connection keeps of its input at most: one request's head and body with room for the
// chunks' framing. The rest waits in the socket (a bounded read buffer) and then in the kernel.
constexpr qsizetype kInputRoom = kMaxHeadLength + kMaxBodyLength + 4096;
// With this bound Qt stops reading from the kernel once the buffer is full, so a client that sends
// too fast is slowed by TCP itself and not stored in memory.
constexpr qint64 kSocketReadBuffer = 64 * 1024;
constexpr int kLoggedPath = 200;

// toInt() gives 0 for text that is not a number, so an unreadable or odd file falls through to the
// constant built into the system headers.
int systemBacklog() {
    QFile file(QStringLiteral("/proc/sys/net/core/somaxconn"));
    if (file.open(QIODevice::ReadOnly)) {
        const int value = file.readAll().trimmed().toInt();
        if (value > 0)
            return value;
    }
    return SOMAXCONN;
}

// A file limit of 1024 leaves 1024 - 64 = 960 connections; a limit of 70 would leave 6 and is
// raised to 16. The comparison comes before the subtraction because rlim_t is unsigned, and a
// limit below the reserve would wrap to a huge number.
int connectionRoom() {
    // Files the server keeps besides its connections: the database's, the log, Qt's own.
    constexpr rlim_t kReserved = 64;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 10000;
    return int(
        qBound<rlim_t>(16, limit.rlim_cur > kReserved ? limit.rlim_cur - kReserved : 16, 100000));
}

// A status without a phrase here still gets a well-formed status line; clients go by the number.
QByteArray reason(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

// What a refused request sent goes to the log without its control bytes.
QByteArray printable(QByteArray text) {
    // The casts matter where char is signed: bytes from 0x80 up would otherwise be negative.
    // Replacing line breaks also keeps a request from spreading over several log lines.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            c = '?';
    return text;
}

// An IPv4 client on a socket that serves both families shows up in the mapped IPv6 form; dropping
// the seven characters of the prefix gives one client the same text either way.
QString peerText(const QTcpSocket* socket) {
    QString peer = socket->peerAddress().toString();
    if (peer.startsWith(QLatin1String("::ffff:")))
        peer = peer.mid(7);
    return peer;
}

} // namespace

// An object living on the worker's thread: calls queued to it run there, one after another, so its
// handler needs no lock.
class PortalWorker : public QObject {
public:
    RequestHandler handler;
};

PortalServer::PortalServer(HandlerFactory makeHandler, QStringList trustedProxies,
                           ServerLimits limits, QObject* parent)
    : QTcpServer(parent), makeHandler_(std::move(makeHandler)),
      trustedProxies_(std::move(trustedProxies)), limits_(limits) {
    if (limits_.maxConnections <= 0)
        limits_.maxConnections = connectionRoom();
    // Out of files (or another failure to accept): Qt stops accepting; taking it up again a
    // little later, not at once, keeps the server from spinning on a listening socket it
    // cannot empty.
    connect(this, &QTcpServer::acceptError, this, [this] { resumeSoon(); });
}

// The blocking call queues behind requests already posted to that worker, so they finish first.
// Only when the thread has ended is the worker deleted, as nothing can run on it any more.
PortalServer::~PortalServer() {
    for (std::size_t i = 0; i < workers_.size(); ++i) {
        PortalWorker* worker = workers_[i];
        // The handler (its database connection) ends on the thread it was made on.
        QMetaObject::invokeMethod(
            worker, [worker] { worker->handler = {}; }, Qt::BlockingQueuedConnection);
        threads_[i]->quit();
        threads_[i]->wait();
        delete worker;
    }
}

bool PortalServer::startWorkers() {
    if (limits_.workers <= 0) {
        ownHandler_ = makeHandler_();
        return bool(ownHandler_);
    }
    bool allMade = true;
    for (int i = 0; i < limits_.workers; ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("portal worker %1").arg(i + 1));
        auto* worker = new PortalWorker;
        worker->moveToThread(thread.get());
        thread->start();
        // The blocking call keeps this local alive while the worker writes to it, and it makes the
        // factory run for one worker at a time.
        bool made = false;
        QMetaObject::invokeMethod(
            worker,
            [this, worker, &made] {
                worker->handler = makeHandler_();
                made = bool(worker->handler);
            },
            Qt::BlockingQueuedConnection);
        // A failed worker is still added, so the three lists keep matching indexes and the
        // destructor can stop every thread.
        allMade = allMade && made;
        threads_.push_back(std::move(thread));
        workers_.push_back(worker);
        busy_.push_back(0);
    }
    return allMade;
}

quint16 PortalServer::listenOn(const QHostAddress& address, quint16 port) {
    // Qt applies the backlog size at the next listen(), so it has to be set first.
    setListenBacklogSize(systemBacklog());
    return listen(address, port) ? serverPort() : 0;
}

// Each entry is compared as one single address. The tolerant comparison lets an IPv4 entry match a
// peer in mapped IPv6 form.
bool PortalServer::trustedPeer(const QHostAddress& peer) const {
    for (const QString& proxy : trustedProxies_)
        if (QHostAddress(proxy).isEqual(peer, QHostAddress::TolerantConversion))
            return true;
    return false;
}

void PortalServer::resumeSoon() {
    QTimer::singleShot(250, this, [this] { resumeAccepting(); });
}

void PortalServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Answers go out as they are written, not held back for the client's acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setReadBufferSize(kSocketReadBuffer);
    const QHostAddress peer = socket->peerAddress();
    // A proxy brings many clients over its connections: its own limits count them.
    const QString group = trustedPeer(peer) ? QString() : addressGroup(peerText(socket));
    // An empty group skips the limit per address but still counts towards the total. With
    // perAddress at 32, the 33rd connection of a group is dropped without an HTTP answer.
    if (open_ >= limits_.maxConnections ||
        (!group.isEmpty() && perGroup_.value(group) >= limits_.perAddress)) {
        socket->abort();
        delete socket;
        return;
    }
    // Counted before the connection is built, because its constructor already reads and its end
    // gives the count back.
    ++open_;
    if (!group.isEmpty())
        ++perGroup_[group];
    // The connection becomes a child of the server and deletes itself after it closes.
    new PortalConnection(*this, socket, group);
}

void PortalServer::connectionClosed(const QString& group) {
    --open_;
    // Removing an entry at zero keeps the table as small as the set of addresses now connected.
    if (!group.isEmpty() && --perGroup_[group] <= 0)
        perGroup_.remove(group);
}

void PortalServer::handle(PortalConnection* connection, const Request& request) {
    const QPointer<PortalConnection> guard(connection);
    if (workers_.empty()) {
        // Answering from the event loop, not from within takeOne(), keeps a run of pipelined
        // requests from nesting calls ever deeper on the stack.
        QTimer::singleShot(0, connection, [this, guard, request] {
            if (guard)
                guard->answer(ownHandler_(request));
        });
        return;
    }
    // The least loaded worker is chosen, the first one on a tie: loads of 2, 1, 1 give index 1.
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < busy_.size(); ++i)
        if (busy_[i] < busy_[chosen])
            chosen = i;
    ++busy_[chosen];
    PortalWorker* worker = workers_[chosen];
    // The worker gets its own copy of the request and merely carries the guard along; the guard is
    // looked at back on the server's thread, where connections are deleted.
    QMetaObject::invokeMethod(worker, [this, worker, chosen, guard, request] {
        const Response response = worker->handler(request);
        QMetaObject::invokeMethod(this, [this, chosen, guard, response] {
            // Lowered even if the connection has gone meanwhile, or this worker would look busy
            // for good.
            --busy_[chosen];
            if (guard)
                guard->answer(response);
        });
    });
}

void PortalServer::log(const Request& request, int status) const {
    // The query is cut off before the length limit applies, so no part of it reaches the log:
    // "/a?x=1" is logged as "/a".
    const qsizetype query = request.target.indexOf('?');
    const QByteArray path =
        (query < 0 ? request.target : request.target.left(query)).left(kLoggedPath);
    const QByteArray line =
        printable(request.method.isEmpty() ? QByteArray("-") : request.method.left(16)) + ' ' +
        printable(path.isEmpty() ? QByteArray("-") : path) + ' ' + QByteArray::number(status) +
        ' ' + requestOrigin(request, trustedProxies_).address.toUtf8();
    if (log_)
        log_(line);
    else
        QTextStream(stderr) << line << Qt::endl;
}

PortalConnection::PortalConnection(PortalServer& server, QTcpSocket* socket, QString group)
    : QObject(&server), server_(server), socket_(socket), group_(std::move(group)),
      timer_(new QTimer(this)) {
    socket_->setParent(this);
    timer_->setSingleShot(true);
    // Set already here so that a request refused before its head is parsed is logged with its
    // address.
    current_.peer = peerText(socket_);
    // One timer serves every wait. A request begun but not complete gets a 408; an idle
    // connection, unread answers or an unfinished close end in an abort.
    connect(timer_, &QTimer::timeout, this, [this] {
        if (requestBegun_ && !handling_ && !closing_)
            refuse(408);
        else
            socket_->abort();
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] { takeRequests(); });
    // Input left waiting while answers were unsent may bring no further readyRead, so reading is
    // taken up again as they drain.
    connect(socket_, &QTcpSocket::bytesWritten, this, [this] {
        if (!handling_ && !closing_)
            takeRequests();
    });
    connect(socket_, &QTcpSocket::disconnected, this, [this] { close(); });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
        if (socket_->state() == QAbstractSocket::UnconnectedState)
            close();
    });
    waitForRequest();
    takeRequests();
}

// Both a disconnect and an error can lead here, and closed_ makes the server's count drop just
// once. Deletion is deferred because the socket, a child of this object, may be the one sending
// the signal.
void PortalConnection::close() {
    if (closed_)
        return;
    closed_ = true;
    server_.connectionClosed(group_);
    timer_->stop();
    deleteLater();
}

void PortalConnection::waitForRequest() {
    requestBegun_ = false;
    continueSent_ = false;
    timer_->start(server_.limits().idleTimeoutMs);
}

void PortalConnection::takeRequests() {
    while (!handling_ && !closing_) {
        if (socket_->bytesToWrite() > server_.limits().maxUnsent) {
            // The client does not read its answers: nothing more is read of it until they
            // drain, and it is given up when they do not drain within the idle time.
            timer_->start(server_.limits().idleTimeoutMs);
            return;
        }
        if (in_.size() < kInputRoom && socket_->bytesAvailable() > 0)
            in_ += socket_->read(kInputRoom - in_.size());
        if (!takeOne())
            return;
    }
}

// True means a request was handed over; false means more bytes are needed or the request was
// refused. Until a request is complete its bytes stay in in_, and each call parses them again from
// the start.
bool PortalConnection::takeOne() {
    // Blank lines between requests are allowed and passed over.
    qsizetype blank = 0;
    while (blank + 1 < in_.size() && in_[blank] == '\r' && in_[blank + 1] == '\n')
        blank += 2;
    in_.remove(0, blank);
    if (in_.isEmpty())
        return false;
    if (!requestBegun_) {
        requestBegun_ = true;
        // Started at the first byte and not renewed by later ones, so sending slowly does not buy
        // more time.
        timer_->start(server_.limits().requestTimeoutMs);
    }
    const qsizetype end = in_.indexOf("\r\n\r\n");
    if (end < 0 || end > kMaxHeadLength) {
        if (end > kMaxHeadLength || in_.size() > kMaxHeadLength)
            refuse(431);
        return false;
    }
    const RequestHead head = parseRequestHead(in_.left(end));
    // Filled in before the refusal is looked at, so that the log line names what was asked.
    current_ = Request();
    current_.peer = peerText(socket_);
    current_.method = head.method;
    current_.target = head.target;
    if (head.refusal != 0) {
        if (current_.method.isEmpty())
            current_.method = in_.left(qMin<qsizetype>(in_.indexOf(' '), 16));
        refuse(head.refusal);
        return false;
    }
    const qsizetype bodyStart = end + 4;
    QByteArray body;
    // Counts the bytes to remove from the input. A head of 100 bytes puts the body at 104, and a
    // stated length of 20 brings this to 124; what follows belongs to the next request.
    qsizetype used = bodyStart;
    // The body is judged by its stated length before a byte of it is read, and chunks are read
    // no further than the limit.
    if (head.chunked) {
        const ChunkedBody chunks = decodeChunked(in_.mid(bodyStart), kMaxBodyLength);
        if (chunks.tooLong || chunks.malformed) {
            refuse(chunks.tooLong ? 413 : 400);
            return false;
        }
        if (!chunks.complete) {
            // Such a client holds its body back until told to go on. The flag keeps the interim
            // answer to one per request, though this point is reached again with each part that
            // arrives.
            if (head.expectsContinue && !continueSent_) {
                continueSent_ = true;
                socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return false;
        }
        body = chunks.body;
        // The encoded length, framing included, which is more than the decoded body's size.
        used += chunks.consumed;
    } else {
        if (head.contentLength > kMaxBodyLength) {
            refuse(413);
            return false;
        }
        if (in_.size() - bodyStart < head.contentLength) {
            if (head.expectsContinue && !continueSent_) {
                continueSent_ = true;
                socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return false;
        }
        body = in_.mid(bodyStart, head.contentLength);
        used += head.contentLength;
    }
    in_.remove(0, used);
    current_.headers = head.headers;
    current_.body = body;
    currentKeepAlive_ = head.keepAlive;
    handling_ = true;
    // Time spent in the handler does not count against the client; answer() starts the idle time
    // again.
    timer_->stop();
    server_.handle(this, current_);
    return true;
}

// After a refusal it is not certain where the next request would begin, so the connection closes
// and the remaining input is dropped.
void PortalConnection::refuse(int status) {
    Response response;
    response.status = status;
    response.setHeader("Content-Type", "text/html; charset=utf-8");
    response.body = "<!DOCTYPE html><title>" + QByteArray::number(status) + "</title><p>" +
                    reason(status) + "</p>";
    addSecurityHeaders(response);
    currentKeepAlive_ = false;
    write(response, false);
    server_.log(current_, status);
    in_.clear();
}

void PortalConnection::answer(const Response& response) {
    // Cleared first, as takeRequests() below does nothing while it is set.
    handling_ = false;
    write(response, current_.method == "HEAD");
    server_.log(current_, response.status);
    // write() has set the timer for the close, and waiting for a request would replace it.
    if (closing_)
        return;
    waitForRequest();
    takeRequests();
}

void PortalConnection::write(const Response& response, bool head) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    // Counts the body even when a HEAD request leaves it out, so the client learns the size a GET
    // would bring.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (!currentKeepAlive_)
        out += "Connection: close\r\n";
    out += "\r\n";
    if (!head)
        out += response.body;
    socket_->write(out);
    if (!currentKeepAlive_) {
        // The flag and the timer come before the disconnect, which may report the end at once and
        // stop the timer through close(). Otherwise Qt first sends what is still unsent, and the
        // timer bounds that wait.
        closing_ = true;
        timer_->start(server_.limits().idleTimeoutMs);
        socket_->disconnectFromHost();
    }
}

} // namespace kdt::portal
