// The translation files are complete: brought up to date with the sources (scripts/translations
// --into a folder of the test's own), every text the programs show has a finished translation in
// every language. The sources are English, so the English file holds only the texts with a
// number in them (%n), whose plural forms must be written out; without a translation English
// shows the source itself, and the string table its entries as filed.
#include "core/Language.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace kdt;

namespace {

const QString kSources = QStringLiteral(KDT_SOURCE_DIR);

struct Message {
    QString context;
    QString source;
    QString disambiguation;
    bool numerus = false;
    QString type;      // "", "unfinished", "vanished", "obsolete"
    QStringList forms; // the translation, or its plural forms
};

// An element's text as lupdate writes it: a control character such as a carriage return stands
// as <byte value="xd"/> inside the text.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

QList<Message> readMessages(const QString& file, QString* language, QString* error) {
    QList<Message> messages;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return messages;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = elementText(xml);
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = elementText(xml);
        } else if (name == QLatin1String("comment")) {
            message.disambiguation = elementText(xml);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.forms << elementText(xml);
            } else {
                message.forms << elementText(xml);
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

bool finished(const Message& message) {
    if (!message.type.isEmpty() || message.forms.isEmpty())
        return false;
    for (const QString& form : message.forms)
        if (form.isEmpty())
            return false;
    return true;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    QTemporaryDir updated_;

private slots:
    // The files as lupdate brings them up to date with the sources, in a folder of the test.
    void initTestCase() {
        QVERIFY(updated_.isValid());
        QProcess update;
        update.setProcessChannelMode(QProcess::MergedChannels);
        update.start(kSources + QStringLiteral("/scripts/translations"),
                     {QStringLiteral("--into"), updated_.path()});
        QVERIFY2(update.waitForFinished(120000), "scripts/translations did not end");
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAll().constData());
    }

    void everyTextTranslated_data() {
        QTest::addColumn<QString>("file");
        const QStringList files =
            QDir(updated_.path()).entryList({QStringLiteral("kdt_*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(files.contains(QStringLiteral("kdt_en.ts")));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << QDir(updated_.path()).filePath(file);
    }
    void everyTextTranslated() {
        QFETCH(QString, file);
        QString language;
        QString error;
        const QList<Message> messages = readMessages(file, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const bool english = language == QLatin1String("en");
        if (!english)
            QVERIFY2(messages.size() > 200, qPrintable(file)); // the string table alone
        QStringList missing;
        for (const Message& message : messages) {
            if (english && !message.numerus)
                continue; // an English text without a plural is shown as the source
            if (!finished(message))
                missing << QStringLiteral("  %1 | %2%3")
                               .arg(message.context, message.source,
                                    message.disambiguation.isEmpty()
                                        ? QString()
                                        : QStringLiteral(" (") + message.disambiguation +
                                              QLatin1Char(')'));
        }
        // One line each: a failure's own message would be cut short.
        if (!missing.isEmpty())
            qInfo().noquote() << QStringLiteral("%1: %2 texts without a finished translation "
                                                "(context | source):\n%3")
                                     .arg(language)
                                     .arg(missing.size())
                                     .arg(missing.join(QLatin1Char('\n')));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 texts without a finished translation, listed "
                                           "above")
                                .arg(language)
                                .arg(missing.size())));
    }

    // English holds the proofread texts of the sources kept as filed: bringing the file up to
    // date keeps each one, with its translation, as long as its source is there.
    void theProofreadEnglishIsKept() {
        QString language;
        QString error;
        const QList<Message> before =
            readMessages(kSources + QStringLiteral("/i18n/kdt_en.ts"), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<Message> after = readMessages(
            QDir(updated_.path()).filePath(QStringLiteral("kdt_en.ts")), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto key = [](const Message& m) {
            return m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.disambiguation;
        };
        QHash<QString, QStringList> kept;
        for (const Message& message : after)
            if (finished(message))
                kept.insert(key(message), message.forms);
        QStringList lost;
        for (const Message& message : before)
            if (finished(message) && kept.value(key(message)) != message.forms)
                lost << key(message);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
        // The English file is no copy of the sources: a text it does not mend is left out.
        for (const Message& message : after)
            if (!message.numerus)
                QVERIFY2(message.forms.constFirst() != message.source, qPrintable(key(message)));
    }

    // A control's tag (input rules, caption markers) and its style sheet are not texts for a
    // translator: a form marks them notr="true", so no language can change them. A style sheet
    // starts with a property ("color: red;") or holds a rule in braces; a sentence with a colon
    // and a semicolon is not one.
    void noTagsOrStylesAmongTheTexts() {
        QString language;
        QString error;
        const QList<Message> messages = readMessages(
            QDir(updated_.path()).filePath(QStringLiteral("kdt_nl.ts")), &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression tagOrStyle(
            QStringLiteral("^\\s*/[A-Z>]|^(/[A-Z]+[0-9.]* ?)+$|^\\s*[a-z-]+\\s*:\\s*[^;]+;|"
                           "\\{[^}]*:[^}]*;[^}]*\\}"));
        QStringList found;
        for (const Message& message : messages)
            if (tagOrStyle.match(message.source).hasMatch())
                found << QStringLiteral("  %1 | %2").arg(message.context, message.source);
        found.removeDuplicates();
        if (!found.isEmpty())
            qInfo().noquote() << found.join(QLatin1Char('\n'));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 tags or style sheets offered "
                                                            "for translation, listed above")
                                                 .arg(found.size())));
    }

    // Each translation file is a language of the list, compiled into the programs.
    void everyFileIsAListedLanguage() {
        const QStringList files = QDir(kSources + QStringLiteral("/i18n"))
                                      .entryList({QStringLiteral("kdt_*.ts")}, QDir::Files);
        QStringList listed;
        for (const Language& language : Languages())
            listed << QStringLiteral("kdt_%1.ts").arg(language.code);
        for (const QString& file : files)
            QVERIFY2(listed.contains(file),
                     qPrintable(file + QStringLiteral(" has no line in i18n/languages.txt, or "
                                                      "was not compiled")));
        QCOMPARE(listed.size(), files.size());
    }
};

KDT_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
