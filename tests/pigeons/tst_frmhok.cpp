/*
 * Runs the housing dialogs against a real database, once per engine row, and checks both what the
 * screen shows and what the Hok table holds afterwards. A modal dialog holds up the call that
 * opens it, so a test first hands test::whenModal a callback, then makes the opening call; the
 * callback strikes the keys and the checks follow once that call has returned. A choice comes back
 * through the global ScreenExchange, and messages go through MessageSeam, whose answers must be
 * queued before the key that provokes the question. Because these and the current database are
 * shared by the whole process, init and cleanup put them back around each test.
 */
#include "core/ProgramState.h"
#include "pigeons/PigeonModels.h"
#include "pigeons/frmEditHok.h"
#include "pigeons/frmHok.h"
#include "pigeons/store/HousingStore.h"
#include "tests/accounts/AccountsFixture.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "ui/ShowMessage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace kdt;

// The housing dialogs driven by their keys: choosing a facility, keeping the list, and what is
// refused.
class TestFrmHok : public QObject {
    Q_OBJECT

    static QString currentNumber(frmHok& dialog) {
        // Only the row of the current cell is used and the column is fixed, so the result does not
        // depend on which column the cursor is in.
        const QModelIndex index = dialog.grdHok->currentIndex();
        return dialog.model()->value(index.row(), HousingListModel::HokNummer).toString();
    }
    // Collects the numbers in row order, so a comparison with this list checks the sorting as well
    // as the contents.
    static QStringList listed(frmHok& dialog) {
        QStringList numbers;
        for (int row = 0; row < dialog.model()->rowCount(); ++row)
            numbers << dialog.model()->value(row, HousingListModel::HokNummer).toString();
        return numbers;
    }

private slots:
    void init() {
        // HousingMode and the PassValue slots are globals that a test may have changed, so each
        // test starts from a reset state.
        test::resetProgramState();
        Database::setCurrent(nullptr);
    }
    void cleanup() {
        QVERIFY(!QApplication::activeModalWidget());
        // The databases are locals of the test functions and already destroyed when cleanup runs,
        // so the pointer to the last one must not stay current.
        Database::setCurrent(nullptr);
        // Tests address the recorded messages by index and count, so messages left from an earlier
        // test would shift them.
        MessageSeam::reset();
    }

    void emptyListSelectsNothing_data() { test::addEngineRows(); }
    void emptyListSelectsNothing() {
        QFETCH(QString, engine);
        // A bare TempDatabase has no facilities, whereas PigeonsFixture already brings A1.
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database::setCurrent(&temp.db());
        // A marker value: if it is still 77 at the end, the cancelled dialog wrote nothing into
        // the slot.
        ScreenExchange.PassValue2 = 77;
        QWidget beneath;
        QVERIFY(test::showActive(&beneath, test::kScreenSize));
        // Each flag starts at the opposite of what is expected, so the test also fails if the
        // callback never ran.
        bool selectEnabled = true, newShown = true, deleteShown = true, stillOpen = false;
        // A failing QVERIFY returns only from the lambda it stands in, so the observations are
        // carried out in variables and checked in the test function itself.
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmHok*>(modal);
            QVERIFY(dialog);
            selectEnabled = dialog->cmdSelect->isEnabled();
            newShown = dialog->cmdNew->isVisible();
            deleteShown = dialog->cmdDelete->isVisible();
            // F10 and F4 act on the current row; without one, neither may close the dialog or ask
            // a question. Only the Escape that follows ends it.
            test::strikeKey(Qt::Key_F10);
            test::strikeKey(Qt::Key_F4);
            stillOpen = dialog->isVisible();
            test::strikeKey(Qt::Key_Escape);
        });
        // The result is -1 when the dialog is left without a choice and 0 when a facility was
        // chosen.
        QCOMPARE(ChooseHousing(&beneath, 0), -1);
        QVERIFY(!selectEnabled);
        QVERIFY(!newShown);
        QVERIFY(!deleteShown);
        QVERIFY(stillOpen);
        QCOMPARE(ScreenExchange.PassValue2.toInt(), 77);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void selectHandsIdAndLabel_data() { test::addEngineRows(); }
    void selectHandsIdAndLabel() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        Database::setCurrent(&f.db());
        // The blanks around WEST must not reach the label, which is checked below as "B2  WEST".
        const qint32 b2 = f.addHousing(QStringLiteral("B2"), QStringLiteral(" WEST "));
        // Added last but expected first, which shows that the list follows the facility number and
        // not the order of adding.
        f.addHousing(QStringLiteral("0Z"), QStringLiteral("NORTH"));
        QWidget beneath; // the window the dialog is opened from gets the keys' releases
        QVERIFY(test::showActive(&beneath, test::kScreenSize));
        QStringList shown;
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmHok*>(modal);
            shown = listed(*dialog);
            // The list opens on its first row; Down moves to A1.
            test::strikeKey(Qt::Key_Down);
            test::strikeKey(Qt::Key_F10);
        });
        QCOMPARE(ChooseHousing(&beneath, 0), 0);
        QCOMPARE(shown, (QStringList{"0Z", "A1", "B2"}));
        // The id travels in PassValue2 and the label in PassValue3; the label has two blanks
        // between number and department.
        QCOMPARE(ScreenExchange.PassValue2.toInt(), f.housing);
        QCOMPARE(ScreenExchange.PassValue3.toString(), QStringLiteral("A1  EAST"));

        // Each call opens a new dialog that starts on the first row again, so two Downs lead from
        // 0Z past A1 to B2.
        test::whenModal([&](QWidget*) {
            test::strikeKey(Qt::Key_Down);
            test::strikeKey(Qt::Key_Down);
            test::strikeKey(Qt::Key_F10);
        });
        QCOMPARE(ChooseHousing(&beneath, 0), 0);
        QCOMPARE(ScreenExchange.PassValue2.toInt(), b2);
        QCOMPARE(ScreenExchange.PassValue3.toString(), QStringLiteral("B2  WEST"));
    }

    // F4 deletes although Delete is not shown; No keeps the facility, a housed pigeon refuses.
    void deleteByKeyAndRefusedWhilePigeonsHoused_data() { test::addEngineRows(); }
    void deleteByKeyAndRefusedWhilePigeonsHoused() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        Database::setCurrent(&f.db());
        f.addHousing(QStringLiteral("B2"), QStringLiteral("WEST"));
        f.addHousing(QStringLiteral("C3"), QStringLiteral("SOUTH"));
        // The pigeon goes into the fixture's own facility A1, as the count on IDHok at the end
        // confirms; B2 and C3 stay empty and can be deleted.
        PigeonStore(f.db()).storePigeon(test::listedPigeon("BE", "26", "1"), f.target());

        frmHok dialog(f.db());
        QVERIFY(test::showActive(&dialog, test::kScreenSize));
        // HousingMode has not been set here, so the button is hidden, yet F4 must work all the
        // same.
        QVERIFY(!dialog.cmdDelete->isVisible());
        test::strikeKey(Qt::Key_Down);
        test::strikeKey(Qt::Key_Down);
        QCOMPARE(currentNumber(dialog), QStringLiteral("C3"));
        // No leaves all three facilities A1, B2 and C3 in the table.
        MessageSeam::queueAnswers({MsgNo});
        test::strikeKey(Qt::Key_F4);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Hok"), 3);

        MessageSeam::queueAnswers({MsgYes});
        test::strikeKey(Qt::Key_F4);
        QCOMPARE(listed(dialog), (QStringList{"A1", "B2"}));
        // After a deletion the list stands on its first row, not on the neighbour B2. The next F4
        // relies on this and on the focus being back in the grid: it hits A1 without any further
        // key.
        QCOMPARE(currentNumber(dialog), QStringLiteral("A1"));
        QCOMPARE(dialog.focusWidget(), dialog.grdHok);

        // A1 houses the pigeon: asked, refused with the cause, the list read again.
        MessageSeam::queueAnswers({MsgYes, MsgOk});
        test::strikeKey(Qt::Key_F4);
        QCOMPARE(listed(dialog), (QStringList{"A1", "B2"}));
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        // Four messages in order: the question for C3 answered No, the same question answered Yes,
        // the question for A1, and the refusal. Index 1 repeats index 0 and is not compared.
        QCOMPARE(asked.size(), 4);
        QCOMPARE(asked[0].message, QStringLiteral("Delete housing falicity [C3] ?"));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(asked[2].message, QStringLiteral("Delete housing falicity [A1] ?"));
        QCOMPARE(asked[3].message,
                 QStringLiteral("Unable to remove selected housing facility !\r\rProbable cause "
                                ": There are probably still some pigeons housed in the "
                                "facility ..."));
        QCOMPARE(asked[3].style, int(MsgExclamation));
        QCOMPARE(asked[3].title, QStringLiteral("KDT Subscri"));
        // The refused deletion must leave the pigeon housed in A1 too, not only keep the facility
        // in the list.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE IDHok = ?", {f.housing}), 1);
    }

    // New and Edit through the edit dialog; the list is positioned on the saved facility.
    void newAndEditPositionOnTheSavedFacility_data() { test::addEngineRows(); }
    void newAndEditPositionOnTheSavedFacility() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        Database::setCurrent(&f.db());
        f.addHousing(QStringLiteral("C3"), QStringLiteral("SOUTH"));
        // With mode 1 the New button is shown; in the empty-list test, which leaves the mode
        // alone, it is hidden.
        ScreenExchange.HousingMode = 1;
        frmHok dialog(f.db());
        QVERIFY(test::showActive(&dialog, test::kScreenSize));
        QVERIFY(dialog.cmdNew->isVisible());

        // An empty facility number is refused and the dialog stays open with the focus on it.
        bool refusedStaysOpen = false, focusOnNumber = false;
        // The callback runs while the F2 struck below is still being handled, so the flags are
        // filled by the time that strikeKey returns.
        test::whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<frmEditHok*>(modal);
            QVERIFY(editor);
            // Box 0 is the number, 1 the department and 2 the floor (Verdieping). Only the
            // department is filled at first, which leaves the number empty and provokes the
            // refusal.
            test::retype(editor->txtHok[1], QStringLiteral("WEST"));
            MessageSeam::queueAnswers({MsgOk});
            test::strikeKey(Qt::Key_F10);
            refusedStaysOpen = editor->isVisible();
            focusOnNumber = editor->txtHok[0]->hasFocus();
            // Typed in lower case but expected as B5 both in the list and in the table.
            test::retype(editor->txtHok[0], QStringLiteral("b5"));
            test::retype(editor->txtHok[2], QStringLiteral("2"));
            test::strikeKey(Qt::Key_F10);
        });
        test::strikeKey(Qt::Key_F2);
        QVERIFY(refusedStaysOpen);
        QVERIFY(focusOnNumber);
        // One message for two F10 strokes: the second save went through without asking anything.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message,
                 QStringLiteral("U need to supply at least a name for the housing facility !"));
        // B5 sorts between A1 and C3, and the current row has to follow it there instead of
        // staying on A1.
        QCOMPARE(listed(dialog), (QStringList{"A1", "B5", "C3"}));
        QCOMPARE(currentNumber(dialog), QStringLiteral("B5"));
        QCOMPARE(f.count("SELECT COUNT(*) FROM Hok WHERE HokNummer = 'B5' AND Afdeling = 'WEST' "
                         "AND Verdieping = '2'"),
                 1);
        QCOMPARE(dialog.focusWidget(), dialog.grdHok);

        // Edit C3 into A0: shown with its values, positioned on it at the top afterwards.
        test::strikeKey(Qt::Key_Down);
        QString shownNumber;
        test::whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<frmEditHok*>(modal);
            shownNumber = editor->txtHok[0]->text() + "|" + editor->txtHok[1]->text();
            test::retype(editor->txtHok[0], QStringLiteral("A0"));
            test::strikeKey(Qt::Key_F10);
        });
        // F3 edits the current row, which the Down above moved from B5 to C3.
        test::strikeKey(Qt::Key_F3);
        QCOMPARE(shownNumber, QStringLiteral("C3|SOUTH"));
        QCOMPARE(listed(dialog), (QStringList{"A0", "A1", "B5"}));
        // Renaming moves the facility from the last row to the first. Had the dialog merely kept
        // its old row 2, it would now stand on B5, so the position has to follow the facility.
        QCOMPARE(currentNumber(dialog), QStringLiteral("A0"));
        QCOMPARE(f.count("SELECT COUNT(*) FROM Hok"), 3);

        // Edited while another workstation deletes it: saved again under a new number.
        const qint32 a0 = f.count("SELECT IDHok FROM Hok WHERE HokNummer = 'A0'");
        test::whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<frmEditHok*>(modal);
            // The deletion runs inside the callback because it must fall after the editor has
            // loaded the facility and before F10 saves it.
            f.db().run(QStringLiteral("DELETE FROM Hok WHERE IDHok = ?"), {a0});
            test::retype(editor->txtHok[0], QStringLiteral("D4"));
            test::strikeKey(Qt::Key_F10);
        });
        test::strikeKey(Qt::Key_F3);
        QCOMPARE(listed(dialog), (QStringList{"A1", "B5", "D4"}));
        QCOMPARE(currentNumber(dialog), QStringLiteral("D4"));
        // A higher id proves that D4 was added as a new row and did not take back the id of the
        // deleted one.
        QVERIFY(f.count("SELECT IDHok FROM Hok WHERE HokNummer = 'D4'") > a0);

        // Cancelled edit changes nothing.
        test::whenModal([&](QWidget*) { test::strikeKey(Qt::Key_Escape); });
        test::strikeKey(Qt::Key_F2);
        // Escape adds no fourth facility, and the list stays on the row it had before F2.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Hok"), 3);
        QCOMPARE(currentNumber(dialog), QStringLiteral("D4"));
    }

    // Desk B changes the facility while desk A's edit dialog is open on it: A's F10 writes
    // nothing over it, says so and shows the facility as it is now; a second F10 saves A's
    // change. A facility whose number a new one took (deleted, then another added) is not
    // overwritten either: A sees it and cancels.
    void anEditNeverUndoesAnotherDesksChange_data() {
        // Crosses each engine with both kinds of interference, so a row is named after the engine
        // and "changed" or "replaced".
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("elsewhere");
        for (const QString& engine : test::engines())
            for (const char* elsewhere : {"changed", "replaced"})
                QTest::newRow(qPrintable(engine + ' ' + elsewhere)) << engine << elsewhere;
    }
    void anEditNeverUndoesAnotherDesksChange() {
        QFETCH(QString, engine);
        QFETCH(QString, elsewhere);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        Database::setCurrent(&f.db());
        // C3 is the newest facility and so holds the highest id. The "replaced" case needs this,
        // because deleting it frees that id for the next one added.
        const qint32 c3 = f.addHousing(QStringLiteral("C3"), QStringLiteral("SOUTH"));
        Database deskB;
        QString error;
        // A second connection to the same database plays the other workstation, so its writes do
        // not pass through the connection the dialog uses.
        QVERIFY2(deskB.open(f.temp().setting(), &error), qPrintable(error));
        frmHok dialog(f.db());
        QVERIFY(test::showActive(&dialog, test::kScreenSize));
        test::strikeKey(Qt::Key_Down);
        QCOMPARE(currentNumber(dialog), QStringLiteral("C3"));
        QStringList shownAfterRefusal;
        bool openAfterRefusal = false;
        // Only one answer is queued, because the second F10 must save without a message.
        MessageSeam::queueAnswers({MsgOk});
        test::whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<frmEditHok*>(modal);
            QVERIFY(editor);
            // Both branches act after the editor has read C3 and before it saves, which is the
            // moment the conflict check has to cover.
            if (elsewhere == "changed") {
                deskB.run(QStringLiteral("UPDATE Hok SET Afdeling = 'NORTH' WHERE IDHok = ?"),
                          {c3});
            } else {
                deskB.run(QStringLiteral("DELETE FROM Hok WHERE IDHok = ?"), {c3});
                // Id 0 asks for a new facility. The comparison makes sure it really received the
                // id of the deleted C3; otherwise the test would not cover a reused id.
                QCOMPARE(HousingStore(deskB).save({0, "Z9", "WEST", "1"}), c3);
            }
            test::retype(editor->txtHok[2], QStringLiteral("3"));
            test::strikeKey(Qt::Key_F10);
            openAfterRefusal = editor->isVisible();
            // The boxes were filled again from the table, so the typed floor 3 is gone and the
            // stored floor 1 is back.
            shownAfterRefusal << editor->txtHok[0]->text() << editor->txtHok[1]->text()
                              << editor->txtHok[2]->text();
            if (elsewhere == "changed") {
                // The refusal discarded the 3, so it has to be typed again. This save starts from
                // the refreshed values and therefore keeps desk B's NORTH beside desk A's floor.
                test::retype(editor->txtHok[2], QStringLiteral("3"));
                test::strikeKey(Qt::Key_F10);
            } else {
                // A second F10 would now save over Z9, a different facility, so the clerk leaves
                // with Escape.
                test::strikeKey(Qt::Key_Escape);
            }
        });
        test::strikeKey(Qt::Key_F3);
        QVERIFY(openAfterRefusal);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(
            MessageSeam::asked()[0].message,
            QStringLiteral("The housing facility was changed at another workstation meanwhile: "
                           "nothing was saved. It is shown again as it is now."));
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("KDT Subscriptions"));
        // Read afresh by id, so this shows what the table holds and not what the dialog displays.
        const std::optional<Housing> now = HousingStore(f.db()).housing(c3);
        QVERIFY(now);
        if (elsewhere == "changed") {
            QCOMPARE(shownAfterRefusal, (QStringList{"C3", "NORTH", "1"}));
            QCOMPARE(*now, (Housing{c3, "C3", "NORTH", "3"}));
        } else {
            QCOMPARE(shownAfterRefusal, (QStringList{"Z9", "WEST", "1"}));
            QCOMPARE(*now, (Housing{c3, "Z9", "WEST", "1"}));
        }
        // Two in both cases: A1 and the row with the id of C3. A conflict neither adds a facility
        // nor loses one.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Hok"), 2);
    }
};

KDT_TEST_MAIN(TestFrmHok)
#include "tst_frmhok.moc"
