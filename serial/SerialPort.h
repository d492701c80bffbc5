#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <functional>

namespace kdt {

// The serial line of the antenna and the clock. The screens work with a port number (1 for
// "COM1:") and a settings text ("9600,N,8,1"); the device each port number stands for comes from
// the settings (section "Dralen", keys "COM1" to "COM8"), so a USB adapter or a pseudo-terminal
// can be named. Bytes 0 to 255 pass unchanged both ways.
class SerialPort : public QObject {
    Q_OBJECT
public:
    // Error numbers of a failed step; 0 is no error.
    enum Error {
        NoError = 0,
        BadPortNumber = 1, // not 1 to 8
        BadSettings = 2,   // the settings text cannot be read
        DeviceMissing = 3,
        DeviceBusy = 4, // another program holds the device
        OpenFailed = 5, // any other refusal of the system
        NotOpen = 6,
    };

    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    void setCommPort(int port);
    int commPort() const { return commPort_; }
    void setSettings(const QString& settings);
    QString settings() const { return settings_; }
    bool portOpen() const;
    // True opens with the current port number and settings; false closes (also when closed).
    void setPortOpen(bool open);
    void setInputLen(int length) { inputLen_ = length; }
    int inBufferCount() const;
    // Only 0 is meaningful: discards every received byte not yet taken.
    void setInBufferCount(int count);
    // Takes up to InputLen received bytes (all waiting ones when InputLen is 0).
    QByteArray input();
    // Queues the bytes for sending and returns at once.
    void output(const QByteArray& bytes);
    // Kept for callers that size the send buffer; the queue grows as needed.
    void setOutBufferSize(int size) { outBufferSize_ = size; }
    int outBufferSize() const { return outBufferSize_; }

    // The first error of the steps since the last clearError() (NoError when all went well).
    int error() const { return error_; }
    QString errorText() const { return errorText_; }
    void clearError();

    // Opening as the screens do it: close if open, set the port number and the settings, open.
    // Every step runs even when one fails; returns the first error, 0 when the port is open.
    int openWith(int port, const QString& settings);

    // The device lost its line (unplugged adapter, ended simulator) since it was opened.
    bool lineLost() const { return lineLost_; }

    // Waits without burning CPU until `done` returns true: the check runs again whenever bytes
    // arrive, the line is lost, wake() is called (Escape, Cancel, typing) or `maxMs` has passed.
    // Returns done()'s last answer. Window events are handled during the wait.
    bool waitUntil(const std::function<bool()>& done, int maxMs = -1);
    // Lets a running wait look at its condition again.
    void wake();

    // The device path that a port number stands for.
    static QString devicePath(int port);

signals:
    void woken();

private:
    void fail(int error, const QString& text);
    void onError(QSerialPort::SerialPortError error);

    QSerialPort* port_ = nullptr;
    int commPort_ = 1;
    QString settings_ = QStringLiteral("9600,N,8,1");
    int inputLen_ = 0;
    int outBufferSize_ = 512;
    int error_ = NoError;
    QString errorText_;
    bool lineLost_ = false;
};

// The line settings text "speed,parity,data bits,stop bits" read into its parts.
struct LineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    static bool parse(const QString& text, LineSettings* settings);

    // The part of a settings text that cannot be used, the first one from the left.
    enum class Part { None, Shape, Speed, Parity, DataBits, StopBits };
    // Reads the text; returns the faulty part (None when the whole text can be used) with its text
    // in `partText`. `settings` is set only when the text can be used.
    static Part read(const QString& text, LineSettings* settings, QString* partText = nullptr);
};

} // namespace kdt
