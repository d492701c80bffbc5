#pragma once

#include "documents/FixedRowText.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <memory>

namespace kdt {
class TextsIn;
}

namespace kdt::portal {

// The pages' texts, dates and amounts in one fancier's language (context "Portal"). The
// languages' texts are loaded once and shared by every page.
class PortalTexts {
public:
    explicit PortalTexts(const QString& language);
    QString operator()(const char* source) const;
    QString date(const QDate& date) const;
    QString amount(double amount) const;
    // A fixed row's stored text (sex, colour, status, booking) in this language.
    QString fixedRow(FixedTable table, const QString& stored) const;
    // The language the texts are in ("" for the built-in English).
    QString language() const;

private:
    std::shared_ptr<const TextsIn> texts_;
};

} // namespace kdt::portal
