#pragma once

#include "tests/support/PrivateCups.h"

#include <QString>
#include <memory>

namespace kdt::test {

// The print system of a test case that prints on a real queue: a private cupsd with one queue
// that writes each job's PDF to a file in its folder, started once for the test case. Each case
// begins with no printer chosen by the program and no PDF left over, and the case after it finds
// the queue as the first one did: there (the default one where it is asked to be), accepting
// jobs and printing them. Each call belongs in the test function of its name; a check that
// fails in it fails that function, and initTestCase skips the test case where the run said that
// CUPS is absent.
class PrintQueueFixture {
public:
    PrintQueueFixture(const QString& queue, const QString& pdfName, bool asDefault = false);

    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    PrivateCups& cups() { return *cups_; }
    QString queue() const { return queue_; }
    // The PDF the queue writes each job to.
    QString pdfFile() const { return pdfFile_; }
    // Adds the queue (again, after a case removed it), the default one where it is asked to be.
    bool addQueue();

private:
    const QString queue_;
    const QString pdfName_;
    const bool asDefault_;
    QString pdfFile_;
    std::unique_ptr<PrivateCups> cups_;
};

} // namespace kdt::test
