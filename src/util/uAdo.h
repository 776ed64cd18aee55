#pragma once

#include <QString>

class DbConnection;
class Dataset;
class QueryDataset;
class QObject;

// The program's few operations on connections and datasets. None of them reports
// anything: callers that need to know ask the connection or the dataset afterwards.
class uAdo
{
public:
    uAdo() = delete;

    // The password is accepted for the callers' sake; database files carry none.
    static void ConnectToDbAccess(DbConnection *connection, const QString &filename, const QString &Password = {});
    // Reopens every dataset of Owner (the connection's own owner when none) bound to
    // this connection: the plain tables with their views held back, then, unless
    // IsJustTables, the plain queries. Failures are skipped.
    static void ActiveTables(DbConnection *connection, QObject *Owner = nullptr, bool IsJustTables = false);
    static void ConnectToDbAccessAndActiveTables(DbConnection *connection, const QString &filename,
                                                 QObject *Owner = nullptr, const QString &Pass = {});
    static void SqlReplaceQuary(QueryDataset *query, const QString &sql);
    // Deletes every row; a row that will not delete is left and the walk goes on.
    static void TADOTable_Clean(Dataset *dataset);
    static void TADOTable_Reactivate(Dataset *dataset);
};
