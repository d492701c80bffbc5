// The copies dialog, driven by its keys.
#include "core/ProgramState.h"
#include "tests/support/TestSupport.h"
#include "ui/frmKopie.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace kdt;

namespace {
// Passed to AskCopyCount as the explanation and compared with the dialog's label afterwards, so
// both sides share this one string.
const QString kExplanation = QStringLiteral(
    "Enter the number of copies you want to print of the pigeon subscription receipt.");

// Types a key script into the box: "\r" Enter, "\x1b" Escape, "\b" Backspace, other characters
// as typed. A key that closes the dialog has its release delivered to whatever has the focus
// afterwards, as a real keyboard does.
void typeScript(QLineEdit* box, const QString& script) {
    for (const QChar c : script) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\x1b') || c == QLatin1Char('\b')) {
            const Qt::Key key = c == QLatin1Char('\r')   ? Qt::Key_Return
                                : c == QLatin1Char('\b') ? Qt::Key_Backspace
                                                         : Qt::Key_Escape;
            // A press alone, because it may close the dialog; a full click would send the release
            // to the box that has just gone from the screen.
            QTest::keyPress(box, key);
            // Asked again after the press, since the focus may have moved to the opener by then.
            // With no focused widget there is nobody to release to, so the release is dropped.
            if (QWidget* focused = QApplication::focusWidget())
                QTest::keyRelease(focused, key);
        } else {
            QTest::keyClick(box, c.toLatin1());
        }
    }
}
} // namespace

// Qt Test runs init and cleanup around each data row, so a row starts with fresh exchange slots
// and a fresh opener. The dialog takes its proposal from ScreenExchange and leaves its answer
// there, which is why the slots are both set and checked.
class TestFrmKopie : public QObject {
    Q_OBJECT

    // The screen that asks, with the focus in a box of its own.
    std::unique_ptr<QWidget> opener_;
    // Owned by opener_ as its child; the pointer is stale between cleanup and the next init.
    QLineEdit* openerBox_ = nullptr;

private slots:
    // The order matters: the window has to be active before setFocus, or
    // QApplication::focusWidget() would not report the box and the stray release could not be
    // observed.
    void init() {
        ScreenExchange = ScreenExchangeSlots();
        opener_ = std::make_unique<QWidget>();
        openerBox_ = new QLineEdit(opener_.get());
        opener_->show();
        opener_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opener_.get()));
        openerBox_->setFocus();
    }
    void cleanup() { opener_.reset(); }

    // The last key of a script ends the dialog, and shownBeforeEnd is the text just before it.
    // Then copies and result are what ScreenExchange holds afterwards: 0 for Enter, -1 for Escape.
    void keys_data() {
        QTest::addColumn<int>("proposed");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shownBeforeEnd");
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("result");
        // Backspace wipes the selected proposal, the box shows nothing, and Enter still hands over
        // 1.
        QTest::newRow("empty + Enter") << 1 << "\b\r"
                                       << "" << true << 1 << 0;
        QTest::newRow("0 + Enter") << 1 << "0\r"
                                   << "0" << true << 1 << 0;
        // The proposal is 4 here to show that a zero entry falls back to 1 and not to the proposed
        // number.
        QTest::newRow("00 + Enter") << 4 << "00\r"
                                    << "00" << true << 1 << 0;
        QTest::newRow("7 + Enter") << 1 << "7\r"
                                   << "7" << true << 7 << 0;
        QTest::newRow("letters swallowed") << 1 << "a7x.\r"
                                           << "7" << true << 7 << 0;
        QTest::newRow("minus swallowed") << 1 << "-5\r"
                                         << "5" << true << 5 << 0;
        // The box takes two characters, so the 3 is dropped and 12 copies result.
        QTest::newRow("two digits at most") << 1 << "123\r"
                                            << "12" << true << 12 << 0;
        QTest::newRow("proposal taken") << 3 << "\r"
                                        << "3" << true << 3 << 0;
        // The typed 7 is visible in the box, yet Escape leaves the proposed 3 in CopyCount.
        QTest::newRow("Escape") << 3 << "7\x1b"
                                << "7" << false << 3 << -1;
        QTest::newRow("Escape on empty box") << 2 << "\b\x1b"
                                             << "" << false << 2 << -1;
    }

    void keys() {
        QFETCH(int, proposed);
        QFETCH(QString, script);
        QFETCH(QString, shownBeforeEnd);
        QFETCH(bool, print);
        QFETCH(int, copies);
        QFETCH(int, result);
        QString explanation;
        QString proposedShown;
        QString selectedAtStart;
        QString shown;
        bool sawDialog = false;
        // Scheduled before AskCopyCount, because that call does not return until the dialog is
        // closed. A failing QVERIFY in here leaves just the callback, so the findings go into
        // locals and are checked after the call.
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmKopie*>(modal);
            QVERIFY(dialog);
            sawDialog = true;
            explanation = dialog->lblComment->text();
            proposedShown = dialog->txtKopie->text();
            selectedAtStart = dialog->txtKopie->selectedText();
            QCOMPARE(QApplication::focusWidget(), dialog->txtKopie);
            // Everything but the last key goes in first, so the text can be read while the dialog
            // is still open. For "a7x.\r" that is "a7x.", which leaves "7"; the "\r" follows on
            // its own.
            typeScript(dialog->txtKopie, script.chopped(1));
            shown = dialog->txtKopie->text();
            typeScript(dialog->txtKopie, script.right(1));
        });
        const bool answer = AskCopyCount(kExplanation, qint16(proposed), opener_.get());
        QVERIFY(sawDialog);
        QCOMPARE(explanation, kExplanation);
        QCOMPARE(proposedShown, QString::number(proposed));
        // The whole proposal is selected at the start, so the first digit replaces it: with 1
        // proposed, typing 7 gives 7 and not 17.
        QCOMPARE(selectedAtStart, QString::number(proposed));
        QCOMPARE(shown, shownBeforeEnd);
        QCOMPARE(answer, print);
        // Cast to int because QCOMPARE wants both sides of the same type.
        QCOMPARE(int(ScreenExchange.CopyCount), copies);
        QCOMPARE(int(ScreenExchange.DialogResult), result);
        // The key's release reached the opener, which typed nothing.
        QCOMPARE(openerBox_->text(), QString());
    }

    // Leaving the box completes it as Enter does: empty or 0 shows 1.
    void focusLossCompletes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QStringLiteral("1");
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("1");
        QTest::newRow("5") << QStringLiteral("5") << QStringLiteral("5");
    }

    void focusLossCompletes() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The dialog is built directly here, without AskCopyCount, so the test fills in the
        // proposal itself.
        ScreenExchange.CopyCount = 1;
        QString after;
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmKopie*>(modal);
            QVERIFY(dialog);
            QVERIFY(dialog->txtKopie->hasFocus());
            // Clears the proposed 1 first. An empty typed string then sends no keys, which leaves
            // the box empty for the first row.
            QTest::keyClick(dialog->txtKopie, Qt::Key_Backspace);
            QTest::keyClicks(dialog->txtKopie, typed);
            // Losing the focus is what completes the number, so the text is read after this and
            // before Escape. Escape goes to the dialog, as the box no longer has the focus.
            dialog->txtKopie->clearFocus();
            after = dialog->txtKopie->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        frmKopie dialog(opener_.get());
        dialog.exec();
        QCOMPARE(after, shown);
        QCOMPARE(int(ScreenExchange.DialogResult), -1);
        QCOMPARE(int(ScreenExchange.CopyCount), 1); // only Enter hands the number back
    }

    // The dialog is not executed here; its properties are read straight after construction, so the
    // slots have to be filled before it is built.
    void looks() {
        ScreenExchange.PassValue1 = kExplanation;
        ScreenExchange.CopyCount = 1;
        frmKopie dialog;
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(dialog.lblComment->wordWrap());
        QVERIFY(dialog.lblComment->alignment() & Qt::AlignHCenter);
        QCOMPARE(dialog.txtKopie->maxLength(), 2);
        // The mask removes any vertical alignment flag, so the comparison concerns the horizontal
        // one alone.
        QCOMPARE(dialog.txtKopie->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(dialog.txtKopie->property("tag").toString(), QStringLiteral("/N "));
        QCOMPARE(dialog.font().pointSizeF(), 9.75);
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblKopie"))
                    ->text()
                    .startsWith(QStringLiteral("Number of copies")));
        // Dark grey around the panel.
        const QImage image = dialog.grab().toImage();
        // Two pixels in from the top left, and the same distance from the bottom right: in an
        // image 100 wide, 100 - 3 = 97 lies two before the last column, 99.
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(64, 64, 64));
        QCOMPARE(QColor(image.pixel(image.width() - 3, image.height() - 3)), QColor(64, 64, 64));
    }
};

KDT_TEST_MAIN(TestFrmKopie)
#include "tst_frmkopie.moc"
