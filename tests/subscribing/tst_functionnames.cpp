// One name for each function, in every language of the desk: the antenna dialog of both programs
// says the same, and Subscribing's window is not named like the main program's pigeon entry.
#include "core/ProgramState.h"
#include "subscribing/frmELBadgeIn.h"
#include "subscribing/frmsubscribing.h"
#include "subscriptions/frmMenu.h"
#include "tests/subscribing/BandFixture.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/DeskWindow.h"
#include "tests/support/TestSupport.h"
#include "transponders/frmELBadge.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace kdt;
using namespace kdt::test;

namespace {

// A missing label yields a placeholder holding its own name, so two absent labels with different
// names still compare unequal ("<no lblPlace>" against "<no lblELBadge_0>") instead of matching as
// two empty texts.
QString labelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// A caption without its key ("Pigeon Entry [F4]" is "Pigeon Entry").
QString withoutKey(QString caption) {
    // Anchored at the end: only a closing bracket group goes, with the spaces around it; brackets
    // earlier in the caption stay.
    static const QRegularExpression key(QStringLiteral("\\s*\\[[^]]*\\]\\s*$"));
    return caption.remove(key).trimmed();
}

} // namespace

class TestFunctionNames : public QObject {
    Q_OBJECT

private slots:
    // Runs after each language row, even when a failed check returns early. The row's fixture is
    // already destroyed by then, so the current database pointer must be cleared.
    void cleanup() {
        switchDeskLanguage(0);
        Database::setCurrent(nullptr);
    }

    void oneNameEach_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("built-in") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Dutch") << 2;
        QTest::newRow("French") << 3;
    }
    void oneNameEach() {
        QFETCH(int, language);
        BandFixture fixture(engines().constFirst());
        KDT_VERIFY_DB(fixture.temp());
        Database::setCurrent(&fixture.db());
        // Switched before the windows are built, so that their captions are made in the row's
        // language.
        switchDeskLanguage(language);

        frmELBadge entryAntenna(fixture.db(), nullptr);
        frmELBadgeIn subscribingAntenna;
        QCOMPARE(labelText(&subscribingAntenna, "lblPlace"),
                 labelText(&entryAntenna, "lblELBadge_0"));
        QCOMPARE(labelText(&subscribingAntenna, "lblEscape"),
                 labelText(&entryAntenna, "lblELBadge_1"));

        frmsubscribing subscribing(fixture.db());
        Desk desk;
        // With the key left on, "Pigeon Entry [F4]" would differ from a window titled "Pigeon
        // Entry" and hide the clash.
        const QString pigeonEntry = withoutKey(desk.window.menu()->cmdMenu[1]->text());
        // An empty text on one side would pass the inequality below without proving anything.
        QVERIFY(!pigeonEntry.isEmpty());
        QVERIFY(!subscribing.windowTitle().isEmpty());
        QVERIFY2(subscribing.windowTitle().compare(pigeonEntry, Qt::CaseInsensitive) != 0,
                 qPrintable(pigeonEntry));
    }
};

KDT_TEST_MAIN(TestFunctionNames)
#include "tst_functionnames.moc"
