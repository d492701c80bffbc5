#pragma once

#include <QString>

namespace kdt {

// The port settings of the antenna and the clock, kept per user in section "Dralen": "Poort"
// (list position, 0 for "COM1:"), "Settings" (line settings), "TimeOut" and "Retry", all as text.
struct PortSettings {
    int poort = 0; // -1 when the stored text is not a number
    QString settings;
    QString timeOut;
    QString retry;

    // The port number the openers use: the list position plus one.
    int portNumber() const { return poort + 1; }
    // The time-out in whole seconds, after which a screen says that the device does not answer;
    // the dialog's preset when none is stored or the stored text is no positive number.
    int timeOutSeconds() const;
    static constexpr int DefaultTimeOutSeconds = 10;

    // What the screens that open the port read: port 1 and "9600,N,8,1" when nothing is stored.
    static PortSettings forOpeners();
    // What the settings dialog shows: its presets differ ("COM2:", 10 and 3) when nothing is
    // stored.
    static PortSettings forDialog();
    void save() const;
};

inline constexpr int ComPortCount = 8;

// The device a port number (1 to 8) stands for: key "COM1" to "COM8" of "Dralen", by default
// /dev/ttyS0 to /dev/ttyS7. Empty for a number outside 1 to 8.
QString comDevice(int port);
QString defaultComDevice(int port);
// The port as the clerk is shown it, by its COM name and its device: "COM1: (/dev/ttyS0)".
QString comPortName(int port);
void setComDevice(int port, const QString& path);

// The basket file of the clock upload: key "Basket" of "Dralen"; a leading "c:\" stands for the
// user's home folder and backslashes for slashes.
QString basketPath();

} // namespace kdt
