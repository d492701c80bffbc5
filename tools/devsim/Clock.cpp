/*
 * Plays the race clock's side of an upload. runClock reads chunks from the terminal, records them,
 * and hands them byte by byte to ClockDevice, a small state machine that gathers a message, checks
 * it and answers. An accepted step leads on to the next; a refused or silent one returns it to
 * waiting for a call. With pacing on, answers are held back as a real line would hold them, and
 * the delays are averaged for the verbose summary.
 */
#include "Clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace devsim {

// For "00000001" and CR the sum is 398, which modulo 256 is 142, so the bytes are 1 and 14. Both
// stay below 128, the first being 0 or 1.
Bytes recordCheck(const Bytes& codeAndCr) {
    unsigned sum = 0;
    for (const char c : codeAndCr)
        sum += (unsigned char)c;
    sum %= 256;
    return Bytes{char(sum / 128), char(sum % 128)};
}

namespace {

// The message the device waits for next; it decides how many bytes make a message.
enum class Expect { Call, Count, Records };

class ClockDevice {
public:
    // The options are held by reference and must outlive the device. The record file is opened for
    // appending, so earlier runs stay in it. At 9600 baud byteNs_ becomes 1041666, about a
    // millisecond a byte.
    ClockDevice(Pty& pty, const ClockOptions& options) : pty_(pty), options_(options) {
        if (!options.record.empty())
            record_ = std::fopen(options.record.c_str(), "ab");
        if (options.pace > 0)
            byteNs_ = 10LL * 1000000000LL / options.pace;
    }
    ~ClockDevice() {
        if (record_)
            std::fclose(record_);
        if (options_.verbose && answers_ > 0)
            std::fprintf(
                stderr,
                "answers %d: answered %.3f ms late on average; the program's next message came "
                "%.3f ms after an answer on average\n",
                answers_, double(lateNs_) / answers_ / 1e6, double(gapNs_) / answers_ / 1e6);
    }

    // One byte from the program, arrived at `arrivedNs`.
    void take(char byte, int64_t arrivedNs) {
        // The first byte after an answer closes the gap measurement; clearing lastAnswerNs_ makes
        // each gap count once.
        if (message_.empty() && lastAnswerNs_ > 0) {
            gapNs_ += arrivedNs - lastAnswerNs_;
            lastAnswerNs_ = 0;
        }
        // Bytes of one chunk share an arrival time, so each queues behind the one before: five
        // bytes at 9600 baud keep the line busy for about 5.2 ms.
        if (byteNs_ > 0)
            lineFree_ = std::max(lineFree_, arrivedNs) + byteNs_;
        message_.push_back(byte);
        switch (expect_) {
        case Expect::Call:
            if (message_.size() >= 2 &&
                message_.substr(message_.size() - 2) == Bytes("\x1b\x05", 2)) {
                message_.clear();
                if (answer("call"))
                    expect_ = Expect::Count;
            } else if (message_.size() > 2) {
                // Only the last two bytes are kept, so a call is found after any amount of noise.
                message_.erase(0, message_.size() - 2);
            }
            break;
        case Expect::Count:
            if (message_.size() == 5) {
                // "0012" and CR gives 12. A fifth byte other than CR refuses the count, and an
                // accepted count of 0 ends the upload at once.
                count_ = std::atoi(message_.substr(0, 4).c_str());
                const bool good = message_[4] == '\r';
                message_.clear();
                record_number_ = 0;
                if (answer("count", good))
                    expect_ = count_ > 0 ? Expect::Records : Expect::Call;
                else
                    expect_ = Expect::Call;
            }
            break;
        case Expect::Records:
            // Tested only when two bytes have gathered, so the same pair further inside a record
            // is ordinary data.
            if (message_.size() == 2 && message_ == Bytes("\x1b\x05", 2)) { // a new upload
                message_.clear();
                expect_ = answer("call") ? Expect::Count : Expect::Call;
                return;
            }
            if (message_.size() == 11) {
                // Raised before the answer, so that the first record is step "1" for the refuse
                // and silent options.
                ++record_number_;
                const bool good =
                    message_[8] == '\r' && recordCheck(message_.substr(0, 9)) == message_.substr(9);
                message_.clear();
                const bool accepted = answer(std::to_string(record_number_), good);
                if (!accepted || record_number_ >= count_)
                    expect_ = Expect::Call;
            }
            break;
        }
    }

    void recordBytes(const Bytes& bytes) {
        if (record_) {
            std::fwrite(bytes.data(), 1, bytes.size(), record_);
            std::fflush(record_);
        }
    }

private:
    // Answers the step; returns whether it was accepted.
    bool answer(const std::string& step, bool good = true) {
        const bool silent = step == options_.silent;
        const bool accepted = good && step != options_.refuse;
        const Bytes& reply = accepted ? options_.answer : options_.refusal;
        if (options_.verbose)
            std::fprintf(stderr, "%s: %s\n", step.c_str(),
                         silent     ? "(silent)"
                         : accepted ? "accepted"
                                    : "refused");
        // Leaves before the timing and the counters, so an unanswered step does not enter the
        // averages.
        if (silent)
            return false;
        if (byteNs_ > 0) {
            // The answer goes out once the message has crossed the line, and takes its own time.
            lineFree_ += int64_t(reply.size()) * byteNs_;
            sleepUntilNs(lineFree_);
        }
        pty_.write(reply);
        const int64_t sent = nowNs();
        // lineFree_ now marks when the answer should have ended, so the difference is how late the
        // device itself was.
        if (byteNs_ > 0)
            lateNs_ += sent - lineFree_;
        lastAnswerNs_ = sent;
        ++answers_;
        return accepted;
    }

    Pty& pty_;
    const ClockOptions& options_;
    std::FILE* record_ = nullptr;
    int64_t byteNs_ = 0;
    int64_t lineFree_ = 0;
    Expect expect_ = Expect::Call;
    Bytes message_;
    int count_ = 0;
    int record_number_ = 0;
    int answers_ = 0;
    int64_t lateNs_ = 0;
    int64_t gapNs_ = 0;
    int64_t lastAnswerNs_ = 0;
};

} // namespace

int runClock(Pty& pty, const ClockOptions& options) {
    ClockDevice clock(pty, options);
    while (!stopRequested()) {
        Bytes chunk;
        // A paced line stays awake for a few milliseconds after each answer, so that the time a
        // sleeping device needs to wake up is not counted against the program.
        if (options.pace > 0) {
            const int64_t until = nowNs() + 3000000;
            while (chunk.empty() && nowNs() < until)
                if (!pty.read(chunk, 0))
                    return 1;
        }
        if (chunk.empty() && !pty.read(chunk, 200))
            return 1;
        if (chunk.empty())
            continue;
        // One time for the whole chunk, taken before the file is written so that disk time does
        // not count as arrival time.
        const int64_t arrived = nowNs();
        clock.recordBytes(chunk);
        for (const char byte : chunk)
            clock.take(byte, arrived);
    }
    return 0;
}

} // namespace devsim
