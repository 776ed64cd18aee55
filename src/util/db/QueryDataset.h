#pragma once

#include "util/db/Dataset.h"

// A dataset over an SQL query; read-only. The text may read other database files through
// references such as "[DB\95.mdb].QPL".
class QueryDataset : public Dataset
{
    Q_OBJECT
public:
    QueryDataset(const QString &name, QObject *owner, DbConnection *connection = nullptr,
                 const QString &sql = {});
    QString sql() const { return m_sql; }
    void setSql(const QString &sql); // takes effect at the next open
};
