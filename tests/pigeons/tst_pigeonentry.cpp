// The pigeon entry screen with real keys on both engines: pigeons listed through the new-pigeon
// dialog and an antenna on a pseudo-terminal, removed and re-categorised on the grid, and the
// whole list stored by Subscribe at once or not at all.
#include "pigeons/frmDuif.h"
#include "pigeons/frmInschrijven.h"
#include "pigeons/frmraceSettings.h"
#include "pigeons/store/RaceCategories.h"
#include "subscriptions/MenuChoices.h"
#include "subscriptions/mdiBack.h"
#include "tests/pigeons/EntryScreenFixture.h"
#include "tests/support/DeskLanguage.h"
#include "ui/FrmMsgBox.h"
#include "ui/Printing.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// The expected end of a Subscribe that got as far as the receipt, since init leaves the tests
// without a document printer.
const QString NoPrinterWarning = QStringLiteral("The document printer is not available !");

// The caller owns the screen, and the pointer is empty if the created widget is of another type. A
// list passed in collects the clients handed over by F8; the screen keeps its address, so the list
// must outlive the screen.
std::unique_ptr<frmInschrijven> openScreen(QList<qint32>* currentPigeonsFor = nullptr) {
    auto* screen = createPigeonEntryScreen([currentPigeonsFor](qint32 client) {
        if (currentPigeonsFor)
            currentPigeonsFor->append(client);
    });
    return std::unique_ptr<frmInschrijven>(qobject_cast<frmInschrijven*>(screen));
}

// F2 on the screen, the new-pigeon dialog filled with the keyboard and F10 pressed there; the
// antenna reads the fixture's next code.
void listPigeonByKeys(const QString& country, const QString& year, const QString& badge,
                      const QString& birth = QString()) {
    whenModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<frmDuif*>(modal);
        QVERIFY(dialog);
        retype(dialog->txtDuif[0], country);
        retype(dialog->txtDuif[4], year);
        retype(dialog->txtDuif[1], badge);
        retype(dialog->txtDuif[3], birth);
        // F10's release reaches the entry screen once the dialog has closed.
        strikeKey(Qt::Key_F10);
    });
    strikeKey(Qt::Key_F2);
}

// A pigeon ready for addRow, without going through the dialog and the antenna. The year is 07
// throughout and the categories are KDT Choice unless given.
NewPigeonSlot pigeon(const QString& country, const QString& badge, const QString& code = {},
                     const QString& birth = {}, qint32 categories = 128) {
    NewPigeonSlot p = listedPigeon(country, QStringLiteral("07"), badge, code, birth).pigeon;
    p.raceCategories = categories;
    return p;
}

// A cell that was never filled has no item, and neither has a row that does not exist; both read
// as empty text. Check the row count as well before relying on an empty result.
QString cell(frmInschrijven& screen, int row, int column) {
    const QTableWidgetItem* item = screen.grdDuif->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestPigeonEntry : public GuiTestBase {
    Q_OBJECT
private slots:
    void init() {
        GuiTestBase::init();
        ScreenExchange = ScreenExchangeSlots();
        NewPigeon = NewPigeonSlot();
        DocumentPrinter = NoPrinterName;
        ClearCurrentPrinter();
    }
    void cleanup() {
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        switchDeskLanguage(0);
        GuiTestBase::cleanup();
    }

    // NL/07/123 listed with the keyboard and stored by Subscribe with its owner row and change
    // message; without a document printer the screen warns and stays, and a second Subscribe
    // stores nothing more.
    void subscribeStoresTheList_data() { addEngineRows(); }
    void subscribeStoresTheList() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        f.codes << QStringLiteral("0A1B2C3D");
        auto screen = openScreen();
        QVERIFY(showActive(screen.get(), kScreenSize));
        QCOMPARE(screen->lblOwner->text(), QStringLiteral("PEETERS Jan"));
        QCOMPARE(screen->lblHousing->text(), QStringLiteral("A1  EAST"));
        QCOMPARE(screen->lblPigeons->text(), QStringLiteral("10"));
        QCOMPARE(screen->lblReserve->text(), QStringLiteral("Unmilited"));
        QCOMPARE(screen->lblStored->text(), QString()); // no pigeons in the database
        QCOMPARE(screen->lblListed->text(), QString());
        QCOMPARE(screen->grdDuif->columnCount(), 14);
        for (int column : {0, 7, 8, 9, 10, 13})
            QVERIFY(screen->grdDuif->isColumnHidden(column));
        QCOMPARE(screen->grdDuif->horizontalHeaderItem(11)->text(), QStringLiteral("DRALEN Code "));

        listPigeonByKeys(QStringLiteral("NL"), QStringLiteral("07"), QStringLiteral("123"));
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        const QStringList row = {"",  "NL", "123", "",  "Unknown",  "Black", "",
                                 "3", "",   "1",   "1", "0A1B2C3D", "07",    "128"};
        for (int column = 0; column < 14; ++column)
            if (column != 8)
                QCOMPARE(cell(*screen, 0, column), row[column]);
        QCOMPARE(screen->lblListed->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), screen->grdDuif);
        QCOMPARE(RaceValue(screen->chkRace), 128);

        QCOMPARE(screen->lblStatus->text(), QString());
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(askedTexts(), QStringList{NoPrinterWarning});
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Subscriptions"));
        QVERIFY(screen->isVisible());
        // The screen stays open without its receipt: its status line says the list is stored.
        QCOMPARE(screen->lblStatus->text(),
                 QStringLiteral("Pigeons stored for PEETERS Jan: 1. The list is closed; "
                                "Subscribe prints its receipt."));
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        QCOMPARE(screen->lblStored->text(), QStringLiteral("1"));
        QCOMPARE(f.pigeons(), 1);
        QSqlQuery stored = f.db().run(QStringLiteral(
            "SELECT IDDuif, Ringcompleet, Jaar, GeboorteDatum, ELCode, IDEigenaar, IDHok, "
            "InzetWedstrijd FROM Duiven"));
        QVERIFY(stored.next());
        const qint32 id = stored.value(0).toInt();
        QCOMPARE(stored.value(1).toString(), QStringLiteral("NL07-123"));
        QCOMPARE(stored.value(2).toString(), QStringLiteral("07"));
        QVERIFY(stored.value(3).isNull());
        QCOMPARE(stored.value(4).toString(), QStringLiteral("0A1B2C3D"));
        QCOMPARE(stored.value(5).toInt(), f.client);
        QCOMPARE(stored.value(6).toInt(), f.housing);
        QCOMPARE(stored.value(7).toInt(), 128);
        QSqlQuery owner = f.db().run(
            QStringLiteral("SELECT IDklant, Datum FROM Eigenaar WHERE IDDuif = ?"), {id});
        QVERIFY(owner.next());
        QCOMPARE(owner.value(0).toInt(), f.client);
        QCOMPARE(Database::toDate(owner.value(1)).toString(QStringLiteral("dd/MM/yyyy")),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM InternetMessage WHERE IDrecord = ? "
                                        "AND TabelNaam = 'DUIVEN' AND Actie = 'A'"),
                         {id}),
                 1);
        QCOMPARE(f.duivenIn(), 3);

        // The list is stored: Subscribe again only offers the receipt.
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(askedTexts(), QStringList{NoPrinterWarning});
        QCOMPARE(f.pigeons(), 1);
        QCOMPARE(f.duivenIn(), 3);
        QCOMPARE(f.writtenRows(), 3);

        // A stored list takes no more pigeons and no changes (they would never be stored); each
        // key says why.
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk, MsgOk, MsgOk});
        bool dialogOpened = false;
        QPointer<QObject> driver = whenModal(
            [&](QWidget* modal) {
                dialogOpened = true;
                qobject_cast<QDialog*>(modal)->reject();
            },
            500);
        screen->grdDuif->setFocus();
        strikeKey(Qt::Key_F2);
        strikeKey(Qt::Key_Delete);
        strikeKey(Qt::Key_Insert);
        QTest::qWait(600);
        QVERIFY(!dialogOpened);
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        QCOMPARE(MessageSeam::asked().size(), 3);
        for (const QString& text : askedTexts())
            QVERIFY2(text.startsWith(QStringLiteral("The pigeons of this list are stored")),
                     qPrintable(text));
    }

    // A French desk: the screen and the new-pigeon dialog in French, the messages in French in
    // the real box, answered with the letters its buttons show; the list is stored as anywhere.
    void inFrench_data() { addEngineRows(); }
    void inFrench() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        switchDeskLanguage(3);
        f.codes << QStringLiteral("0A1B2C3D");
        auto screen = openScreen();
        QVERIFY(showActive(screen.get(), kScreenSize));
        QCOMPARE(screen->lblReserve->text(), QStringLiteral("Illimité"));
        QCOMPARE(screen->grdDuif->horizontalHeaderItem(2)->text(), QStringLiteral("Bague"));
        QCOMPARE(screen->cmdSubscribe->text(), QStringLiteral("Inscrire [F10]"));

        QStringList dialogTexts;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmDuif*>(modal);
            QVERIFY(dialog);
            for (const char* name : {"lblBadge", "lblBirth"})
                dialogTexts << dialog->findChild<QLabel*>(QLatin1String(name))->text();
            retype(dialog->txtDuif[0], QStringLiteral("NL"));
            retype(dialog->txtDuif[4], QStringLiteral("07"));
            retype(dialog->txtDuif[1], QStringLiteral("123"));
            strikeKey(Qt::Key_F10);
        });
        strikeKey(Qt::Key_F2);
        QCOMPARE(dialogTexts, (QStringList{" Bague ", "Date de naissance "}));
        QCOMPARE(screen->grdDuif->rowCount(), 1);

        // The box as the clerk reads it: its text on one line, its buttons' captions.
        struct Box {
            QString text;
            QStringList buttons;
        };
        auto answerWith = [](Qt::Key key, Box* seen) {
            whenModal([key, seen](QWidget* modal) {
                auto* box = qobject_cast<FrmMsgBox*>(modal);
                QVERIFY(box);
                seen->text = box->label->text().simplified();
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (b->isVisible())
                        seen->buttons << b->text();
                QTest::keyClick(box->focusWidget(), key);
            });
        };
        Box cancel;
        answerWith(Qt::Key_N, &cancel);
        strikeKey(Qt::Key_Escape);
        QCOMPARE(cancel.text,
                 QStringLiteral("Voulez-vous vraiment annuler l'inscription en cours ?"));
        QCOMPARE(cancel.buttons.size(), 2);
        QVERIFY(cancel.buttons.contains(QStringLiteral("&Oui")));
        QVERIFY(cancel.buttons.contains(QStringLiteral("&Non")));
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->grdDuif->rowCount(), 1);

        Box noPrinter;
        answerWith(Qt::Key_Return, &noPrinter);
        strikeKey(Qt::Key_F10);
        QCOMPARE(noPrinter.text,
                 QStringLiteral("L'imprimante de documents n'est pas disponible !"));
        QCOMPARE(noPrinter.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(f.pigeons(), 1);
        QCOMPARE(screen->lblStatus->text(),
                 QStringLiteral("Pigeons enregistrés pour PEETERS Jan : 1. La liste est close ; "
                                "Inscrire imprime son reçu."));
        QSqlQuery stored = f.db().run(QStringLiteral("SELECT Ringcompleet, ELCode FROM Duiven"));
        QVERIFY(stored.next());
        QCOMPARE(stored.value(0).toString(), QStringLiteral("NL07-123"));
        QCOMPARE(stored.value(1).toString(), QStringLiteral("0A1B2C3D"));

        Box refused;
        answerWith(Qt::Key_Return, &refused);
        screen->grdDuif->setFocus();
        strikeKey(Qt::Key_Delete);
        QVERIFY2(refused.text.startsWith(QStringLiteral(
                     "Les pigeons de cette liste sont enregistrés : la liste ne peut plus être "
                     "modifiée.")),
                 qPrintable(refused.text));
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        QVERIFY(MessageSeam::pendingAnswers() == 0);
    }

    // With nothing listed, DEL and INS do nothing and the frame is empty; Subscribe stores
    // nothing, leaves DuivenIn and still goes on to the receipt.
    void emptyList_data() { addEngineRows(); }
    void emptyList() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        auto screen = openScreen();
        QVERIFY(showActive(screen.get(), kScreenSize));
        screen->grdDuif->setFocus();
        strikeKey(Qt::Key_Delete);
        strikeKey(Qt::Key_Insert);
        QVERIFY(MessageSeam::asked().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(RaceValue(screen->chkRace), 0);
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(askedTexts(), QStringList{NoPrinterWarning});
        QCOMPARE(f.writtenRows(), 0);
        QCOMPARE(f.duivenIn(), 2);
        QCOMPARE(screen->lblStored->text(), QString());
    }

    // DEL on the only pigeon leaves the header row and a blue 0; Escape answered No keeps the
    // list, answered Yes closes the screen with -1 and stores nothing.
    void removeAndCancel_data() { addEngineRows(); }
    void removeAndCancel() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        auto screen = openScreen();
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("1")));
        QVERIFY(showActive(screen.get(), kScreenSize));
        screen->grdDuif->setFocus();
        screen->grdDuif->setCurrentCell(0, 1);
        MessageSeam::queueAnswers({MsgNo});
        strikeKey(Qt::Key_Delete);
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        MessageSeam::queueAnswers({MsgYes});
        strikeKey(Qt::Key_Delete);
        QCOMPARE(askedTexts(),
                 QStringList(2, QStringLiteral("Do you want to remove the selected pigeon ?")));
        QCOMPARE(screen->grdDuif->rowCount(), 0);
        QCOMPARE(screen->lblListed->text(), QStringLiteral("0"));
        QCOMPARE(RaceValue(screen->chkRace), 0);

        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("2")));
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("3")));
        screen->grdDuif->setCurrentCell(0, 1);
        MessageSeam::queueAnswers({MsgYes});
        strikeKey(Qt::Key_Delete);
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        QCOMPARE(cell(*screen, 0, 2), QStringLiteral("3"));

        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgNo});
        strikeKey(Qt::Key_Escape);
        QCOMPARE(askedTexts(), QStringList{QStringLiteral(
                                   "Are you sure you want to cancel the current subscription ?")});
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        MessageSeam::queueAnswers({MsgYes});
        pressKey(Qt::Key_Escape);
        QVERIFY(!screen->isVisible());
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
        QCOMPARE(f.writtenRows(), 0);
    }

    // INS opens the race settings on the selected row; Enter writes the new value into the row
    // and the frame follows; the frame follows the selected row.
    void insChangesCategories() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        auto screen = openScreen();
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("1"), {}, {}, 5));
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("2"), {}, {}, 129));
        QVERIFY(showActive(screen.get(), kScreenSize));
        screen->grdDuif->setFocus();
        screen->grdDuif->setCurrentCell(0, 1);
        QCOMPARE(RaceValue(screen->chkRace), 5);
        strikeKey(Qt::Key_Down);
        QCOMPARE(screen->grdDuif->currentRow(), 1);
        QCOMPARE(RaceValue(screen->chkRace), 129);
        int shown = -1;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmraceSettings*>(modal);
            QVERIFY(dialog);
            shown = RaceValue(dialog->chkRace);
            QTest::mouseClick(dialog->chkRace[3], Qt::LeftButton, {},
                              QPoint(4, dialog->chkRace[3]->height() / 2));
            strikeKey(Qt::Key_Return);
        });
        strikeKey(Qt::Key_Insert);
        QCOMPARE(shown, 128);
        QCOMPARE(cell(*screen, 1, 13), QStringLiteral("8"));
        QCOMPARE(RaceValue(screen->chkRace), 8);
        QCOMPARE(cell(*screen, 0, 13), QStringLiteral("5"));
    }

    // The main window opens the screen on its work area with the focus on the grid; Cancel
    // closes it again.
    void openedInTheMainWindow() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        mdiBack window;
        QVERIFY(showActive(&window, kScreenSize));
        openPigeonEntry(&window);
        QPointer<frmInschrijven> screen = window.findChild<frmInschrijven*>();
        QVERIFY(screen);
        QVERIFY(screen->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), screen->grdDuif);
        QCOMPARE(screen->lblOwner->text(), QStringLiteral("PEETERS Jan"));
        MessageSeam::queueAnswers({MsgYes});
        strikeKey(Qt::Key_Escape);
        QTRY_VERIFY(screen.isNull());
        QCOMPARE(ScreenExchange.DialogResult, qint16(-1));
    }

    // F8 hands the client to the current-pigeons opener.
    void currentPigeonsForTheClient() {
        EntryScreenFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_FIXTURE(f);
        QList<qint32> opened;
        auto screen = openScreen(&opened);
        QVERIFY(showActive(screen.get(), kScreenSize));
        strikeKey(Qt::Key_F8);
        QCOMPARE(opened, QList<qint32>{f.client});
        QCOMPARE(ScreenExchange.PassValue1.toInt(), f.client);
    }

    // A failure while storing the third of five pigeons stores none of them: the reason is
    // shown, the five stay listed and a later Subscribe may try again.
    void failureStoresNothing_data() { addEngineRows(); }
    void failureStoresNothing() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        auto screen = openScreen();
        for (int n = 1; n <= 5; ++n)
            screen->addRow(pigeon(QStringLiteral("B"), QString::number(n), {},
                                  n == 3 ? QStringLiteral("31/02/2008") : QString()));
        QVERIFY(showActive(screen.get(), kScreenSize));
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QVERIFY2(MessageSeam::asked()[0].message.contains(QStringLiteral("31/02/2008")),
                 qPrintable(MessageSeam::asked()[0].message));
        QCOMPARE(f.writtenRows(), 0);
        QCOMPARE(f.duivenIn(), 2);
        QCOMPARE(screen->grdDuif->rowCount(), 5);
        QVERIFY(!screen->isStored());
        QVERIFY(screen->isVisible());
    }

    // After the list is stored the database fails to count the pigeons (their table renamed
    // under the program): Subscribe again says that the pigeons are stored and the receipt was
    // not printed, never that the pigeons were not stored; nothing is stored twice.
    void storedListWhoseCountCannotBeRead_data() { addEngineRows(); }
    void storedListWhoseCountCannotBeRead() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        auto screen = openScreen();
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("1")));
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("2")));
        QVERIFY(showActive(screen.get(), kScreenSize));
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(askedTexts(), QStringList{NoPrinterWarning});
        QVERIFY(screen->isStored());
        QCOMPARE(f.pigeons(), 2);

        f.db().run(QStringLiteral("ALTER TABLE Duiven RENAME TO DuivenElders"));
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        const QString message = MessageSeam::asked()[0].message;
        QVERIFY2(message.startsWith(QStringLiteral("The receipt was not printed")) &&
                     message.contains(QStringLiteral("The pigeons of this list are stored.")) &&
                     !message.contains(QStringLiteral("not stored")),
                 qPrintable(message));
        QVERIFY(screen->isVisible());
        QCOMPARE(QApplication::focusWidget(), screen->grdDuif);

        f.db().run(QStringLiteral("ALTER TABLE DuivenElders RENAME TO Duiven"));
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(askedTexts(), QStringList{NoPrinterWarning});
        QCOMPARE(f.pigeons(), 2);
        QCOMPARE(f.duivenIn(), 4);
        QCOMPARE(screen->lblStored->text(), QStringLiteral("2"));
    }

    // The count fails right after the store (the table renamed while the clerk reads that the
    // subscription was deleted meanwhile): the real box says that the pigeons are stored.
    void countFailsRightAfterTheStore_data() { addEngineRows(); }
    void countFailsRightAfterTheStore() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        auto screen = openScreen();
        screen->addRow(pigeon(QStringLiteral("B"), QStringLiteral("1")));
        QVERIFY(showActive(screen.get(), kScreenSize));
        f.db().run(QStringLiteral("DELETE FROM Inschrijving WHERE IDInschrijving = ?"),
                   {f.subscription});
        QStringList texts;
        const auto readAndConfirm = [&texts](QWidget* modal) {
            auto* box = qobject_cast<FrmMsgBox*>(modal);
            QVERIFY(box);
            texts << box->label->text().simplified();
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        };
        whenModal([&](QWidget* modal) {
            f.db().run(QStringLiteral("ALTER TABLE Duiven RENAME TO DuivenElders"));
            readAndConfirm(modal);
            whenModal(readAndConfirm);
        });
        strikeKey(Qt::Key_F10);
        QTRY_COMPARE(texts.size(), 2);
        QVERIFY2(texts[0].contains(QStringLiteral("no longer exists")), qPrintable(texts[0]));
        QVERIFY2(texts[1].startsWith(QStringLiteral("The receipt was not printed")) &&
                     texts[1].contains(QStringLiteral("The pigeons of this list are stored.")) &&
                     !texts[1].contains(QStringLiteral("not stored")),
                 qPrintable(texts[1]));
        QVERIFY(screen->isStored());
        f.db().run(QStringLiteral("ALTER TABLE DuivenElders RENAME TO Duiven"));
        QCOMPARE(f.pigeons(), 1);
    }

    // The transponder of a listed pigeon was given to another pigeon meanwhile (another
    // workstation): Subscribe is refused naming the pigeon, nothing is stored, the list stays.
    void transponderTakenMeanwhile_data() { addEngineRows(); }
    void transponderTakenMeanwhile() {
        QFETCH(QString, engine);
        EntryScreenFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        f.codes << QStringLiteral("CAFEBABE");
        auto screen = openScreen();
        QVERIFY(showActive(screen.get(), kScreenSize));
        listPigeonByKeys(QStringLiteral("NL"), QStringLiteral("08"), QStringLiteral("777"));
        QCOMPARE(cell(*screen, 0, 11), QStringLiteral("CAFEBABE"));
        PigeonStore(f.db()).subscribe(
            {listedPigeon(QStringLiteral("B"), QStringLiteral("07"), QStringLiteral("1"),
                          QStringLiteral("CAFEBABE"))},
            f.target());
        const int rowsBefore = f.writtenRows();
        MessageSeam::queueAnswers({MsgOk});
        strikeKey(Qt::Key_F10);
        QCOMPARE(MessageSeam::asked().size(), 1);
        const QString message = MessageSeam::asked()[0].message;
        QVERIFY2(message.contains(QStringLiteral("NL08-777")) &&
                     message.contains(QStringLiteral("CAFEBABE")),
                 qPrintable(message));
        QCOMPARE(f.writtenRows(), rowsBefore);
        QCOMPARE(screen->grdDuif->rowCount(), 1);
        QCOMPARE(screen->lblStored->text(), QStringLiteral("1"));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source and not in
// a header; without it the class would have no meta-object code and the program would not link.
KDT_TEST_MAIN(TestPigeonEntry)
#include "tst_pigeonentry.moc"
