/*
 * Keeps the table name of a dataset over one table; changing the name closes an open dataset
 * first.
 */
#include "util/db/TableDataset.h"

TableDataset::TableDataset(const QString &name, QObject *owner, DbConnection *connection, const QString &table)
    : Dataset(name, owner, connection)
{
    m_tableName = table;
}

void TableDataset::setTableName(const QString &table)
{
    if (isActive())
        close();
    m_tableName = table;
}
