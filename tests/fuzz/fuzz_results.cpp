// A race-results file: any bytes are read without harm, and what the reader hands on holds what
// the import relies on (a date, a site, a category, a pigeon, numbers; line numbers in order and
// within the file).
#include "results/store/ResultsFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    const QByteArray bytes = fuzz::bytes(data, size);
    const ResultsFile file = readResultsFile(bytes);
    const int physicalLines = int(bytes.count('\n')) + 1;
    int previous = 1;
    for (const ResultLine& line : file.lines) {
        fuzz::require(line.line > previous && line.line <= physicalLines);
        previous = line.line;
        fuzz::require(line.date.isValid() && !line.site.isEmpty() && !line.category.isEmpty());
        fuzz::require(line.pigeon.byTransponder() ? !line.pigeon.transponder.isEmpty()
                                                  : line.pigeon.year.size() == 2);
        fuzz::require(line.place >= 0 && line.kdtPlace >= 0 && line.points >= 0);
        fuzz::require(!line.arrival || line.arrival->size() == 8);
    }
    for (const ResultsRefusal& refusal : file.refusals)
        fuzz::require(refusal.line >= 0 && refusal.line <= physicalLines &&
                      !refusal.reason.isEmpty());
    return 0;
}
