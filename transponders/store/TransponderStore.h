#pragma once

#include "core/TransponderCode.h"

#include <QList>
#include <QString>
#include <optional>

namespace kdt {

class Database;

// The SQL of the transponders: the antenna dialogs' check of a code and transponder reuse.
class TransponderStore {
public:
    explicit TransponderStore(Database& db) : db_(db) {}

    struct Status {
        QString name;
        int id = 0;
    };
    // The pigeon statuses by name.
    QList<Status> statuses() const;

    struct Carrier {
        int idDuif = 0;
        QString landcode;
        QString ringcode;
        int idStatus = 0;
    };
    // The first pigeon that carries the transponder code.
    std::optional<Carrier> carrierOf(const QString& code) const;

    // Whether at least one pigeon carries the transponder code.
    bool codeStored(const QString& code) const;
    // The first pigeon that carries the code: its band number and its owner's name.
    std::optional<TransponderHolder> holderOf(const QString& code) const;

    // Clears the pigeon's transponder and, when `status` is 0 or more, sets its status.
    void freeTransponder(int idDuif, int status) const;

private:
    Database& db_;
};

} // namespace kdt
