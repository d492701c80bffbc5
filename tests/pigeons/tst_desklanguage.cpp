// The screens in the workstation's language: the fixed choice rows (sex, colour, status, booking
// codes) are shown translated while the database keeps them as stored, and English shows the
// captions proofread where the built-in texts keep them as filed.
#include "accounts/frmAccount.h"
#include "accounts/frmAddRekening.h"
#include "core/ProgramState.h"
#include "pigeons/frmDuif.h"
#include "pigeons/frmDuivenLijst.h"
#include "pigeons/frmEditHok.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/TestSupport.h"
#include "transponders/frmReuse.h"
#include "ui/ShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>

using namespace kdt;
using namespace kdt::test;

namespace {

bool showActive(QWidget* screen) {
    screen->show();
    // The window is activated and waited for because focus depends on it; the result is false when
    // that takes too long.
    QApplication::setActiveWindow(screen->window());
    return QTest::qWaitForWindowActive(screen->window());
}

QStringList itemTexts(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Reads the display text from the model, so it is what the grid shows and not the stored value.
QString cell(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

// Finds a control by its object name. When there is none, or it is neither a label nor a button,
// the result is a text like "<no lblSex>", so the comparison fails with the name in its message
// instead of on a null pointer.
QString shownText(QWidget* screen, const char* name) {
    QWidget* control = screen->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

} // namespace

// Both tests follow one order: fill the database, switch the language, and only then build the
// screens, so that a screen is made in the language under test. Language, current database and
// exchange slots are program-wide, which is why init and cleanup put them back.
class TestDeskLanguage : public QObject {
    Q_OBJECT

private slots:
    void init() {
        clearSettings();
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        CurrentClient = ClientSlot();
    }
    void cleanup() {
        // Back to the built-in texts, so that the language of one row doesn't reach the next.
        switchDeskLanguage(0);
        // The fixture was local to the test function and is gone by now, so the current database
        // may no longer point at it.
        Database::setCurrent(nullptr);
    }

    void fixedRowsInTheDesksLanguage_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("colour");       // Blue
        QTest::addColumn<QString>("sex");          // Hen
        QTest::addColumn<QString>("status");       // Active, in capitals
        QTest::addColumn<QString>("subscription"); // the booking the desk writes
        QTest::addColumn<QString>("payment");      // a payment, in capitals
        QTest::addColumn<QString>("correction");   // a booking code as the entry dialog lists it
        struct Row {
            const char* name;
            int language;
            const char* colour;
            const char* sex;
            const char* status;
            const char* subscription;
            const char* payment;
            const char* correction;
        };
        // English has the same texts as the built-in row here; the captions in which they differ
        // have their own test below. The (10) in the booking text has to survive the translation.
        const Row rows[] = {
            {"built-in", 0, "Blue", "Hen", "ACTIVE", "PIGEON SUBSCRIPTION (10)", "PAYMENT",
             "C005 Correction"},
            {"English", 1, "Blue", "Hen", "ACTIVE", "PIGEON SUBSCRIPTION (10)", "PAYMENT",
             "C005 Correction"},
            {"Dutch", 2, "Blauw", "Duivin", "ACTIEF", "INSCHRIJVING DUIVEN (10)", "BETALING",
             "C005 Correctie"},
            {"French", 3, "Bleu", "Femelle", "ACTIF", "INSCRIPTION DE PIGEONS (10)", "PAIEMENT",
             "C005 Correction"},
        };
        // Each engine is combined with the four languages, and both go into the row name.
        for (const QString& engine : engines())
            for (const Row& row : rows)
                QTest::addRow("%s %s", qPrintable(engine), row.name)
                    << engine << row.language << QString::fromUtf8(row.colour)
                    << QString::fromUtf8(row.sex) << QString::fromUtf8(row.status)
                    << QString::fromUtf8(row.subscription) << QString::fromUtf8(row.payment)
                    << QString::fromUtf8(row.correction);
    }
    void fixedRowsInTheDesksLanguage() {
        QFETCH(QString, engine);
        QFETCH(int, language);
        QFETCH(QString, colour);
        QFETCH(QString, sex);
        QFETCH(QString, status);
        QFETCH(QString, subscription);
        QFETCH(QString, payment);
        QFETCH(QString, correction);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // frmReuse is made without a database argument, so the current one has to be set.
        Database::setCurrent(&f.db());
        // Pigeon 1 has sex 2 and colour 1, both fixed rows, so both must appear translated.
        f.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                  "RingCode, ELCode, IDGeslacht, IDKleur, IDHok, IDstatus) VALUES "
                                  "(1, ?, 'BE', '26', '1234567', '5A5A0001', 2, 1, ?, 1)"),
                   {f.client, f.housing});
        // A colour the centre added is shown as stored.
        f.db().run(QStringLiteral("INSERT INTO Kleur (IDKleur, Kleur) VALUES (11, 'Blauwe Ster')"));
        f.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                  "RingCode, IDGeslacht, IDKleur, IDHok, IDstatus) VALUES "
                                  "(2, ?, 'BE', '26', '1234568', 1, 11, ?, 1)"),
                   {f.client, f.housing});
        // Booked with the built-in English texts in every row of the test, as if another desk had
        // written them; the account screen has to translate them when it shows them.
        for (const auto& [code, text] :
             {std::pair{"C001", "PIGEON SUBSCRIPTION (10)"}, std::pair{"C002", "PAYMENT"}})
            insertNumbered(f.db(), Numbered::RekeningCourant,
                           {{QStringLiteral("IDklant"), f.client},
                            {QStringLiteral("Datum"), f.db().dateValue(QDate(2026, 3, 14))},
                            {QStringLiteral("Code"), QString::fromLatin1(code)},
                            {QStringLiteral("Omschrijving"), QString::fromLatin1(text)},
                            {QStringLiteral("Debet"), 10.0},
                            {QStringLiteral("Credit"), 0.0},
                            {QStringLiteral("Verwerkt"), false}});
        // Only after the rows are stored, so the database holds the same texts whatever the
        // language.
        switchDeskLanguage(language);

        {
            // Each screen has its own block, so it is closed before the next one opens.
            frmDuivenLijst screen(f.db(), f.client);
            screen.resize(1000, 700);
            QVERIFY(showActive(&screen));
            QStringList colours;
            for (int row = 0; row < screen.model()->rowCount(); ++row)
                colours << cell(screen.grdDuif, row, CurrentPigeonsModel::Kleur);
            // In ring order, 1234567 before 1234568: first the fixed colour in the desk's
            // language, then the added one unchanged.
            QCOMPARE(colours, (QStringList{colour, QStringLiteral("Blauwe Ster")}));
        }
        {
            frmDuif dialog(f.db(), nullptr);
            QVERIFY(showActive(&dialog));
            QVERIFY2(itemTexts(dialog.lstKleur).contains(colour),
                     qPrintable(itemTexts(dialog.lstKleur).join(QLatin1Char('|'))));
            // Looked up by the id 2, as the text is the very thing under test; -1 would mean that
            // the list has no such row.
            const int hen = dialog.lstGeslacht->findData(2);
            QVERIFY(hen >= 0);
            QCOMPARE(dialog.lstGeslacht->itemText(hen), sex);
        }
        {
            frmReuse dialog;
            // The list is read without showing the dialog, so it must be filled on construction.
            // An id that is not found would give an empty text and fail.
            QCOMPARE(dialog.lstStatus->itemText(dialog.lstStatus->findData(1)), status);
        }
        // frmAccount gets only the database, so the client has to be in place before it is made.
        CurrentClient.id = f.client;
        {
            frmAccount screen(f.db());
            screen.resize(1000, 700);
            QVERIFY(showActive(&screen));
            QStringList descriptions;
            for (int row = 0; row < screen.model()->rowCount(); ++row)
                descriptions << cell(screen.grdAccount, row, LedgerModel::Omschrijving);
            // Both bookings have the same date and their texts sort differently per language, so
            // the two lists are sorted and the order on screen is not tested.
            descriptions.sort();
            QStringList expected{subscription, payment};
            expected.sort();
            QCOMPARE(descriptions, expected);
        }
        {
            ScreenExchange.PassValue1 = 0;
            frmAddRekening dialog(f.db());
            QVERIFY(showActive(&dialog));
            // Found by its code, which is the same in every language; the shown text is the code
            // followed by the translated description.
            QCOMPARE(dialog.lstCode->itemText(dialog.lstCode->findData(QStringLiteral("C005"))),
                     correction);
        }
        // The rows stay as stored.
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT Kleur FROM Kleur WHERE IDKleur = 1")),
                 QVariant(QStringLiteral("Blue")));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT Omschrijving FROM RekeningCourant WHERE "
                                              "Code = 'C002'")),
                 QVariant(QStringLiteral("PAYMENT")));
    }

    // English shows the captions proofread; the built-in texts keep them as filed.
    void captionsProofreadInEnglish_data() {
        // The spaces are part of the expected texts, the double one in "Date of  Birth " too. The
        // comparison is exact, so tidying them here would break the test.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("lightFond");
        QTest::addColumn<QString>("department");
        QTest::newRow("built-in") << 0 << "Sexe "
                                  << "Date of  Birth "
                                  << "Small Fond"
                                  << " Departement ";
        QTest::newRow("English") << 1 << "Sex "
                                 << "Date of Birth "
                                 << "Light Fond"
                                 << " Department ";
    }
    void captionsProofreadInEnglish() {
        QFETCH(int, language);
        QFETCH(QString, sex);
        QFETCH(QString, birth);
        QFETCH(QString, lightFond);
        QFETCH(QString, department);
        // One engine is enough, since the captions are not read from the database.
        PigeonsFixture f(engines().constFirst());
        KDT_VERIFY_FIXTURE(f);
        Database::setCurrent(&f.db());
        switchDeskLanguage(language);
        {
            frmDuif dialog(f.db(), nullptr);
            QVERIFY(showActive(&dialog));
            QCOMPARE(shownText(&dialog, "lblSex"), sex);
            QCOMPARE(shownText(&dialog, "lblBirth"), birth);
            // A check box is also a button to shownText, which is how its caption is read.
            QCOMPARE(shownText(&dialog, "chkRace_1"), lightFond);
        }
        {
            ScreenExchange.PassValue1 = 0;
            frmEditHok dialog(f.db());
            QVERIFY(showActive(&dialog));
            QCOMPARE(shownText(&dialog, "lblHok_1"), department);
        }
    }
};

KDT_TEST_MAIN(TestDeskLanguage)
#include "tst_desklanguage.moc"
