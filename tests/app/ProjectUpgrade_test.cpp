/*
 * Tests upgrading project files to the current schema through ProjectUpgrade. oldProject builds
 * files in the oldest layout from oldestSchema(), and currentProject fills a copy of the template.
 * upgrade.upgrade() runs on these files, and dump() and columns() read back the schema and rows
 * through queryFile. Before-and-after dumps must match exactly when nothing should change. The
 * checks cover the template's tables, columns and indexes, the measures moved into the P set, the
 * rows put into one statement, repeat runs, failures that must leave the file intact, files that
 * are not projects, and which project the session has open before and after. Messages go through a
 * RecordingPrompter and are compared whole.
 */
#include "app/ProjectSession.h"
#include "app/ProjectUpgrade.h"
#include "data/TMDM.h"
#include "support/ProgramFolder.h"
#include "support/RecordingPrompter.h"
#include "support/TempDatabase.h"
#include "util/db/DbConnection.h"
#include "util/db/QueryDataset.h"
#include "util/db/TableDataset.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

namespace {

// Shown first when a row's item is in no price list, before the upgrade's own refusal message.
const QString ItemMissing = QStringLiteral("آیتم در فهارس موجود نیست");

// A project file as the oldest versions wrote it: one set of measures per row, no
// statements, five coefficients per discipline, no transport tables, no chapter
// defaults, amounts as plain numbers.
QStringList oldestSchema()
{
    // ProjAnayse.Mablagh is DOUBLE here, and PiecesAGroupCouldNotAddAreNamed expects it as
    // CURRENCY after the upgrade.
    return {
        "CREATE TABLE Places (ID INTEGER PRIMARY KEY AUTOINCREMENT, PlaceName VARCHAR(50), done BOOLEAN, IdSuratha INTEGER)",
        "CREATE TABLE RizMetre (ID INTEGER PRIMARY KEY AUTOINCREMENT, Item INTEGER, \"Row\" INTEGER DEFAULT 0,"
        " PlaceId INTEGER, Notify VARCHAR(255), Note VARCHAR(255), no DOUBLE, length DOUBLE, width DOUBLE,"
        " height DOUBLE, Weight DOUBLE, Quantity DOUBLE, IsStar BOOLEAN DEFAULT 0)",
        "CREATE TABLE Params (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(255), Caption VARCHAR(255), Value VARCHAR(255))",
        "CREATE TABLE ProjFahares (ID INTEGER PRIMARY KEY AUTOINCREMENT, Code INTEGER, Name VARCHAR(255), FaharesId INTEGER,"
        " ZaribPeyman DOUBLE DEFAULT 1, ZaribBalaSari DOUBLE DEFAULT 1, ZaribMantaghe DOUBLE DEFAULT 1,"
        " ZaribTajhizKargah DOUBLE DEFAULT 1, ZaribSayer DOUBLE DEFAULT 1, Percent DOUBLE, MablaghBaravord DOUBLE)",
        "CREATE TABLE StarPriceList (ID INTEGER PRIMARY KEY AUTOINCREMENT, MasterItem INTEGER, phi CURRENCY, ChapterNo INTEGER,"
        " FaharesId INTEGER, IsStarNewItem BOOLEAN, IsStarPriceItem BOOLEAN, \"Desc\" VARCHAR(255), Summery TEXT, UnitName VARCHAR(255))",
        "CREATE TABLE StarPriceList_Phi (ID INTEGER PRIMARY KEY AUTOINCREMENT, MasterItem INTEGER, phi CURRENCY, ChapterNo INTEGER,"
        " FaharesId INTEGER, IsStarNewItem BOOLEAN, IsStarPriceItem BOOLEAN, \"Desc\" VARCHAR(255), Summery TEXT, UnitName VARCHAR(255))",
        "CREATE TABLE ProjAnayse (ID INTEGER PRIMARY KEY AUTOINCREMENT, MasterItem INTEGER, Qty DOUBLE, IsIn65 BOOLEAN,"
        " IsStar BOOLEAN, phiP DOUBLE, Mablagh DOUBLE)",
        "CREATE INDEX ProjAnayse_MasterItem ON ProjAnayse (MasterItem)",
        "CREATE TABLE ProjAnalyseDet (ID INTEGER PRIMARY KEY AUTOINCREMENT, ResCode INTEGER, QtyP DOUBLE, CoefP DOUBLE)",
        "CREATE TABLE ProjRes (ID INTEGER PRIMARY KEY AUTOINCREMENT, PRCode INTEGER, Category INTEGER, ResDesc VARCHAR(255),"
        " phiP INTEGER, UnitName VARCHAR(255))",
        "CREATE TABLE AnalChapters (ID INTEGER PRIMARY KEY AUTOINCREMENT, FaharesId INTEGER, ChapterNo INTEGER,"
        " ChapterName VARCHAR(50), \"Rows\" INTEGER, AnalRows INTEGER, Percent DOUBLE, BaravordPercent DOUBLE,"
        " Paye DOUBLE, GPaye DOUBLE)",
    };
}

// One text per table and index (its definition) and per stored row (every value quoted),
// so two dumps are equal exactly when the files hold the same schema and content.
QStringList dump(const QString &fn)
{
    // Lists every schema object with its CREATE text, so added columns, tables or indexes change
    // the dump.
    QStringList out = queryFile(fn, "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master ORDER BY type, name");
    // sqlite_sequence is a table too, so the AUTOINCREMENT counters are compared as well.
    for (const QString &table : queryFile(fn, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        QStringList values;
        for (const QString &c : queryFile(fn, QString("SELECT name FROM pragma_table_info('%1')").arg(table)))
            values << QString("quote(\"%1\")").arg(c);
        // Rows are joined with commas in rowid order, so a reordering or a changed value shows as
        // a different line.
        for (const QString &row : queryFile(fn, QString("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(values.join(" || ',' || "), table)))
            out << table + ": " + row;
    }
    return out;
}

// Column name -> "type notnull default pk" of every column of a table.
QMap<QString, QString> columns(const QString &fn, const QString &table)
{
    QMap<QString, QString> out;
    // The value keeps type, notnull, default and pk, with the type upper-cased and "-" for no
    // default, for example "CURRENCY|0|-|0". The type is upper-cased so a declared type differing
    // only in letter case compares equal.
    const QStringList rows = queryFile(fn, QString("SELECT name || '|' || upper(type) || '|' || \"notnull\" || '|' || ifnull(dflt_value, '-')"
                                                   " || '|' || pk FROM pragma_table_info('%1')").arg(table));
    for (const QString &r : rows)
        out.insert(r.section('|', 0, 0), r.section('|', 1));
    return out;
}

class ProjectUpgradeTest : public ::testing::Test
{
protected:
    ProgramFolder program;
    RecordingPrompter prompter;
    TMDM mdm;
    ProjectSession session{mdm};
    // Built after session because it takes both mdm and the session.
    ProjectUpgrade upgrade{mdm, session};

    void SetUp() override { session.connectDefaultPriceList(); }

    qint64 item(int n = 0)
    {
        // The n-th priced item of the 95 list, so item(0) and item(1) are two different items that
        // exist.
        return queryFile(program.path("DB/95.mdb"), QString("SELECT MasterItem FROM PriceList WHERE phi > 0 ORDER BY MasterItem LIMIT 1 OFFSET %1").arg(n))
            .value(0).toLongLong();
    }
    QString template_() { return program.path("DB/Proj.mdb"); }

    // Three rows in two places, Row order differing from ID order; the third row has
    // measures left empty.
    QString oldProject(const QString &name, const QStringList &extra = {})
    {
        const QString fn = program.path(name);
        QStringList sql = oldestSchema();
        sql << "INSERT INTO Params (Name, Caption, Value) VALUES ('SaleFehrestBaha', 'سال فهرست بها', '95')"
            << "INSERT INTO Places (PlaceName) VALUES ('ساختمان اصلي'), ('محوطه')"
            << QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, Notify, no, length, width, height, Weight, Quantity) VALUES"
                       " (%1, 2, 1, 'پي', 2, 3.5, 0, 0.5, 0, 0),"
                       " (%2, 1, 2, 'ديوار', 1, 1, 1, 1, 7.25, 12.5),"
                       " (%1, 3, 1, 'کف', NULL, 4, NULL, NULL, NULL, NULL)").arg(item(0)).arg(item(1))
            << "INSERT INTO ProjFahares (Code, Name, FaharesId, ZaribPeyman, MablaghBaravord) VALUES (1, 'ابنيه', 1, 1.2, 123456789.25)"
            << "INSERT INTO ProjAnayse (MasterItem, Qty, phiP, Mablagh) VALUES (1010101, 3, 1500.5, 4501.5)"
            << "INSERT INTO ProjAnayse (MasterItem, Qty, phiP, Mablagh) VALUES (1010102, 1, 10, 10)"
            << "DELETE FROM ProjAnayse WHERE ID = 2" // the counter must not give 2 again
            << "INSERT INTO AnalChapters (FaharesId, ChapterNo, ChapterName, Paye, GPaye) VALUES (1, 2, 'خاکبرداري', 1000.75, 20)";
        sql << extra;
        EXPECT_TRUE(makeDatabase(fn, sql));
        return fn;
    }
    QString currentProject(const QString &name)
    {
        const QString fn = program.copyOf("Proj.mdb", name);
        EXPECT_TRUE(makeDatabase(fn, {
            "INSERT INTO Places (PlaceName) VALUES ('p')",
            "INSERT INTO Soratvaziyat (SoratvaziyatNo, StartDate, EndDate, type) VALUES (1, 950101, 950230, 'موقت'), (2, 950301, 950330, NULL)",
            QString("INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, noP, lengthP, noN, ZaribP) VALUES"
                    " (%1, 1, 1, 1, 2, 3, 2, 0), (%1, 2, 1, 2, 5, 0, 0, 1.1)").arg(item(0)),
            // Saving the first row again would give it this coefficient.
            QString("INSERT INTO ProjChapterCoefDefault (ProjFaharesId, ChapterNo, Coef) VALUES (%1, %2, 1.3)")
                .arg(QString::number(item(0)).left(2).toInt()).arg(QString::number(item(0)).mid(2, 2).toInt()),
        }));
        return fn;
    }
};

TEST_F(ProjectUpgradeTest, AnOldFileGetsEveryTableAndColumnOfANewProject)
{
    // The oldest form, and one that already had the place parent column.
    for (const bool withParent : {false, true}) {
        SCOPED_TRACE(withParent ? "with Parent" : "oldest");
        const QString fn = oldProject(withParent ? "parent.mdb" : "oldest.mdb",
                                      withParent ? QStringList{"ALTER TABLE Places ADD COLUMN Parent INTEGER"} : QStringList{});
        prompter.messages.clear();
        ASSERT_TRUE(upgrade.upgrade(fn));
        EXPECT_EQ(prompter.messages, QStringList{"فايل «" + fn + "» بروز رساني شد."});

        // sqlite_sequence is left out because its columns are SQLite's own. Every other template
        // table must exist, and each of its columns must match in type, notnull, default and pk.
        for (const QString &table : queryFile(template_(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'")) {
            const QMap<QString, QString> expected = columns(template_(), table);
            const QMap<QString, QString> got = columns(fn, table);
            ASSERT_FALSE(got.isEmpty()) << table.toStdString();
            for (auto c = expected.begin(); c != expected.end(); ++c)
                EXPECT_EQ(got.value(c.key()), c.value()) << (table + "." + c.key()).toStdString();
        }
        // The old measures stay in the file, unread.
        EXPECT_EQ(columns(fn, "RizMetre").size(), columns(template_(), "RizMetre").size() + 6);
        // Indexes with no sql are the ones SQLite builds for constraints, so only declared indexes
        // are compared.
        const QStringList indexes = queryFile(template_(), "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
        EXPECT_EQ(queryFile(fn, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"), indexes);
    }
}

TEST_F(ProjectUpgradeTest, RowsGoIntoOneStatementWithTheirMeasuresInTheContractorsSet)
{
    const QString fn = oldProject("old.mdb");
    ASSERT_TRUE(upgrade.upgrade(fn));

    // One statement is made, with ID and number 1 and no dates or type.
    EXPECT_EQ(queryFile(fn, "SELECT ID || ':' || SoratvaziyatNo || ':' || ifnull(StartDate, '-') || ':' || ifnull(EndDate, '-')"
                            " || ':' || ifnull(type, '-') FROM Soratvaziyat"),
              QStringList{"1:1:-:-:-"});
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(s) FROM (SELECT SoratvaziyatID AS s FROM RizMetre ORDER BY ID)"), QStringList{"1,1,1"});
    // P takes the old set exactly (empty as 0); N and K start at 0.
    EXPECT_EQ(queryFile(fn, "SELECT noP || ' ' || lengthP || ' ' || widthP || ' ' || heightP || ' ' || WeightP || ' ' || QuantityP"
                            " || ' | ' || (noN + lengthN + widthN + heightN + WeightN + QuantityN + noK + lengthK + widthK + heightK + WeightK + QuantityK)"
                            " FROM RizMetre ORDER BY ID"),
              (QStringList{"2.0 3.5 0.0 0.5 0.0 0.0 | 0.0", "1.0 1.0 1.0 1.0 7.25 12.5 | 0.0", "0.0 4.0 0.0 0.0 0.0 0.0 | 0.0"}));
    // What was not the upgrade's stays as it was.
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(r, ' ') FROM (SELECT Item || '/' || \"Row\" || '/' || PlaceId || '/' || Notify AS r FROM RizMetre ORDER BY ID)"),
              QStringList{QString("%1/2/1/پي %2/1/2/ديوار %1/3/1/کف").arg(item(0)).arg(item(1))});
    // ZaribPeymanS and ZaribSayerS are new columns and read 1.0. The old ZaribPeyman and the
    // amount keep their values.
    EXPECT_EQ(queryFile(fn, "SELECT ZaribPeyman || ' ' || ZaribPeymanS || ' ' || ZaribSayerS || ' ' || MablaghBaravord FROM ProjFahares"),
              QStringList{"1.2 1.0 1.0 123456789.25"});
    EXPECT_EQ(queryFile(fn, "SELECT ID || ' ' || phiP || ' ' || Mablagh FROM ProjAnayse"), QStringList{"1 1500.5 4501.5"});
    // The counter stays at 2, so the ID deleted in oldProject is not given out again.
    EXPECT_EQ(queryFile(fn, "SELECT seq FROM sqlite_sequence WHERE name = 'ProjAnayse'"), QStringList{"2"});
    EXPECT_EQ(queryFile(fn, "SELECT Paye || ' ' || GPaye || ' ' || ChapterName FROM AnalChapters"), QStringList{"1000.75 20 خاکبرداري"});

    // The upgraded file opens as a project and its rows are priced.
    ASSERT_TRUE(session.OpenFile(fn));
    QueryDataset *priced = mdm.AQRizMetre;
    ASSERT_EQ(priced->recordCount(), 3);
    QStringList values;
    for (int i = 0; i < priced->recordCount(); ++i)
        values << priced->valueAt(i, "ValueP").toString();
    // Sorted as text, so "12.5" comes before "3.5".
    values.sort();
    EXPECT_EQ(values, (QStringList{"12.5", "3.5", "4"}));
}

TEST_F(ProjectUpgradeTest, ACurrentFileComesOutUnchanged)
{
    const QString fn = currentProject("current.mdb");
    const QStringList before = dump(fn);
    ASSERT_TRUE(upgrade.upgrade(fn));
    EXPECT_EQ(dump(fn), before);
}

TEST_F(ProjectUpgradeTest, ASecondRunChangesNothingAndNeverCarriesTheOldMeasuresAgain)
{
    const QString fn = oldProject("old.mdb");
    ASSERT_TRUE(upgrade.upgrade(fn));
    // The user corrects a measure after the upgrade; the old set must not come back.
    ASSERT_TRUE(makeDatabase(fn, {"UPDATE RizMetre SET noP = 9 WHERE ID = 1"}));
    const QStringList once = dump(fn);
    ASSERT_TRUE(upgrade.upgrade(fn));
    // The second run changes nothing, and the corrected 9 is not overwritten by the old measures.
    EXPECT_EQ(dump(fn), once);
    EXPECT_EQ(queryFile(fn, "SELECT noP FROM RizMetre WHERE ID = 1"), QStringList{"9.0"});
}

TEST_F(ProjectUpgradeTest, RowsOfAFileWithStatementsKeepTheirStatement)
{
    // A later form: statements exist, but the rows still have the single set.
    const QString fn = oldProject("statements.mdb", {
        "ALTER TABLE Places ADD COLUMN Parent INTEGER",
        "ALTER TABLE Places ADD COLUMN SoratvaziyatID INTEGER",
        "CREATE TABLE Soratvaziyat (ID INTEGER PRIMARY KEY AUTOINCREMENT, SoratvaziyatNo INTEGER, StartDate INTEGER, EndDate INTEGER, type VARCHAR(50))",
        "INSERT INTO Soratvaziyat (SoratvaziyatNo, type) VALUES (1, 'موقت'), (2, 'قطعي')",
        "ALTER TABLE RizMetre ADD COLUMN SoratvaziyatID INTEGER",
        "UPDATE RizMetre SET SoratvaziyatID = 2 WHERE ID = 2",
    });
    ASSERT_TRUE(upgrade.upgrade(fn));
    // Rows with no statement get 1, and row 2 keeps its 2.
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(r) FROM (SELECT ID || '=' || SoratvaziyatID AS r FROM RizMetre ORDER BY ID)"), QStringList{"1=1,2=2,3=1"});
    // The file already has statements, so no new one is added.
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"2"});
    EXPECT_EQ(queryFile(fn, "SELECT group_concat(q) FROM (SELECT QuantityP AS q FROM RizMetre ORDER BY ID)"), QStringList{"0.0,12.5,0.0"});
}

TEST_F(ProjectUpgradeTest, PiecesAGroupCouldNotAddAreNamed)
{
    // The place statement column without the statements: the statements group is skipped
    // from its first step, so its tables and columns are still missing afterwards.
    const QString fn = oldProject("odd.mdb", {"ALTER TABLE Places ADD COLUMN SoratvaziyatID INTEGER"});
    ASSERT_TRUE(upgrade.upgrade(fn));
    // The upgrade still succeeds, and the message lists each missing table and Table.column
    // separated by the Persian comma.
    EXPECT_EQ(prompter.messages, QStringList{"فايل «" + fn + "» بروز رساني شد، ولي اين جدول ها و ستون ها هنوز در آن نيست: "
                                             "HamlMats، HamlMatsDet، RizMetre.SoratvaziyatID، RizMetre.IsAutoGen، "
                                             "RizMetre.IsPayeKar، RizMetre.Zarib، Soratvaziyat"});
    // What the other groups do is done.
    EXPECT_EQ(queryFile(fn, "SELECT QuantityP FROM RizMetre WHERE ID = 2"), QStringList{"12.5"});
    // The type change of ProjAnayse.Mablagh comes from another group and is done despite the
    // skipped one.
    EXPECT_EQ(columns(fn, "ProjAnayse").value("Mablagh"), "CURRENCY|0|-|0");
}

TEST_F(ProjectUpgradeTest, AFailureLeavesTheFileAsItWas)
{
    struct Case
    {
        const char *name;
        QStringList extra;
        // A message containing %1 gets the file path.
        QStringList messages; // %1 is the file
    };
    // Both stop the row pass, after the first groups have changed the schema.
    const QList<Case> cases = {
        {"item in no price list",
         {"INSERT INTO RizMetre (Item, \"Row\", PlaceId, no) VALUES (99999999, 4, 1, 1)"},
         {ItemMissing, "فايل «%1» بروز رساني نشد و بدون تغيير ماند: آيتم 99999999 در فهرست بهاي سال 95 نيست."}},
        // Triggers never run, so the refusal is a constraint the file carries.
        {"row the database refuses",
         {"ALTER TABLE RizMetre ADD COLUMN SoratvaziyatID INTEGER CHECK (SoratvaziyatID IS NULL OR ID <> 3)"},
         {"مقدار را مجدداً وارد کنيد", "فايل «%1» بروز رساني نشد و بدون تغيير ماند: رديف 3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString fn = oldProject("failing.mdb", c.extra);
        const QStringList before = dump(fn);
        prompter.messages.clear();
        EXPECT_FALSE(upgrade.upgrade(fn));
        QStringList expected;
        for (const QString &m : c.messages)
            expected << (m.contains("%1") ? m.arg(fn) : m);
        EXPECT_EQ(prompter.messages, expected);
        // The whole file matches the dump from before, so the schema changes made before the stop
        // are undone.
        EXPECT_EQ(dump(fn), before);
        EXPECT_FALSE(mdm.ADOConnectionProject->isOpen());
        // Removed so the next case builds its file from nothing.
        QFile::remove(fn);
    }
}

TEST_F(ProjectUpgradeTest, AFileThatIsNoProjectIsLeftAlone)
{
    const QString other = program.path("other.mdb");
    ASSERT_TRUE(makeDatabase(other, {"CREATE TABLE Places (ID INTEGER PRIMARY KEY, Name TEXT)", "INSERT INTO Places (Name) VALUES ('x')"}));
    const QString text = program.path("notes.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    const QString missing = program.path("missing.mdb");
    for (const QString &fn : {other, text, missing}) {
        SCOPED_TRACE(fn.toStdString());
        const QStringList before = dump(fn);
        prompter.messages.clear();
        EXPECT_FALSE(upgrade.upgrade(fn));
        // The file with Places but no project tables, the text file and the missing path each get
        // the same refusal.
        EXPECT_EQ(prompter.messages, QStringList{"فايل «" + fn + "» بروز رساني نشد: اين فايل يک فايل پروژه نيست يا قابل خواندن نيست."});
        EXPECT_EQ(dump(fn), before);
    }
    // The refusal does not create the missing file.
    EXPECT_FALSE(QFile::exists(missing));
    const auto bytes = [](const QString &fn) {
        QFile f(fn);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The text file still holds exactly its bytes.
    EXPECT_EQ(bytes(text), QByteArray("not a database"));
    // Not even switched to the program's journal mode (header bytes 18 and 19).
    EXPECT_EQ(bytes(other).mid(18, 2), QByteArray("\x01\x01", 2));
}

TEST_F(ProjectUpgradeTest, TheProjectOpenBeforeIsTheOneOpenAfter)
{
    const QString open = currentProject("open.mdb");
    const QString old = oldProject("old.mdb");

    // Another file upgraded: the open project stays the working one.
    ASSERT_TRUE(session.OpenFile(open));
    ASSERT_TRUE(upgrade.upgrade(old));
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(session.CurProjFileName, open);
    // The connection still points at the open project, not at the file that was upgraded.
    EXPECT_EQ(mdm.ADOConnectionProject->fileName(), open);
    EXPECT_EQ(mdm.ATRizMetre->recordCount(), 2);

    // The open project upgraded in place: it is open again, as it now is.
    ASSERT_TRUE(makeDatabase(open, {"ALTER TABLE Places DROP COLUMN Parent"}));
    ASSERT_TRUE(upgrade.upgrade(open));
    EXPECT_TRUE(session.IsProjOpen);
    EXPECT_EQ(session.CurProjFileName, open);
    // The reopened tables show the column the upgrade added back.
    EXPECT_TRUE(mdm.ATPlaces->hasField("Parent"));
    EXPECT_EQ(mdm.ATRizMetre->recordCount(), 2);

    // Nothing open before: nothing open after.
    TMDM freshMdm;
    ProjectSession fresh{freshMdm};
    fresh.connectDefaultPriceList();
    ProjectUpgrade freshUpgrade{freshMdm, fresh};
    ASSERT_TRUE(freshUpgrade.upgrade(old));
    EXPECT_FALSE(fresh.IsProjOpen);
    EXPECT_FALSE(freshMdm.ADOConnectionProject->isOpen());
    EXPECT_FALSE(freshMdm.ATRizMetre->isActive());
}

TEST_F(ProjectUpgradeTest, TheCommandAsksForTheFileAndStopsOnCancel)
{
    const QString fn = oldProject("old.mdb");
    const QStringList before = dump(fn);
    // No open answer is queued, so the file dialog is cancelled. The command then returns false
    // with no message and no change to the file.
    EXPECT_FALSE(upgrade.run());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(dump(fn), before);

    // The queued name answers the file dialog, so the old file is upgraded.
    prompter.openAnswers << fn;
    EXPECT_TRUE(upgrade.run());
    EXPECT_EQ(queryFile(fn, "SELECT count(*) FROM Soratvaziyat"), QStringList{"1"});
}

} // namespace
