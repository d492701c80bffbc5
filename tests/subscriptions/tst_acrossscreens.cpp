// The main program as a clerk works it, across screens, on both engines: the menu, the
// subscription list, the real housing dialog, the pigeon entry screen with the new-pigeon dialog
// and an antenna on a pseudo-terminal, the current pigeons, the client screen and its chooser.
// Keys are pressed and released as a keyboard does (the release goes to whatever has the
// keyboard once the press was handled). Each case is a fault that was seen from outside.
#include "accounts/frmInschrijving.h"
#include "clients/frmKlanten.h"
#include "core/Settings.h"
#include "pigeons/frmDuif.h"
#include "pigeons/frmDuivenLijst.h"
#include "pigeons/frmInschrijven.h"
#include "subscriptions/frmMenu.h"
#include "subscriptions/mdiBack.h"
#include "tests/pigeons/EntryScreenFixture.h"
#include "tests/support/DeskWindow.h"
#include "transponders/frmELBadge.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/Printing.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

const QString kCancelQuestion =
    QStringLiteral("Are you sure you want to cancel the current subscription ?");
const QString kNoPrinter = QStringLiteral("The document printer is not available !");

// "Pigeon Entry [F4]" of the menu: the subscription list.
frmInschrijving* openSubscriptionList(Desk& desk) {
    strikeKey(Qt::Key_F4);
    return desk.top<frmInschrijving>();
}

// Subscribe [F2] on the list, the housing dialog's first facility chosen with F10.
frmInschrijven* openPigeonEntry(Desk& desk) {
    whenModal([](QWidget*) { strikeKey(Qt::Key_F10); });
    strikeKey(Qt::Key_F2);
    return desk.top<frmInschrijven>();
}

void typeBand(frmDuif* dialog, const QString& badge) {
    retype(dialog->txtDuif[0], QStringLiteral("BE"));
    retype(dialog->txtDuif[4], QStringLiteral("07"));
    retype(dialog->txtDuif[1], badge);
}

// F2 on the entry screen, the new-pigeon dialog filled and F10 pressed there; the antenna reads
// the fixture's next code.
void listPigeon(const QString& badge) {
    whenModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<frmDuif*>(modal);
        QVERIFY(dialog);
        typeBand(dialog, badge);
        strikeKey(Qt::Key_F10);
    });
    strikeKey(Qt::Key_F2);
}

QString shownDone(frmInschrijving* list, int row) {
    return list->model()
        ->data(list->model()->index(row, SubscriptionListModel::DuivenIn))
        .toString()
        .trimmed();
}

int currentListRow(QTableView* grid) {
    return grid->currentIndex().row();
}

// The database goes out of reach under the program: its connection closes and it cannot be
// opened again until back() (a folder takes the file's place; the PostgreSQL database refuses
// connections). A connection found closed is otherwise simply opened again.
class OutOfReach {
public:
    explicit OutOfReach(TempDatabase& temp) : temp_(temp) {}
    ~OutOfReach() { back(); }
    bool go() {
        Database& db = temp_.db();
        if (db.engine() == Engine::SQLite) {
            db.connection().close();
            file_ = temp_.setting();
            return QFile::rename(file_, file_ + ".away") && QDir().mkdir(file_);
        }
        QString error;
        DatabaseTarget server;
        if (!DatabaseTarget::parse(qEnvironmentVariable("KDT_TEST_PG"), &server, &error) ||
            !admin_.openRaw(server, &error))
            return false;
        name_ = db.target().databaseName; // made by the fixture, never typed
        admin_.run(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS false").arg(name_));
        db.connection().close();
        return true;
    }
    void back() {
        if (!file_.isEmpty() && QDir().rmdir(file_))
            QFile::rename(file_ + ".away", file_);
        file_.clear();
        if (!name_.isEmpty())
            admin_.run(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS true").arg(name_));
        name_.clear();
    }

private:
    TempDatabase& temp_;
    Database admin_;
    QString file_;
    QString name_;
};

} // namespace

class TestAcrossScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryScreenFixture> fixture_;

    EntryScreenFixture& f() { return *fixture_; }
    bool openFixture(const QString& engine) {
        fixture_ = std::make_unique<EntryScreenFixture>(engine);
        return fixture_->ok();
    }

private slots:
    void init() {
        clearSettings();
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        CurrentClient = ClientSlot();
        ActiveDatabase = 0;
        DocumentPrinter = NoPrinterName;
        ClearCurrentPrinter();
    }
    void cleanup() {
        MessageSeam::reset();
        fixture_.reset();
    }

    // Pigeons stored through the entry screen: when it closes, the list shows them and the next
    // Subscribe starts from the stored count. The housing dialog's closing activates the list
    // before the entry screen is there; that must not use up the reading.
    void listReadAgainWhenTheEntryScreenCloses_data() { addEngineRows(); }
    void listReadAgainWhenTheEntryScreenCloses() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        frmInschrijving* list = openSubscriptionList(desk);
        QVERIFY(list);
        QCOMPARE(shownDone(list, 0), QStringLiteral("2"));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        QCOMPARE(entry->lblPigeons->text(), QStringLiteral("10"));
        f().codes << QStringLiteral("0A1B2C3D");
        listPigeon(QStringLiteral("1234567"));
        QCOMPARE(entry->listedCount(), 1);

        // Subscribe stores the list; without a document printer no receipt is printed. The
        // screen is then closed with Escape (a Yes is queued for a cancel question, should one
        // come).
        MessageSeam::queueAnswers({MsgOk, MsgYes});
        strikeKey(Qt::Key_F10);
        QCOMPARE(f().duivenIn(), 3);
        QPointer<frmInschrijven> alive(entry);
        strikeKey(Qt::Key_Escape);
        QTRY_VERIFY(!alive);
        QTRY_COMPARE(shownDone(list, 0), QStringLiteral("3"));
        // Back on the list, its status line says what the entry screen stored.
        QCOMPARE(list->lblStatus->text(),
                 QStringLiteral("Pigeons stored for PEETERS Jan: 1; entered now 3 of the 12 "
                                "subscribed."));

        MessageSeam::reset();
        entry = openPigeonEntry(desk);
        QVERIFY(entry);
        QCOMPARE(entry->lblPigeons->text(), QStringLiteral("9"));
        QCOMPARE(list->lblStatus->text(), QString());
    }

    // After a stored list nothing can be changed: each key says why, and Escape closes the
    // screen without asking to cancel what cannot be undone. An empty list stores nothing, so
    // it stays open to pigeons.
    void storedListTellsWhyNothingHappens_data() { addEngineRows(); }
    void storedListTellsWhyNothingHappens() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QVERIFY(openSubscriptionList(desk));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);

        // Subscribe on the empty list, then F2 still opens the new-pigeon dialog.
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QVERIFY(!entry->isStored());
        bool dialogOpened = false;
        whenModal(
            [&](QWidget* modal) {
                dialogOpened = qobject_cast<frmDuif*>(modal) != nullptr;
                strikeKey(Qt::Key_Escape);
            },
            3000);
        strikeKey(Qt::Key_F2);
        QTRY_VERIFY(dialogOpened);

        f().codes << QStringLiteral("0A1B2C3D") << QStringLiteral("0A1B2C3E");
        listPigeon(QStringLiteral("1111111"));
        listPigeon(QStringLiteral("2222222"));
        QCOMPARE(entry->listedCount(), 2);
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QVERIFY(entry->isStored());
        QCOMPARE(f().pigeons(), 2);

        for (Qt::Key key : {Qt::Key_F2, Qt::Key_Delete, Qt::Key_Insert}) {
            MessageSeam::reset();
            MessageSeam::queueAnswers({MsgOk, MsgYes});
            strikeKey(key);
            QCOMPARE(MessageSeam::asked().size(), 1);
            QVERIFY2(MessageSeam::asked().first().message.contains(QStringLiteral("stored")),
                     qPrintable(MessageSeam::asked().first().message));
            QCOMPARE(entry->listedCount(), 2);
            QVERIFY(entry->grdDuif->hasFocus());
        }
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgYes});
        QPointer<frmInschrijven> alive(entry);
        strikeKey(Qt::Key_Escape);
        QTRY_VERIFY(!alive);
        QVERIFY(!askedTexts().contains(kCancelQuestion));
        QCOMPARE(f().pigeons(), 2);
    }

    // With the receipt set to preview, a desk without a document printer still gets it.
    void previewWithoutDocumentPrinter() {
        QVERIFY2(openFixture(QStringLiteral("sqlite")), qPrintable(f().error()));
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"),
                           QStringLiteral("1"));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QVERIFY(openSubscriptionList(desk));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        f().codes << QStringLiteral("0A1B2C3D");
        listPigeon(QStringLiteral("1234567"));
        // The copies dialog takes its proposal with Enter; the preview is closed with Escape.
        bool previewed = false;
        whenModal([&](QWidget*) {
            whenModal([&](QWidget* preview) {
                previewed = qobject_cast<PrintPreviewDialog*>(preview) != nullptr;
                strikeKey(Qt::Key_Escape);
            });
            strikeKey(Qt::Key_Return);
        });
        strikeKey(Qt::Key_F10);
        QTRY_VERIFY(previewed);
        QVERIFY2(!askedTexts().contains(kNoPrinter), qPrintable(askedTexts().join('|')));
        QCOMPARE(f().pigeons(), 1);
    }

    // The sex and colour the clerk chose stay through a refusal's message and a window switch.
    void newPigeonKeepsTheChosenSexAndColour_data() { addEngineRows(); }
    void newPigeonKeepsTheChosenSexAndColour() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        PigeonStore(f().db()).subscribe(
            {listedPigeon(QStringLiteral("BE"), QStringLiteral("07"), QStringLiteral("9999999"))},
            f().target());
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QVERIFY(openSubscriptionList(desk));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        f().codes << QStringLiteral("0A1B2C3D");
        QString chosenSex;
        QString chosenColour;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmDuif*>(modal);
            QVERIFY(dialog);
            QVERIFY(dialog->lstGeslacht->count() > 1 && dialog->lstKleur->count() > 2);
            typeBand(dialog, QStringLiteral("9999999"));
            // Another sex than the preset, and the third colour.
            dialog->lstGeslacht->setFocus();
            QTest::keyClick(dialog->lstGeslacht,
                            dialog->lstGeslacht->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
            dialog->lstKleur->setFocus();
            QTest::keyClick(dialog->lstKleur, Qt::Key_Down);
            QTest::keyClick(dialog->lstKleur, Qt::Key_Down);
            chosenSex = dialog->lstGeslacht->currentText();
            chosenColour = dialog->lstKleur->currentText();
            // The pigeon is stored already: the real message box says so, Enter closes it.
            whenModal([](QWidget*) { strikeKey(Qt::Key_Return); });
            strikeKey(Qt::Key_F10);
            // Another window, then this one again.
            QApplication::setActiveWindow(&desk.window);
            QApplication::setActiveWindow(dialog);
            QTRY_VERIFY(QApplication::activeWindow() == dialog);
            retype(dialog->txtDuif[1], QStringLiteral("1234567"));
            strikeKey(Qt::Key_F10);
        });
        strikeKey(Qt::Key_F2);
        QCOMPARE(entry->listedCount(), 1);
        QCOMPARE(entry->grdDuif->item(0, frmInschrijven::Sex)->text(), chosenSex);
        QCOMPARE(entry->grdDuif->item(0, frmInschrijven::Colour)->text(), chosenColour);
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(f().count(QStringLiteral("SELECT COUNT(*) FROM Duiven d JOIN Geslacht g ON "
                                          "g.IDGeslacht = d.IDGeslacht JOIN Kleur k ON k.IDKleur "
                                          "= d.IDKleur WHERE d.RingCode = ? AND g.Geslacht = ? "
                                          "AND k.Kleur = ?"),
                           {QStringLiteral("1234567"), chosenSex, chosenColour}),
                 1);
    }

    // The subscription was deleted at another desk while its pigeons were listed: they are
    // stored, and the clerk is told that no subscription counts them.
    void subscriptionDeletedMeanwhileIsTold_data() { addEngineRows(); }
    void subscriptionDeletedMeanwhileIsTold() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QVERIFY(openSubscriptionList(desk));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        f().codes << QStringLiteral("0A1B2C3D");
        listPigeon(QStringLiteral("1234567"));
        f().db().run(QStringLiteral("DELETE FROM Inschrijving WHERE IDInschrijving = ?"),
                     {f().subscription});
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(f().pigeons(), 1);
        const QStringList texts = askedTexts();
        QVERIFY2(!texts.isEmpty() && texts.first().contains(QStringLiteral("no longer exists")),
                 qPrintable(texts.join('|')));
    }

    // A screen opened over the subscription list or the entry screen (F8) and closed (F12): the
    // arrows move the grid beneath again.
    void arrowsMoveTheGridAfterCurrentPigeons_data() { addEngineRows(); }
    void arrowsMoveTheGridAfterCurrentPigeons() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        f().addClient(QStringLiteral("WOUTERS"), QStringLiteral("Piet"));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        frmInschrijving* list = openSubscriptionList(desk);
        QVERIFY(list);
        QCOMPARE(currentListRow(list->grdInschrijving), 0);
        strikeKey(Qt::Key_F8);
        QPointer<frmDuivenLijst> pigeons(desk.top<frmDuivenLijst>());
        QVERIFY(pigeons);
        strikeKey(Qt::Key_F12);
        QTRY_VERIFY(!pigeons);
        QTRY_VERIFY(list->grdInschrijving->hasFocus());
        strikeKey(Qt::Key_Down);
        QCOMPARE(currentListRow(list->grdInschrijving), 1);
        strikeKey(Qt::Key_Up);
        QCOMPARE(currentListRow(list->grdInschrijving), 0);

        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        f().codes << QStringLiteral("0A1B2C3D") << QStringLiteral("0A1B2C3E");
        listPigeon(QStringLiteral("1111111"));
        listPigeon(QStringLiteral("2222222"));
        QCOMPARE(entry->grdDuif->currentRow(), 1);
        strikeKey(Qt::Key_F8);
        pigeons = desk.top<frmDuivenLijst>();
        QVERIFY(pigeons);
        strikeKey(Qt::Key_F12);
        QTRY_VERIFY(!pigeons);
        QTRY_VERIFY(entry->grdDuif->hasFocus());
        strikeKey(Qt::Key_Up);
        QCOMPARE(entry->grdDuif->currentRow(), 0);
    }

    // The chooser lists a client added at another desk after the client screen read its list:
    // the screen shows that client, and Edit edits it, not another one.
    void chosenClientAddedElsewhereIsShown_data() { addEngineRows(); }
    void chosenClientAddedElsewhereIsShown() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        strikeKey(Qt::Key_F2);
        frmKlanten* clients = desk.top<frmKlanten>();
        QVERIFY(clients);
        QCOMPARE(clients->fieldText(1), QStringLiteral("PEETERS"));
        const qint32 added = f().addClient(QStringLiteral("AERTS"), QStringLiteral("Lena"));
        whenModal([](QWidget* chooser) {
            QTest::keyClicks(chooser->focusWidget(), QStringLiteral("AERTS"));
            strikeKey(Qt::Key_Return);
        });
        strikeKey(Qt::Key_F7);
        QCOMPARE(clients->currentId(), added);
        QCOMPARE(clients->fieldText(1), QStringLiteral("AERTS"));
        QCOMPARE(clients->fieldText(0), QStringLiteral("Lena"));
        strikeKey(Qt::Key_F3);
        QVERIFY(clients->isEditing());
        QCOMPARE(clients->fieldText(1), QStringLiteral("AERTS"));
        strikeKey(Qt::Key_Escape);
    }

    // A connection lost for good during Subscribe (a button's action) gives one message in plain
    // words, the list stays, and Subscribe works once the connection is back.
    void lostConnectionDuringSubscribe_data() { addEngineRows(); }
    void lostConnectionDuringSubscribe() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QVERIFY(openSubscriptionList(desk));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        f().codes << QStringLiteral("0A1B2C3D");
        listPigeon(QStringLiteral("1234567"));
        OutOfReach lost(f().temp());
        QVERIFY(lost.go());
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        strikeKey(Qt::Key_F10);
        const QStringList texts = askedTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral(
                     "The pigeons were not stored: the database cannot be reached. The list is "
                     "kept. Press Subscribe again when the connection is back.")),
                 qPrintable(texts.first()));
        QCOMPARE(entry->listedCount(), 1);
        QVERIFY(!entry->isStored());
        QVERIFY(entry->grdDuif->hasFocus());
        lost.back();
        QCOMPARE(f().pigeons(), 0);

        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QVERIFY(entry->isStored());
        QCOMPARE(f().pigeons(), 1);
        QCOMPARE(askedTexts(), QStringList{kNoPrinter});
    }

    // The antenna dialog checks a code read on the antenna from a timer: a connection lost then
    // gives one message, the dialog stays, and a code typed afterwards is taken.
    void lostConnectionWhileCheckingACode_data() { addEngineRows(); }
    void lostConnectionWhileCheckingACode() {
        QFETCH(QString, engine);
        QVERIFY2(openFixture(engine), qPrintable(f().error()));
        Desk desk;
        QVERIFY(QTest::qWaitForWindowActive(&desk.window));
        QVERIFY(openSubscriptionList(desk));
        frmInschrijven* entry = openPigeonEntry(desk);
        QVERIFY(entry);
        // The first reading's reply comes as the database goes out of reach; the reading runs
        // once more on a new connection, which cannot be had, and the tag on the antenna is read
        // again. A moment later the database is back and the clerk types another code.
        bool stayedOpen = false;
        int messagesBeforeTyping = -1;
        OutOfReach lost(f().temp());
        bool wentAway = false;
        f().antenna.answer(QByteArray("\x1b\x03", 2), [&](int request) {
            if (request == 1) {
                wentAway = lost.go();
                QTimer::singleShot(300, [&] {
                    lost.back();
                    auto* reading = qobject_cast<frmELBadge*>(QApplication::activeModalWidget());
                    stayedOpen = reading && reading->isVisible();
                    messagesBeforeTyping = int(MessageSeam::asked().size());
                    if (reading)
                        QTest::keyClicks(reading->txtBadge, QStringLiteral("0A1B2C3E"));
                });
            }
            return antennaReply(request <= 2 ? QByteArray("0A1B2C3D") : QByteArray("zzzz"));
        });
        MessageSeam::queueAnswers({MsgOk});
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmDuif*>(modal);
            QVERIFY(dialog);
            typeBand(dialog, QStringLiteral("1234567"));
            strikeKey(Qt::Key_F10);
        });
        strikeKey(Qt::Key_F2);
        QVERIFY(wentAway);
        QVERIFY(stayedOpen);
        QCOMPARE(messagesBeforeTyping, 1);
        const QStringList texts = askedTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(
                     QStringLiteral("The transponder code was not checked: the database cannot "
                                    "be reached.")),
                 qPrintable(texts.first()));
        QCOMPARE(entry->listedCount(), 1);
        QCOMPARE(entry->grdDuif->item(0, frmInschrijven::Transponder)->text(),
                 QStringLiteral("0A1B2C3E"));
    }
};

KDT_TEST_MAIN(TestAcrossScreens)
#include "tst_acrossscreens.moc"
