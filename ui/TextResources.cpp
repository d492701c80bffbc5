#include "ui/TextResources.h"

#include "core/ProgramState.h"
#include "ui/TextTableSources.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// The table lives in a static library: its resource must be pulled in by name.
static void loadTextResource() {
    Q_INIT_RESOURCE(texts);
}

namespace kdt {

namespace {

// Reads lines of the form: 1017 " ADD ACCOUNT ENTRY". Lines starting with '#' are comments.
QHash<int, QString> readTable() {
    loadTextResource();
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/ui/texts/strings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        const qsizetype close = line.lastIndexOf(QLatin1Char('"'));
        bool ok = false;
        const int number = line.left(open).trimmed().toInt(&ok);
        if (open < 0 || close <= open || !ok)
            continue;
        table.insert(number, line.mid(open + 1, close - open - 1));
    }
    return table;
}

const QHash<int, QString>& table() {
    static const QHash<int, QString> entries = readTable();
    return entries;
}

// With a language switched on the numbers of the callers (captions 0..188, messages
// 2000..2043) reach the table's entries as filed, 1000 higher.
int offsetInUse() {
    if (LanguageOffset != 0)
        return LanguageOffset;
    return LanguageSetting != 0 ? 1000 : 0;
}

// A table entry in the workstation's language: the translation files hold the English entry in
// the context "TextTable" with its number as the disambiguation (TextTableSources.cpp, which the
// build makes of strings.txt).
QString translatedEntry(int number, const QString& english) {
    const QByteArray source = english.toUtf8();
    const QByteArray disambiguation = QByteArray::number(number);
    return QCoreApplication::translate(kTextTableContext, source.constData(),
                                       disambiguation.constData());
}

// Sets the caption of a control of a kind that carries one; other kinds are left alone.
void setCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
}

} // namespace

QString ResText(const QString& builtIn, qint32 number) {
    if (LanguageSetting == 0 || number == kBuiltInText)
        return builtIn;
    // A number the table does not hold gives the built-in text.
    const int entry = offsetInUse() + number;
    const auto found = table().constFind(entry);
    return found == table().constEnd() ? builtIn : translatedEntry(entry, *found);
}

void ApplyCaptions(QWidget* screen) {
    const int offset = offsetInUse();
    if (!screen || offset == 0)
        return;
    const QList<QWidget*> controls = screen->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const int number = CaptionTag(control->property("tag").toString());
        if (number < 0)
            continue;
        const auto entry = table().constFind(offset + number);
        if (entry != table().constEnd())
            setCaption(control, translatedEntry(entry.key(), *entry));
    }
}

int CaptionTag(const QString& tag) {
    const qsizetype at = tag.indexOf(QLatin1String("/TL"));
    if (at < 0)
        return -1;
    // The leading digits of the four characters after the marker.
    const QString four = tag.mid(at + 3, 4);
    qsizetype digits = 0;
    while (digits < four.size() && four.at(digits) >= QLatin1Char('0') &&
           four.at(digits) <= QLatin1Char('9'))
        ++digits;
    return digits == 0 ? -1 : four.left(digits).toInt();
}

} // namespace kdt
