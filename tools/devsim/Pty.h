#pragma once

#include <cstdint>
#include <string>

namespace devsim {

using Bytes = std::string;

// The device's end of a pseudo-terminal. The program under test opens path(); the device end
// is raw, so every byte value passes unchanged and none is echoed.
class Pty {
public:
    Pty() = default;
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // Opens the pair; with `link` not empty, also makes that path a symbolic link to it.
    bool open(const std::string& link, std::string* error);
    const std::string& path() const { return path_; }

    // Waits up to timeoutMs (-1: no limit) for bytes from the program and appends them.
    // Returns false when the program side can no longer be read.
    bool read(Bytes& into, int timeoutMs);
    void write(const Bytes& bytes);

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
    std::string link_;
};

// Monotonic time in nanoseconds, and a precise sleep until such a time.
int64_t nowNs();
void sleepUntilNs(int64_t when);
void sleepMs(int ms);

// Set by SIGINT/SIGTERM: the device loops end and remove their link.
bool stopRequested();
void installStopHandler();

// "0A1B2C3D" → 8 bytes; "01020304" as hexadecimal bytes.
bool parseHex(const std::string& text, Bytes* bytes);
std::string toHex(const Bytes& bytes);

} // namespace devsim
