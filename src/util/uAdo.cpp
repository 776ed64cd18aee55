/*
 * Opens a connection's database file and reopens the datasets bound to it, found among an owner's
 * direct children by their exact class. Each reopen is a close followed by tryOpen whose result is
 * ignored, so callers learn of a failure only by asking the dataset. The query helpers replace a
 * query's SQL or empty a dataset row by row.
 */
#include "util/uAdo.h"

#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <QList>

namespace {

// Only the plain classes take part, never a subclass: a subclass manages its own opening.
template<typename Exact>
QList<Dataset *> datasetsOf(QObject *owner, DbConnection *connection)
{
    QList<Dataset *> found;
    if (!owner)
        return found;
    for (QObject *child : owner->children()) {
        auto *ds = qobject_cast<Dataset *>(child);
        // Comparing meta-objects, unlike qobject_cast alone, leaves out subclasses; children()
        // yields only direct children, not grandchildren.
        if (ds && ds->metaObject() == &Exact::staticMetaObject && ds->connection() == connection)
            found << ds;
    }
    return found;
}

void reopen(Dataset *ds)
{
    ds->close();
    ds->tryOpen();
}

} // namespace

void uAdo::ConnectToDbAccess(DbConnection *connection, const QString &filename, const QString &)
{
    if (connection)
        connection->open(filename);
}

void uAdo::ActiveTables(DbConnection *connection, QObject *Owner, bool IsJustTables)
{
    if (!connection)
        return;
    QObject *owner = Owner ? Owner : connection->parent();
    const QList<Dataset *> tables = datasetsOf<TableDataset>(owner, connection);
    for (Dataset *t : tables)
        t->disableControls();
    for (Dataset *t : tables)
        reopen(t);
    for (Dataset *t : tables)
        t->enableControls();
    if (IsJustTables)
        return;
    for (Dataset *q : datasetsOf<QueryDataset>(owner, connection))
        reopen(q);
}

void uAdo::ConnectToDbAccessAndActiveTables(DbConnection *connection, const QString &filename, QObject *Owner,
                                            const QString &Pass)
{
    ConnectToDbAccess(connection, filename, Pass);
    ActiveTables(connection, Owner, false);
}

void uAdo::SqlReplaceQuary(QueryDataset *query, const QString &sql)
{
    if (!query)
        return;
    query->close();
    // The filter is cleared so that a filter set for the old SQL does not hide the new rows.
    query->setFiltered(false);
    query->setSql(sql);
    query->tryOpen();
}

void uAdo::TADOTable_Clean(Dataset *dataset)
{
    if (!dataset || !dataset->isActive())
        return;
    dataset->first();
    // After a successful remove the loop tries again without stepping; a refused or throwing
    // removal steps with next, and the walk ends when next fails, eof is reached or the dataset is
    // empty.
    while (!dataset->eof() && !dataset->isEmpty()) {
        bool removed = false;
        try {
            removed = dataset->remove();
        } catch (...) {
        }
        if (!removed && !dataset->next())
            break;
    }
}

void uAdo::TADOTable_Reactivate(Dataset *dataset)
{
    if (!dataset)
        return;
    dataset->close();
    dataset->tryOpen();
}
