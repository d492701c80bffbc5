#pragma once

// Shared fixture of the pigeon entry screen tests: the pigeons fixture made the program's
// database and subscription, an antenna on a pseudo-terminal that answers each reading request
// with the next code, and the keys a user presses.

#include "core/ProgramState.h"
#include "serial/AntennaExchange.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PtyDevice.h"
#include "ui/ShowMessage.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QStringList>

namespace kdt::test {

inline QByteArray antennaReply(const QByteArray& code) {
    QByteArray reply = code + QByteArray("\x01\x02\x03\x04", 4);
    reply.append(char(Antenna::checkSum(reply)));
    return reply;
}

class EntryScreenFixture : public PigeonsFixture {
public:
    explicit EntryScreenFixture(const QString& engine, int version = kSchemaVersion)
        : PigeonsFixture(engine, version) {
        if (!ok())
            return;
        Database::setCurrent(&db());
        CurrentSubscription = SubscriptionSlot();
        CurrentSubscription.idInschrijving = subscription;
        CurrentSubscription.idKlant = client;
        CurrentSubscription.naam = QStringLiteral("PEETERS Jan");
        CurrentSubscription.adres = QStringLiteral("Kerkstraat 12");
        CurrentSubscription.postcode = QStringLiteral("2000");
        CurrentSubscription.gemeente = QStringLiteral("Antwerpen");
        CurrentSubscription.land = QStringLiteral("Belgium");
        CurrentSubscription.duiven = 12;
        CurrentSubscription.duivenIn = 2;
        CurrentSubscription.housingId = housing;
        CurrentSubscription.housingText = QStringLiteral("A1  EAST");
        antenna.mapAsComPort(1);
        antenna.answer(QByteArray("\x1b\x03", 2), [this](int) {
            return antennaReply(codes.isEmpty() ? QByteArray("00000000")
                                                : codes.takeFirst().toLatin1());
        });
    }
    ~EntryScreenFixture() {
        Database::setCurrent(nullptr);
        MessageSeam::reset();
    }

    int pigeons() { return count(QStringLiteral("SELECT COUNT(*) FROM Duiven")); }

    // The codes the antenna reads next, one for each request.
    QStringList codes;
    PtyDevice antenna;
};

inline QStringList askedTexts() {
    QStringList texts;
    for (const MessageSeam::Asked& asked : MessageSeam::asked())
        texts << asked.message;
    return texts;
}

} // namespace kdt::test
