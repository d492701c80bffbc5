#pragma once

#include "portal/PortalTexts.h"
#include "portal/PortalViews.h"

#include <QByteArray>
#include <QList>

namespace kdt::portal {

// The portal's pages as HTML: plain markup and one style sheet, readable on a phone, no script.
// Every value from the database is escaped.

QString escapeHtml(const QString& text);

// The sign-in page; `message` (already in the fancier's language) is shown above the form.
// `formToken` goes with the form (bound to the browser's form cookie).
QByteArray signInPage(const PortalTexts& t, const QString& message,
                      const QByteArray& formToken = {});
// After a sign-in by the slip's link followed from another site: a page that moves on to the
// fancier's pages from here, so the browser sends the session's cookie along.
QByteArray landingPage(const PortalTexts& t);
QByteArray pigeonsPage(const PortalTexts& t, const FancierView& fancier,
                       const QList<PigeonView>& pigeons);
QByteArray subscriptionsPage(const PortalTexts& t, const FancierView& fancier,
                             const QList<SubscriptionView>& subscriptions);
QByteArray accountPage(const PortalTexts& t, const FancierView& fancier, const LedgerView& ledger);
QByteArray notFoundPage(const PortalTexts& t);
// The frame of a fancier's page (language, title, style sheet, menu, sign-out) around `body`.
QByteArray pageFrame(const PortalTexts& t, const QString& title, const FancierView* fancier,
                     const QString& current, const QString& body);
QByteArray styleSheet();

} // namespace kdt::portal
