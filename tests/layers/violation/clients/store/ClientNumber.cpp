// Allowed: a store uses core/ and the other stores of its folder.
#include "clients/store/ClientStore.h"
#include "core/GridQuery.h"
#include <QtSql/QSqlQuery>
