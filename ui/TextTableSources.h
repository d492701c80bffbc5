#pragma once

namespace kdt {

// One entry of the string table as the translation files know it: its number, and the English
// text with the number as the disambiguation, both as lupdate reads them
// (QT_TRANSLATE_NOOP3("TextTable", text, "number")).
struct TextTableSource {
    int number;
    struct {
        const char* source;
        const char* disambiguation;
    } text;
};

// The context of the table's texts in the translation files.
inline constexpr char kTextTableContext[] = "TextTable";

extern const TextTableSource kTextTableSources[];
extern const int kTextTableSourceCount;

} // namespace kdt
