#include "backup/Checksum.h"

#include "backup/ValueRules.h"

#include <QCryptographicHash>

namespace kdt::backup {

namespace {

// The checksum of a backup: SHA-256 over what BackupInfo says of it and over every value of every
// table of the layout, table by table in key order, each value with its kind (Null, whole number,
// real, text, bytes) and the length of a text, so that no two different contents give one stream.
class ContentHash {
public:
    explicit ContentHash(const BackupInfo& info) {
        addValue(info.version);
        addValue(info.sourceEngine);
        addValue(info.source);
        addValue(info.takenUtc);
    }
    void startTable(const QString& name) {
        hash_.addData("\x1eTABLE");
        addValue(name);
    }
    void startRow() { hash_.addData("\x1dROW"); }
    void addValue(const QVariant& value) {
        if (value.isNull()) {
            hash_.addData("N");
            return;
        }
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            add('I', QByteArray::number(value.toLongLong()));
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            add('R', QByteArray::number(value.toDouble(), 'g', 17));
            return;
        case QMetaType::QByteArray:
            add('B', value.toByteArray());
            return;
        default:
            add('T', value.toString().toUtf8());
        }
    }
    QString hex() const { return QString::fromLatin1(hash_.result().toHex()); }

private:
    void add(char kind, const QByteArray& bytes) {
        hash_.addData(QByteArrayView(&kind, 1));
        hash_.addData(QByteArray::number(bytes.size()) + ':');
        hash_.addData(bytes);
    }
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

} // namespace

ContentCheck checkContent(const QSqlDatabase& backup, const QList<LayoutTable>& tables,
                          const BackupInfo& info) {
    ContentHash hash(info);
    ContentCheck check;
    for (const LayoutTable& table : tables) {
        hash.startTable(table.name);
        QList<ColumnRule> rules;
        for (qsizetype c = 0; c < table.columns.size(); ++c)
            rules << ruleFor(table.types[c], table.required[c]);
        QSqlQuery rows = readRows(backup, selectStatement(table));
        while (rows.next()) {
            hash.startRow();
            for (int c = 0; c < int(table.columns.size()); ++c) {
                const QVariant value = rows.value(c);
                hash.addValue(value);
                if (!check.problem.isEmpty())
                    continue;
                const QString problem = valueProblem(value, rules[c]);
                if (!problem.isEmpty())
                    check.problem = QStringLiteral("table %1, row %2 %3, column %4: %5")
                                        .arg(table.name, table.columns.value(0),
                                             shownSafely(rows.value(0).toString(), 20),
                                             table.columns[c], problem);
            }
        }
        if (rows.lastError().isValid())
            throw DbError(sqlError(rows.lastError()));
    }
    check.checksum = hash.hex();
    return check;
}

} // namespace kdt::backup
