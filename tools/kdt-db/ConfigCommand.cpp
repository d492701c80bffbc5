// kdt-db config: writes the configuration file KDT.CNF.
#include "core/ConfigFile.h"
#include "tools/kdt-db/Command.h"

#include <QFileInfo>

namespace kdt::kdtdb {

// All arguments are checked before the file is written: a wrong count or number returns 2, a
// missing folder or a failed write returns 1.
int configCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser, command, {KdtDb::tr("the folder the \"Root\" setting names")});
    parser.addOption({"price", KdtDb::tr("price of one entry including VAT"), "P", "0"});
    parser.addOption({"vat-id",
                      KdtDb::tr("IDBtw of the VAT rate proposed for a subscription (0: none)"), "N",
                      "0"});
    // The order is part of the data: the position of an option here is the index in record.texts
    // under which its value is stored below. Reordering or inserting names moves the values to
    // other fields.
    const QStringList textOptions{"name",  "address", "zip",   "city",      "country",
                                  "phone", "fax",     "email", "vat-number"};
    for (const QString& option : textOptions)
        parser.addOption({option, KdtDb::tr("the centre's %1").arg(option), "TEXT"});
    processArguments(parser, command, arguments);
    if (parser.positionalArguments().size() != 1) {
        err() << "kdt-db config: " << KdtDb::tr("give one FOLDER (see --help).") << "\n";
        return 2;
    }
    ConfigRecord record;
    bool priceOk = false;
    bool vatOk = false;
    // A decimal comma is accepted: "12,50" is read as 12.50. With a thousands point, "1.234,50"
    // becomes "1.234.50" and is refused. An option left out takes its default "0", which converts,
    // so only a typed value can fail.
    record.DefaultPrice = parser.value("price").replace(',', '.').toFloat(&priceOk);
    record.DefaultVatId = parser.value("vat-id").toInt(&vatOk);
    if (!priceOk || !vatOk) {
        err() << "kdt-db config: "
              << KdtDb::tr("--price takes a number and --vat-id a whole number.") << "\n";
        return 2;
    }
    // A text option that was not given has no default and is stored as an empty string.
    for (int i = 0; i < textOptions.size(); ++i)
        record.texts[i] = parser.value(textOptions[i]);
    const QString folder = parser.positionalArguments().first();
    if (!QFileInfo(folder).isDir()) {
        err() << "kdt-db config: " << KdtDb::tr("the folder %1 does not exist.").arg(folder)
              << "\n";
        return 1;
    }
    QString error;
    if (!writeConfigFile(folder, record, &error)) {
        err() << "kdt-db config: " << error << "\n";
        return 1;
    }
    out() << KdtDb::tr("Wrote %1.").arg(folder + "/KDT.CNF") << "\n";
    return 0;
}

} // namespace kdt::kdtdb
