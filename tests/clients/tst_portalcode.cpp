#include "clients/frmKlanten.h"
#include "clients/store/PortalAccessStore.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "documents/PortalSlip.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PdfText.h"
#include "ui/FrmMsgBox.h"
#include "ui/Printing.h"
#include "ui/ShowMessage.h"

#include <QCryptographicHash>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace kdt;
using namespace kdt::test;

namespace {
const QRegularExpression kPrintedCode(QStringLiteral("[2-9A-HJ-NP-Z]{4}(-[2-9A-HJ-NP-Z]{4}){3}"));

// Answers the save dialog of "Save as PDF" with the file's full name.
void saveAsPdfTo(const QString& target) {
    whenModal([target](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        QVERIFY(files);
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->selectAll();
        QTest::keyClicks(name, target);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// Answers the program's box with a key (J yes, N no) after keeping its text.
void answerBox(Qt::Key key, QString* text) {
    whenModal([key, text](QWidget* modal) {
        auto* box = qobject_cast<FrmMsgBox*>(modal);
        QVERIFY(box);
        *text = box->label->text();
        QTest::keyClick(box, key);
    });
}

QString sha256(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha256).toHex());
}

// The text of the QR codes on the first page of the PDF as a phone reads them (the page drawn at
// 150 dpi by pdftoppm, read by zbarimg); empty when none is found.
QString scannedQrText(const QString& pdf, QString* error) {
    const QString image = pdf + QStringLiteral(".page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                  image});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        *error = QStringLiteral("pdftoppm failed: ") + render.readAllStandardError();
        return QString();
    }
    QProcess scan;
    scan.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                           image + QStringLiteral(".png")});
    if (!scan.waitForFinished(30000)) {
        *error = QStringLiteral("zbarimg (zbar-tools) could not be run");
        return QString();
    }
    return QString::fromUtf8(scan.readAllStandardOutput()).trimmed();
}
} // namespace

class TestPortalCode : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> temp_;
    std::unique_ptr<frmKlanten> screen_;
    std::unique_ptr<QTemporaryDir> dir_; // a new one for each case: no file to overwrite

    Database& db() { return temp_->db(); }

    // The client screen on a database of one client and one contact, showing the client.
    bool open(const QString& engine) {
        screen_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        temp_ = std::make_unique<TempDatabase>(engine);
        if (!temp_->ok())
            return false;
        Database::setCurrent(&temp_->db());
        db().run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam, Voornaam) VALUES "
                                "(1, 0, 'Peeters', 'Jan'), (2, 1, 'Contact', 'Karel')"));
        screen_ = std::make_unique<frmKlanten>(db());
        return showActive(screen_.get(), kScreenSize);
    }
    QPushButton* button(const char* name) {
        return screen_->findChild<QPushButton*>(QLatin1String(name));
    }
    int validCodes() {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess WHERE IDklant = 1 AND "
                                   "RevokedAt IS NULL"))
            .toInt();
    }
    // F5 with the slip saved as a PDF; returns the code it shows.
    QString issueAndSave(const QString& pdf) {
        saveAsPdfTo(pdf);
        strikeKey(Qt::Key_F5);
        QString error;
        const QList<PdfPage> pages = readPdfWords(pdf, &error);
        if (!error.isEmpty() || pages.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return QString();
        }
        return kPrintedCode.match(pages[0].text()).captured(0);
    }

private slots:
    void init() {
        MessageSeam::reset();
        Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"),
                           QStringLiteral("2"));
        Settings::setValue(QStringLiteral("Portaal"), QStringLiteral("Adres"),
                           QStringLiteral("https://duiven.example.org/portaal/"));
        DocumentPrinter = NoPrinterName;
    }
    void cleanup() {
        screen_.reset();
        switchDeskLanguage(0);
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
        clearSettings();
    }

    // F5 prints the slip (saved as PDF here): the client's name, the code, the portal's address
    // and a QR code that opens the sign-in page with the code; the database holds the code's
    // hash alone. A second F5 asks first; No keeps the code, Yes gives a new one and the first
    // stops working.
    void slipHoldsTheCodeAndTheDatabaseItsHash_data() { addEngineRows(); }
    void slipHoldsTheCodeAndTheDatabaseItsHash() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        QVERIFY(button("cmdPortalCode")->isEnabled());
        const QString firstPdf = dir_->filePath(QStringLiteral("first.pdf"));
        const QString first = issueAndSave(firstPdf);
        QVERIFY2(!first.isEmpty(), "no code on the slip");
        // The slip went out without a word: the status line says so, and that the code works.
        QCOMPARE(screen_->lblStatus->text(),
                 QStringLiteral("The portal code slip of Jan Peeters is saved: the new code works "
                                "from now on."));

        QString error;
        const QList<PdfPage> pages = readPdfWords(firstPdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        QVERIFY2(!pages[0].find(QStringLiteral("Peeters Jan")).isEmpty(),
                 qPrintable(pages[0].text()));
        QVERIFY2(!pages[0].find(QStringLiteral("https://duiven.example.org/portaal/")).isEmpty(),
                 qPrintable(pages[0].text()));
        QCOMPARE(scannedQrText(firstPdf, &error),
                 QStringLiteral("https://duiven.example.org/portaal/signin?code=") + first);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QString plain = QString(first).remove(QLatin1Char('-'));
        QCOMPARE(db().scalar(QStringLiteral("SELECT CodeHash FROM PortalAccess WHERE IDklant = 1"))
                     .toString(),
                 sha256(plain));
        QCOMPARE(PortalAccessStore(db()).ClientForCode(first), std::optional<qint32>(1));

        // No: nothing changes.
        QString asked;
        answerBox(Qt::Key_N, &asked);
        strikeKey(Qt::Key_F5);
        QVERIFY2(asked.contains(QStringLiteral("portal code already")), qPrintable(asked));
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess")).toInt(), 1);

        // Yes: a new slip with a new code; the first one no longer opens the portal.
        answerBox(Qt::Key_J, &asked);
        const QString second = issueAndSave(dir_->filePath(QStringLiteral("second.pdf")));
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        QCOMPARE(PortalAccessStore(db()).ClientForCode(first), std::nullopt);
        QCOMPARE(PortalAccessStore(db()).ClientForCode(second), std::optional<qint32>(1));
        QCOMPARE(validCodes(), 1);
        QCOMPARE(QApplication::activeWindow(), screen_.get());
    }

    // F6 revokes the valid code after a question; with none, the box says so.
    void revokeKeyEndsTheCode_data() { addEngineRows(); }
    void revokeKeyEndsTheCode() {
        QFETCH(QString, engine);
        QVERIFY(open(engine));
        QString asked;
        answerBox(Qt::Key_J, &asked);
        strikeKey(Qt::Key_F6);
        QVERIFY2(asked.contains(QStringLiteral("no valid portal code")), qPrintable(asked));

        const QString code = issueAndSave(dir_->filePath(QStringLiteral("slip.pdf")));
        QVERIFY(!code.isEmpty());
        answerBox(Qt::Key_N, &asked);
        strikeKey(Qt::Key_F6);
        QCOMPARE(validCodes(), 1);
        answerBox(Qt::Key_J, &asked);
        strikeKey(Qt::Key_F6);
        QVERIFY2(asked.contains(QStringLiteral("Revoke")), qPrintable(asked));
        QCOMPARE(validCodes(), 0);
        QCOMPARE(PortalAccessStore(db()).ClientForCode(code), std::nullopt);
    }

    // A slip that is not saved leaves no valid code nobody has seen (the old one was replaced),
    // and the user is told.
    void unsavedSlipRevokesTheNewCode() {
        QVERIFY(open(QStringLiteral("sqlite")));
        QString told;
        whenModal([&told](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            QVERIFY(files);
            answerBox(Qt::Key_J, &told);
            static_cast<QDialog*>(files)->reject();
        });
        strikeKey(Qt::Key_F5);
        QVERIFY2(told.contains(QStringLiteral("was not printed")), qPrintable(told));
        QCOMPARE(screen_->lblStatus->text(), QString());
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess")).toInt(), 1);
        QCOMPARE(validCodes(), 0);
    }

    // Save as PDF proposes the slip's file in the clerk's language, the last name first.
    void slipFileNamedInTheDesksLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("built-in") << 0 << "Portal code Peeters Jan.pdf";
        QTest::newRow("Dutch") << 2 << "Portaalcode Peeters Jan.pdf";
        QTest::newRow("French") << 3 << "Code portail Peeters Jan.pdf";
    }
    void slipFileNamedInTheDesksLanguage() {
        QFETCH(int, language);
        QFETCH(QString, proposed);
        switchDeskLanguage(language);
        QVERIFY(open(QStringLiteral("sqlite")));
        QString shown;
        const QString target = dir_->filePath(QStringLiteral("slip.pdf"));
        whenModal([&shown, target](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            QVERIFY(files);
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            shown = QFileInfo(name->text()).fileName();
            name->selectAll();
            QTest::keyClicks(name, target);
            QTest::keyClick(name, Qt::Key_Return);
        });
        strikeKey(Qt::Key_F5);
        QCOMPARE(shown, proposed);
        QVERIFY(QFile::exists(target));
    }

    // The sign-in address however the portal's address is written.
    void signInUrl_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        const QString code = QStringLiteral("?code=K7QF-2M9X-HT4C-PB8N");
        QTest::newRow("default") << "http://127.0.0.1:8080/"
                                 << "http://127.0.0.1:8080/signin" + code;
        QTest::newRow("no slash") << "http://127.0.0.1:8080"
                                  << "http://127.0.0.1:8080/signin" + code;
        QTest::newRow("folder") << " https://example.org/portaal "
                                << "https://example.org/portaal/signin" + code;
    }
    void signInUrl() {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(PortalSignInUrl(address, QStringLiteral("K7QF-2M9X-HT4C-PB8N")), url);
    }
};

KDT_TEST_MAIN(TestPortalCode)
#include "tst_portalcode.moc"
