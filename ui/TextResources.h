#pragma once

#include <QString>

class QWidget;

namespace kdt {

// The text of a caption (0..188) or message (2000..2043) by number: the built-in text while
// LanguageSetting is 0, else the string table's entry.
QString ResText(const QString& builtIn, qint32 number);

// The number of a message the string table does not hold: ResText always gives its built-in text.
constexpr qint32 kBuiltInText = -1;

// Puts the string table's captions into the controls of a screen whose tag carries "/TLnnnn".
void ApplyCaptions(QWidget* screen);

// The caption number a tag names with "/TLnnnn", or -1.
int CaptionTag(const QString& tag);

} // namespace kdt
