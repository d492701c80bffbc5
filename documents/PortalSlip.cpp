/*
 * Lays out a one-page slip of fixed text lines and a QR code, and wraps it as a print request. The
 * slip's texts follow the language in the slip, while the request's title and file name go through
 * the application's translator. The address and code are printed in words and also reach the QR
 * code through PortalSignInUrl.
 */
#include "documents/PortalSlip.h"

#include "core/Language.h"
#include "documents/QrCode.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace kdt {

namespace {
const QString kFont = QStringLiteral("DejaVu Sans");
const QString kCodeFont = QStringLiteral("DejaVu Sans Mono");
constexpr double kLeft = 20;
constexpr double kQrSide = 50;

void text(PrintJob& job, double y, const QString& words, float size, bool bold = false,
          const QString& font = kFont) {
    PrintTextAt(job, kLeft, y, words, false, bold, false, size, font, AlignLeftAt);
}
} // namespace

QString PortalSignInUrl(const QString& address, const QString& code) {
    QUrl url(address.trimmed());
    // The slash is added only when absent: an address without a path gets "/signin", one ending in
    // "/portal" gets "/portal/signin". A query or fragment already in the address is dropped.
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("signin"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("code"), code);
    url.setQuery(query);
    url.setFragment(QString());
    return url.toString(QUrl::FullyEncoded);
}

void PrintPortalSlip(PrintJob& job, const PortalSlip& slip) {
    const TextsIn texts(slip.language);
    const auto say = [&texts](const char* source) { return texts.text("PortalSlip", source); };
    text(job, 15, say(QT_TRANSLATE_NOOP("PortalSlip", "Portal access")), 18, true);
    text(job, 30, slip.name.simplified(), 14, true);
    text(job, 45, say(QT_TRANSLATE_NOOP("PortalSlip", "Your access code:")), 10);
    text(job, 51, slip.code, 22, true, kCodeFont);
    text(job, 66, say(QT_TRANSLATE_NOOP("PortalSlip", "Sign in at:")), 10);
    text(job, 72, slip.address.trimmed(), 12);
    text(job, 84, say(QT_TRANSLATE_NOOP("PortalSlip", "or scan this code with your phone:")), 10);
    // The 50 mm include the quiet zone, so the square starts left of the text to bring the dark
    // part near its edge. With 33 modules each is 50 / 41 = 1.22 mm, and the dark part starts at
    // 16 + 4.9 = 20.9 mm.
    PrintQrCode(job, kLeft - 4, 90, kQrSide,
                QrMatrix::encode(PortalSignInUrl(slip.address, slip.code)));
    const double notes = 90 + kQrSide + 6;
    text(job, notes,
         say(QT_TRANSLATE_NOOP("PortalSlip", "Keep this code to yourself: it shows "
                                             "your pigeons, results and account.")),
         9);
    text(job, notes + 5,
         say(QT_TRANSLATE_NOOP("PortalSlip", "A new code replaces this one; the "
                                             "desk can revoke it at any time.")),
         9);
}

PrintRequest PortalSlipRequest(const PortalSlip& slip) {
    PrintRequest request;
    // The clerk's words, in the workstation's language; the slip itself is in the client's.
    request.title =
        QCoreApplication::translate("PortalSlip", "Portal code %1").arg(slip.name.simplified());
    request.pdfName =
        QCoreApplication::translate("PortalSlip", "Portal code %1.pdf").arg(slip.name.simplified());
    request.copies = 1;
    // Captures the slip by value, so the request can be printed after the caller's slip is gone.
    request.printCopy = [slip](PrintJob& job) { PrintPortalSlip(job, slip); };
    return request;
}

} // namespace kdt
