#pragma once

#include "core/Language.h"

#include <QString>
#include <QStringList>

namespace kdt {

// The fixed choice rows every delivered database carries (db/fixed_rows.sql): sexes, colours,
// statuses and booking codes. Their stored texts are English; a page, a printed document or a
// screen shows them in the reader's language where a translation exists, and the rows stay as
// stored. A text that is not one of the fixed rows (a row the centre added) is shown as stored.
enum class FixedTable { Sex, Colour, Status, BookingCode };

// The text of a stored row in the language of `texts`. The stored text is matched without
// regard to case or surrounding blanks, and one stored in capitals is given in capitals. A
// booking's description as the desk writes it, the category with a count in brackets
// ("PIGEON SUBSCRIPTION (10)"), keeps its count.
QString fixedRowText(FixedTable table, const QString& storedText, const TextsIn& texts);
// The same in the language of a code (LanguageForTaal); the languages' texts are loaded once.
QString fixedRowText(FixedTable table, const QString& storedText, const QString& language);

// The stored texts of one table's fixed rows, as the delivered database holds them.
QStringList fixedRowSources(FixedTable table);

} // namespace kdt
