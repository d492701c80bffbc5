/*
 * Gives the simulated devices their terminal, clock and stop signal. Pty opens a pseudo-terminal
 * pair, reads and writes the master side without blocking, and removes its link when destroyed.
 * SIGINT and SIGTERM only set a flag, which the device loops and the sleeps poll, so that they end
 * normally and destructors run.
 */
#include "Pty.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace devsim {

namespace {
// volatile sig_atomic_t is the type a signal handler may portably write.
volatile sig_atomic_t g_stop = 0;
void onStop(int) {
    g_stop = 1;
}
} // namespace

bool stopRequested() {
    return g_stop != 0;
}

void installStopHandler() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // With SIGPIPE ignored, writing to a closed pipe returns an error instead of ending the
    // process before its clean-up.
    signal(SIGPIPE, SIG_IGN);
}

Pty::~Pty() {
    // link_ is set only once the symlink exists, so a failed open leaves no link to remove.
    if (!link_.empty())
        ::unlink(link_.c_str());
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
}

bool Pty::open(const std::string& link, std::string* error) {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        *error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    // The slave stays open as long as the Pty. On Linux a master whose last slave is closed reads
    // as EIO, which read() reports as the end, so this lets the program close and reopen the
    // terminal.
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    // read() empties the master until EAGAIN; in blocking mode it would hang after the last byte.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = name;
    // An existing entry at the path is unlinked first, because symlink fails when the name is
    // taken.
    if (!link.empty()) {
        ::unlink(link.c_str());
        if (::symlink(path_.c_str(), link.c_str()) != 0) {
            *error = "cannot make the link " + link + ": " + std::strerror(errno);
            return false;
        }
        link_ = link;
    }
    return true;
}

bool Pty::read(Bytes& into, int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    const int ready = ::poll(&fd, 1, timeoutMs);
    // A signal counts as success with nothing added, so the caller gets back to its
    // stopRequested() test. A timeout does the same; callers look at the bytes, not only at the
    // result.
    if (ready < 0)
        return errno == EINTR;
    if (ready == 0)
        return true;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, size_t(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return true;
        return false;
    }
}

void Pty::write(const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
        } else if (n < 0 && errno == EAGAIN) {
            // The terminal's buffer is full: wait up to 100 ms for room and try again. Other
            // errors drop the rest.
            pollfd fd{master_, POLLOUT, 0};
            ::poll(&fd, 1, 100);
        } else if (!(n < 0 && errno == EINTR)) {
            return;
        }
    }
}

int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void sleepUntilNs(int64_t when) {
    // A loaded machine wakes a sleeper a few hundred microseconds late; a line paced to the
    // microsecond sleeps until shortly before the time and spins the rest.
    const int64_t spin = 400000;
    // A 10 ms sleep thus sleeps 9.6 ms and spins 0.4 ms. The sleep is to an absolute time, so
    // resuming after a signal does not lengthen it.
    const int64_t early = when - spin;
    timespec t{};
    t.tv_sec = time_t(early / 1000000000);
    t.tv_nsec = long(early % 1000000000);
    if (early > nowNs())
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR &&
               !stopRequested()) {
        }
    while (nowNs() < when && !stopRequested()) {
    }
}

void sleepMs(int ms) {
    sleepUntilNs(nowNs() + int64_t(ms) * 1000000);
}

// Empty text succeeds with no bytes, so callers check the length. On failure *bytes is left as it
// was.
bool parseHex(const std::string& text, Bytes* bytes) {
    if (text.size() % 2 != 0)
        return false;
    Bytes out;
    for (size_t i = 0; i < text.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0')
            return false;
        out.push_back(char(value));
    }
    *bytes = out;
    return true;
}

std::string toHex(const Bytes& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // The cast keeps bytes from 0x80 up from becoming a negative index where char is signed.
        out.push_back(digits[(unsigned char)c >> 4]);
        out.push_back(digits[(unsigned char)c & 15]);
        out.push_back(' ');
    }
    return out;
}

} // namespace devsim
