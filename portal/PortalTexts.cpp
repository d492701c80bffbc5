/*
 * Hands out wording in one language by passing calls on to an immutable TextsIn, chosen once when
 * the object is built and held by shared pointer.
 */
#include "portal/PortalTexts.h"

#include "core/Language.h"

#include <QHash>
#include <QMutex>

namespace kdt::portal {

PortalTexts::PortalTexts(const QString& language) {
    // The server's worker threads share the loaded languages.
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const TextsIn>> loaded;
    const QMutexLocker locked(&lock);
    // Lookup and insertion stay under one lock, so two threads asking for a new language cannot
    // both load it or disturb the table.
    auto found = loaded.find(language);
    if (found == loaded.end())
        found = loaded.insert(language, std::make_shared<const TextsIn>(language));
    texts_ = found.value();
}

QString PortalTexts::operator()(const char* source) const {
    return texts_->text("Portal", source);
}

QString PortalTexts::date(const QDate& date) const {
    // A missing date comes out as an empty text.
    return date.isValid() ? texts_->date(date) : QString();
}

QString PortalTexts::amount(double amount) const {
    return texts_->amount(amount);
}

QString PortalTexts::fixedRow(FixedTable table, const QString& stored) const {
    return fixedRowText(table, stored, *texts_);
}

QString PortalTexts::language() const {
    return texts_->code();
}

} // namespace kdt::portal
