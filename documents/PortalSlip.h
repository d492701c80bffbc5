#pragma once

#include "documents/PrintJob.h"

#include <QString>

namespace kdt {

// The slip a fancier gets with a new portal access code: their name, the code, the portal's
// address, and a QR code that opens the sign-in page with the code filled in.
struct PortalSlip {
    QString name;     // last name first, as the desk writes it ("PEETERS Jan")
    QString code;     // as issued, grouped ("K7QF-2M9X-HT4C-PB8N")
    QString address;  // the portal's address ("http://127.0.0.1:8080/")
    QString language; // the code of the client's language (LanguageForTaal); "" the built-in
};

// The sign-in page of the portal at `address` with the code as its query
// ("http://127.0.0.1:8080/signin?code=K7QF-2M9X-HT4C-PB8N").
QString PortalSignInUrl(const QString& address, const QString& code);

// The slip on the job's current page.
void PrintPortalSlip(PrintJob& job, const PortalSlip& slip);

// The slip as a document of one copy; Save as PDF proposes "Portal code <name>.pdf" in the
// workstation's language.
PrintRequest PortalSlipRequest(const PortalSlip& slip);

} // namespace kdt
