// The client lists of the screens: the subscription screen's grid, the chooser's list and the
// client screen's way through the records, all in the one client order and read a page at a time.
#include "clients/ClientListModel.h"
#include "clients/ClientModels.h"
#include "tests/accounts/AccountsFixture.h"

#include <QAbstractItemModelTester>

using namespace kdt;
using namespace kdt::test;

namespace {
template <typename Model> QList<qint32> idsOf(Model& model, int idColumn) {
    model.fetchAll();
    QList<qint32> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.rawValue(row, idColumn).toInt();
    return ids;
}
// The chooser holds a stretch: read on to the end, then back to the start.
QList<qint32> idsOf(ClientChoiceModel& model, int) {
    while (model.canFetchMore())
        model.fetchMore();
    while (model.readBefore() > 0) {
    }
    QList<qint32> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.idAt(row);
    return ids;
}
} // namespace

class TestClientModels : public QObject {
    Q_OBJECT

private slots:
    void clientListModel_data() { addEngineRows(); }
    void clientListModel() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        Transaction transaction(fixture.db());
        for (int i = 0; i < 300; ++i)
            fixture.addClient(QStringLiteral("NAME %1").arg(299 - i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("F"), i % 2);
        transaction.commit();
        ClientListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(fixture.db(), 0);
        QCOMPARE(model.rowCount(), 150);
        QCOMPARE(model.value(0, ClientListModel::Naam).toString(), QStringLiteral("NAME 001"));
        QCOMPARE(model.value(149, ClientListModel::Naam).toString(), QStringLiteral("NAME 299"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Client Number"));
        model.refresh(fixture.db(), 1);
        QCOMPARE(model.rowCount(), 150);
        QCOMPARE(model.value(0, ClientListModel::Naam).toString(), QStringLiteral("NAME 000"));
    }

    // Last name, then first name, both without regard to case, then the record number: the same
    // on every screen and on both engines, also across pages.
    void oneOrderEverywhere_data() { addEngineRows(); }
    void oneOrderEverywhere() {
        QFETCH(QString, engine);
        AccountsFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        struct Client {
            const char* naam;
            const char* voornaam;
        };
        // Listed in the expected order.
        const Client clients[] = {{"de Smet", "an"},   {"DE SMET", "Bart"}, {"de smet", "bas"},
                                  {"DE SMET", "carl"}, {"DE-SMET", "Ann"},  {"Desmet", ""},
                                  {"DESMET", "Ann"},   {"van Aert", "W"},   {"Van Dam", "a"},
                                  {"VAN DAM", "B"},    {"vandam", "A"}};
        QList<qint32> expected;
        Transaction transaction(fixture.db());
        // Stored in reverse, so the record numbers alone do not give the order.
        for (int i = int(std::size(clients)) - 1; i >= 0; --i)
            expected.prepend(fixture.addClient(QString::fromLatin1(clients[i].naam),
                                               QString::fromLatin1(clients[i].voornaam)));
        // A second page: more clients behind them.
        for (int i = 0; i < 300; ++i)
            fixture.addClient(QStringLiteral("ZZ %1").arg(i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("F"));
        transaction.commit();

        ClientListModel list;
        list.refresh(fixture.db(), 0);
        QCOMPARE(list.rowCount(), SqlGridModel::kPageSize);
        QAbstractItemModelTester listTester(&list,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<qint32> listed = idsOf(list, ClientListModel::IDklant);
        QCOMPARE(listed.size(), int(std::size(clients)) + 300);
        QCOMPARE(listed.mid(0, expected.size()), expected);

        ClientChoiceModel chooser(fixture.db());
        QAbstractItemModelTester chooserTester(
            &chooser, QAbstractItemModelTester::FailureReportingMode::QtTest);
        chooser.refresh(0);
        QCOMPARE(idsOf(chooser, ClientChoiceModel::IDklant), listed);
        // Placed on a name amid equal ones (case ignored), read back and on from there.
        chooser.refresh(0);
        const int found = chooser.firstRowAtOrAfter(QStringLiteral("de smet"));
        QCOMPARE(chooser.idAt(found), expected.first());
        QCOMPARE(chooser.idAt(chooser.firstRowAtOrAfter(QStringLiteral("zz 1"))),
                 listed.at(int(std::size(clients)) + 100));
        QVERIFY(!chooser.atListStart());
        QCOMPARE(idsOf(chooser, ClientChoiceModel::IDklant), listed);

        ClientIdList screen;
        screen.refresh(fixture.db(), 0);
        QCOMPARE(screen.rowOf(listed.last()), listed.size() - 1);
        QCOMPARE(idsOf(screen, 0), listed);
    }
};

KDT_TEST_MAIN(TestClientModels)
#include "tst_clientmodels.moc"
