#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kdt {

// "KDT.CNF": one fixed-layout record from the first byte, little-endian:
//   bytes   0..359  nine text fields of 40 bytes each, Latin-1, padded with spaces:
//                   centre name, address, postal code, city, country, telephone, fax, e-mail,
//                   VAT number
//   bytes 360..363  DefaultPrice, 4-byte IEEE float: price of one entry including VAT
//   bytes 364..367  DefaultVatId, 32-bit signed integer: IDBtw proposed for a subscription
// A short file reads zeros beyond its end.
struct ConfigRecord {
    static constexpr int kTextFields = 9;
    static constexpr int kTextWidth = 40;
    static constexpr int kPriceOffset = kTextFields * kTextWidth;
    static constexpr int kVatIdOffset = kPriceOffset + 4;
    static constexpr int kSize = kVatIdOffset + 4;

    QStringList texts = QStringList(kTextFields, QString());
    float DefaultPrice = 0;
    qint32 DefaultVatId = 0;

    static ConfigRecord fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
};

constexpr const char* kConfigFileName = "KDT.CNF";

// Reads "KDT.CNF" in the folder; a missing file is created empty. False with the file system's
// reason when the folder does not exist or the file cannot be opened.
bool readConfigFile(const QString& folder, ConfigRecord* record, QString* error);
bool writeConfigFile(const QString& folder, const ConfigRecord& record, QString* error);

} // namespace kdt
