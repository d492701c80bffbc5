// The input field rules: any tag, box text, typed character and selection, as a user's typing
// meets them; a refused character comes back as 0, and the text reformatted on leaving a box and
// the number read from it never fail.
#include "core/ProgramState.h"
#include "tests/fuzz/FuzzInput.h"
#include "ui/FieldRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kdt;
    if (size < 3)
        return 0;
    // Byte 0: the selection length and the decimal separator; bytes 1-2: the typed character;
    // the rest: the tag and the box's text, split at the first byte 0.
    DecimalSeparator = (data[0] & 0x80) ? QLatin1Char(',') : QLatin1Char('.');
    const int selection = data[0] & 0x7f;
    QChar typed(char16_t(data[1] | (data[2] << 8)));
    const QByteArray rest = fuzz::bytes(data + 3, size - 3);
    const qsizetype split = rest.indexOf('\0');
    const QString rules = QString::fromUtf8(split < 0 ? rest : rest.left(split));
    const QString text = split < 0 ? QString() : QString::fromUtf8(rest.mid(split + 1));
    const bool taken = FieldRules(text, rules, typed, selection);
    fuzz::require(taken == !typed.isNull());
    ZeroIfEmpty(text, rules);
    NumberFromText(text);
    DigitsOnly(text);
    TextOrDefault(text, rules);
    return 0;
}
