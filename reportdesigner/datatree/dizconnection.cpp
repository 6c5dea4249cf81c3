/*
 * Maps the driver index that a stored connection holds to a Qt SQL driver name.
 */
#include "dizconnection.h"

namespace {

// By driver index; stored connections keep the index.
constexpr const char *driverNames[] = {"QDB2",  "QIBASE",   "QMYSQL",  "QOCI", "QODBC",
                                       "QPSQL", "QSQLITE2", "QSQLITE", "QTDS"};
// Adding a driver to the enum without adding its name here stops the build.
static_assert(std::size(driverNames) == DIZConnection::DriverCount);

} // namespace

QString DIZConnection::driverName(int driverIndex)
{
    return driverIndex >= 0 && driverIndex < DriverCount ? QLatin1String(driverNames[driverIndex]) : QString();
}
