#pragma once

#include "core/Database.h"

#include <QString>
#include <QTemporaryDir>

namespace kdt::test {

// A PostgreSQL server of the test's own, listening only on a socket in a temporary folder, that
// the test may stop and start again (a server restart under a running program). The shared
// server of scripts/test is never touched.
class PrivatePostgres {
public:
    PrivatePostgres();
    ~PrivatePostgres();
    bool ok() const { return ok_; }
    QString error() const { return error_; }

    bool start();
    bool stop();
    // The database "postgres" of the server, as a target Database::openRaw takes.
    DatabaseTarget target() const;

private:
    bool run(const QString& command);
    QTemporaryDir folder_;
    QString bin_;
    bool ok_ = false;
    QString error_;
};

} // namespace kdt::test
