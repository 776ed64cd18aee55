/*
 * Keeps the query text of a read-only dataset; setting it only stores it.
 */
#include "util/db/QueryDataset.h"

QueryDataset::QueryDataset(const QString &name, QObject *owner, DbConnection *connection, const QString &sql)
    : Dataset(name, owner, connection)
{
    m_sql = sql;
}

void QueryDataset::setSql(const QString &sql)
{
    m_sql = sql;
}
