#pragma once

#include "core/Database.h"
#include "ui/SqlGridModel.h"

namespace kdt {

// The housing facilities as grdHok shows them, ordered by facility number.
class HousingListModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column { HokNummer, Afdeling, Verdieping, IDHok };
    static constexpr int kShownColumns = 3;

    explicit HousingListModel(QObject* parent = nullptr);
    void refresh(Database& database);
    QVariant value(int row, Column column) const;
    // The first row of the facility, or row 0 when it is not listed; -1 for an empty list.
    int rowOf(qint32 idHok);
};

// A client's stored pigeons as grdDuif of the current-pigeons screen shows them (the first
// eight columns), with what the owner panel, the category boxes and the printed list read.
class CurrentPigeonsModel : public SqlGridModel {
    Q_OBJECT
public:
    enum Column {
        Landcode,
        RingCode,
        GeslachtKort,
        Kleur,
        ELCode,
        StatusKort,
        HokNummer,
        Afdeling,
        IDDuif,
        GeboorteDatum,
        IDEigenaar,
        Jaar,
        InzetWedstrijd,
        Verdieping,
        Geslacht,
        Status,
        Naam,
        Voornaam,
        Adres,
        Postcode,
        Gemeente,
        Provincie,
        Land,
        Telefoon,
        Fax,
        GSM,
        Email
    };
    static constexpr int kShownColumns = 8;

    explicit CurrentPigeonsModel(QObject* parent = nullptr);
    // Reads the pigeons of the client (IDklant) again.
    void refresh(Database& database, qint32 clientId);
    QVariant value(int row, Column column) const;
    // The grid shows a fixed colour row in the workstation's language.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The composed band number of a row: country, year, "-", ring code.
    QString ringNumber(int row) const;
};

} // namespace kdt
