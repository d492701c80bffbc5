#pragma once

#include "Pty.h"

#include <vector>

namespace devsim {

// The registration antenna's side: answers the reading request (ESC 3) with 13 bytes (code,
// four further bytes, check byte) and the reuse request (ESC "A" "E" 161) with 12 bytes (three
// leading bytes, code, check byte).
struct AntennaOptions {
    std::vector<Bytes> codes{Bytes("0A1B2C3D")}; // one per request, the last one repeated
    Bytes tail{"\x01\x02\x03\x04", 4};
    Bytes lead{"\x00\x00\x00", 3};
    bool badCheck = false; // the check byte one too high
    int corrupt = 0;       // changes byte N of the reply after the check byte was made
    int extra = 0;         // bytes sent after the reply
    int splitMs = -1;      // the reply in two parts, this far apart
    int delayMs = 0;       // before answering (the time to place the pigeon)
    bool silent = false;
    bool verbose = false;
};

Bytes readReply(const AntennaOptions& options, const Bytes& code);
Bytes scanReply(const AntennaOptions& options, const Bytes& code);
int runAntenna(Pty& pty, const AntennaOptions& options);

} // namespace devsim
