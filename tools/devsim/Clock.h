#pragma once

#include "Pty.h"

namespace devsim {

// The race clock's side of the upload: the call (ESC ENQ), the count (4 digits and CR), then one
// 11-byte message per record (8 code bytes, CR, and the check bytes H and L of the sum of the 9
// bytes before them). Each is answered with "J" and CR, or refused with "N" and CR.
struct ClockOptions {
    // A step is "call", "count" or a record number (1 for the first).
    std::string refuse;
    std::string silent;
    Bytes answer{"J\r"};
    Bytes refusal{"N\r"};
    std::string record; // file that receives every byte the program sent
    int pace = 0;       // baud rate to pace the line at (10 bits a byte); 0: unpaced
    bool verbose = false;
};

// The two check bytes of a record message: H = S / 128, L = S % 128, S the sum modulo 256.
Bytes recordCheck(const Bytes& codeAndCr);
int runClock(Pty& pty, const ClockOptions& options);

} // namespace devsim
