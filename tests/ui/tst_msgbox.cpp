/*
 * Tests the message box from two sides. Some tests call ShowMessage and answer the modal box from
 * a callback set up beforehand with whenModal, then compare the code it returns. Others build
 * FrmMsgBox themselves, set the label text and Knop, call show and measure the result, since the
 * lines and sizes are read after showing. The message seam and the desk language are shared by all
 * tests, so init resets the first and cleanup the second.
 */
#include "tests/support/DeskLanguage.h"
#include "tests/support/TestSupport.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace kdt;

namespace {
// The design sizes are in twips, 1440 to the inch. At 96 dots per inch 15 twips make one pixel, so
// the design width of 5580 becomes 372 pixels. Rounding each value by itself matters where sums
// are compared: the tests add up converted values, not twips.
int twips(int value) {
    return qRound(value * QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 1440.0);
}
// Keeps the fraction of a pixel, so that a line just over the limit is not rounded into fitting.
double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}
// A word of the given width in pixels at least.
QString wordWiderThan(const QFont& font, int pixels) {
    // Grows the word until it is wider than the limit, not equal to it, so it can't fit whatever
    // font the machine supplies.
    QString word = QStringLiteral("W");
    while (textWidth(font, word) <= pixels)
        word += QLatin1Char('W');
    return word;
}
// The label text is given with carriage returns, and after show it holds the laid out lines
// separated by newlines. Calling this before show would not give the lines on screen.
QStringList shownLines(const FrmMsgBox& box) {
    return box.label->text().split(QLatin1Char('\n'));
}
} // namespace

class TestMsgBox : public QObject {
    Q_OBJECT
private slots:
    void init() { MessageSeam::reset(); }
    // Runs after a failed test too, so a test that stops halfway in French does not upset the
    // captions the next ones expect.
    void cleanup() { test::switchDeskLanguage(0); }

    // Queued answers are handed out in the order they were queued, one for each box, and none is
    // left over at the end.
    void seamAnswersWithoutABox() {
        MessageSeam::queueAnswers({6, 7});
        QCOMPARE(ShowMessage(QStringLiteral("first"), 36, QStringLiteral("KDT Subscriptions")), 6);
        QCOMPARE(ShowMessage(QStringLiteral("second"), 48), 7);
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].message, QStringLiteral("first"));
        QCOMPARE(asked[0].style, 36);
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        // A box without a title is recorded with an empty one; the seam puts no default in its
        // place.
        QCOMPARE(asked[1].title, QString());
    }

    // A program never arms the seam: its boxes are shown and answered for real and nothing is
    // kept of them. Armed again, the next box takes the armed answer without being shown.
    void disarmedSeamShowsTheBoxAndKeepsNothing() {
        // Undoes the state init left, in which boxes are recorded.
        MessageSeam::disarm();
        QVERIFY(!MessageSeam::armed());
        bool shown = false;
        // With the seam disarmed the real box opens and waits, so its answer has to be ready
        // before ShowMessage is called.
        test::whenModal([&](QWidget* box) {
            shown = box->objectName() == QLatin1String("FrmMsgBox");
            QTest::keyClick(box->focusWidget(), Qt::Key_J);
        });
        QCOMPARE(ShowMessage(QStringLiteral("Really?"), 36, QStringLiteral("Title")), 6);
        QVERIFY(shown);
        QVERIFY(MessageSeam::asked().isEmpty());

        // Queuing an answer is enough to arm the seam again.
        MessageSeam::queueAnswers({7});
        QVERIFY(MessageSeam::armed());
        QCOMPARE(ShowMessage(QStringLiteral("Armed"), 36, QStringLiteral("Title")), 7);
        // One entry, not two: the box shown while disarmed was not added afterwards.
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].message, QStringLiteral("Armed"));
    }

    // Codes expected in the last column are 1 for OK, 2 for Cancel, 6 for Yes and 7 for No. A row
    // with an idle key presses that first and then a key that does close the box, as otherwise
    // ShowMessage would not return.
    void keys_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("idleKey"); // 0: none; else a key that must leave the box open
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("pressed");
        const int none = Qt::NoModifier;
        QTest::newRow("48 Enter") << 48 << 0 << int(Qt::Key_Return) << none << 1;
        QTest::newRow("48 keypad Enter") << 48 << 0 << int(Qt::Key_Enter) << none << 1;
        // With only an OK button Escape counts as OK and gives 1. Style 49 has a Cancel button,
        // and there the same key gives 2.
        QTest::newRow("48 Escape") << 48 << 0 << int(Qt::Key_Escape) << none << 1;
        QTest::newRow("48 J") << 48 << 0 << int(Qt::Key_J) << none << 1;
        QTest::newRow("48 N does nothing")
            << 48 << int(Qt::Key_N) << int(Qt::Key_Return) << none << 1;
        QTest::newRow("36 J") << 36 << 0 << int(Qt::Key_J) << none << 6;
        QTest::newRow("36 shift J") << 36 << 0 << int(Qt::Key_J) << int(Qt::ShiftModifier) << 6;
        // A question has no Cancel, so Escape answers No.
        QTest::newRow("36 Escape") << 36 << 0 << int(Qt::Key_Escape) << none << 7;
        QTest::newRow("36 N") << 36 << 0 << int(Qt::Key_N) << none << 7;
        // Enter must not answer a question by accident: Yes or No has to be chosen with a key of
        // its own.
        QTest::newRow("36 Enter does nothing")
            << 36 << int(Qt::Key_Return) << int(Qt::Key_J) << none << 6;
        QTest::newRow("36 Tab does nothing")
            << 36 << int(Qt::Key_Tab) << int(Qt::Key_N) << none << 7;
        QTest::newRow("49 Enter") << 49 << 0 << int(Qt::Key_Return) << none << 1;
        QTest::newRow("49 Escape") << 49 << 0 << int(Qt::Key_Escape) << none << 2;
        QTest::newRow("49 J") << 49 << 0 << int(Qt::Key_J) << none << 1;
        QTest::newRow("49 N does nothing")
            << 49 << int(Qt::Key_N) << int(Qt::Key_Escape) << none << 2;
        // Z belongs to the button that opens a jump screen. No such screen is passed in this test,
        // so the key has nothing to do.
        QTest::newRow("49 Z without Zie does nothing")
            << 49 << int(Qt::Key_Z) << int(Qt::Key_Return) << none << 1;
    }
    void keys() {
        QFETCH(int, style);
        QFETCH(int, idleKey);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, pressed);
        // Starts as true so that rows without an idle key pass the check at the end.
        bool stayedOpen = true;
        bool keysToCatcher = false;
        // The callback only notes what it sees, and the checks follow after ShowMessage. A failing
        // QVERIFY in here would leave just the callback, with the box still open and waiting.
        test::whenModal([&](QWidget* box) {
            QWidget* focus = box->focusWidget();
            // Keys go to txtFocus and not to a button, so a focused button can't take Enter or Tab
            // for itself.
            keysToCatcher = focus && focus->objectName() == QLatin1String("txtFocus");
            if (idleKey) {
                QTest::keyClick(focus, Qt::Key(idleKey));
                stayedOpen = box->isVisible();
            }
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(ShowMessage(QStringLiteral("Question or warning"), style, QStringLiteral("Title")),
                 pressed);
        QVERIFY(keysToCatcher);
        QVERIFY(stayedOpen);
        // After reset with no answer queued the box is really shown, and it is recorded as well.
        QCOMPARE(MessageSeam::asked().size(), 1);
    }

    // The style is a sum: 4 asks for Yes and No, 1 adds Cancel to OK, and the rest picks the icon.
    // So 49 is 48 with 1 added, the same icon with one more button.
    void buttonsAndIcons_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("icon");
        QTest::newRow("48") << 48 << QStringList{"cmdOK"} << "imgExclamation";
        QTest::newRow("36") << 36 << QStringList{"cmdJa", "cmdNee"} << "imgQuestion";
        QTest::newRow("49") << 49 << QStringList{"cmdAnnuleer", "cmdOK"} << "imgExclamation";
        QTest::newRow("16") << 16 << QStringList{"cmdOK"} << "imgCritical";
        QTest::newRow("64") << 64 << QStringList{"cmdOK"} << "imgInformation";
        // Without an icon part in the style no picture is shown; the empty text stands for that.
        QTest::newRow("0") << 0 << QStringList{"cmdOK"} << "";
    }
    void buttonsAndIcons() {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(QString, icon);
        FrmMsgBox box;
        box.label->setText(QStringLiteral("Text"));
        // Set before show, as the visible buttons and icon are looked up right after it.
        box.Knop = style;
        box.show();
        QStringList shown;
        // All buttons exist in every box and are merely hidden, so visibility is what has to be
        // tested. It is only true for a child once the box itself is shown.
        for (QPushButton* b : box.findChildren<QPushButton*>())
            if (b->isVisible())
                shown << b->objectName();
        // Both lists are sorted because the order in which the children are found is of no
        // interest.
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QStringList icons;
        for (QLabel* l : box.findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("img")) && l->isVisible())
                icons << l->objectName();
        QCOMPARE(icons, icon.isEmpty() ? QStringList() : QStringList{icon});
        // OK alone stands at the right-hand place; with Cancel it stands left of it.
        if (!(style & 4))
            QCOMPARE(box.cmdOK->x(), style & 1 ? twips(2280) : twips(3840));
        // The captions are compared for every style, whether the button is visible or not.
        QCOMPARE(box.cmdJa->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.cmdNee->text(), QStringLiteral("&Nee"));
        QCOMPARE(box.cmdAnnuleer->text(), QStringLiteral("Annuleer"));
        QVERIFY(box.cmdOK->font().bold());
        box.hide();
    }

    // The box's captions follow the desk's language, and the letter its captions underline
    // answers as J and N do (which answer in every language).
    void captionsAndKeysInTheDeskLanguage_data() {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("captions"); // Yes, No, Cancel, See
        QTest::addColumn<int>("yesKey");
        QTest::addColumn<int>("noKey");
        // Short names that turn the key constants into plain int, the type the columns were
        // declared with.
        const int J = Qt::Key_J, N = Qt::Key_N;
        QTest::newRow("built-in") << 0 << QStringList{"&Ja", "&Nee", "Annuleer", "Zie..."} << J
                                  << N;
        QTest::newRow("English") << 1 << QStringList{"&Yes", "&No", "Cancel", "See..."}
                                 << int(Qt::Key_Y) << N;
        QTest::newRow("Dutch") << 2 << QStringList{"&Ja", "&Nee", "Annuleren", "Zie..."} << J << N;
        QTest::newRow("French") << 3 << QStringList{"&Oui", "&Non", "Annuler", "Voir..."}
                                << int(Qt::Key_O) << N;
        // J is nowhere in the French captions, yet it must go on answering Yes beside O.
        QTest::newRow("French, J still answers Yes")
            << 3 << QStringList{"&Oui", "&Non", "Annuler", "Voir..."} << J << N;
    }
    void captionsAndKeysInTheDeskLanguage() {
        QFETCH(int, taal);
        QFETCH(QStringList, captions);
        QFETCH(int, yesKey);
        QFETCH(int, noKey);
        // Done before any box is opened, so that each one is built with the captions of the
        // language.
        test::switchDeskLanguage(taal);
        // Prepares the answer to the next box: notes the captions of its visible buttons and then
        // presses the key. The list is filled only while ShowMessage runs, so it must outlive that
        // call, which is why each one is a local of the test.
        auto answerWith = [](int key, QStringList* shown) {
            test::whenModal([key, shown](QWidget* box) {
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (b->isVisible())
                        *shown << b->text();
                QTest::keyClick(box->focusWidget(), Qt::Key(key));
            });
        };
        QStringList yesNo;
        answerWith(yesKey, &yesNo);
        QCOMPARE(ShowMessage(QStringLiteral("Question"), 36), 6);
        QStringList no;
        answerWith(noKey, &no);
        QCOMPARE(ShowMessage(QStringLiteral("Question"), 36), 7);
        // In an OK and Cancel box the Yes letter is OK, the No letter does nothing.
        QStringList okCancel;
        answerWith(yesKey, &okCancel);
        QCOMPARE(ShowMessage(QStringLiteral("Warning"), 49), 1);
        QStringList expected{captions[0], captions[1]};
        // Sorted on both sides, since only the set of captions counts.
        yesNo.sort();
        expected.sort();
        QCOMPARE(yesNo, expected);
        QVERIFY(okCancel.contains(captions[2]));
        // Passing a screen to jump to makes the fourth caption appear. Return answers the box with
        // OK without opening that screen.
        QDialog jump;
        QStringList withJump;
        answerWith(Qt::Key_Return, &withJump);
        QCOMPARE(ShowMessage(QStringLiteral("See the client"), 48, QString(), &jump), 1);
        QVERIFY(withJump.contains(captions[3]));
    }

    // Pairs each button with the code it gives. Every code is also reached by key in keys_data, so
    // mouse and keyboard are held to the same numbers.
    void clickedButtonGivesItsCode_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pressed");
        QTest::newRow("Nee") << 36 << "cmdNee" << 7;
        QTest::newRow("Ja") << 36 << "cmdJa" << 6;
        QTest::newRow("Annuleer") << 49 << "cmdAnnuleer" << 2;
        QTest::newRow("OK") << 49 << "cmdOK" << 1;
    }
    void clickedButtonGivesItsCode() {
        QFETCH(int, style);
        QFETCH(QString, button);
        QFETCH(int, pressed);
        // The button is found by its object name, which stays the same when the captions change
        // language.
        test::whenModal([&](QWidget* box) {
            QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        QCOMPARE(ShowMessage(QStringLiteral("Click"), style), pressed);
    }

    // Two modal windows are nested here. The outer callback runs in the box and sets up the inner
    // one before pressing Z; the inner one runs in the jump screen and closes it. ShowMessage
    // returns only after the Return sent to the box at the end.
    void zieOpensTheJumpScreenAndLeavesTheBoxOpen() {
        QDialog jump;
        bool jumpOpened = false;
        bool boxStillOpen = false;
        bool zieShown = false;
        test::whenModal([&](QWidget* box) {
            zieShown = box->findChild<QPushButton*>(QStringLiteral("cmdGaNaar"))->isVisible();
            test::whenModal([&, box](QWidget* opened) {
                jumpOpened = opened == &jump;
                QTest::keyClick(opened, Qt::Key_Escape);
                // The timer of zero puts this off until the event loop runs again, after the
                // Escape has been handled. Checking the box at once would look at it while the
                // jump screen is still closing.
                QTimer::singleShot(0, box, [&, box] {
                    boxStillOpen = box->isVisible();
                    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
                });
            });
            QTest::keyClick(box->focusWidget(), Qt::Key_Z);
        });
        QCOMPARE(ShowMessage(QStringLiteral("See the client"), 48, QString(), &jump), 1);
        QVERIFY(zieShown);
        QVERIFY(jumpOpened);
        QVERIFY(boxStillOpen);
    }

    // A jump screen that goes away while it is shown (its owner closed it) ends the wait; the box
    // stays and answers as usual.
    void jumpScreenDestroyedWhileShownLeavesTheBoxWorking() {
        // Made on the heap because the test itself deletes it while the box is waiting for it.
        auto* jump = new QWidget;
        bool boxStillOpen = false;
        test::whenModal([&](QWidget* box) {
            // Started before Z is pressed, since that key press does not return while the jump
            // screen is shown. The 50 milliseconds give the screen time to appear, which the first
            // check confirms.
            QTimer::singleShot(50, box, [&, box] {
                QVERIFY(jump->isVisible());
                delete jump;
                // Lets the wait for the deleted screen end before the box is looked at and
                // answered.
                QTimer::singleShot(0, box, [&, box] {
                    boxStillOpen = box->isVisible();
                    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
                });
            });
            QTest::keyClick(box->focusWidget(), Qt::Key_Z);
        });
        QCOMPARE(ShowMessage(QStringLiteral("See the client"), 48, QString(), jump), 1);
        QVERIFY(boxStillOpen);
    }

    void boxIsCentredWithItsTitle() {
        QString title;
        QPoint centre;
        // Title and position are copied out while the box is open, as the test has no box to ask
        // once ShowMessage has returned.
        test::whenModal([&](QWidget* box) {
            title = box->windowTitle();
            centre = box->frameGeometry().center();
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        });
        ShowMessage(QStringLiteral("Centred"), 48, QStringLiteral("KDT Subscriptions"));
        QCOMPARE(title, QStringLiteral("KDT Subscriptions"));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // Within the few pixels of a window frame that is only known once shown.
        QVERIFY(qAbs(centre.x() - screenCentre.x()) <= 3);
        QVERIFY(qAbs(centre.y() - screenCentre.y()) <= 3);
    }

    // The unchanged design is the base the widening and growing tests measure from. At 96 dots per
    // inch the box is 372 by 127 pixels and the label 281 by 57.
    void shortMessageKeepsTheDesignSize() {
        FrmMsgBox box;
        box.label->setText(QStringLiteral("Are you sure ?"));
        box.Knop = 36;
        box.show();
        QCOMPARE(box.size(), QSize(twips(5580), twips(1905)));
        QCOMPARE(box.label->geometry(), QRect(twips(1080), twips(240), twips(4215), twips(855)));
        QCOMPARE(box.label->text(), QStringLiteral("Are you sure ?"));
        box.hide();
    }

    // The break at the start must not be trimmed away: the message begins one line lower.
    void leadingCarriageReturnGivesAnEmptyFirstLine() {
        FrmMsgBox box;
        box.label->setText(QStringLiteral("\rTry again later ..."));
        box.show();
        QCOMPARE(shownLines(box), (QStringList{QString(), QStringLiteral("Try again later ...")}));
        box.hide();
    }

    void twoLinesStayTwoLines() {
        FrmMsgBox box;
        box.label->setText(QStringLiteral(
            "The client is being serviced at another workstation !\rTry again later ..."));
        box.show();
        // Neither line may be wrapped, so the box has to widen if the longer one needs it.
        QCOMPARE(shownLines(box).size(), 2);
        // Every line fits the (possibly widened) label.
        for (const QString& line : shownLines(box))
            QVERIFY(textWidth(box.label->font(), line) <= box.label->width());
        box.hide();
    }

    // The text keeps clear of the rule above the buttons, however many lines and paragraphs.
    void textKeepsClearOfTheRule_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("one line") << QStringLiteral("Are you sure ?");
        QTest::newRow("two paragraphs")
            << QStringLiteral("There is a problem with the Dralen Configuration !\r\rPlease check "
                              "the settings from the main menu ...");
        QTest::newRow("three lines")
            << QStringLiteral("Unable to remove selected housing facility !\rProbable cause :\r"
                              "There are probably still some pigeons housed in the facility ...");
        QTest::newRow("two paragraphs, wrapped")
            << QStringLiteral("The printer \"Bonprinter\" did not print the receipt: Destination "
                              "\"Bonprinter\" is not accepting jobs.\r\rThe pigeons are stored. "
                              "Print the receipt again ?");
    }
    // Knop is 36 so that the Yes and No buttons are there for the last check.
    void textKeepsClearOfTheRule() {
        QFETCH(QString, message);
        FrmMsgBox box;
        box.label->setText(message);
        box.Knop = 36;
        box.show();
        // Works out where the last line ends from the label's top, its inner margin and the number
        // of lines times the line spacing. The height of the label would not do, as it can be
        // larger than the text.
        const QFontMetricsF metrics(box.label->font());
        const double textBottom = box.label->y() + box.label->contentsRect().top() +
                                  shownLines(box).size() * metrics.lineSpacing();
        // A quarter of a line must stay free above the rule. With a spacing of 20 pixels, text
        // ending at 70 needs the rule at 75 or lower.
        QVERIFY2(textBottom + metrics.lineSpacing() / 4 <= box.Lijn->y(),
                 qPrintable(QStringLiteral("text ends at %1, the rule starts at %2")
                                .arg(textBottom)
                                .arg(box.Lijn->y())));
        QVERIFY(box.cmdJa->y() >= box.Lijn->geometry().bottom());
        box.hide();
    }

    void longLineWidensTheBox() {
        FrmMsgBox box;
        const QString message =
            QStringLiteral("There is a problem with the Dralen Configuration !");
        const double wide = textWidth(box.label->font(), message);
        const int labelWidth = twips(4215);
        // The widest the label may become is the screen less 6000 twips. On a screen 1920 pixels
        // wide at 96 dots per inch that is 1920 - 400 = 1520 pixels.
        const int cap = QGuiApplication::primaryScreen()->geometry().width() - twips(6000);
        // Guards the test itself: with a font that makes the message fit the label or exceed the
        // cap, the checks below would measure another case.
        QVERIFY2(wide > labelWidth && wide < cap,
                 "the message must lie between the label and the cap");
        box.label->setText(message);
        box.Knop = 48;
        box.show();
        // Everything to do with the width shifts by this one amount: the box and the rule get
        // wider by it and the OK button moves right by it.
        const int grow = box.label->width() - labelWidth;
        QVERIFY(grow > 0);
        QVERIFY(box.label->width() >= wide);
        QCOMPARE(box.width(), twips(5580) + grow);
        QCOMPARE(box.cmdOK->x(), twips(3840) + grow);
        QCOMPARE(box.Lijn->width(), twips(5055) + grow);
        // The box widened instead of wrapping, so the message is still a single line.
        QCOMPARE(shownLines(box), QStringList{message});
        box.hide();
    }

    void veryLongLineWidensToTheCapAndWraps() {
        FrmMsgBox box;
        QString message;
        // Forty words make a line meant to be far wider than the cap, so that widening alone is
        // not enough.
        for (int i = 0; i < 40; ++i)
            message += QStringLiteral("transponder ");
        // Takes off the blank the loop left at the end, as the comparison further down is with a
        // text that has none.
        message = message.trimmed();
        box.label->setText(message);
        box.Knop = 36;
        box.show();
        const int cap = QGuiApplication::primaryScreen()->geometry().width() - twips(6000);
        // Exactly the cap, not the width of the longest wrapped line.
        QCOMPARE(box.label->width(), cap);
        QCOMPARE(box.width(), twips(5580) + cap - twips(4215));
        const QStringList lines = shownLines(box);
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines)
            QVERIFY(textWidth(box.label->font(), line) <= cap);
        // The wrapped lines keep the blank after each word, so joining them with nothing between
        // gives the message back. No word is lost or doubled by the wrapping.
        QCOMPARE(lines.join(QString()).simplified(), message);
        // Taller text: the label, the form and the buttons grow and move by the same amount,
        // the icon by half of it.
        const int taller = box.label->height() - twips(855);
        QVERIFY(taller > 0);
        QCOMPARE(box.height(), twips(1905) + taller);
        QCOMPARE(box.cmdJa->y(), twips(1320) + taller);
        QCOMPARE(box.Lijn->y(), twips(1080) + taller);
        // Half of the growth in whole pixels keeps the icon level with the middle of the text: 41
        // pixels taller moves it down by 20.
        QCOMPARE(box.imgQuestion->y(), twips(120) + taller / 2);
        QVERIFY(box.label->height() >=
                int(lines.size() * QFontMetricsF(box.label->font()).lineSpacing()));
        // The size the label asks for includes its margins, which the count of lines above leaves
        // out.
        QVERIFY(box.label->height() >= box.label->sizeHint().height());
        box.hide();
    }

    // Several short lines with empty ones between them: the label holds every line whole.
    void manyLinesAreShownWhole() {
        FrmMsgBox box;
        box.label->setText(QStringLiteral("Welcome.\r\rDatabase: /home/desk/KDT.MDB\rFile: "
                                          "/home/desk/KDT.CNF\r\rSet Database in the settings\r"
                                          "to postgresql://user@server:5432/dbname."));
        box.Knop = 64;
        box.show();
        // Five lines of text and two empty ones, seven in all. An empty line counts like any other
        // and must not be dropped.
        QCOMPARE(shownLines(box).size(), 7);
        QVERIFY2(box.label->height() >= box.label->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(box.label->height())
                                .arg(box.label->sizeHint().height())));
        box.hide();
    }

    // Calls fitLines directly, without a form, so that the width and the font are fixed by the
    // test and not by the screen.
    void longWordStandsAlone() {
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSizeF(11.25);
        const int width = 200;
        const QString word = wordWiderThan(font, width);
        // A word that is too wide is not cut; it gets a line to itself. Each word of a wrapped
        // text carries a blank after it, so even the last line reads "end " although the message
        // ends without one.
        QCOMPARE(FrmMsgBox::fitLines(QStringLiteral("Short ") + word + QStringLiteral(" end"), font,
                                     width),
                 (QStringList{QStringLiteral("Short "), word + QLatin1Char(' '),
                              QStringLiteral("end ")}));
        // As the first word of its line an empty line comes before it.
        QCOMPARE(FrmMsgBox::fitLines(word + QStringLiteral(" end"), font, width),
                 (QStringList{QString(), word + QLatin1Char(' '), QStringLiteral("end ")}));
        // Lines that fit are passed on as they are, without the added blank.
        QCOMPARE(FrmMsgBox::fitLines(QStringLiteral("a\rb"), font, width),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
};

KDT_TEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
