// A transponder code has one spelling, upper case: every store writes it so and finds it so,
// however it was read or typed, and the engine's unique index refuses a second spelling.
#include "pigeons/store/PigeonStore.h"
#include "subscribing/store/BandStore.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "transponders/store/TransponderStore.h"

#include <QTest>

using namespace kdt;
using namespace kdt::test;

class TestTransponderCodes : public QObject {
    Q_OBJECT
private slots:
    void oneSpellingEverywhere_data() { addEngineRows(); }
    void oneSpellingEverywhere() {
        QFETCH(QString, engine);
        PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        PigeonStore pigeons(f.db());
        // Read in small letters, stored in capitals.
        const qint32 first =
            pigeons.storePigeon(listedPigeon("BE", "26", "1", "0a1b2c3d"), f.target());
        QCOMPARE(f.db().scalar("SELECT ELCode FROM Duiven WHERE IDDuif = ?", {first}).toString(),
                 QStringLiteral("0A1B2C3D"));

        // Found in any spelling.
        TransponderStore transponders(f.db());
        QVERIFY(transponders.codeStored("0a1B2c3D"));
        QCOMPARE(transponders.carrierOf("0a1b2c3d").value().idDuif, first);

        // A list holding it in another spelling is refused whole.
        QVERIFY_THROWS_EXCEPTION(
            TransponderTaken,
            pigeons.subscribe({listedPigeon("BE", "26", "2", "0a1b2C3d")}, f.target()));
        QVERIFY_THROWS_EXCEPTION(TransponderTaken,
                                 pigeons.subscribe({listedPigeon("BE", "26", "3", "0e0e0e0e"),
                                                    listedPigeon("BE", "26", "4", "0E0E0E0E")},
                                                   f.target()));
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven"), 1);

        // Linking an electronic ring: another pigeon's code in small letters is taken; a free
        // one is stored in capitals.
        const qint32 second = pigeons.storePigeon(listedPigeon("BE", "26", "5"), f.target());
        BandStore bands(f.db());
        QCOMPARE(bands.saveRingCombination(second, 2, 2, "0a1b2c3d"),
                 BandStore::SaveResult::CodeTaken);
        QCOMPARE(bands.saveRingCombination(second, 2, 2, "beef0001"), BandStore::SaveResult::Saved);
        QCOMPARE(f.db().scalar("SELECT ELCode FROM Duiven WHERE IDDuif = ?", {second}).toString(),
                 QStringLiteral("BEEF0001"));

        // Whatever writes past the stores, the engine refuses a second spelling of a code.
        bool refused = false;
        try {
            f.db().run("UPDATE Duiven SET ELCode = 'beef0001' WHERE IDDuif = ?", {first});
        } catch (const DbError&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode = '0A1B2C3D'"), 1);
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestTransponderCodes)
#include "tst_transpondercodes.moc"
