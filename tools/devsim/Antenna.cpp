/*
 * Plays the antenna: runAntenna collects bytes from the terminal, finds requests in them, and
 * sends back a reply built from the next code and the options. readReply and scanReply lay out the
 * bytes, finish adds the check byte and the wanted faults, and send handles the timing.
 */
#include "Antenna.h"

#include <algorithm>
#include <cstdio>

namespace devsim {

namespace {
const Bytes ReadRequest("\x1b\x03", 2);
const Bytes ScanRequest("\x1b\x41\x45\xa1", 4);

char checkByte(const Bytes& bytes) {
    unsigned sum = 0;
    for (const char c : bytes)
        sum += (unsigned char)c;
    return char(sum % 256);
}

// The check byte is made before the corruption, so a changed byte no longer matches it. With the
// default options the reading reply sums to 474, giving 218. corrupt counts from 1, and 13 hits
// the check byte itself; values outside the reply change nothing.
Bytes finish(const AntennaOptions& options, Bytes reply) {
    reply.push_back(char(checkByte(reply) + (options.badCheck ? 1 : 0)));
    if (options.corrupt >= 1 && size_t(options.corrupt) <= reply.size())
        reply[size_t(options.corrupt - 1)] ^= 0x04;
    return reply;
}

void send(Pty& pty, const AntennaOptions& options, const Bytes& reply) {
    if (options.delayMs > 0)
        sleepMs(options.delayMs);
    Bytes all = reply + Bytes(size_t(options.extra), '\x55');
    if (options.splitMs >= 0) {
        // Half of the reply without the extra bytes: 13 bytes go out as 6 and 7, any extras with
        // the second part.
        const size_t half = reply.size() / 2;
        pty.write(all.substr(0, half));
        sleepMs(options.splitMs);
        pty.write(all.substr(half));
    } else {
        pty.write(all);
    }
}
} // namespace

Bytes readReply(const AntennaOptions& options, const Bytes& code) {
    return finish(options, code + options.tail);
}

Bytes scanReply(const AntennaOptions& options, const Bytes& code) {
    return finish(options, options.lead + code);
}

int runAntenna(Pty& pty, const AntennaOptions& options) {
    Bytes pending;
    size_t request = 0;
    while (!stopRequested()) {
        if (!pty.read(pending, 200))
            return 1;
        for (;;) {
            const size_t read = pending.find(ReadRequest);
            const size_t scan = pending.find(ScanRequest);
            if (read == Bytes::npos && scan == Bytes::npos)
                break;
            const bool isRead = read != Bytes::npos && (scan == Bytes::npos || read < scan);
            const size_t at = isRead ? read : scan;
            pending.erase(0, at + (isRead ? ReadRequest.size() : ScanRequest.size()));
            // Silent requests use up a code too. The list must not be empty, or size() - 1 wraps
            // around.
            const Bytes& code = options.codes[std::min(request, options.codes.size() - 1)];
            ++request;
            const Bytes reply = isRead ? readReply(options, code) : scanReply(options, code);
            if (options.verbose)
                std::fprintf(stderr, "%s request %zu: %s\n", isRead ? "reading" : "reuse", request,
                             options.silent ? "(silent)" : toHex(reply).c_str());
            if (!options.silent)
                send(pty, options, reply);
        }
        // Keep only what may start a request.
        const size_t escape = pending.rfind('\x1b');
        pending = escape == Bytes::npos ? Bytes() : pending.substr(escape);
    }
    return 0;
}

} // namespace devsim
