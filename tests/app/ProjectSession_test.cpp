/*
 * Tests the project session through its public calls, as a user would drive it. Each test copies
 * the Proj.mdb template into a fresh program folder and adds its own rows with makeDatabase. It
 * then calls OpenFile, NewProject, SaveAs or the command-line helpers. The user's answers go
 * through a RecordingPrompter: its answer lists are filled before a call, and its messages and
 * questions are read after it. The checks cover four things: the year read from the file and the
 * price list it selects, what stays open after a refusal, which files are written, and the star
 * items copied into the year's price list.
 */
#include "app/CommandLine.h"
#include "app/ProjectSession.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"
#include "util/ufile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ProjectSessionTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};

    // Copies the template, sets SaleFehrestBaha to year and then runs extra in order. The file is
    // complete on disk before any test opens it.
    QString project(const QString &name, const QString &year = "95", const QStringList &extra = {})
    {
        const QString fn = program.copyOf("Proj.mdb", name);
        QStringList sql{QString("UPDATE Params SET Value = '%1' WHERE Name = 'SaleFehrestBaha'").arg(year)};
        sql << extra;
        EXPECT_TRUE(makeDatabase(fn, sql));
        return fn;
    }
    // Reads phi, as text, from the ATQPL row whose MasterItem is item.
    QString priceOf(qint64 item) { return mdm.ATQPL->lookup("MasterItem", item, "phi").toString(); }
    // The smallest priced item of that year's list, so the rows that use it are priced on open.
    qint64 anyItem(const QString &year)
    {
        return queryFile(program.path("DB/" + year + ".mdb"), "SELECT min(MasterItem) FROM PriceList WHERE phi > 0")
            .value(0).toLongLong();
    }
    // The recent-files list recorded by OpenFile, with the latest first, so value(0) is the last
    // file opened or refused.
    QStringList recent()
    {
        QStringList l;
        ufile::GetFileOpenNameFromReg(l);
        return l;
    }
};

TEST_F(ProjectSessionTest, OpenNumbersRowsReadsTheYearAndPointsEveryQueryAtIt)
{
    const qint64 item = anyItem("94");
    const QString fn = project("a.mdb", "94",
                               {"INSERT INTO Places (PlaceName) VALUES ('p')",
                                "INSERT INTO Soratvaziyat (SoratvaziyatNo) VALUES (1)",
                                QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, ZaribP) VALUES"
                                        " (%1, 0, 1, 1, 2, 1), (%1, 7, 1, 1, 3, 1), (%1, 0, 1, 1, 4, 1)").arg(item)});
    ASSERT_TRUE(session.OpenFile(fn));
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(session.CurProjFileName, fn);
    EXPECT_EQ(session.title(), " Sorvanek [" + fn + "]");
    // The rows saved with Row 0 are numbered on open. ID 1 gets 1 and ID 3 gets 3, while ID 2
    // keeps its 7.
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(r) FROM (SELECT \"Row\" || '=' || ID AS r FROM RizMetre ORDER BY ID)"), QStringList{"1=1,7=2,3=3"});
    EXPECT_EQ(mdm.queryYear(), "94");
    for (QueryDataset *q : mdm.crossDatabaseQueries()) {
        // Each cross-database query names the year's file after "[DB\", with a backslash.
        EXPECT_TRUE(q->sql().contains("[DB\\94.mdb")) << q->objectName().toStdString();
        EXPECT_TRUE(q->isActive()) << q->objectName().toStdString();
    }
    EXPECT_TRUE(QFileInfo(mdm.ADOConnectionPriceList->fileName()).fileName() == "94.mdb");
    EXPECT_EQ(recent().value(0), fn);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ProjectSessionTest, YearsFollowTheProjectOpenedLast)
{
    const qint64 item = anyItem("94");
    const QStringList rows{"INSERT INTO Places (PlaceName) VALUES ('p')",
                           QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, ZaribP) VALUES (%1, 1, 1, 1, 1, 1)").arg(item)};
    const QString a = project("a94.mdb", "94", rows);
    const QString b = project("b95.mdb", "95", rows);
    const QString price94 = queryFile(program.path("DB/94.mdb"), QString("SELECT phi FROM PriceList WHERE MasterItem = %1").arg(item)).value(0);
    const QString price95 = queryFile(program.path("DB/95.mdb"), QString("SELECT phi FROM PriceList WHERE MasterItem = %1").arg(item)).value(0);
    ASSERT_NE(price94, price95);
    // Opening a again after b shows that the year is read on every open, not kept from the first.
    for (const auto &[fn, price, year] : {std::tuple{a, price94, "94"}, {b, price95, "95"}, {a, price94, "94"}}) {
        ASSERT_TRUE(session.OpenFile(fn));
        ASSERT_EQ(mdm.AQRizMetre->recordCount(), 1) << year;
        EXPECT_EQ(mdm.AQRizMetre->asString("phi"), price) << year;
        mdm.ATRizMetre->first();
        EXPECT_EQ(mdm.ATRizMetre->asMoney("phi"), Money::fromVariant(price)) << year;
        for (QueryDataset *q : mdm.crossDatabaseQueries())
            EXPECT_EQ(DbConnection::pointToYear(q->sql(), year), q->sql()) << q->objectName().toStdString();
    }
}

TEST_F(ProjectSessionTest, MissingYearParameterFallsBackToTheRememberedYear)
{
    // With the year parameter gone, the open still succeeds, falls back to the remembered 95 and
    // prompts once.
    const QString fn = project("noyear.mdb", "95", {"DELETE FROM Params WHERE Name = 'SaleFehrestBaha'"});
    ASSERT_TRUE(session.OpenFile(fn));
    EXPECT_EQ(mdm.queryYear(), "95");
    EXPECT_EQ(prompter.messages, QStringList{"پارامتر   را از تنظيمات مقدار دهي کنيد "});

    // Entering_SaleFehrest is the remembered year, so changing it moves the next open of the same
    // file to 94.
    session.Entering_SaleFehrest = "94";
    ASSERT_TRUE(session.OpenFile(fn));
    EXPECT_EQ(mdm.queryYear(), "94");
}

TEST_F(ProjectSessionTest, FailedOpensLeaveTheProjectOpenBefore)
{
    const QString good = project("good.mdb");
    QFile text(program.path("notes.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    const QString foreign = program.path("foreign.mdb");
    ASSERT_TRUE(makeDatabase(foreign, {"CREATE TABLE Something (ID INTEGER)"}));

    // The three bad files are 4096 bytes of text, a database without the project's tables, and a
    // path with no file.
    for (const QString &bad : {program.path("notes.mdb"), foreign, program.path("missing.mdb")}) {
        ASSERT_TRUE(session.OpenFile(good));
        prompter.messages.clear();
        EXPECT_FALSE(session.OpenFile(bad)) << bad.toStdString();
        EXPECT_EQ(prompter.messages.size(), 1) << bad.toStdString();
        EXPECT_TRUE(session.IsProjOpen);
        EXPECT_EQ(session.CurProjFileName, good);
        EXPECT_EQ(session.title(), " Sorvanek [" + good + "]");
        // A refused file still goes to the top of the recent list.
        EXPECT_EQ(recent().value(0), bad) << "still recorded as opened last";
        EXPECT_TRUE(mdm.ATRizMetre->isActive());
        EXPECT_TRUE(mdm.ADOConnectionPriceList->isOpen()) << "the price list stays usable";
    }

    // With no project open before, none is open after.
    TMDM fresh;
    ProjectSession first{fresh};
    first.connectDefaultPriceList();
    prompter.messages.clear();
    EXPECT_FALSE(first.OpenFile(foreign));
    EXPECT_FALSE(first.IsProjOpen);
    EXPECT_EQ(first.title(), "Sorvanek 95");
    EXPECT_FALSE(fresh.ATRizMetre->isActive());
    EXPECT_TRUE(fresh.ADOConnectionPriceList->isOpen());
    prompter.messages.clear();
    // With no project open, the check returns true and tells the user once.
    EXPECT_TRUE(first.CheckIsCloseProj());
    EXPECT_EQ(prompter.messages, QStringList{"ابتدا ميبايست يک پروژه ايجاد و يا باز شود"});
}

TEST_F(ProjectSessionTest, NewProjectOverAnExistingName)
{
    const QString existing = project("old.mdb", "95", {"INSERT INTO Places (PlaceName) VALUES ('kept')"});
    const QString chosen = program.path("old.txt"); // the extension becomes .mdb

    // answers are the dialog choices in order and names the save-dialog answers. created is the
    // expected result of NewProject, and places is the Places count of the existing file
    // afterwards.
    struct Case { QList<int> answers; QStringList names; bool created; QString places; };
    // Choice 0 cancels, 1 asks for another name and 2 overwrites. After an overwrite the file is a
    // fresh template with no Places.
    const Case cases[] = {
        {{0}, {chosen}, false, "1"},                    // cancel
        {{1}, {chosen}, false, "1"},                    // choose another name, then cancel the dialog
        {{1, 2}, {chosen, chosen}, true, "0"},          // another name, same again, overwrite
    };
    for (const Case &c : cases) {
        // Rebuilt for each case, so the file overwritten by one case does not carry into the next.
        project("old.mdb", "95", {"INSERT INTO Places (PlaceName) VALUES ('kept')"});
        prompter.dlgAnswers = c.answers;
        prompter.saveAnswers = c.names;
        prompter.questions.clear();
        EXPECT_EQ(session.NewProject(), c.created);
        // One question is asked each time the chosen name already exists.
        EXPECT_EQ(prompter.questions.size(), c.answers.size());
        EXPECT_EQ(queryFile(existing, "SELECT count(*) FROM Places"), QStringList{c.places});
    }
    EXPECT_EQ(session.CurProjFileName, existing);

    // A name with no extension gets .mdb and becomes the open project.
    prompter.saveAnswers = {program.path("fresh")};
    ASSERT_TRUE(session.NewProject());
    EXPECT_EQ(session.CurProjFileName, program.path("fresh.mdb"));
}

TEST_F(ProjectSessionTest, NewProjectWithoutItsTemplateLeavesTheExistingFileAndTheOpenProject)
{
    const QString existing = project("old.mdb", "95", {"INSERT INTO Places (PlaceName) VALUES ('kept')"});
    ASSERT_TRUE(session.OpenFile(existing));
    // With the template removed, the new project cannot be built, even though overwriting was
    // chosen.
    ASSERT_TRUE(QFile::remove(program.path("DB/Proj.mdb")));
    prompter.dlgAnswers = {2}; // overwrite
    prompter.saveAnswers = {existing};
    EXPECT_FALSE(session.NewProject());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("پروژه جديد ساخته نشد: ")) << prompter.messages[0].toStdString();
    // The existing file keeps its row, so the old file is not touched before the new one is built.
    EXPECT_EQ(queryFile(existing, "SELECT PlaceName FROM Places"), QStringList{"kept"});
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(session.CurProjFileName, existing);
    EXPECT_EQ(QDir(program.path()).entryList({"old.mdb.*", "*.tmp"}, QDir::Files), QStringList{})
        << "no temporary copy is left behind";
}

TEST_F(ProjectSessionTest, AProjectGivenOnTheCommandLineOpensAtStart)
{
    const QString fn = project("given.mdb");
    // With no argument after the program name the result is empty, and openProject below then
    // opens nothing yet returns true.
    EXPECT_EQ(CommandLine::projectFile({"sorvanek"}), QString());
    EXPECT_EQ(CommandLine::projectFile({"sorvanek", "--reverse", fn}), QFileInfo(fn).absoluteFilePath()) << "options are skipped";
    EXPECT_TRUE(CommandLine::openProject(session, {"sorvanek"}));
    EXPECT_FALSE(session.IsProjOpen);

    // A path relative to the folder the program is started in.
    const QString cwd = QDir::currentPath();
    // A relative name is resolved against the current folder. The folder is restored right after
    // the call so other tests do not see it changed.
    QDir::setCurrent(program.path());
    EXPECT_EQ(CommandLine::projectFile({"sorvanek", "given.mdb"}), QFileInfo(fn).absoluteFilePath());
    EXPECT_TRUE(CommandLine::openProject(session, {"sorvanek", "given.mdb"}));
    QDir::setCurrent(cwd);
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(QFileInfo(session.CurProjFileName), QFileInfo(fn));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();

    EXPECT_FALSE(CommandLine::openProject(session, {"sorvanek", program.path("missing.mdb")}));
    ASSERT_EQ(prompter.messages.size(), 1);
    // A missing file gives false and one message naming the path with native separators.
    EXPECT_EQ(prompter.messages[0], QString("فايل «%1» پيدا نشد.").arg(QDir::toNativeSeparators(program.path("missing.mdb"))));
}

TEST_F(ProjectSessionTest, SaveUnderANewName)
{
    const QString fn = project("a.mdb", "95", {"INSERT INTO Places (PlaceName) VALUES ('x')"});
    ASSERT_TRUE(session.OpenFile(fn));
    mdm.ATPlaces->append();
    mdm.ATPlaces->setValue("PlaceName", "y");
    // The posted row exists only in the open file, so the copy below shows whether SaveAs carries
    // it over.
    ASSERT_EQ(mdm.ATPlaces->post(), Dataset::PostResult::Posted);

    const QString other = project("other.mdb");
    const QByteArray before = [&] { QFile f(other); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    prompter.saveAnswers = {other};
    // The chosen name already exists, so SaveAs refuses with one message and leaves that file byte
    // for byte as it was.
    EXPECT_FALSE(session.SaveAs());
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "an existing file is never overwritten";
    EXPECT_EQ(prompter.messages.size(), 1);

    prompter.saveAnswers = {program.path("copy.mdb")};
    ASSERT_TRUE(session.SaveAs());
    // The copy holds the posted row y next to the template row x.
    EXPECT_EQ(queryFile(program.path("copy.mdb"), "SELECT group_concat(PlaceName) FROM Places"), QStringList{"x,y"});
    EXPECT_EQ(session.CurProjFileName, fn) << "work goes on in the open file";
    // The copy is not recorded in the recent list.
    EXPECT_NE(recent().value(0), program.path("copy.mdb"));
}

TEST_F(ProjectSessionTest, StarItemsOfTheProjectOpenedLastAreTheOnesInThePriceList)
{
    // The first star-priced item of the 95 list, which receives project a's agreed price below.
    const QString starPriced = queryFile(program.path("DB/95.mdb"),
                                         "SELECT MasterItem FROM PriceList WHERE IsStarPriceItem = 1 ORDER BY MasterItem LIMIT 1").value(0);
    ASSERT_FALSE(starPriced.isEmpty());
    const qint64 plain = anyItem("95");
    const QString newItems = "INSERT INTO StarPriceList (MasterItem, phi, ChapterNo, FaharesId, IsStarNewItem, \"Desc\", UnitName) VALUES ";
    const QString a = project("a.mdb", "95",
                              {newItems + "(10019901, 1000, 1, 10, 1, 'a1', 'm'), (10019902, 2000, 1, 10, 1, 'a2', 'm'), (10019903, 3000, 1, 10, 1, 'a3', 'm')",
                               QString("INSERT INTO StarPriceList_Phi (MasterItem, phi, IsStarPriceItem) VALUES (%1, 777000.6, 1), (%2, 5, 1)").arg(starPriced).arg(plain)});
    const QString b = project("b.mdb", "95", {newItems + "(10019911, 10, 1, 10, 1, 'b1', 'm'), (10019912, 20, 1, 10, 1, 'b2', 'm')"});
    const QString plainPrice = queryFile(program.path("DB/95.mdb"), QString("SELECT phi FROM PriceList WHERE MasterItem = %1").arg(plain)).value(0);

    ASSERT_TRUE(session.OpenFile(a));
    const QString pl = program.path("DB/95.mdb");
    // After project a is opened, the year's price file holds exactly a's three new star items.
    EXPECT_EQ(queryFile(pl, "SELECT group_concat(MasterItem) FROM (SELECT MasterItem FROM PriceList WHERE IsStarNewItem = 1 ORDER BY MasterItem)"),
              QStringList{"10019901,10019902,10019903"});
    // 777000.6 is stored as 777001.
    EXPECT_EQ(priceOf(starPriced.toLongLong()), "777001") << "agreed prices are whole rials";
    EXPECT_EQ(priceOf(plain), plainPrice) << "a price for an item that is not star-priced changes nothing";
    EXPECT_EQ(priceOf(10019902), "2000") << "the items view shows the merged items";

    ASSERT_TRUE(session.OpenFile(b));
    EXPECT_EQ(queryFile(pl, "SELECT group_concat(MasterItem) FROM (SELECT MasterItem FROM PriceList WHERE IsStarNewItem = 1 ORDER BY MasterItem)"),
              QStringList{"10019911,10019912"});
    // Project b has no agreed prices, so every star-priced item of the list is back at 0, a's
    // 777001 included.
    EXPECT_EQ(queryFile(pl, "SELECT count(*) FROM PriceList WHERE IsStarPriceItem = 1 AND phi <> 0"), QStringList{"0"});
}

} // namespace
