// Ring linking with the antenna dialog against the simulated registration antenna: the code read
// reaches the panel, a code any pigeon carries (the loaded one's own included) is refused, an
// unusable port is reported under this program's title.
#include "core/ProgramState.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "subscribing/frmELBadgeIn.h"
#include "subscribing/frmsubscribing.h"
#include "tests/subscribing/BandFixture.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestSupport.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>
#include <memory>

using namespace kdt;
using namespace kdt::test;

class TestElBadgeIn : public QObject {
    Q_OBJECT

    std::unique_ptr<BandFixture> fixture_;
    // Works on the fixture's database, so it is declared after fixture_ and destroyed before it.
    std::unique_ptr<frmsubscribing> window_;
    qint32 pigeon_ = 0;

    // The scan panel with the pigeon BE04-1234567 (code 5A5A0001) of PEETERS loaded.
    bool open(const QString& engine) {
        fixture_ = std::make_unique<BandFixture>(engine);
        if (!fixture_->temp().ok())
            return false;
        Database::setCurrent(&fixture_->db());
        const qint32 owner = fixture_->addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        pigeon_ = fixture_->addPigeon(owner, "BE", "04", "1234567", "5A5A0001");
        fixture_->addPigeon(owner, "BE", "04", "1234568", " ");
        window_ = std::make_unique<frmsubscribing>(fixture_->db());
        // Takes the place of the finder dialog: Command3[2] below loads the pigeon whose id
        // pigeon_ holds at the moment of the click.
        window_->setPigeonFinder([this](QWidget*) { return pigeon_; });
        window_->show();
        window_->Command1[1]->click();
        window_->Command3[2]->click();
        return window_->ScanVar[3]->text() == QLatin1String("5A5A0001");
    }

private slots:
    void init() {
        clearSettings();
        MessageSeam::reset();
    }
    void cleanup() {
        // An answer left in the queue means that an expected message never came up.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        window_.reset();
        Database::setCurrent(nullptr);
        fixture_.reset();
    }

    void ownCodeRefusedThenNewCodeTaken_data() { addEngineRows(); }
    void ownCodeRefusedThenNewCodeTaken() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        Simulator antenna;
        QString error;
        QVERIFY2(
            antenna.start({"antenna", "--code-hex", "3541354130303031,3541354130303032"}, &error),
            qPrintable(error));
        setComDevice(1, antenna.path());
        MessageSeam::queueAnswers({MsgOk});
        // Without this, a second code that never arrives would leave click() waiting for good;
        // after 60 seconds the modal dialog is rejected and the checks fail instead. With window_
        // as its context, the timer is dropped once cleanup() destroys the window.
        QTimer::singleShot(60000, window_.get(), [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        window_->Command3[0]->click();
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].message.startsWith(QStringLiteral(
            "There is already a pigeon with this transponder code in the database !")));
        // The first code is the loaded pigeon's own and costs the one message above; the dialog
        // goes on reading, and the second code is what reaches the panel.
        QCOMPARE(window_->ScanVar[3]->text(), QStringLiteral("5A5A0002"));
        // Counted before the save: both pigeons carry a code, a single space included.
        QCOMPARE(window_->Label1->text(), QStringLiteral("2 / 2"));
        window_->Command3[1]->click();
        QCOMPARE(
            fixture_->db()
                .scalar(QStringLiteral("SELECT ELCode FROM Duiven WHERE IDDuif = ?"), {pigeon_})
                .toString(),
            QStringLiteral("5A5A0002"));
    }

    // The loaded pigeon's own transponder lies on the antenna, which reads it again and again:
    // the refusal names the pigeon and comes once; closed with Enter, one Escape ends the
    // dialog and the panel keeps its code.
    void refusedTagLeftOnTheAntenna_data() { addEngineRows(); }
    void refusedTagLeftOnTheAntenna() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        Simulator antenna;
        QString error;
        QVERIFY2(antenna.start({"antenna", "--code", "5A5A0001"}, &error), qPrintable(error));
        setComDevice(1, antenna.path());
        QTimer::singleShot(60000, window_.get(), [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        QStringList boxes;
        bool quiet = false;
        // Counts the requests the dialog sends after the box (each in two writes), and ends it
        // after the third, or at once when a box is up again.
        const auto afterThreeRequests = [&](frmELBadgeIn* dialog) {
            auto* line = dialog->CommAntenna->findChild<QSerialPort*>();
            auto writes = std::make_shared<int>(0);
            if (line)
                QObject::connect(line, &QSerialPort::bytesWritten, dialog, [writes] { ++*writes; });
            auto* poll = new QTimer(dialog);
            poll->setInterval(5);
            QObject::connect(poll, &QTimer::timeout, [=, &quiet] {
                const bool boxUp = qobject_cast<FrmMsgBox*>(QApplication::activeModalWidget());
                if (*writes >= 6 || boxUp || !line) {
                    poll->stop();
                    quiet = line && !boxUp;
                    strikeKey(Qt::Key_Escape);
                    if (boxUp || !line)
                        dialog->reject();
                }
            });
            poll->start();
        };
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmELBadgeIn*>(modal);
            if (!dialog)
                return;
            whenModal([&, dialog](QWidget* box) {
                if (auto* shown = qobject_cast<FrmMsgBox*>(box))
                    boxes << shown->label->text().simplified();
                strikeKey(Qt::Key_Return);
                afterThreeRequests(dialog);
            });
        });
        window_->Command3[0]->click();
        QVERIFY(quiet);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(QLatin1String("There is already a pigeon")) &&
                     boxes[0].contains(QLatin1String("1234567, owner PEETERS Jan")),
                 qPrintable(boxes[0]));
        QCOMPARE(window_->ScanVar[3]->text(), QStringLiteral("5A5A0001"));
        QCOMPARE(window_->Label1->text(), QString());
    }

    void cancelledScanChangesNothing_data() { addEngineRows(); }
    void cancelledScanChangesNothing() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        Simulator antenna;
        QString error;
        QVERIFY2(antenna.start({"antenna", "--silent"}, &error), qPrintable(error));
        setComDevice(1, antenna.path());
        // Fires in the event loop that the dialog runs inside click(). The cast gives null when
        // some other window is modal, and then no key is sent.
        QTimer::singleShot(500, window_.get(), [] {
            if (auto* dialog = qobject_cast<frmELBadgeIn*>(QApplication::activeModalWidget()))
                QTest::keyClick(dialog->txtBadge, Qt::Key_Escape);
        });
        window_->Command3[0]->click();
        QCOMPARE(window_->ScanVar[3]->text(), QStringLiteral("5A5A0001"));
        // A cancelled scan leaves the counts blank, whereas a port that fails to open still shows
        // them.
        QCOMPARE(window_->Label1->text(), QString());
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void unusablePortReportedUnderThisProgramsTitle() {
        QVERIFY(open(QStringLiteral("sqlite")));
        setComDevice(1, QStringLiteral("/nonexistent/tty"));
        MessageSeam::queueAnswers({MsgOk});
        window_->Command3[0]->click();
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Subscriptions"));
        // The opening failed: the code stays as the panel handed it over.
        QCOMPARE(window_->ScanVar[3]->text(), QStringLiteral("5A5A0001"));
        QCOMPARE(window_->Label1->text(), QStringLiteral("2 / 2"));
    }
};

// The class has Q_OBJECT in a .cpp, so its generated .moc has to be included after it.
KDT_TEST_MAIN(TestElBadgeIn)
#include "tst_elbadgein.moc"
