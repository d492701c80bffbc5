#include "ui/FieldRules.h"

#include "core/ProgramState.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

namespace kdt {

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");

bool has(const QString& rules, const char* marker) {
    return rules.contains(QLatin1String(marker));
}

// A character-set marker: its marker text, the characters it takes, and whether the character is
// compared in upper case (it is left as typed either way).
struct CharacterSet {
    const char* marker;
    QString taken;
    bool compareUpper;
};

// In the order the filter checks them. "/NS " and "/C " take everything but the space and are
// handled apart.
const QList<CharacterSet>& characterSets() {
    static const QList<CharacterSet> sets{
        {"/TEL ", kDigits + QStringLiteral("/.+ "), false},
        {"/TIME ", kDigits + QStringLiteral(":/-"), false},
        {"/BTW ", kDigits + QStringLiteral(".-") + kLetters, false},
        {"/EMAIL ", kDigits + QStringLiteral("._") + kLetters + QStringLiteral("@"), true},
        {"/K ", kLetters, true},
        {"/HEX ", QStringLiteral("ABCDEF") + kDigits, true},
        {"/KK ", kDigits + QStringLiteral("-"), false},
        {"/NP ", kLetters + kDigits + QStringLiteral(" "), true},
        {"/N ", kDigits, false},
        {"/D ", kDigits + QStringLiteral("/-"), false},
        {"/NC ", kDigits + QStringLiteral("()-/."), false},
        {"/NS ", QString(), false},
        {"/C ", QString(), false},
        {"/Q ", kDigits + QStringLiteral("-?"), false},
        {"/S ", kDigits + QStringLiteral(".,"), false},
    };
    return sets;
}

bool setTakes(const CharacterSet& set, QChar c) {
    if (set.taken.isEmpty())
        return c != QLatin1Char(' ');
    return set.taken.contains(set.compareUpper ? c.toUpper() : c);
}

bool decimalSetTakes(QChar c) {
    return characterSets().constLast().taken.contains(c);
}

// True when the text already has n characters behind its first decimal separator for a present
// "/DPn " marker.
bool decimalsComplete(const QString& text, const QString& rules) {
    const int at = text.indexOf(DecimalSeparator);
    if (at < 0)
        return false;
    const int behind = int(text.size()) - at - 1;
    for (int n = 9; n >= 1; --n)
        if (rules.contains(QStringLiteral("/DP%1 ").arg(n)) && behind == n)
            return true;
    return false;
}

// Reads the leading number of a text with the full stop as separator: sign, digits, decimals and
// an exponent, stopping at the first character that cannot continue the number.
float leadingNumber(const QString& text, QChar separator) {
    QString number;
    int i = 0;
    const QString t = text.trimmed();
    auto digitsFrom = [&](int from) {
        int j = from;
        while (j < t.size() && t.at(j).isDigit() && t.at(j).unicode() < 128)
            ++j;
        return j;
    };
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        number += t.at(i++);
    int j = digitsFrom(i);
    number += t.mid(i, j - i);
    i = j;
    if (i < t.size() && t.at(i) == separator) {
        j = digitsFrom(i + 1);
        number += QLatin1Char('.') + t.mid(i + 1, j - i - 1);
        i = j;
    }
    if (i + 1 < t.size() && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        int k = i + 1;
        if (t.at(k) == QLatin1Char('-') || t.at(k) == QLatin1Char('+'))
            ++k;
        j = digitsFrom(k);
        if (j > k)
            number += QLatin1Char('e') + t.mid(i + 1, j - i - 1);
    }
    bool ok = false;
    const float value = number.toFloat(&ok);
    return ok ? value : 0.0f;
}

// The system's conversion of a number written with a decimal comma. When the system's own
// format does not use the comma, a format that does is taken.
float commaNumber(const QString& text) {
    QLocale locale;
    if (locale.decimalPoint() != QLatin1String(","))
        locale = QLocale(QLocale::Dutch, QLocale::Belgium);
    bool ok = false;
    const float value = locale.toFloat(text.trimmed(), &ok);
    // Text that is no number reads its leading number instead of ending the program.
    return ok ? value : leadingNumber(text, QLatin1Char(','));
}

// The one filter behind InstallFieldRules. It watches the whole application and acts only on
// tagged text boxes that lie on a screen that installed the rules.
class FieldRulesFilter : public QObject {
public:
    static FieldRulesFilter& instance() {
        static FieldRulesFilter* filter = [] {
            auto* f = new FieldRulesFilter(qApp);
            qApp->installEventFilter(f);
            return f;
        }();
        return *filter;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || !coveredBox(box))
            return false;
        const QString rules = box->property("tag").toString();
        if (type == QEvent::FocusIn)
            return gotFocus(box, static_cast<QFocusEvent*>(event));
        if (type == QEvent::FocusOut)
            return lostFocus(box, rules, static_cast<QFocusEvent*>(event));
        return keyPress(box, rules, static_cast<QKeyEvent*>(event));
    }

private:
    using QObject::QObject;

    static bool coveredBox(QLineEdit* box) {
        if (!box->property("tag").isValid())
            return false;
        for (QWidget* w = box; w; w = w->parentWidget())
            if (w->property("kdtFieldRules").toBool())
                return true;
        return false;
    }

    static bool gotFocus(QLineEdit* box, QFocusEvent* event) {
        if (event->reason() != Qt::PopupFocusReason)
            box->selectAll();
        return false;
    }

    static bool lostFocus(QLineEdit* box, const QString& rules, QFocusEvent* event) {
        // A menu popping up or another window taking over is not leaving the box.
        if (event->reason() == Qt::PopupFocusReason ||
            event->reason() == Qt::ActiveWindowFocusReason)
            return false;
        const QString shown = ZeroIfEmpty(box->text(), rules);
        if (shown != box->text())
            box->setText(shown);
        return false;
    }

    bool keyPress(QLineEdit* box, const QString& rules, QKeyEvent* event) {
        if (retyping_ || box->isReadOnly())
            return false;
        // Shortcuts (Ctrl+A, Ctrl+V, ...) type no character: the rules leave them alone.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString typed = event->text();
        if (typed.size() != 1 || typed.at(0).unicode() < 32 || typed.at(0) == QChar(127))
            return false;
        QChar c = typed.at(0);
        const bool decimalKey = c == QLatin1Char('.') || c == QLatin1Char(',');
        if (!FieldRules(box->text(), rules, c, int(box->selectedText().size())))
            return true;
        if (decimalKey && has(rules, "/S "))
            c = DecimalSeparator;
        if (c == typed.at(0))
            return false;
        // Let the box type the changed character as if that key had been pressed.
        QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), QString(c),
                          event->isAutoRepeat(), ushort(event->count()));
        retyping_ = true;
        QCoreApplication::sendEvent(box, &changed);
        retyping_ = false;
        return true;
    }

    bool retyping_ = false;
};

} // namespace

bool FieldRules(const QString& text, const QString& rules, QChar& typed, int selectionLength) {
    QChar c = typed;
    if (c == QLatin1Char('\''))
        c = QChar(0x00B4);
    if (has(rules, "/> "))
        c = c.toUpper();

    bool taken = !c.isNull();
    for (const CharacterSet& set : characterSets())
        if (taken && has(rules, set.marker) && !setTakes(set, c))
            taken = false;

    if (taken && selectionLength < text.size()) {
        if (decimalsComplete(text, rules))
            taken = false;
        else if (has(rules, "/S ") && !decimalSetTakes(c))
            taken = false;
        else if (has(rules, "/S ") && text.contains(DecimalSeparator) &&
                 (c == QLatin1Char('.') || c == QLatin1Char(',')))
            taken = false;
    }
    if (taken && has(rules, "/N- ") && !(kDigits + QStringLiteral("-")).contains(c))
        taken = false;
    if (taken && has(rules, "/NEG ") && c == QLatin1Char('-') && !text.trimmed().isEmpty())
        taken = false;

    typed = taken ? c : QChar(0);
    return taken;
}

QString ZeroIfEmpty(const QString& text, const QString& rules) {
    if (has(rules, "/N "))
        return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    if (has(rules, "/S ") && (text.isEmpty() || text == QString(DecimalSeparator)))
        return QStringLiteral("0");
    return text;
}

float NumberFromText(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return 0.0f;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        // A stored number is taken as it is, not read back from its text.
        return value.toFloat();
    default:
        break;
    }
    const QString text = value.toString();
    if (text.isEmpty() || text == QString(DecimalSeparator))
        return 0.0f;
    if (DecimalSeparator == QLatin1Char(','))
        return commaNumber(text);
    if (DecimalSeparator == QLatin1Char('.'))
        return leadingNumber(text, QLatin1Char('.'));
    return 0.0f;
}

void SendKeyStroke(QChar character) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    int key = character.toUpper().unicode();
    if (character == QLatin1Char('\t'))
        key = Qt::Key_Tab;
    else if (character == QLatin1Char('\r'))
        key = Qt::Key_Return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus: the release goes where the focus is now, as the
    // system's own release would.
    QWidget* now = QApplication::focusWidget();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
    QApplication::sendEvent(now ? now : target, &release);
}

void InstallFieldRules(QWidget* screen) {
    if (!screen)
        return;
    FieldRulesFilter::instance();
    screen->setProperty("kdtFieldRules", true);
}

} // namespace kdt
