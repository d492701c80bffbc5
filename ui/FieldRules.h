#pragma once

#include "core/FieldValues.h"

#include <QChar>
#include <QString>
#include <QVariant>

class QWidget;

namespace kdt {

// The input rules a text box carries in its tag ("/S /DP2 ", "/> /NS ", ...). Returns whether the
// typed character is taken; it may be changed (upper case, accent for an apostrophe); a refused
// character comes back as 0.
bool FieldRules(const QString& text, const QString& rules, QChar& typed, int selectionLength);

// The text a box shows after losing the focus.
QString ZeroIfEmpty(const QString& text, const QString& rules);
// A typed number or database value as a single-precision number (0 when empty).
float NumberFromText(const QVariant& value);
// Delivers the key stroke that types the character to the focused widget (Tab moves on).
void SendKeyStroke(QChar character);

// Gives every text box below the screen whose dynamic property "tag" holds rules their behaviour:
// select all on focus, filter typed keys, reformat on focus loss. Call once when a screen is
// built (boxes added later are covered too).
void InstallFieldRules(QWidget* screen);

} // namespace kdt
