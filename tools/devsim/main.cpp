// kdt-devsim: a registration antenna or a race clock on a pseudo-terminal. It prints the path of
// the terminal the program should open (point a COM entry of the port settings at it), then
// plays the device until it is stopped. It also writes basket files for trying the clock upload.
#include "Antenna.h"
#include "Clock.h"
#include "Pty.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace devsim;

namespace {

const char* Usage = R"(Usage:
  kdt-devsim [-h | --help | -v | --version]
  kdt-devsim antenna [options]   play the registration antenna
  kdt-devsim clock [options]     play the race clock
  kdt-devsim basket FILE --count N [--records M]
                                 write a basket file whose count is N holding M records
                                 (default N), codes 00000001, 00000002, ...

Both devices print the path of their pseudo-terminal on the first line and run until Ctrl+C.
  --link PATH        also make PATH a link to the terminal (a stable name for the settings)
  --verbose          tell on stderr what the device receives and answers

Antenna:
  --code CODE[,CODE...]  the transponder codes, 8 characters, one per request (the last one
                         repeats); default 0A1B2C3D
  --code-hex HEX16[,HEX16...]
                         the codes as 8 bytes in hexadecimal each, any byte values (a reply
                         whose code is no transponder code: 0041424344454647 starts with NUL)
  --tail HEX8            bytes 9 to 12 of the reading reply, hexadecimal (default 01020304)
  --lead HEX6            bytes 1 to 3 of the reuse reply (default 000000)
  --bad-check            a wrong check byte
  --corrupt N            change byte N of the reply
  --extra N              N bytes more after the reply
  --split MS             send the reply in two parts, MS milliseconds apart
  --delay MS             wait MS milliseconds before answering
  --silent               never answer

Clock:
  --refuse STEP          refuse a step: call, count or a record number (1 = first)
  --silent STEP          do not answer that step
  --answer TEXT          the accepting answer (default "J" and CR); it must start with J
  --record FILE          append every byte received to FILE
  --pace BAUD            pace the line as a real line at BAUD (10 bits a byte), e.g. 9600
)";

// Returns the exit status 2, so that callers can report and leave in one return statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "kdt-devsim: %s\n", message.c_str());
    return 2;
}

// Appends the lowest byte first, whatever the host's byte order: 258 becomes 02 01 00 00. The
// unsigned cast keeps the shift well defined for negative values.
void put32(std::string& out, int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((uint32_t(value) >> (8 * i)) & 0xff));
}

// Writes a 4-byte count followed by records of 136 bytes. Count and records are separate so that a
// file can contradict itself: --count 5 --records 3 writes a header of 5 and 412 bytes in all.
int writeBasket(const std::vector<std::string>& args) {
    if (args.empty())
        return fail("basket needs a file name");
    // -1 stands for "not given". Zero is therefore a valid value for both: --count 0 writes just
    // the four header bytes.
    long count = -1;
    long records = -1;
    // Options come in pairs of name and value after the file name in args[0].
    for (size_t i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--count")
            count = std::atol(args[i + 1].c_str());
        else if (args[i] == "--records")
            records = std::atol(args[i + 1].c_str());
        else
            return fail("unknown option " + args[i]);
    }
    if (count < 0)
        return fail("basket needs --count N");
    if (records < 0)
        records = count;
    std::string data;
    put32(data, int32_t(count));
    for (long i = 1; i <= records; ++i) {
        // Zero-filled, so bytes not set below stay NUL. The number takes bytes 0 to 3, the code 12
        // to 19 and the name 20 to 49, counted from 0.
        std::string record(136, '\0');
        record.replace(0, 4, std::string(4, '\0'));
        std::string numbers;
        put32(numbers, int32_t(i));
        record.replace(0, 4, numbers);
        char code[32];
        // The code is the record number in hexadecimal, so record 10 carries 0000000A. Exactly
        // eight characters are copied, without the terminating NUL.
        std::snprintf(code, sizeof code, "%08lX", i);
        record.replace(12, 8, code, 8);
        char name[64];
        // Padded with spaces to fill its field: "PIGEON 1" gets 22 of them.
        std::snprintf(name, sizeof name, "%-30s", ("PIGEON " + std::to_string(i)).c_str());
        record.replace(20, 30, name, 30);
        data += record;
    }
    // Opened only after the arguments are checked and the data is built, so a wrong option does
    // not truncate an existing file.
    std::FILE* file = std::fopen(args[0].c_str(), "wb");
    if (!file)
        return fail("cannot write " + args[0] + ": " + std::strerror(errno));
    std::fwrite(data.data(), 1, data.size(), file);
    std::fclose(file);
    std::printf("%s: count %ld, %ld records\n", args[0].c_str(), count, records);
    return 0;
}

// Empty parts are kept, and there is at least one part even for empty text. The code lists built
// from it are thus never empty, as runAntenna requires.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // After the last separator `at` is npos; substr cuts the oversized length down to the rest
        // of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Without arguments the usage is an error, on stderr with status 2; when asked for, it goes to
    // stdout with status 0.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(Usage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0) {
        std::fputs("kdt-devsim " KDT_VERSION "\n", stdout);
        return 0;
    }
    const std::string mode = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    // Handled before the option loop because it takes a file name and its own options, and needs
    // no terminal.
    if (mode == "basket")
        return writeBasket(args);
    if (mode != "antenna" && mode != "clock")
        return fail("unknown device " + mode + " (antenna, clock or basket)");

    std::string link;
    AntennaOptions antenna;
    ClockOptions clock;
    bool verbose = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Takes the next argument and moves the loop's index past it. `option` still refers to the
        // earlier element, so error messages name the option and not its value.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size())
                return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        // In the conditions below value() stands last, so an argument is consumed only when device
        // and name both match. A missing value makes the condition false and ends in the final
        // else, which is why that message says "incomplete".
        if (option == "--verbose") {
            verbose = true;
        } else if (option == "--link") {
            if (!value(&link))
                return fail("--link needs a path");
        } else if (mode == "antenna" && option == "--code" && value(&v)) {
            // Drops the default code and those of an earlier --code or --code-hex, so the last
            // option given wins.
            antenna.codes.clear();
            for (const std::string& code : split(v, ',')) {
                if (code.size() != 8)
                    return fail("a transponder code has 8 characters: " + code);
                antenna.codes.push_back(code);
            }
        } else if (mode == "antenna" && option == "--code-hex" && value(&v)) {
            antenna.codes.clear();
            for (const std::string& hex : split(v, ',')) {
                Bytes code;
                if (!parseHex(hex, &code) || code.size() != 8)
                    return fail("--code-hex needs 8 bytes in hexadecimal for each code: " + hex);
                antenna.codes.push_back(code);
            }
        } else if (mode == "antenna" && option == "--tail" && value(&v)) {
            // The length is fixed because the reading reply must come to 13 bytes: 8 of code,
            // these 4 and the check byte.
            if (!parseHex(v, &antenna.tail) || antenna.tail.size() != 4)
                return fail("--tail needs 4 bytes in hexadecimal, e.g. 01020304");
        } else if (mode == "antenna" && option == "--lead" && value(&v)) {
            // Three bytes, the code and the check byte make the 12 of the reuse reply.
            if (!parseHex(v, &antenna.lead) || antenna.lead.size() != 3)
                return fail("--lead needs 3 bytes in hexadecimal, e.g. 000000");
        } else if (mode == "antenna" && option == "--bad-check") {
            antenna.badCheck = true;
        } else if (mode == "antenna" && option == "--corrupt" && value(&v)) {
            // Text that is no number becomes 0, which means no corruption.
            antenna.corrupt = std::atoi(v.c_str());
        } else if (mode == "antenna" && option == "--extra" && value(&v)) {
            antenna.extra = std::atoi(v.c_str());
        } else if (mode == "antenna" && option == "--split" && value(&v)) {
            // 0 still sends the reply in two writes; only a negative value keeps it whole.
            antenna.splitMs = std::atoi(v.c_str());
        } else if (mode == "antenna" && option == "--delay" && value(&v)) {
            antenna.delayMs = std::atoi(v.c_str());
        } else if (mode == "antenna" && option == "--silent") {
            // A plain flag for the antenna, whereas the clock's --silent takes the name of a step.
            antenna.silent = true;
        } else if (mode == "clock" && option == "--refuse" && value(&v)) {
            clock.refuse = v;
        } else if (mode == "clock" && option == "--silent" && value(&v)) {
            clock.silent = v;
        } else if (mode == "clock" && option == "--answer" && value(&v)) {
            // Sent exactly as given, with no CR added: --answer J answers with that single byte.
            clock.answer = v;
        } else if (mode == "clock" && option == "--record" && value(&v)) {
            clock.record = v;
        } else if (mode == "clock" && option == "--pace" && value(&v)) {
            clock.pace = std::atoi(v.c_str());
        } else {
            return fail("unknown or incomplete option " + option + " (see kdt-devsim --help)");
        }
    }
    antenna.verbose = clock.verbose = verbose;

    // Installed before the terminal and its link exist. From then on Ctrl+C ends the device loop
    // instead of the process, and the Pty destructor can remove the link.
    installStopHandler();
    Pty pty;
    std::string error;
    if (!pty.open(link, &error))
        return fail(error);
    std::printf("%s\n", pty.path().c_str());
    // Into a pipe stdout is buffered, and the device runs until stopped; without the flush a
    // script waiting for the path would not get it.
    std::fflush(stdout);
    // The status is 0 after a stop signal and 1 when the terminal can no longer be read.
    return mode == "antenna" ? runAntenna(pty, antenna) : runClock(pty, clock);
}
