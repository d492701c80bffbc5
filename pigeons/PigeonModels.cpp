/*
 * Fills the grid models of the housing facilities and of a client's pigeons from store queries,
 * and sets their captions. Each value method passes its enum's number straight on as the column,
 * so the order of the enum has to match the order of the query's columns. A column added to one
 * must be added at the same place in the other.
 */
#include "pigeons/PigeonModels.h"

#include "core/Language.h"
#include "documents/FixedRowText.h"
#include "pigeons/store/CurrentPigeonsStore.h"
#include "pigeons/store/HousingStore.h"
#include "pigeons/store/RingNumber.h"
#include "ui/TextResources.h"

namespace kdt {

namespace {
// Captions go by position, the first to column 0; columns beyond the list keep the header they
// have.
void setCaptions(QAbstractItemModel* model, const QStringList& captions) {
    for (int column = 0; column < captions.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, captions[column]);
}
} // namespace

HousingListModel::HousingListModel(QObject* parent) : SqlGridModel(parent) {}

void HousingListModel::refresh(Database& database) {
    runQuery(database, HousingStore::listQuery());
    setCaptions(this, {ResText(tr(" Housing Facility"), 79), ResText(tr(" Departement"), 80),
                       ResText(tr(" Floor"), 81)});
}

QVariant HousingListModel::value(int row, Column column) const {
    return rawValue(row, column);
}

int HousingListModel::rowOf(qint32 idHok) {
    if (rowCount() == 0)
        return -1;
    // A facility that is not found gives row 0, so the caller still has a row to select.
    const int row = rowOfRecord(IDHok, idHok);
    return row < 0 ? 0 : row;
}

CurrentPigeonsModel::CurrentPigeonsModel(QObject* parent) : SqlGridModel(parent) {}

void CurrentPigeonsModel::refresh(Database& database, qint32 clientId) {
    runQuery(database, CurrentPigeonsStore::listQuery(clientId));
    setCaptions(this, {ResText(tr("Ctry"), 45), ResText(tr("Badge"), 46), ResText(tr("Sex"), 47),
                       ResText(tr("Color"), 48), ResText(tr("Transponder"), 49),
                       ResText(tr("Status"), 50), ResText(tr("Housing"), 51),
                       ResText(tr("Departement"), 52)});
}

QVariant CurrentPigeonsModel::value(int row, Column column) const {
    return rawValue(row, column);
}

QVariant CurrentPigeonsModel::data(const QModelIndex& index, int role) const {
    // Only the displayed text is translated. value() keeps returning the stored colour, which the
    // printed list reads.
    if (role == Qt::DisplayRole && index.column() == Kleur)
        return fixedRowText(FixedTable::Colour, value(index.row(), Kleur).toString(),
                            WorkstationLanguage());
    return SqlGridModel::data(index, role);
}

QString CurrentPigeonsModel::ringNumber(int row) const {
    return RingNumber::compose(value(row, Landcode), value(row, Jaar), value(row, RingCode));
}

} // namespace kdt
