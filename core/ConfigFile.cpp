/*
 * Converts the 368-byte record of KDT.CNF to and from a ConfigRecord and moves it between memory
 * and disk. Reading takes at most one record from the file and passes it to fromBytes, which
 * accepts any length; writing replaces the whole file with what toBytes returns. Both directions
 * go through the offsets in ConfigRecord, which is what keeps them mirror images of each other.
 * Failures come back as false with the reason in *error, which must point to a string.
 */
#include "core/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>

namespace kdt {

ConfigRecord ConfigRecord::fromBytes(const QByteArray& bytes) {
    // From here raw is exactly kSize bytes, so the fixed offsets below stay in bounds: 100 bytes
    // read get 268 zeros.
    QByteArray raw = bytes.left(kSize);
    raw.append(QByteArray(kSize - raw.size(), '\0'));
    ConfigRecord record;
    for (int i = 0; i < kTextFields; ++i) {
        QByteArray field = raw.mid(i * kTextWidth, kTextWidth);
        // A NUL ends the text early; without one the field is its full 40 bytes, and trimmed()
        // takes off the padding.
        const int nul = field.indexOf('\0');
        if (nul >= 0)
            field.truncate(nul);
        record.texts[i] = QString::fromLatin1(field).trimmed();
    }
    // The float travels as its bit pattern in an integer, so the byte order in the file does not
    // depend on the host.
    const quint32 priceBits = qFromLittleEndian<quint32>(raw.constData() + kPriceOffset);
    std::memcpy(&record.DefaultPrice, &priceBits, sizeof priceBits);
    record.DefaultVatId = qFromLittleEndian<qint32>(raw.constData() + kVatIdOffset);
    return record;
}

QByteArray ConfigRecord::toBytes() const {
    QByteArray raw(kSize, '\0');
    for (int i = 0; i < kTextFields; ++i) {
        // Cut, then padded, so each field is exactly 40 bytes: a text of 45 characters loses its
        // last 5 instead of running into the next field.
        const QByteArray text =
            texts.value(i).toLatin1().left(kTextWidth).leftJustified(kTextWidth, ' ');
        std::memcpy(raw.data() + i * kTextWidth, text.constData(), kTextWidth);
    }
    quint32 priceBits = 0;
    std::memcpy(&priceBits, &DefaultPrice, sizeof priceBits);
    qToLittleEndian<quint32>(priceBits, raw.data() + kPriceOffset);
    qToLittleEndian<qint32>(DefaultVatId, raw.data() + kVatIdOffset);
    return raw;
}

bool readConfigFile(const QString& folder, ConfigRecord* record, QString* error) {
    if (!QDir(folder).exists()) {
        *error = QCoreApplication::translate("ConfigFile", "The folder %1 does not exist.")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QFile file(QDir(folder).filePath(QLatin1String(kConfigFileName)));
    // Nothing writes the file here: a read-only one serves as well. Only a missing one is
    // created (empty), as the programs have always left one behind.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()),
                                              file.errorString());
        return false;
    }
    *record = ConfigRecord::fromBytes(file.read(ConfigRecord::kSize));
    return true;
}

bool writeConfigFile(const QString& folder, const ConfigRecord& record, QString* error) {
    QFile file(QDir(folder).filePath(QLatin1String(kConfigFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(record.toBytes()) != ConfigRecord::kSize) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()),
                                              file.errorString());
        return false;
    }
    return true;
}

} // namespace kdt
