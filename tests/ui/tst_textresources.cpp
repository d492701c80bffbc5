#include "core/ProgramState.h"
#include "tests/support/TestSupport.h"
#include "ui/TextResources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace kdt;

namespace {
// A screen whose controls carry caption markers and built-in captions.
struct CaptionScreen {
    QWidget screen;
    QLabel* title = new QLabel(QStringLiteral("built-in title"), &screen);
    QPushButton* exit = new QPushButton(QStringLiteral("built-in exit"), &screen);
    QLineEdit* box = new QLineEdit(QStringLiteral("built-in box"), &screen);
    QGroupBox* frame = new QGroupBox(QStringLiteral("built-in frame"), &screen);
    QCheckBox* check = new QCheckBox(QStringLiteral("built-in check"), &screen);
    QLabel* rulesOnly = new QLabel(QStringLiteral("rules only"), &screen);
    QLabel* missing = new QLabel(QStringLiteral("missing entry"), &screen);
    QLabel* inTooltip = new QLabel(QStringLiteral("tooltip marker"), &screen);
    QSpinBox* otherKind = new QSpinBox(&screen);
    CaptionScreen() {
        title->setProperty("tag", QStringLiteral("/TL0158 /FT "));
        exit->setProperty("tag", QStringLiteral("/TL0169 /FT "));
        box->setProperty("tag", QStringLiteral("/TL0000"));
        frame->setProperty("tag", QStringLiteral("/TL0117 /FT "));
        check->setProperty("tag", QStringLiteral("/TL0146"));
        rulesOnly->setProperty("tag", QStringLiteral("/> "));
        missing->setProperty("tag", QStringLiteral("/TL0138 /FT "));
        inTooltip->setToolTip(QStringLiteral("/TL0158 /FT "));
        otherKind->setProperty("tag", QStringLiteral("/TL0158 /FT "));
        otherKind->setValue(7);
    }
};
} // namespace

class TestTextResources : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        LanguageSetting = 0;
        LanguageOffset = 0;
    }

    void resText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off: message") << 0 << 2031 << "built-in"
                                      << "built-in";
        QTest::newRow("off: caption") << 0 << 158 << "built-in"
                                      << "built-in";
        QTest::newRow("on: first caption") << 1 << 0 << "x"
                                           << "Date";
        QTest::newRow("on: caption kept with spaces") << 1 << 17 << "x"
                                                      << " ADD ACCOUNT ENTRY";
        QTest::newRow("on: last caption") << 1 << 188 << "x"
                                          << "Client Number";
        QTest::newRow("on: menu caption") << 1 << 163 << "x"
                                          << "Clients / Contact [F2]";
        QTest::newRow("on: first message")
            << 1 << 2000 << "x"
            << "There is no longer a pigeon with this transponder in the database !";
        QTest::newRow("on: exit message") << 1 << 2031 << "x"
                                          << "Exit Subscription Module ?";
        QTest::newRow("on: last message") << 1 << 2043 << "x"
                                          << "Transfer contact to clients?";
        QTest::newRow("on: absent 138") << 1 << 138 << "built-in"
                                        << "built-in";
        QTest::newRow("on: absent 161") << 1 << 161 << "built-in"
                                        << "built-in";
        QTest::newRow("on: beyond the table") << 1 << 5000 << "built-in"
                                              << "built-in";
        QTest::newRow("on: negative") << 1 << -1000 << "built-in"
                                      << "built-in";
        QTest::newRow("any other language value") << -3 << 2031 << "x"
                                                  << "Exit Subscription Module ?";
    }
    void resText() {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(QString, builtIn);
        QFETCH(QString, shown);
        LanguageSetting = language;
        QCOMPARE(ResText(builtIn, number), shown);
    }

    void applyCaptionsWithLanguageOffChangesNothing() {
        CaptionScreen s;
        ApplyCaptions(&s.screen);
        QCOMPARE(s.title->text(), QStringLiteral("built-in title"));
        QCOMPARE(s.exit->text(), QStringLiteral("built-in exit"));
        QCOMPARE(s.box->text(), QStringLiteral("built-in box"));
        QCOMPARE(s.frame->title(), QStringLiteral("built-in frame"));
        QCOMPARE(s.check->text(), QStringLiteral("built-in check"));
    }

    void applyCaptionsWithLanguageOn() {
        LanguageSetting = 1;
        CaptionScreen s;
        ApplyCaptions(&s.screen);
        QCOMPARE(s.title->text(), QStringLiteral("SUBSCRIPTIONS"));
        QCOMPARE(s.exit->text(), QStringLiteral("Exit Program [F12]"));
        QCOMPARE(s.box->text(), QStringLiteral("Date"));
        QCOMPARE(s.frame->title(), QStringLiteral(" General "));
        QCOMPARE(s.check->text(), QStringLiteral("Advertisement Board"));
        QCOMPARE(s.rulesOnly->text(), QStringLiteral("rules only"));
        QCOMPARE(s.missing->text(), QStringLiteral("missing entry"));
        QCOMPARE(s.inTooltip->text(), QStringLiteral("tooltip marker"));
        QCOMPARE(s.otherKind->value(), 7);
    }

    void captionTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("number");
        QTest::newRow("usual") << "/TL0157 /FT " << 157;
        QTest::newRow("after rules") << "/> /TL0012" << 12;
        QTest::newRow("first marker counts") << "/TL0001 /TL0002" << 1;
        QTest::newRow("none") << "/S /DP2 " << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("no digits") << "/TLabcd" << -1;
        QTest::newRow("short") << "/TL12" << 12;
    }
    void captionTag() {
        QFETCH(QString, tag);
        QFETCH(int, number);
        QCOMPARE(CaptionTag(tag), number);
    }
};

KDT_TEST_MAIN(TestTextResources)
#include "tst_textresources.moc"
