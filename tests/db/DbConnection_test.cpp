/*
 * Checks DbConnection against real SQLite files in a temporary folder: silent refusal of missing
 * or foreign files, the engine settings applied on open, limits on value size and run time,
 * case-insensitive file names, references to year databases in a DB folder, bulk passes, and
 * copying an open file. Year files are found under the folder given to ufile::setProgDir, and
 * DbConnection::pointToYear rewrites the year in a statement's bracketed file references. One test
 * forks a child that is killed in the middle of writing, so the parent can inspect the file it
 * left.
 */
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/DbError.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DbConnectionTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RecordingPrompter prompter;

    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(DbConnectionTest, MissingOrForeignFilesLeaveTheConnectionClosedSilently)
{
    QFile text(path("notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a database, just some words that fill a page of text.\n");
    text.close();

    struct Case { const char *what; QString file; };
    // Each case fails in a different way: nothing at the path, a text file at the path, and a
    // directory.
    const Case cases[] = {
        {"missing file", path("missing.mdb")},
        {"not a database", path("notes.mdb")},
        {"a folder", dir.path()},
    };
    for (const Case &c : cases) {
        DbConnection conn("ADOConnection1");
        // open reports failure by its return value, and later statements throw because the
        // connection stays closed.
        EXPECT_FALSE(conn.open(c.file)) << c.what;
        EXPECT_FALSE(conn.isOpen()) << c.what;
        EXPECT_THROW(conn.exec("SELECT 1"), DbError) << c.what;
    }
    EXPECT_FALSE(QFile::exists(path("missing.mdb"))) << "opening must not create a missing file";
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DbConnectionTest, OpensInSafeModes)
{
    ASSERT_TRUE(makeDatabase(path("a.mdb"), {"CREATE TABLE t (ID INTEGER PRIMARY KEY, v INTEGER)"}));
    DbConnection conn("c");
    ASSERT_TRUE(conn.open(path("a.mdb")));
    // Expected settings are write-ahead logging, full syncs, a busy wait of at least 1000 ms, and
    // schema code that is not trusted.
    EXPECT_EQ(conn.scalar("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(conn.scalar("PRAGMA synchronous").toInt(), 2); // FULL
    EXPECT_GE(conn.scalar("PRAGMA busy_timeout").toInt(), 1000);
    EXPECT_EQ(conn.scalar("PRAGMA trusted_schema").toInt(), 0);
    // Defensive mode: the schema cannot be written behind the engine's back.
    conn.exec("PRAGMA writable_schema=ON");
    EXPECT_THROW(conn.exec("UPDATE sqlite_master SET sql='x'"), DbError);
    conn.exec("PRAGMA writable_schema=OFF");
    // No trigger of a file runs.
    conn.exec("CREATE TRIGGER wipe AFTER INSERT ON t BEGIN DELETE FROM t; END");
    conn.exec("INSERT INTO t (v) VALUES (1)");
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM t").toInt(), 1);
}

TEST_F(DbConnectionTest, ReadsAreBoundedInSizeAndTime)
{
    // The stored blob is one byte longer than ValueLimit, so reading it must fail.
    ASSERT_TRUE(makeDatabase(path("big.mdb"), {"CREATE TABLE t (v TEXT)",
                                               QString("INSERT INTO t VALUES (zeroblob(%1))").arg(DbConnection::ValueLimit + 1)}));
    DbConnection conn("c");
    ASSERT_TRUE(conn.open(path("big.mdb")));
    EXPECT_THROW(conn.scalar("SELECT v FROM t"), DbError) << "a value beyond the limit is never read";

    // The recursive query never ends on its own, and count(*) yields no row until it does.
    const QString endless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n";
    // A statement running past the deadline is interrupted and raises DbError with "interrupted"
    // in its text, and the elapsed time must stay under 5000 ms.
    conn.setDeadline(200);
    QElapsedTimer clock;
    clock.start();
    try {
        conn.scalar(endless);
        ADD_FAILURE() << "an endless query ended";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.text().contains("interrupted")) << e.text().toStdString();
    }
    EXPECT_LT(clock.elapsed(), 5000);
    conn.clearDeadline();
    EXPECT_EQ(conn.scalar("SELECT count(*) FROM t").toInt(), 1) << "without a deadline statements run as before";
}

TEST_F(DbConnectionTest, NamesAreMatchedWithoutRegardToCase)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("DB"));
    ASSERT_TRUE(makeDatabase(path("DB/Tadil.mdb"), {"CREATE TABLE t (v INTEGER)"}));
    DbConnection conn("c");
    // The file exists as DB/Tadil.mdb, yet opening db/TADIL.mdb still finds it.
    EXPECT_TRUE(conn.open(path("db/TADIL.mdb")));
}

TEST_F(DbConnectionTest, CrossDatabaseQueryReadsTheYearItNames)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("DB"));
    // Each year file prices item 1010101 differently, 1000 for 94 and 1200 for 95, so the result
    // shows which file was read.
    for (const QString year : {"94", "95"}) {
        ASSERT_TRUE(makeDatabase(path("DB/" + year + ".mdb"),
                                 {"CREATE TABLE PriceList (MasterItem INTEGER, phi CURRENCY)",
                                  "CREATE VIEW QPL AS SELECT MasterItem, phi, MasterItem AS \"PriceList.ID\" FROM PriceList",
                                  QString("INSERT INTO PriceList VALUES (1010101, %1)").arg(year == "94" ? 1000 : 1200)}));
    }
    ASSERT_TRUE(makeDatabase(path("proj.mdb"), {"CREATE TABLE RizMetre (ID INTEGER PRIMARY KEY, Item INTEGER)",
                                                "INSERT INTO RizMetre (Item) VALUES (1010101)"}));
    ufile::setProgDir(dir.path());
    DbConnection conn("project");
    ASSERT_TRUE(conn.open(path("proj.mdb")));

    // The stored statement names year 87, which has no file here; pointToYear swaps in the wanted
    // year before each open.
    const QString stored = "SELECT phi FROM RizMetre INNER JOIN [DB\\87.mdb;pwd=qoz274].QPL ON RizMetre.Item = QPL.MasterItem";
    QueryDataset q("AQRizMetre", nullptr, &conn);
    // Going 94, 95 and back to 94 checks that a change of year never leaves the query on the
    // previous file.
    for (const auto &[year, price] : {std::pair{"94", 1000}, {"95", 1200}, {"94", 1000}}) {
        q.close();
        q.setSql(DbConnection::pointToYear(stored, year));
        ASSERT_TRUE(q.tryOpen()) << year;
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.asInt("phi"), price) << year;
    }
    // A statement run again after the connection moved to another year and back still
    // finds its year.
    const QString byYear = "SELECT phi FROM [DB\\94.mdb].QPL WHERE MasterItem = 1010101";
    EXPECT_EQ(conn.scalar(byYear).toInt(), 1000);
    conn.exec("UPDATE RizMetre SET Item = Item WHERE Item IN (SELECT MasterItem FROM [DB\\94.mdb].QPL)");
    q.close();
    q.setSql(DbConnection::pointToYear(stored, "95"));
    ASSERT_TRUE(q.tryOpen());
    // Run again after the query opened year 95, the update must still reach the 94 file and not
    // throw.
    conn.exec("UPDATE RizMetre SET Item = Item WHERE Item IN (SELECT MasterItem FROM [DB\\94.mdb].QPL)");

    // The lower-case folder form of the reference works too, and a missing year stays closed.
    q.close();
    q.setSql("SELECT count(*) AS n FROM [db\\95.mdb].QPL");
    EXPECT_TRUE(q.tryOpen());
    q.close();
    q.setSql(DbConnection::pointToYear(stored, "99"));
    // Year 99 has no file: tryOpen fails instead of throwing, and no empty file is left behind.
    EXPECT_FALSE(q.tryOpen());
    EXPECT_FALSE(QFile::exists(path("DB/99.mdb")));
    // The program folder is process-wide, so it is cleared to keep later tests from resolving year
    // files here.
    ufile::setProgDir({});
}

TEST_F(DbConnectionTest, PointToYearRewritesEveryReference)
{
    const QString sql = "select * from [DB\\87.mdb;pwd=qoz274].QPL a, [db\\87.mdb;pwd=qoz274].ResCategory b, [db\\tadil.mdb].X";
    // Each bracketed year reference is rewritten whatever the case of its folder, the part after
    // the semicolon is kept, and tadil.mdb, which is not a year, is left alone.
    EXPECT_EQ(DbConnection::pointToYear(sql, "96"),
              "select * from [DB\\96.mdb;pwd=qoz274].QPL a, [db\\96.mdb;pwd=qoz274].ResCategory b, [db\\tadil.mdb].X");
}

TEST_F(DbConnectionTest, BulkPassCommitsWhatWasDoneWhenItStopsOnAnError)
{
    ASSERT_TRUE(makeDatabase(path("a.mdb"), {"CREATE TABLE t (ID INTEGER PRIMARY KEY, v INTEGER NOT NULL)"}));
    DbConnection conn("c");
    ASSERT_TRUE(conn.open(path("a.mdb")));
    // The fourth insert binds NULL into a NOT NULL column, so the pass stops there with DbError.
    EXPECT_THROW(conn.bulk([&] {
        for (int i = 1; i <= 5; ++i)
            conn.exec("INSERT INTO t (v) VALUES (?)", {i == 4 ? QVariant() : QVariant(i)});
    }),
                 DbError);
    // After the error no transaction is left open, and the three inserts before it are in the
    // file.
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(queryFile(path("a.mdb"), "SELECT group_concat(v) FROM t"), QStringList{"1,2,3"});
}

// The process is killed in the middle of a bulk pass: the file must be intact, hold every
// row committed before the pass and nothing of the pass itself.
TEST_F(DbConnectionTest, KilledInTheMiddleOfABulkPassLeavesASoundFile)
{
    ASSERT_TRUE(makeDatabase(path("a.mdb"), {"CREATE TABLE t (ID INTEGER PRIMARY KEY, v INTEGER, pad TEXT)"}));
    {
        DbConnection conn("c");
        ASSERT_TRUE(conn.open(path("a.mdb")));
        TableDataset t("t", nullptr, &conn, "t");
        t.open();
        // The 200 rows are posted one by one before the fork, so they are in the file before the
        // child starts.
        for (int i = 0; i < 200; ++i) {
            t.append();
            t.setValue("v", i);
            ASSERT_EQ(t.post(), Dataset::PostResult::Posted);
        }
    }
    // The connection used above was closed when its scope ended, so the child opens a fresh one on
    // the same file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DbConnection conn("c");
        // Exit code 3 marks a failed open; that is not a signal, so the parent's check below
        // fails.
        if (!conn.open(path("a.mdb")))
            _exit(3);
        TableDataset t("t", nullptr, &conn, "t");
        t.open();
        conn.bulk([&] {
            // Each row gets a 2000-character pad, so the pass writes far more than the rows held
            // before.
            for (t.first(); !t.eof(); t.next()) {
                t.setValue("v", t.asInt("v") + 1000);
                t.setValue("pad", QString(2000, QLatin1Char('x')));
                t.post();
                // SIGKILL at index 150 ends the child at once, before the bulk pass can finish.
                if (t.currentIndex() == 150)
                    raise(SIGKILL);
            }
        });
        // _exit skips destructors and exit handlers, so the child never runs the fixture cleanup
        // that would remove the temporary folder, nor the test framework's end of run.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was meant to die mid-pass";

    // The file must pass the integrity check, keep all 200 rows and show no value raised by the
    // pass.
    EXPECT_EQ(queryFile(path("a.mdb"), "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(queryFile(path("a.mdb"), "SELECT count(*) FROM t"), QStringList{"200"});
    EXPECT_EQ(queryFile(path("a.mdb"), "SELECT count(*) FROM t WHERE v >= 1000"), QStringList{"0"});
}

TEST_F(DbConnectionTest, CopyOfAnOpenFileIsConsistent)
{
    ASSERT_TRUE(makeDatabase(path("a.mdb"), {"CREATE TABLE t (ID INTEGER PRIMARY KEY, v INTEGER)"}));
    DbConnection conn("c");
    ASSERT_TRUE(conn.open(path("a.mdb")));
    conn.exec("INSERT INTO t (v) VALUES (7)"); // still in the write-ahead log
    // copyTo must carry the logged insert into the copy, which is then read as a separate file.
    ASSERT_TRUE(conn.copyTo(path("b.mdb")));
    EXPECT_EQ(queryFile(path("b.mdb"), "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(queryFile(path("b.mdb"), "SELECT v FROM t"), QStringList{"7"});
}

} // namespace
