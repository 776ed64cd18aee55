// Project files come from other people: a year that names a path, a trigger, a file held by
// another program, a damaged file, a second copy of the program on the same price list.

#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "pricing/ProjectSettings.h"
#include "reports/ReportFilter.h"
#include "reports/ReportRows.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Hashes the whole file with SHA-256, or returns an empty array when the file cannot be opened.
// Equal digests before and after a step show the file was not written.
QByteArray digest(const QString &fn)
{
    QFile f(fn);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class HostileFilesTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    // Copies `Proj.mdb` under the given name, sets its price-list year, then runs the extra
    // statements in order. A failed `makeDatabase` is only a non-fatal expectation, so the path is
    // returned either way.
    QString project(const QString &name, const QString &year = "95", const QStringList &extra = {})
    {
        const QString fn = program.copyOf("Proj.mdb", name);
        QStringList sql{QString("UPDATE Params SET Value = '%1' WHERE Name = 'SaleFehrestBaha'").arg(year)};
        sql << extra;
        EXPECT_TRUE(makeDatabase(fn, sql));
        return fn;
    }
    // Picks the smallest `MasterItem` with a positive `phi` from that year's price list, giving an
    // item that exists there. An empty result reads as 0.
    qint64 anyItem(const QString &year = "95")
    {
        return queryFile(program.path("DB/" + year + ".mdb"), "SELECT min(MasterItem) FROM PriceList WHERE phi > 0")
            .value(0).toLongLong();
    }
    // Builds one transaction: one place and one statement row, then count `RizMetre` rows pointing
    // at ids 1 and 1, with Row numbered from 0. For a count of 3 this gives Rows 0, 1 and 2, each
    // with `noP` 2 and `ZaribP` 1. The ids assume both tables start empty in the copied file.
    QStringList rowsOf(qint64 item, int count = 1)
    {
        QStringList sql{"BEGIN", "INSERT INTO Places (PlaceName) VALUES ('p')", "INSERT INTO Soratvaziyat (SoratvaziyatNo) VALUES (1)"};
        for (int i = 0; i < count; ++i)
            sql << QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, ZaribP) VALUES (%1, %2, 1, 1, 2, 1)")
                       .arg(item).arg(i);
        return sql << "COMMIT";
    }
    // Only the file name is returned, without its folder, so it can be compared with names such as
    // "94.mdb".
    QString priceListName() const { return QFileInfo(mdm.ADOConnectionPriceList->fileName()).fileName(); }
};

// Fault 1: the year named a file outside the program folder, which was switched to WAL and
// written; a failed open left the price-list connection on it.
TEST_F(HostileFilesTest, AYearThatIsNotTwoDigitsNeverBecomesAPath)
{
    // A database outside the program folder, with a `PriceList` table of the expected shape. Its
    // digest is taken before any open, so any read-write open or write would show.
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.mdb");
    ASSERT_TRUE(makeDatabase(victim, {"CREATE TABLE PriceList (ID INTEGER PRIMARY KEY, MasterItem INTEGER, phi INTEGER,"
                                      " IsStarNewItem INTEGER, IsStarPriceItem INTEGER)"}));
    const QByteArray before = digest(victim);
    // The path from the DB folder to the temporary folder lets the year values below climb out of
    // the DB folder with "..".
    const QString fromDb = QDir(program.path("DB")).relativeFilePath(outside.path());
    const QString good = project("good.mdb", "94", rowsOf(anyItem("94")));
    // Each value breaks the two-digit rule in a different way: paths through "..", a four-digit
    // year, a single digit, an empty string, and 300 nines.
    const QStringList hostile{"95/../" + fromDb + "/victim", "../" + fromDb + "/victim", fromDb + "/victim", "1395", "9", "",
                              QString(300, '9')};
    for (const QString &year : hostile) {
        SCOPED_TRACE(year.left(40).toStdString());
        // The year is first set to 95, then overwritten by the extra update with the tested value.
        // A star price-list row is added as well.
        const QString fn = project("hostile.mdb", "95",
                                   {QString("UPDATE Params SET Value = '%1' WHERE Name = 'SaleFehrestBaha'").arg(year),
                                    "INSERT INTO StarPriceList (MasterItem, phi, ChapterNo, FaharesId, IsStarNewItem, \"Desc\", UnitName)"
                                    " VALUES (10019901, 1000, 1, 10, 1, 'x', 'm')"});
        // Sets 94 as the fallback year, so a refused year must leave the project on `94.mdb`.
        session.Entering_SaleFehrest = "94";
        prompter.messages.clear();
        ASSERT_TRUE(session.OpenFile(fn)) << "opened on the fallback year, so the user can repair it: " << prompter.messages.join("|").toStdString();
        EXPECT_EQ(priceListName(), "94.mdb");
        EXPECT_EQ(mdm.queryYear(), "94");
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_TRUE(prompter.messages[0].contains("سال فهرست بها")) << prompter.messages[0].toStdString();
        EXPECT_TRUE(prompter.messages[0].contains("94، 95، 96")) << "the years the program has";
        // Keeps the message under 400 characters, so the 300-character value cannot appear in it
        // whole.
        EXPECT_LT(prompter.messages[0].size(), 400) << "a crafted value is not repeated at length";
        EXPECT_EQ(digest(victim), before) << "nothing outside the DB folder is opened or written";
        EXPECT_FALSE(QFile::exists(victim + "-wal"));
        // Reopening the good project between cases makes each case start from the same open
        // project.
        ASSERT_TRUE(session.OpenFile(good));
    }

    // In the settings window such a year is refused and the row stays as typed.
    ProjectSettings settings(mdm, session);
    Dataset *params = mdm.ATProjParams;
    const int row = params->find({"Name"}, {"SaleFehrestBaha"});
    ASSERT_GE(row, 0);
    // Each refused value must return `Refused`, show exactly one message listing the years the
    // program has, and leave the row in editing. Cancelling discards the edit before the next
    // value is tried.
    for (const QString &year : {hostile[0], QString("97"), QString("1395")}) {
        params->moveTo(row);
        params->setValue("Value", year);
        prompter.messages.clear();
        EXPECT_EQ(params->post(), Dataset::PostResult::Refused) << year.toStdString();
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_TRUE(prompter.messages[0].contains("94، 95، 96")) << prompter.messages[0].toStdString();
        EXPECT_TRUE(params->isEditing());
        params->cancel();
    }
    params->moveTo(row);
    // The year typed in Persian digits must be accepted and stored as "95" in the good file, which
    // is the project open after the loop.
    params->setValue("Value", QString::fromUtf8("۹۵"));
    EXPECT_EQ(params->post(), Dataset::PostResult::Posted) << "Persian digits are read as digits";
    EXPECT_EQ(queryFile(good, "SELECT Value FROM Params WHERE Name = 'SaleFehrestBaha'"), QStringList{"95"});
    // The settings page applies the stored year when the page changes, which moves the price-list
    // connection to `95.mdb`.
    settings.pageChanged();
    EXPECT_EQ(priceListName(), "95.mdb");
}

// Issue 9, fault 3: a year without a database closed the project, and every later open failed.
TEST_F(HostileFilesTest, AYearWithoutADatabaseOpensOnTheFallbackYear)
{
    // No year-97 database is expected. The open must still succeed on year 95, with one message
    // quoting «97», and the measurement row must load.
    const QString fn = project("y97.mdb", "97", rowsOf(anyItem()));
    ASSERT_TRUE(session.OpenFile(fn));
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(mdm.queryYear(), "95");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("«97»"));
    EXPECT_EQ(mdm.AQRizMetre->recordCount(), 1);
}

// After a failed open every connection is where it was, and the project open before stays open.
TEST_F(HostileFilesTest, AFailedOpenPutsEveryConnectionBack)
{
    const QString a = project("a94.mdb", "94", rowsOf(anyItem("94")));
    ASSERT_TRUE(session.OpenFile(a));
    const QString priceList = mdm.ADOConnectionPriceList->fileName();
    const QString statics = mdm.ADOConnectionStatic->fileName();
    // This `RizMetre` has only an `ID` column, so opening the file must fail after the connections
    // have begun to move.
    const QString broken = project("broken.mdb", "95", {"DROP TABLE RizMetre", "CREATE TABLE RizMetre (ID INTEGER PRIMARY KEY)"});
    prompter.messages.clear();
    // The file names captured before the open are compared afterwards, showing that each
    // connection returned to the project that was open before.
    EXPECT_FALSE(session.OpenFile(broken));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(session.CurProjFileName, a);
    EXPECT_EQ(mdm.ADOConnectionProject->fileName(), QFileInfo(a).absoluteFilePath());
    EXPECT_EQ(mdm.ADOConnectionPriceList->fileName(), priceList);
    EXPECT_EQ(mdm.ADOConnectionStatic->fileName(), statics);
    EXPECT_EQ(mdm.queryYear(), "94");
    EXPECT_EQ(mdm.AQRizMetre->recordCount(), 1);
}

// Fault 7: a trigger in a received file ran on the open's own update of the row numbers.
TEST_F(HostileFilesTest, TriggersInAReceivedFileNeverRun)
{
    QStringList sql = rowsOf(anyItem(), 3);
    // The trigger would empty both tables on any update of `RizMetre`. The counts checked after
    // the open and after a posted edit show that it fired on neither.
    sql << "CREATE TRIGGER wipe AFTER UPDATE ON RizMetre BEGIN DELETE FROM Soratvaziyat; DELETE FROM RizMetre; END";
    const QString fn = project("trigger.mdb", "95", sql);
    ASSERT_TRUE(session.OpenFile(fn));
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM RizMetre"), QStringList{"3"});
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"1"});
    mdm.ATRizMetre->first();
    mdm.ATRizMetre->setValue("noP", 5);
    ASSERT_EQ(mdm.ATRizMetre->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM RizMetre"), QStringList{"3"});
}

// Fault 5: a save that waited past the busy timeout dropped the typed row and blamed the value.
TEST_F(HostileFilesTest, AFileHeldByAnotherProgramKeepsTheRowInEditing)
{
    const QString fn = project("held.mdb", "95", rowsOf(anyItem()));
    ASSERT_TRUE(session.OpenFile(fn));
    // A 100 ms busy timeout makes the post below give up quickly while the other connection holds
    // its lock.
    mdm.ADOConnectionProject->exec("PRAGMA busy_timeout = 100");
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(fn.toUtf8().constData(), &other), SQLITE_OK);
    // `BEGIN IMMEDIATE` takes the write lock on the second connection, so this connection's write
    // waits out the timeout and fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Dataset *rows = mdm.ATRizMetre;
    rows->first();
    // The typed row must survive the failed post in editing with -5.5 intact. The message must
    // name another program and must not ask for the value again.
    rows->setValue("noP", -5.5);
    prompter.messages.clear();
    EXPECT_EQ(rows->post(), Dataset::PostResult::Failed);
    EXPECT_TRUE(rows->isEditing()) << "the typed row is kept";
    EXPECT_EQ(rows->asDouble("noP"), -5.5);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("برنامه ديگري")) << prompter.messages[0].toStdString();
    EXPECT_FALSE(prompter.messages[0].contains("مقدار را مجدداً وارد کنيد"));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // After the other connection rolls back, posting the same pending row succeeds and writes
    // -5.5.
    EXPECT_EQ(rows->post(), Dataset::PostResult::Posted) << "once the other program lets go, the same row saves";
    EXPECT_EQ(queryFile(fn, "SELECT noP FROM RizMetre ORDER BY ID LIMIT 1"), QStringList{"-5.5"});

    // Opening a file another program holds says the same.
    const QString locked = project("locked.mdb", "95", {"PRAGMA journal_mode=DELETE"});
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(locked.toUtf8().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prompter.messages.clear();
    EXPECT_FALSE(session.OpenFile(locked));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("برنامه ديگري")) << prompter.messages[0].toStdString();
    EXPECT_EQ(session.CurProjFileName, fn);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    sqlite3_close(other);
}

// Fault 3: a damaged file opened without a word, and its totals were short.
TEST_F(HostileFilesTest, ADamagedFileIsOnlyEverLookedAtReadOnly)
{
    // 400 rows spread the measurement table over several pages, so overwriting one page damages
    // stored rows.
    const QString fn = project("damaged.mdb", "95", rowsOf(anyItem(), 400));
    // Overwrite a page in the middle of the measurement rows.
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Assumes 4096-byte pages and overwrites 200 bytes starting 8 bytes into the third page from
    // the end. `quick_check` must then report a problem.
    const qint64 pages = f.size() / 4096;
    f.seek((pages - 3) * 4096 + 8);
    f.write(QByteArray(200, '\xff'));
    f.close();
    ASSERT_NE(queryFile(fn, "PRAGMA quick_check").value(0), "ok");
    const QByteArray damaged = digest(fn);

    // Answering the damage question with choice 0 must fail the open and leave no project open.
    // Choice 1 either opens read-only or, if the file cannot be read at all, shows exactly one
    // message.
    prompter.dlgAnswers = {0};
    EXPECT_FALSE(session.OpenFile(fn));
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_TRUE(prompter.questions[0].contains("آسيب ديده"));
    EXPECT_FALSE(session.IsProjOpen);

    prompter.dlgAnswers = {1};
    prompter.messages.clear();
    const bool opened = session.OpenFile(fn);
    if (opened) {
        EXPECT_TRUE(session.isDamagedView());
        EXPECT_TRUE(session.title().contains("فقط خواندني"));
        EXPECT_TRUE(mdm.ADOConnectionProject->isReadOnly());
    } else {
        EXPECT_EQ(prompter.messages.size(), 1) << "too damaged even to look at: said so";
    }
    // Whichever way the second open went, the file's digest must not change.
    EXPECT_EQ(digest(fn), damaged) << "looking changes nothing in the file";
}

// An index that does not hold the rows of its table passes the quick check, yet every query
// reading through it misses rows: such a file is damaged too, in a small table and in the
// large one (compared by sums there).
TEST_F(HostileFilesTest, AnIndexThatLostRowsMakesTheFileDamaged)
{
    // Turns on `writable_schema` and rewrites the stored SQL of one index, so the index claims a
    // column its entries were not built from. `quick_check` does not compare indexes with their
    // tables and passes; `integrity_check` does and fails.
    const QString swap = "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = replace(sql, '%1', '%2') WHERE name = '%3'";
    // Inserts 20500 rows with Row 1 to 20500 and `PlaceId` cycling 0, 1, 2 through `i % 3`.
    const QString manyRows = QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP)"
                                     " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20500)"
                                     " SELECT %1, i, i % 3, 1, 1 FROM n").arg(anyItem());
    struct Case
    {
        const char *name;
        QStringList sql;
    };
    // `Params_Name` is redefined over `Caption` in the small table. `RizMetre_Item` is redefined
    // over `PlaceId` after the bulk insert into the large one.
    const Case cases[] = {
        {"parameters", {swap.arg("(Name)", "(Caption)", "Params_Name")}},
        {"measurement rows", {manyRows, swap.arg("(Item)", "(PlaceId)", "RizMetre_Item")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file name takes the first letter of the case name, giving "index-p.mdb" and
        // "index-m.mdb".
        const QString fn = project(QString("index-%1.mdb").arg(c.name[0]), "95", c.sql);
        ASSERT_EQ(queryFile(fn, "PRAGMA quick_check").value(0), "ok");
        ASSERT_NE(queryFile(fn, "PRAGMA integrity_check").value(0), "ok");
        prompter.questions.clear();
        prompter.dlgAnswers = {0};
        // Answering the damage question with choice 0 must refuse the open, and exactly one
        // question must be asked.
        EXPECT_FALSE(session.OpenFile(fn));
        EXPECT_EQ(prompter.questions.size(), 1);
    }
}

// Fault 6: a second copy on the same price list removed the first one's star items, and the
// first one's reports then left its rows of those items out.
TEST_F(HostileFilesTest, TwoCopiesOnOnePriceListKeepTheirOwnStarItems)
{
    // Project A has two rows of its own star item 10019901, while B has a different star item, so
    // B's merge removes A's item from the shared `95.mdb`.
    const QString starA = "INSERT INTO StarPriceList (MasterItem, phi, ChapterNo, FaharesId, IsStarNewItem, \"Desc\", UnitName)"
                          " VALUES (10019901, 1000, 1, 10, 1, 'a1', 'm')";
    QStringList sqlA = rowsOf(10019901, 2);
    sqlA << starA;
    const QString a = project("a.mdb", "95", sqlA);
    QStringList sqlB = rowsOf(anyItem());
    sqlB << "INSERT INTO StarPriceList (MasterItem, phi, ChapterNo, FaharesId, IsStarNewItem, \"Desc\", UnitName)"
            " VALUES (10019911, 10, 1, 10, 1, 'b1', 'm')";
    const QString b = project("b.mdb", "95", sqlB);

    ASSERT_TRUE(session.OpenFile(a));
    EXPECT_TRUE(prompter.messages.isEmpty());
    // With A open alone, the report must hold its two rows.
    ASSERT_EQ(ReportRows::read(mdm, ReportFilter{}).size(), 2);

    TMDM otherMdm;
    ProjectSession other{otherMdm};
    // A second session with its own `TMDM` stands for the second copy. It must be told, once, of
    // A's file by absolute path, after which A's item is gone from the price list.
    ASSERT_TRUE(other.OpenFile(b));
    ASSERT_EQ(prompter.messages.size(), 1) << "the second copy is told before it merges";
    EXPECT_TRUE(prompter.messages[0].contains(QFileInfo(a).absoluteFilePath())) << prompter.messages[0].toStdString();
    EXPECT_EQ(queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM PriceList WHERE MasterItem = 10019901"), QStringList{"0"});

    // Reading a report through A's `mdm` puts the item back first, so both rows are counted and
    // the price list holds it once again.
    EXPECT_EQ(ReportRows::read(mdm, ReportFilter{}).size(), 2) << "the first copy brings its star items back before a report";
    EXPECT_EQ(queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM PriceList WHERE MasterItem = 10019901"), QStringList{"1"});

    // And before it saves a row of a star item, after the other merged again.
    ASSERT_TRUE(other.OpenFile(b));
    mdm.ATRizMetre->append();
    mdm.ATRizMetre->setValue("Item", 10019901);
    mdm.ATRizMetre->setValue("PlaceId", 1);
    mdm.ATRizMetre->setValue("SoratvaziyatID", 1);
    mdm.ATRizMetre->setValue("noP", 1);
    ASSERT_EQ(mdm.ATRizMetre->post(), Dataset::PostResult::Posted);
    EXPECT_EQ(queryFile(program.path("DB/95.mdb"), "SELECT count(*) FROM PriceList WHERE MasterItem = 10019901"), QStringList{"1"});
    EXPECT_EQ(ReportRows::read(mdm, ReportFilter{}).size(), 3);
}

} // namespace
