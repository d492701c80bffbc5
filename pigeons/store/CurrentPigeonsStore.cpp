#include "pigeons/store/CurrentPigeonsStore.h"

#include <QSqlQuery>

namespace kdt {

QString CurrentPigeonsStore::listStatement() {
    return QStringLiteral(
        "SELECT Duiven.Landcode, Duiven.RingCode, Geslacht.GeslachtKort, Kleur.Kleur, "
        "Duiven.ELCode, Status.StatusKort, Hok.HokNummer, Hok.Afdeling, "
        "Duiven.IDDuif, Duiven.GeboorteDatum, Duiven.IDEigenaar, Duiven.Jaar, "
        "Duiven.InzetWedstrijd, Hok.Verdieping, Geslacht.Geslacht, Status.Status, "
        "Klanten.Naam, Klanten.Voornaam, Klanten.Adres, Klanten.Postcode, Klanten.Gemeente, "
        "Klanten.Provincie, Klanten.Land, Klanten.Telefoon, Klanten.Fax, Klanten.GSM, "
        "Klanten.Email "
        "FROM Duiven "
        "INNER JOIN Klanten ON Duiven.IDEigenaar = Klanten.IDklant "
        "INNER JOIN Geslacht ON Duiven.IDGeslacht = Geslacht.IDGeslacht "
        "INNER JOIN Hok ON Duiven.IDHok = Hok.IDHok "
        "INNER JOIN Kleur ON Duiven.IDKleur = Kleur.IDKleur "
        "INNER JOIN Status ON Duiven.IDstatus = Status.IDStatus "
        "WHERE Duiven.IDEigenaar = ? "
        "ORDER BY Duiven.Landcode NULLS FIRST, Duiven.RingCode NULLS FIRST, Duiven.IDDuif");
}

GridQuery CurrentPigeonsStore::listQuery(qint32 clientId) {
    return {QStringLiteral(
                "Duiven.Landcode, Duiven.RingCode, Geslacht.GeslachtKort, Kleur.Kleur, "
                "Duiven.ELCode, Status.StatusKort, Hok.HokNummer, Hok.Afdeling, "
                "Duiven.IDDuif, Duiven.GeboorteDatum, Duiven.IDEigenaar, Duiven.Jaar, "
                "Duiven.InzetWedstrijd, Hok.Verdieping, Geslacht.Geslacht, Status.Status, "
                "Klanten.Naam, Klanten.Voornaam, Klanten.Adres, Klanten.Postcode, "
                "Klanten.Gemeente, Klanten.Provincie, Klanten.Land, Klanten.Telefoon, "
                "Klanten.Fax, Klanten.GSM, Klanten.Email"),
            QStringLiteral("Duiven "
                           "INNER JOIN Klanten ON Duiven.IDEigenaar = Klanten.IDklant "
                           "INNER JOIN Geslacht ON Duiven.IDGeslacht = Geslacht.IDGeslacht "
                           "INNER JOIN Hok ON Duiven.IDHok = Hok.IDHok "
                           "INNER JOIN Kleur ON Duiven.IDKleur = Kleur.IDKleur "
                           "INNER JOIN Status ON Duiven.IDstatus = Status.IDStatus"),
            QStringLiteral("Duiven.IDEigenaar = ?"),
            {clientId},
            {{QStringLiteral("COALESCE(Duiven.Landcode, '')"), true},
             {QStringLiteral("COALESCE(Duiven.RingCode, '')"), true},
             {QStringLiteral("Duiven.IDDuif"), false}}};
}

QString CurrentPigeonsStore::resultsStatement() {
    // One statement for the four categories, grouped by category: the same aggregates as one
    // query per category, and only this pigeon's results are read (index on IDDuif). The points,
    // single-precision amounts, are added up in double precision on both engines.
    return QStringLiteral(
        "SELECT LosplaatsCodering.IDCode, MIN(WedstrijdDetail.KDTPLaats), "
        "SUM(CAST(WedstrijdDetail.KDTPunten AS DOUBLE PRECISION)), MIN(WedstrijdDetail.Plaats), "
        "COUNT(WedstrijdDetail.IDWedstrijdDetail) "
        "FROM WedstrijdDetail "
        "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
        "INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
        "INNER JOIN LosplaatsCodering ON Losplaats.Codering = LosplaatsCodering.IDCode "
        "WHERE WedstrijdDetail.IDDuif = ? AND LosplaatsCodering.IDCode BETWEEN 1 AND 4 "
        "GROUP BY LosplaatsCodering.IDCode");
}

PigeonResults CurrentPigeonsStore::results(qint32 idDuif) const {
    PigeonResults results;
    QSqlQuery query = db_.run(resultsStatement(), {idDuif});
    const auto number = [&](int column) -> std::optional<qint64> {
        const QVariant value = query.value(column);
        return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
    };
    while (query.next()) {
        CategoryResult& result = results[query.value(0).toInt() - 1];
        result.flown = true;
        result.bestKdtPlace = number(1);
        const QVariant points = query.value(2);
        result.points = points.isNull() ? std::nullopt : std::optional<double>(points.toDouble());
        result.bestPlace = number(3);
        result.entries = query.value(4).toLongLong();
    }
    return results;
}

} // namespace kdt
