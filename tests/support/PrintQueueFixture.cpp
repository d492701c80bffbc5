/*
 * Runs one private print server for a whole test case and puts its queue back in order after each
 * test. The server must exist before the PDF path, which lies in its folder, and the path before
 * the queue.
 */
#include "tests/support/PrintQueueFixture.h"

#include "ui/Printing.h"

#include <QFile>
#include <QTest>

namespace kdt::test {

PrintQueueFixture::PrintQueueFixture(const QString& queue, const QString& pdfName, bool asDefault)
    : queue_(queue), pdfName_(pdfName), asDefault_(asDefault) {}

bool PrintQueueFixture::addQueue() {
    return cups_->addFileQueue(queue_, pdfFile_) && (!asDefault_ || cups_->setDefault(queue_));
}

void PrintQueueFixture::initTestCase() {
    if (PrivateCups::absentByChoice())
        QSKIP("CUPS is absent: the run set KDT_TEST_CUPS=none");
    cups_ = std::make_unique<PrivateCups>();
    QVERIFY2(cups_->ok(), qPrintable(cups_->error()));
    pdfFile_ = cups_->folder() + QStringLiteral("/out/") + pdfName_;
    QVERIFY2(addQueue(), qPrintable(cups_->error()));
}

void PrintQueueFixture::init() {
    ClearCurrentPrinter();
    QFile::remove(pdfFile_);
}

void PrintQueueFixture::cleanup() {
    ClearCurrentPrinter();
    // A negative count means lpstat failed, as for a removed queue. Adding comes first, since the
    // switches below need an existing queue.
    if (cups_->completedJobs(queue_) < 0)
        QVERIFY2(addQueue(), qPrintable(cups_->error()));
    QVERIFY(cups_->setAccepting(queue_, true));
    QVERIFY(cups_->setEnabled(queue_, true));
}

void PrintQueueFixture::cleanupTestCase() {
    ClearCurrentPrinter();
    cups_.reset();
}

} // namespace kdt::test
