// Every screen test runs under the desk's application object; a database failure that reaches
// its last net instead of the action's wrapper fails the test in which it happens, and only that
// one.
#include "tests/support/TestSupport.h"

#include <QProcess>

class TestLastNet : public QObject {
    Q_OBJECT
private slots:
    void aFailurePastTheWrapperFailsItsTest() {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kdt_lastnet_probe"));
        QVERIFY2(probe.waitForFinished(60000), qPrintable(probe.errorString()));
        const QString output = QString::fromUtf8(probe.readAll());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 1, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral(
                     "FAIL!  : LastNetProbe::unwrappedButtonFails() A database failure reached "
                     "the application's last net instead of the action's wrapper: no such "
                     "table: Hok")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : LastNetProbe::wrappedButtonPasses()")),
                 qPrintable(output));
    }
};

KDT_TEST_MAIN(TestLastNet)
#include "tst_lastnet.moc"
