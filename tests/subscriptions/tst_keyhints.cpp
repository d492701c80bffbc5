// The small dialogs say which keys they take, in every language of the desk, and the keys do
// what they say: Escape closes the dialog without its answer.
#include "accounts/frmPayement.h"
#include "pigeons/frmraceSettings.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/TestSupport.h"
#include "ui/frmKopie.h"

#include <QLabel>
#include <functional>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// The texts of the labels the dialog shows that name both keys.
QStringList keyHints(QDialog& dialog, const QString& enter, const QString& escape) {
    QStringList hints;
    // A label counts only when it is on screen and names both keys, so the dialog must already be
    // shown; before that isVisible() is false and the list stays empty.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(enter) && label->text().contains(escape))
            hints << label->text();
    return hints;
}

} // namespace

class TestKeyHints : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row, also a failed one, so the language chosen for one row does not
    // carry over to the next test.
    void cleanup() { switchDeskLanguage(0); }

    void dialogsHintTheirKeys_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("dialog");
        // Four languages times three dialogs gives twelve rows, tagged for example "Dutch
        // payment".
        for (const auto& [name, language] : {std::pair{"built-in", 0}, std::pair{"English", 1},
                                             std::pair{"Dutch", 2}, std::pair{"French", 3}})
            for (const char* dialog : {"copies", "payment", "race categories"})
                QTest::addRow("%s %s", name, dialog) << language << QString::fromLatin1(dialog);
    }
    void dialogsHintTheirKeys() {
        QFETCH(int, language);
        QFETCH(QString, dialog);
        switchDeskLanguage(language);
        // Declared before the dialog's pointer, so it is destroyed after it. In the reverse order
        // the parent would delete its child first and the unique_ptr would delete it again.
        QWidget parent;
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("copies"))
            shown = std::make_unique<frmKopie>(&parent);
        else if (dialog == QLatin1String("payment"))
            shown = std::make_unique<frmPayement>(&parent);
        else
            shown = std::make_unique<frmraceSettings>(&parent);
        // show() returns at once, where exec() would block here before the labels could be read.
        shown->show();
        QApplication::setActiveWindow(shown.get());
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        const QStringList hints =
            keyHints(*shown, QStringLiteral("[ENTER]"), QStringLiteral("[ESC]"));
        QVERIFY2(!hints.isEmpty(), qPrintable(dialog));
        strikeKey(Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
        // Rejected is 0; a dialog closed by accept() would give 1.
        QCOMPARE(shown->result(), int(QDialog::Rejected));
    }
};

KDT_TEST_MAIN(TestKeyHints)
#include "tst_keyhints.moc"
