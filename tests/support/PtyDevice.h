#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace kdt::test {

// A device on the far end of a pseudo-terminal, inside the test process: the program under test
// opens path(); the device sees what the program sends and answers through a responder that
// runs from the event loop (also inside the program's own waits). The device side is in raw
// mode, so every byte value passes unchanged.
class PtyDevice : public QObject {
    Q_OBJECT
public:
    PtyDevice();
    ~PtyDevice() override;

    bool ok() const { return master_ >= 0; }
    QString path() const { return path_; }
    // Points the "Dralen" COM entry of the port number at this device.
    void mapAsComPort(int port) const;

    // Everything the program has sent so far.
    QByteArray received() const { return received_; }
    // How often `request` has been seen in what the program sent.
    int requests() const { return requests_; }

    // Whenever the bytes received since the last request end a `request`, `reply(n)` is called
    // with the request's number (1 for the first) and what it returns is sent back.
    void answer(const QByteArray& request, std::function<QByteArray(int)> reply);
    // Every chunk of bytes the program sends, as it arrives.
    void onBytes(std::function<void(const QByteArray&)> handler) { onBytes_ = std::move(handler); }
    void send(const QByteArray& bytes);
    // The device goes away: the program sees its line lost.
    void vanish();
    // The line settings the program set on the line, as "9600,N,8,1".
    QString lineSettings() const;

signals:
    void requestSeen(int number);

private:
    void readAvailable();

    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray received_;
    QByteArray pending_;
    QByteArray request_;
    std::function<QByteArray(int)> reply_;
    std::function<void(const QByteArray&)> onBytes_;
    int requests_ = 0;
};

} // namespace kdt::test
