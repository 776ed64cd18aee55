/*
 * Tests the uAdo helpers on temporary databases: reconnecting a connection and reopening its
 * datasets, opening only tables, replacing a query's SQL, deleting every row of a table and
 * re-reading one. file() builds table T with v running 1 to rows, so file("a.mdb", 5) gives v 1
 * through 5. owner parents the connections and datasets and is passed to the helpers. The
 * RecordingPrompter keeps shown messages, so a test can check that a failure stayed silent.
 */
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/uAdo.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// A table dataset that manages its own opening: helpers must leave it alone.
class OwnTable : public TableDataset
{
    Q_OBJECT
public:
    using TableDataset::TableDataset;
};

class uAdoTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RecordingPrompter prompter;
    // Declared last, owner is destroyed first, and its children are deleted while the prompter
    // still exists.
    QObject owner;

    QString file(const QString &name, int rows)
    {
        const QString path = dir.filePath(name);
        QStringList sql{"CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, v INTEGER)"};
        for (int i = 1; i <= rows; ++i)
            sql << QString("INSERT INTO T (v) VALUES (%1)").arg(i);
        EXPECT_TRUE(makeDatabase(path, sql));
        return path;
    }
};

TEST_F(uAdoTest, ReconnectingReopensOnlyThatConnectionsPlainDatasets)
{
    auto *project = new DbConnection("ADOConnection1", &owner);
    auto *prices = new DbConnection("ADOConnection2", &owner);
    auto *own = new TableDataset("ATOwn", &owner, project, "T");
    auto *query = new QueryDataset("AQOwn", &owner, project, "SELECT * FROM T");
    auto *subclass = new OwnTable("ATSub", &owner, project, "T");
    auto *other = new TableDataset("ATOther", &owner, prices, "T");

    uAdo::ConnectToDbAccessAndActiveTables(prices, file("prices.mdb", 3), &owner, "qoz274");
    ASSERT_TRUE(other->isActive());
    // Moving and setting a value puts this dataset of the other connection into editing;
    // reconnecting project must leave that alone.
    other->moveTo(2);
    other->setValue("v", 99); // a pending edit survives untouched

    uAdo::ConnectToDbAccessAndActiveTables(project, file("project.mdb", 5), &owner);
    EXPECT_TRUE(own->isActive());
    EXPECT_EQ(own->recordCount(), 5);
    EXPECT_TRUE(query->isActive());
    // Only plain TableDataset and QueryDataset objects are reopened; the subclass stays closed.
    EXPECT_FALSE(subclass->isActive()) << "a subclass is not reopened";
    EXPECT_EQ(other->currentIndex(), 2);
    EXPECT_TRUE(other->isEditing());

    // A missing file leaves the connection and its datasets closed, while the other connection's
    // dataset stays open and nothing is shown.
    uAdo::ConnectToDbAccessAndActiveTables(project, dir.filePath("missing.mdb"), &owner);
    EXPECT_FALSE(project->isOpen());
    EXPECT_FALSE(own->isActive());
    EXPECT_FALSE(query->isActive());
    EXPECT_TRUE(other->isActive());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(uAdoTest, JustTablesLeavesQueriesClosed)
{
    auto *conn = new DbConnection("c", &owner);
    auto *table = new TableDataset("AT", &owner, conn, "T");
    auto *query = new QueryDataset("AQ", &owner, conn, "SELECT * FROM T");
    uAdo::ConnectToDbAccess(conn, file("a.mdb", 1));
    // The third argument limits the reopening to tables, so the query stays closed.
    uAdo::ActiveTables(conn, nullptr, true); // the connection's own owner
    EXPECT_TRUE(table->isActive());
    EXPECT_FALSE(query->isActive());
}

TEST_F(uAdoTest, SqlReplaceQuaryDropsTheFilterAndFailsSilently)
{
    DbConnection conn("c");
    uAdo::ConnectToDbAccess(&conn, file("a.mdb", 4));
    QueryDataset q("AQ", nullptr, &conn, "SELECT * FROM T");
    q.setFilter("v = 1");
    q.setFiltered(true);
    // The new SQL keeps v 2, 3 and 4, giving 3 rows, and the earlier filter no longer applies.
    uAdo::SqlReplaceQuary(&q, "SELECT * FROM T WHERE v > 1");
    EXPECT_FALSE(q.isFiltered());
    EXPECT_EQ(q.recordCount(), 3);
    // A statement that fails leaves the query closed without a message.
    uAdo::SqlReplaceQuary(&q, "SELECT * FROM NoSuchTable");
    EXPECT_FALSE(q.isActive());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(uAdoTest, CleanDeletesEveryRowItCanAndNeverLoops)
{
    DbConnection conn("c");
    const QString path = file("a.mdb", 5);
    // The trigger refuses to delete the row whose v is 3.
    ASSERT_TRUE(makeDatabase(path, {"CREATE TRIGGER keep BEFORE DELETE ON T WHEN old.v = 3 BEGIN SELECT RAISE(ABORT, 'kept'); END"}));
    uAdo::ConnectToDbAccess(&conn, path);
    // Connections run no triggers; this one does, so that the engine refuses one delete.
    sqlite3_db_config(conn.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
    TableDataset t("AT", nullptr, &conn, "T");
    t.open();
    // The four other rows go and the refused one stays, without the loop retrying it forever.
    uAdo::TADOTable_Clean(&t);
    EXPECT_EQ(queryFile(path, "SELECT group_concat(v) FROM T"), QStringList{"3"});

    TableDataset empty("AT2", nullptr, &conn, "T");
    // The filter matches no row, so Clean gets an empty dataset and deletes nothing.
    empty.setFilter("v > 100");
    empty.setFiltered(true);
    empty.open();
    uAdo::TADOTable_Clean(&empty); // nothing to do
    EXPECT_EQ(queryFile(path, "SELECT count(*) FROM T"), QStringList{"1"});
}

TEST_F(uAdoTest, ReactivateRereadsAndGoesToTheFirstRow)
{
    DbConnection conn("c");
    const QString path = file("a.mdb", 3);
    uAdo::ConnectToDbAccess(&conn, path);
    TableDataset t("AT", nullptr, &conn, "T");
    t.open();
    // The cursor is on the last row and a row is inserted behind the dataset's back; reactivating
    // must see 4 rows and return to row 0.
    t.last();
    conn.exec("INSERT INTO T (v) VALUES (4)");
    uAdo::TADOTable_Reactivate(&t);
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(t.currentIndex(), 0);
}

} // namespace

#include "uAdo_test.moc"
