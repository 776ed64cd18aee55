#pragma once

#include "util/db/Dataset.h"

// A dataset over one table of its connection; rows can be edited.
class TableDataset : public Dataset
{
    Q_OBJECT
public:
    TableDataset(const QString &name, QObject *owner, DbConnection *connection = nullptr,
                 const QString &table = {});
    QString tableName() const { return m_tableName; }
    void setTableName(const QString &table);
};
