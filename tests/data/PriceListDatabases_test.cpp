// The shipped databases as the build lays them out in DB/: the price lists of the years
// 94 to 96, the template project and the demo project. Checks their schema against the
// names the program uses and their content against the rules it relies on.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

#include <map>
#include <ostream>
#include <utility>

#include "util/ufile.h"

// Shows texts readably in failure messages.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One read-only connection to a shipped file, other years attached on demand.
class ShippedDb
{
public:
    // Each instance registers its own connection under a fresh UUID, so ShippedDb objects created
    // one per loop pass never collide in Qt's global connection registry. A failed open is only
    // recorded in m_open, so callers check isOpen() before trusting any query.
    explicit ShippedDb(const QString &file)
        : m_name(QUuid::createUuid().toString())
    {
        // Kept so that schema failures can name the file.
        m_path = ufile::progPath("DB/" + file);
        auto db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(m_path);
        // In read-only mode SQLite does not create a missing file, so a wrong path makes open()
        // fail instead of yielding an empty database, and no check can change the shipped data.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        m_open = db.open();
    }
    // database(m_name, false) fetches the handle without reopening it, and that temporary is gone
    // before removeDatabase runs. Queries returned by run() are declared after the ShippedDb in
    // each test, so they are destroyed first and the connection is no longer in use here.
    ~ShippedDb() { QSqlDatabase::database(m_name, false).close(); QSqlDatabase::removeDatabase(m_name); }

    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }

    // Once attached, the other file's tables are reachable as schema.table on this same
    // connection, so cross-year comparisons run as single SQL statements.
    void attach(const QString &file, const QString &schema)
    {
        run("ATTACH DATABASE '" + ufile::progPath("DB/" + file) + "' AS " + schema);
    }

    // Every statement goes through here, so a failed exec becomes a non-fatal failure that shows
    // the SQL and the driver error. The inactive query is still returned, and its next() then
    // yields false. Forward-only suits the single pass the callers make.
    QSqlQuery run(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }

    // Returns the first column of the first row. With no row, or after a failed exec, it returns
    // an invalid QVariant.
    QVariant value(const QString &sql)
    {
        QSqlQuery q = run(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // An invalid QVariant converts to 0, so a count query that returned nothing reads as zero
    // rows.
    qint64 count(const QString &sql) { return value(sql).toLongLong(); }

    // Column name -> declared type, as the data layer sees them (views pass the
    // declared type of a plain column through).
    std::map<QString, QString> columns(const QString &object)
    {
        std::map<QString, QString> cols;
        // table_info yields one row per column (cid, name, type, notnull, default, pk), so
        // positions 1 and 2 are the name and the declared type. An unknown object yields no rows
        // and an empty map, which expectSchema reports as a missing object. Quoting lets
        // mixed-case names pass through.
        QSqlQuery q = run("PRAGMA table_info(\"" + object + "\")");
        while (q.next())
            cols[q.value(1).toString()] = q.value(2).toString();
        return cols;
    }

private:
    // The UUID text is the key for every QSqlDatabase::database lookup of this instance.
    QString m_name;
    QString m_path;
    bool m_open = false;
};

// Membership in this list decides whether a file is checked against the price-list schema or the
// project schema.
const QStringList kPriceListFiles = {"94.mdb", "95.mdb", "96.mdb"};
const QStringList kProjectFiles = {"Proj.mdb", "Demo.mdb"};

// object -> "column:TYPE ..." as the program names and reads them.
const std::pair<const char *, const char *> kPriceListSchema[] = {
    {"Fahares", "ID:INTEGER Name:VARCHAR(255) Code:INTEGER"},
    {"Chapters", "ID:INTEGER FaharesId:INTEGER ChapterNo:INTEGER ChapterName:VARCHAR(50) CCode:INTEGER "
                 "ZaribPayeKar:DOUBLE"},
    {"PriceList", "ID:INTEGER MasterItem:INTEGER FaharesId:INTEGER ChapterNo:INTEGER Desc:TEXT Summery:TEXT "
                  "UnitName:VARCHAR(255) phi:CURRENCY IsStarNewItem:BOOLEAN IsStarPriceItem:BOOLEAN IsSolved:BOOLEAN"},
    {"Res", "ID:INTEGER Code:INTEGER Desc:VARCHAR(255) Unit:INTEGER phi:INTEGER Category:BYTE"},
    {"ResCategory", "id:INTEGER name:VARCHAR(255)"},
    {"HamlFormul", "ID:INTEGER CatId:INTEGER ITEM:INTEGER UNITCOEF:DOUBLE IsMainMaterial:BOOLEAN DisMin:DOUBLE "
                   "DisMax:DOUBLE"},
    {"RELS", "ID:INTEGER year:INTEGER detSort:VARCHAR(255) masterItemMain:INTEGER masterItemDet:INTEGER "
             "adr_pric_or_quan:INTEGER adr_fmul_tbdl:VARCHAR(255) adr_fmul_tbdl_dscr:VARCHAR(255) "
             "adr_param:VARCHAR(255) adr_param_dscr:VARCHAR(255) adr_mola:VARCHAR(255) Status:BOOLEAN"},
    {"QPL", "MasterItem:INTEGER Desc:TEXT phi:CURRENCY UnitName:VARCHAR(255) Code:INTEGER Name:VARCHAR(255) "
            "Fahares.Name:VARCHAR(255) Fahares.ID:INTEGER Chapters.ID:INTEGER Chapters.ChapterNo:INTEGER "
            "ChapterName:VARCHAR(50) PriceList.ChapterNo:INTEGER PriceList.FaharesId:INTEGER PriceList.ID:INTEGER "
            "IsStarNewItem:BOOLEAN IsStarPriceItem:BOOLEAN IsSolved:BOOLEAN"},
    {"QResPL", "Item:INTEGER Name:VARCHAR(255) Coef:DOUBLE Percent:DOUBLE Qty:DOUBLE Res.Desc:VARCHAR(255) "
               "Res.phi:INTEGER PriceList.Desc:TEXT PriceList.phi:CURRENCY ResCode:INTEGER Code:INTEGER "
               "Category:BYTE IsSolved:BOOLEAN UnitName:VARCHAR(50)"},
    {"QJustRes", "Code:INTEGER Desc:VARCHAR(255) UnitName:VARCHAR(50) phi:INTEGER Category:BYTE Name:VARCHAR(255)"},
    {"QHaml", "Item:INTEGER MaterialCode:INTEGER CatId:VARCHAR(255) Name:VARCHAR(255) Unit:VARCHAR(255) "
              "C1:VARCHAR(255) C2:VARCHAR(255) C3:VARCHAR(255) C4:VARCHAR(255) L1:VARCHAR(255)"},
};

// Entries are "name:TYPE" separated by spaces, and the expected types are written in upper case. A
// name may contain dots, as view columns like "Fahares.Name" do, and a type may contain a comma,
// as DECIMAL(20,2) does, because entries are split on spaces only.
const std::pair<const char *, const char *> kProjectSchema[] = {
    {"Places", "ID:INTEGER PlaceName:VARCHAR(50) Parent:INTEGER done:BOOLEAN IdSuratha:INTEGER "
               "SoratvaziyatID:INTEGER"},
    {"RizMetre", "ID:INTEGER Item:INTEGER Row:INTEGER PlaceId:INTEGER SoratvaziyatID:INTEGER Notify:VARCHAR(255) "
                 "Note:VARCHAR(255) IsAutoGen:BOOLEAN IsPayeKar:BOOLEAN Zarib:DOUBLE "
                 "noP:DOUBLE lengthP:DOUBLE widthP:DOUBLE heightP:DOUBLE WeightP:DOUBLE QuantityP:DOUBLE "
                 "noN:DOUBLE lengthN:DOUBLE widthN:DOUBLE heightN:DOUBLE WeightN:DOUBLE QuantityN:DOUBLE "
                 "noK:DOUBLE lengthK:DOUBLE widthK:DOUBLE heightK:DOUBLE WeightK:DOUBLE QuantityK:DOUBLE "
                 "ZaribP:DOUBLE ZaribN:DOUBLE ZaribK:DOUBLE IsStar:BOOLEAN"},
    {"Soratvaziyat", "ID:INTEGER SoratvaziyatNo:INTEGER StartDate:INTEGER EndDate:INTEGER type:VARCHAR(255)"},
    {"Params", "ID:INTEGER Name:VARCHAR(255) Caption:VARCHAR(255) Value:VARCHAR(255)"},
    {"ProjFahares", "ID:INTEGER Code:INTEGER Name:VARCHAR(255) FaharesId:INTEGER ZaribPeyman:DOUBLE "
                    "ZaribBalaSari:DOUBLE ZaribMantaghe:DOUBLE ZaribTajhizKargah:DOUBLE ZaribSayer:DOUBLE "
                    "ZaribPeymanS:DOUBLE ZaribBalaSariS:DOUBLE ZaribMantagheS:DOUBLE ZaribTajhizKargahS:DOUBLE "
                    "ZaribSayerS:DOUBLE Percent:DOUBLE MablaghBaravord:DECIMAL(20,2) MablaghPK:DECIMAL(20,2) "
                    "ZaribTadilAnalyse:DOUBLE"},
    {"ProjChapterCoefDefault", "ID:INTEGER ProjFaharesId:INTEGER ChapterNo:INTEGER ChapterName:VARCHAR(255) "
                               "Coef:DOUBLE"},
    {"StarPriceList", "ID:INTEGER MasterItem:INTEGER phi:CURRENCY ChapterNo:INTEGER FaharesId:INTEGER "
                      "IsStarNewItem:BOOLEAN IsStarPriceItem:BOOLEAN Desc:VARCHAR(255) Summery:TEXT "
                      "UnitName:VARCHAR(255)"},
    {"StarPriceList_Phi", "ID:INTEGER MasterItem:INTEGER phi:CURRENCY ChapterNo:INTEGER FaharesId:INTEGER "
                          "IsStarNewItem:BOOLEAN IsStarPriceItem:BOOLEAN Desc:VARCHAR(255) Summery:TEXT "
                          "UnitName:VARCHAR(255)"},
    {"ProjAnayse", "ID:INTEGER MasterItem:INTEGER Qty:DOUBLE IsIn65:BOOLEAN IsStar:BOOLEAN phiP:CURRENCY "
                   "Mablagh:CURRENCY"},
    {"ProjAnalyseDet", "ID:INTEGER MasterItem:INTEGER ResCode:INTEGER QtyP:DOUBLE CoefP:DOUBLE"},
    {"ProjRes", "ID:INTEGER PRCode:INTEGER Category:INTEGER ResDesc:VARCHAR(255) phiP:INTEGER UnitName:VARCHAR(255)"},
    {"AnalChapters", "ID:INTEGER FaharesId:INTEGER ChapterNo:INTEGER ChapterName:VARCHAR(50) Rows:INTEGER "
                     "AnalRows:INTEGER Percent:DOUBLE BaravordPercent:DOUBLE Paye:DECIMAL(20,2) GPaye:DECIMAL(20,2) "
                     "Baravord65:DECIMAL(20,2) Pishnahad65:DECIMAL(20,2) MablaghPK:DECIMAL(20,2)"},
    {"HamlMats", "ID:INTEGER MatCode:INTEGER CatId:INTEGER Name:VARCHAR(255) Val:DOUBLE"},
    {"HamlMatsDet", "ID:INTEGER HamlMatId:INTEGER SourceName:VARCHAR(255) RoadTyp:VARCHAR(255) Dist:DOUBLE "
                    "Val:DOUBLE"},
};

// Loads the actual columns of each listed object once, then checks that every listed column is
// present with its listed declared type. Columns in the file that the table does not list are
// tolerated, so the table states a minimum. The array is taken by reference so that N is known and
// both schema tables can be passed.
template <size_t N>
void expectSchema(ShippedDb &db, const std::pair<const char *, const char *> (&schema)[N])
{
    for (const auto &[object, columns] : schema) {
        // If the object is missing, the map is empty: one failure names the object, and then each
        // of its listed columns fails on its own.
        const auto cols = db.columns(object);
        EXPECT_FALSE(cols.empty()) << db.path().toStdString() << ": no " << object;
        for (const QString &entry : QString(columns).split(' ', Qt::SkipEmptyParts)) {
            // Neither names nor types contain a colon, so the last colon splits them:
            // "Res.phi:INTEGER" gives the name "Res.phi" and the type "INTEGER".
            const int colon = entry.lastIndexOf(':');
            const QString name = entry.left(colon), type = entry.mid(colon + 1);
            const auto it = cols.find(name);    // exact, case-sensitive match of the name
            // A missing column is reported and skipped, so it->second is never read from end().
            if (it == cols.end()) {
                ADD_FAILURE() << db.path().toStdString() << ": " << object << " lacks " << name.toStdString();
                continue;
            }
            // Only the file side is upper-cased, so a file that declares "varchar(255)" still
            // matches VARCHAR(255).
            EXPECT_EQ(it->second.toUpper(), type) << object << "." << name.toStdString();
        }
    }
}

// Joins the main file's list with the lists attached as y94 and y96. Being inner joins, they drop
// any code that is absent in either other year, which the rise test detects by comparing this
// query's row count with the item count. Columns by position: code, own price, star-price flag,
// y94 price, y96 price.
constexpr const char *kAllItemsWithPrices =
    "SELECT p.MasterItem, p.phi, p.IsStarPriceItem, p94.phi, p96.phi FROM PriceList p "
    "JOIN y94.PriceList p94 ON p94.MasterItem = p.MasterItem "
    "JOIN y96.PriceList p96 ON p96.MasterItem = p.MasterItem";

} // namespace

TEST(ShippedDatabases, BuiltSoundAndCarryEveryTableViewAndColumn)
{
    // QStringList's + concatenates the lists, so all five files get the soundness checks and then
    // the schema of their kind.
    for (const QString &file : kPriceListFiles + kProjectFiles) {
        // Tags every failure in this pass with the file name, which the query helpers do not
        // include.
        SCOPED_TRACE(file.toStdString());
        ShippedDb db(file);
        // ASSERT returns from the whole test, so a file that cannot be opened also skips the files
        // after it.
        ASSERT_TRUE(db.isOpen());
        // integrity_check returns the single row "ok" for a sound file; otherwise it returns one
        // row per problem, and only the first is compared.
        EXPECT_EQ(db.value("PRAGMA integrity_check").toString(), "ok");
        // New projects are copies of the template, which the program itself never opens,
        // so it must be a plain single file; the program switches files it opens to WAL.
        if (file.endsWith("Proj.mdb")) {
            // WAL mode is recorded in the file itself, so a template left in WAL would report
            // "wal" even on this read-only connection.
            EXPECT_EQ(db.value("PRAGMA journal_mode").toString(), "delete");
        }
        // Without the escape, "_" would match any single character, and since LIKE ignores ASCII
        // case, "Soratvaziyat" and "StarPriceList" would be counted. With it, only names that
        // begin with the literal "s_" count. The C++ "\\_" becomes \_ in the SQL.
        EXPECT_EQ(db.count("SELECT count(*) FROM sqlite_master WHERE name LIKE 's\\_%' ESCAPE '\\' "
                           "OR name = 'BuildYear'"), 0) << "build tables left behind";
        // contains() compares whole file names exactly.
        if (kPriceListFiles.contains(file))
            expectSchema(db, kPriceListSchema);
        else
            expectSchema(db, kProjectSchema);
    }
}

TEST(ShippedDatabases, ProjectFilesHaveOnlyTheThreeMeasureSets)
{
    for (const QString &file : kProjectFiles) {
        ShippedDb db(file);
        // RizMetre keeps its measures in the P, N and K sets. This check looks for the plain names
        // without a suffix, and std::map::count returns 0 or 1 for them.
        const auto cols = db.columns("RizMetre");
        for (const char *legacy : {"no", "length", "width", "height", "Weight", "Quantity"})
            EXPECT_EQ(cols.count(legacy), 0u) << file.toStdString() << " has the old column " << legacy;
    }
}

TEST(ShippedDatabases, PriceListsHoldDisciplinesChaptersItemsAndAnalyses)
{
    for (const QString &file : kPriceListFiles) {
        SCOPED_TRACE(file.toStdString());
        ShippedDb db(file);
        ASSERT_TRUE(db.isOpen());
        // Disciplines: at least five with chapters and items, and the empty lists 91 to 94.
        EXPECT_GE(db.count("SELECT count(*) FROM Fahares f WHERE Code BETWEEN 10 AND 99 AND "
                           "(SELECT count(*) FROM Chapters c WHERE c.FaharesId = f.Code) >= 10"), 5);
        // The range is inclusive, so this expects four rows, one per code from 91 to 94 if codes
        // are distinct.
        EXPECT_EQ(db.count("SELECT count(*) FROM Fahares WHERE Code BETWEEN 91 AND 94"), 4);
        // Chapters and items refer to a discipline by its Code, as the subquery above joins
        // c.FaharesId to f.Code.
        EXPECT_EQ(db.count("SELECT count(*) FROM Chapters WHERE FaharesId BETWEEN 91 AND 94"), 0);
        EXPECT_EQ(db.count("SELECT count(*) FROM PriceList WHERE FaharesId BETWEEN 91 AND 94"), 0);
        // NULL is tested separately because a comparison with NULL is never true and would let
        // such a chapter pass the range test. The range is inclusive: 1 and 1.15 both pass.
        EXPECT_EQ(db.count("SELECT count(*) FROM Chapters WHERE ZaribPayeKar < 1 OR ZaribPayeKar > 1.15 "
                           "OR ZaribPayeKar IS NULL"), 0);

        // Items: the code rule, a chapter each, whole-rial prices, a few star-price items.
        EXPECT_GE(db.count("SELECT count(*) FROM PriceList"), 600);
        // Equal counts show that the view's joins keep one row per item.
        EXPECT_EQ(db.count("SELECT count(*) FROM QPL"), db.count("SELECT count(*) FROM PriceList"));
        // The chapter is read back from a code by rounding code / 10000, so the number
        // within the chapter stays below 5000.
        EXPECT_EQ(db.count("SELECT count(*) FROM PriceList WHERE MasterItem / 1000000 <> FaharesId "
                           "OR (MasterItem / 10000) % 100 <> ChapterNo OR MasterItem % 10000 NOT BETWEEN 1 AND 4999"),
                  0);
        // Quoted because the view column's name contains a dot. A NULL here means the item's
        // chapter matched no chapter row. Under the code rule above, 10050101 splits into
        // discipline 10050101 / 1000000 = 10, chapter (10050101 / 10000) % 100 = 5 and number
        // 10050101 % 10000 = 101.
        EXPECT_EQ(db.count("SELECT count(*) FROM QPL WHERE \"Chapters.ID\" IS NULL"), 0);
        // typeof must be 'integer', so a price stored as a real such as 1200.0 fails even though
        // it is whole. Zero or negative prices are allowed only on star-price items. "Desc" is
        // quoted because DESC is an SQL keyword.
        EXPECT_EQ(db.count("SELECT count(*) FROM PriceList WHERE typeof(phi) <> 'integer' "
                           "OR (phi <= 0 AND NOT IsStarPriceItem) OR \"Desc\" = '' OR UnitName = ''"), 0);
        // Every discipline below 91 needs at least one star-price item priced 0. The codes 91 to
        // 94 are exempt because they carry no items.
        EXPECT_EQ(db.count("SELECT count(*) FROM Fahares f WHERE Code < 91 AND (SELECT count(*) FROM PriceList p "
                           "WHERE p.FaharesId = f.Code AND p.IsStarPriceItem AND p.phi = 0) = 0"), 0);
        // SQLite treats any non-zero value as true, so this counts every row with the flag set.
        EXPECT_EQ(db.count("SELECT count(*) FROM PriceList WHERE IsStarNewItem"), 0);

        // Resources: the four categories, each used; published analyses for most items,
        // pricing each item near its listed price.
        EXPECT_EQ(db.value("SELECT group_concat(name, '|') FROM (SELECT name FROM ResCategory ORDER BY id)")
                      .toString(),
                  QString::fromUtf8("نيروي انساني|ماشين آلات و ابزار|مصالح|حمل"));
        // At least 100 resources must be visible through the view.
        EXPECT_GE(db.count("SELECT count(*) FROM QJustRes"), 100);
        // Name comes from the category join, so counting distinct categories among rows that found
        // a name requires that resources use all four categories.
        EXPECT_EQ(db.count("SELECT count(DISTINCT Category) FROM QJustRes WHERE Name IS NOT NULL"), 4);
        EXPECT_EQ(db.count("SELECT count(*) FROM QJustRes WHERE UnitName IS NULL OR phi <= 0"), 0);
        // Star-price items are left out of the base, but any analysed item counts toward the
        // numerator.
        const qint64 base = db.count("SELECT count(*) FROM PriceList WHERE NOT IsStarPriceItem");
        const qint64 analysed = db.count("SELECT count(DISTINCT Item) FROM QResPL");
        // This is the integer form of analysed / base >= 0.8, which avoids division: with a base
        // of 700, at least 560 items must be analysed (5600 = 5600).
        EXPECT_GE(analysed * 10, base * 8);
        // Every resource code referenced by an analysis row must exist in Res.
        EXPECT_EQ(db.count("SELECT count(*) FROM ItemRes i WHERE NOT EXISTS "
                           "(SELECT 1 FROM Res WHERE Code = i.ResCode)"), 0);
        // For each item, the resource cost sum(Res.phi × Qty × Coef) must lie within 15% of its
        // listed price, and its Percent shares must total 100 within 0.1. An item priced 10000
        // accepts totals from 8500 to 11500.
        EXPECT_EQ(db.count("SELECT count(*) FROM (SELECT Item, sum(\"Res.phi\" * Qty * Coef) AS a, "
                           "\"PriceList.phi\" AS p, sum(Percent) AS pct FROM QResPL GROUP BY Item) "
                           "WHERE abs(a - p) > 0.15 * p OR abs(pct - 100) > 0.1"), 0);

        // Transport: materials with their categories, formulas in bands, transport items listed.
        const QString cement = QString::fromUtf8("\u0633\u064A\u0645\u0627\u0646");    // with the Arabic yeh
        // The material name is built from escapes so that it matches the stored letters exactly.
        // More than ten transport rows must carry it.
        EXPECT_GT(db.count("SELECT count(*) FROM QHaml WHERE Name = '" + cement + "'"), 10);
        // QHaml's CatId is declared as text, so it is cast before it is compared with the integer
        // categories of HamlFormul.
        EXPECT_EQ(db.count("SELECT count(*) FROM QHaml q WHERE NOT EXISTS (SELECT 1 FROM PriceList "
                           "WHERE MasterItem = q.Item) OR NOT EXISTS (SELECT 1 FROM HamlFormul "
                           "WHERE CatId = CAST(q.CatId AS INTEGER))"), 0);
        // The CAST makes the product numeric. A zero or non-numeric factor gives 0, and an odd
        // count of negative factors gives a negative product; both are counted.
        EXPECT_EQ(db.count("SELECT count(*) FROM QHaml WHERE CAST(C1 AS REAL) * C2 * C3 * C4 <= 0"), 0);
        // At least three transport categories must have bands.
        EXPECT_GE(db.count("SELECT count(DISTINCT CatId) FROM HamlFormul"), 3);
        // Each band must be non-empty (DisMin < DisMax) and point to a priced item.
        EXPECT_EQ(db.count("SELECT count(*) FROM HamlFormul h WHERE DisMin >= DisMax OR NOT EXISTS "
                           "(SELECT 1 FROM PriceList WHERE MasterItem = h.ITEM AND phi > 0)"), 0);
        // bands of a category follow each other without gap or overlap
        EXPECT_EQ(db.count("SELECT count(*) FROM HamlFormul a WHERE DisMin > (SELECT min(DisMin) FROM HamlFormul "
                           "WHERE CatId = a.CatId) AND NOT EXISTS (SELECT 1 FROM HamlFormul b "
                           "WHERE b.CatId = a.CatId AND b.DisMax = a.DisMin)"), 0);

        // Related items: a few dozen, both ends in the list.
        EXPECT_GE(db.count("SELECT count(*) FROM RELS"), 24);
        // "OR Status" counts every row whose Status is non-zero, so all relations must have it
        // unset.
        EXPECT_EQ(db.count("SELECT count(*) FROM RELS r WHERE NOT EXISTS (SELECT 1 FROM PriceList "
                           "WHERE MasterItem = r.masterItemMain) OR NOT EXISTS (SELECT 1 FROM PriceList "
                           "WHERE MasterItem = r.masterItemDet) OR Status"), 0);

        // Stored texts use the Arabic yeh throughout, as the program's own texts do.
        EXPECT_EQ(db.count(QString::fromUtf8("SELECT (SELECT count(*) FROM PriceList WHERE \"Desc\" LIKE '%ی%' "
                                             "OR UnitName LIKE '%ی%') + (SELECT count(*) FROM Res "
                                             "WHERE \"Desc\" LIKE '%ی%') + (SELECT count(*) FROM Chapters "
                                             "WHERE ChapterName LIKE '%ی%')")), 0);
    }
}

TEST(ShippedDatabases, PricesRiseFromYearToYear)
{
    // The main file is 95. Unqualified names resolve to it before the attached schemas, so
    // PriceList and Res here mean the 95 tables.
    ShippedDb db("95.mdb");
    db.attach("94.mdb", "y94");
    db.attach("96.mdb", "y96");
    const qint64 items = db.count("SELECT count(*) FROM PriceList");
    // The inner joins keep a row only when the code exists in all three years. Together with the
    // equal totals that follow, this means the three lists hold the same codes.
    EXPECT_EQ(db.count(QString("SELECT count(*) FROM (%1)").arg(kAllItemsWithPrices)), items);
    EXPECT_EQ(db.count("SELECT count(*) FROM y94.PriceList"), items);
    EXPECT_EQ(db.count("SELECT count(*) FROM y96.PriceList"), items);

    // Walks every 95 item with its prices from the other years.
    QSqlQuery q = db.run(kAllItemsWithPrices);
    int checked = 0;
    while (q.next()) {
        const qint64 code = q.value(0).toLongLong(), p95 = q.value(1).toLongLong();
        const qint64 p94 = q.value(3).toLongLong(), p96 = q.value(4).toLongLong();
        // Star-price items must be priced 0 in all three years, and they are left out of the rise
        // checks.
        if (q.value(2).toBool()) {
            EXPECT_TRUE(p94 == 0 && p95 == 0 && p96 == 0) << code;
            continue;
        }
        // each year 10 to 20 percent above the year before
        EXPECT_TRUE(p95 > p94 && p96 > p95) << code << ": " << p94 << " " << p95 << " " << p96;
        // The bounds are compared in floating point. For p94 = 100000, p95 must lie in [109000,
        // 120000]; for p95 = 110000, p96 must then lie in [118800, 129800].
        EXPECT_TRUE(p95 >= p94 * 1.09 && p95 <= p94 * 1.2 && p96 >= p95 * 1.08 && p96 <= p95 * 1.18) << code;
        ++checked;
    }
    // Guards against the loop passing because it saw only a few rows.
    EXPECT_GE(checked, 550);
    // The inner join checks only resources present in both years. Each one must cost strictly more
    // in 95 than in 94.
    EXPECT_EQ(db.count("SELECT count(*) FROM Res r JOIN y94.Res o ON o.Code = r.Code WHERE r.phi <= o.phi"), 0);
    // The same rule from 95 to 96.
    EXPECT_EQ(db.count("SELECT count(*) FROM Res r JOIN y96.Res n ON n.Code = r.Code WHERE n.phi <= r.phi"), 0);
}

TEST(ShippedDatabases, TemplateProjectIsEmptyWithEveryParameter)
{
    ShippedDb db("Proj.mdb");
    ASSERT_TRUE(db.isOpen());
    // The template must carry no project data in any of these tables.
    for (const char *table : {"Places", "RizMetre", "Soratvaziyat", "ProjFahares", "ProjChapterCoefDefault",
                              "StarPriceList", "StarPriceList_Phi", "ProjAnayse", "ProjAnalyseDet", "ProjRes",
                              "AnalChapters", "HamlMats", "HamlMatsDet"})
        EXPECT_EQ(db.count(QString("SELECT count(*) FROM ") + table), 0) << table;

    // nullptr means the value must read as a non-negative number. "" means the value must be an
    // empty string, which is not NULL, since NULL is rejected separately. Any other text must
    // match exactly.
    const std::pair<const char *, const char *> params[] = {
        {"SaleFehrestBaha", "95"}, {"ZaribBalasari", nullptr}, {"TajhizMaghtu", nullptr},
        {"TajhizMaghtuForBaravord", nullptr}, {"Peymankar", ""}, {"Nazer", ""}, {"Karfarma", ""},
        {"Moshaver", ""}, {"Gharardad", ""}, {"GharardadNo", ""}, {"GharardadDate", ""},
        {"TarikhShoruBeKar", ""}, {"ModateMondarajPeyman", ""}, {"ModateKolPeyman", ""}};
    // std::size(params) is 14, so Params may hold no parameter beyond these.
    EXPECT_EQ(db.count("SELECT count(*) FROM Params"), qint64(std::size(params)));
    for (const auto &[name, value] : params) {
        QSqlQuery q = db.run(QString("SELECT Caption, Value FROM Params WHERE Name = '%1'").arg(name));
        // ASSERT ends the test at the first missing parameter.
        ASSERT_TRUE(q.next()) << name;
        EXPECT_FALSE(q.value(0).toString().isEmpty()) << name;
        EXPECT_FALSE(q.value(1).isNull()) << name;
        if (value)
            EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(value)) << name;
        else    // read as numbers by the analysis tables
            EXPECT_TRUE(q.value(1).toString().toDouble() >= 0 && !q.value(1).toString().isEmpty()) << name;
        // A second row with the same name fails.
        EXPECT_FALSE(q.next()) << name << " twice";
    }
    // The stored caption must match these escaped letters exactly.
    EXPECT_EQ(db.value("SELECT Caption FROM Params WHERE Name = 'ZaribBalasari'").toString(),
              QString::fromUtf8("\u0636\u0631\u06CC\u0628 \u0628\u0627\u0644\u0627\u0633\u0631\u06CC"));
}

TEST(ShippedDatabases, DemoProjectMeasuresItemsOfItsYear)
{
    ShippedDb db("Demo.mdb");
    ASSERT_TRUE(db.isOpen());
    // Attached as pl so that the project's own tables stay unqualified.
    db.attach("95.mdb", "pl");
    // The demo's year must be the year of the list attached as pl.
    EXPECT_EQ(db.value("SELECT Value FROM Params WHERE Name = 'SaleFehrestBaha'").toString(), "95");
    // Unlike the template, the demo has every parameter filled.
    EXPECT_EQ(db.count("SELECT count(*) FROM Params WHERE Value = '' OR Value IS NULL"), 0);

    // Disciplines match the year's price lists; one chapter default per chapter.
    EXPECT_EQ(db.count("SELECT count(*) FROM ProjFahares"), 3);
    // Each of the three disciplines must match one price-list row on code, ID and name at once.
    EXPECT_EQ(db.count("SELECT count(*) FROM ProjFahares p JOIN pl.Fahares f ON f.Code = p.Code "
                       "AND f.ID = p.FaharesId AND f.Name = p.Name"), 3);
    // All ten coefficients of every discipline must be set.
    EXPECT_EQ(db.count("SELECT count(*) FROM ProjFahares WHERE ZaribBalaSari IS NULL OR ZaribPeyman IS NULL "
                       "OR ZaribMantaghe IS NULL OR ZaribTajhizKargah IS NULL OR ZaribSayer IS NULL "
                       "OR ZaribBalaSariS IS NULL OR ZaribPeymanS IS NULL OR ZaribMantagheS IS NULL "
                       "OR ZaribTajhizKargahS IS NULL OR ZaribSayerS IS NULL"), 0);
    // ProjFaharesId is joined to Chapters.FaharesId and so holds the discipline code, not
    // ProjFahares.ID. Every chapter default must match its chapter by number and name and have a
    // coefficient of 1.
    EXPECT_EQ(db.count("SELECT count(*) FROM ProjChapterCoefDefault d JOIN pl.Chapters c "
                       "ON c.FaharesId = d.ProjFaharesId AND c.ChapterNo = d.ChapterNo "
                       "AND c.ChapterName = d.ChapterName WHERE d.Coef = 1"),
              db.count("SELECT count(*) FROM pl.Chapters WHERE FaharesId IN (SELECT Code FROM ProjFahares)"));
    // Together with the count above, this means there is exactly one default per chapter and none
    // extra.
    EXPECT_EQ(db.count("SELECT count(*) FROM ProjChapterCoefDefault"),
              db.count("SELECT count(*) FROM pl.Chapters WHERE FaharesId IN (SELECT Code FROM ProjFahares)"));

    // Places and statements.
    EXPECT_EQ(db.count("SELECT count(*) FROM Places"), 3);
    // group_concat uses a comma by default, so this expects statements numbered exactly 1, 2 and
    // 3, each once.
    EXPECT_EQ(db.value("SELECT group_concat(SoratvaziyatNo) FROM (SELECT SoratvaziyatNo FROM Soratvaziyat "
                       "ORDER BY SoratvaziyatNo)").toString(), "1,2,3");
    // Dates are stored as integers and compared numerically. Each statement must have the given
    // type, start inside the range and end between its own start and the range's end.
    EXPECT_EQ(db.count(QString::fromUtf8("SELECT count(*) FROM Soratvaziyat WHERE type <> 'موقت' "
                                         "OR StartDate NOT BETWEEN 950101 AND 951230 "
                                         "OR EndDate NOT BETWEEN StartDate AND 951230")), 0);

    // Measurement rows: items of the year in the chosen disciplines, at existing places
    // and statements, numbered, every place and statement used.
    const qint64 rows = db.count("SELECT count(*) FROM RizMetre");
    // The demo must have at least 200 measurement rows.
    EXPECT_GE(rows, 200);
    // The inner joins drop any row whose item is missing, is a star-price item, is unpriced, or
    // lies outside the project's disciplines. Since QPL has one row per item, an equal count means
    // no row was dropped.
    EXPECT_EQ(db.count("SELECT count(*) FROM RizMetre r JOIN pl.QPL q ON q.MasterItem = r.Item "
                       "JOIN ProjFahares f ON f.Code = q.Code WHERE NOT q.IsStarPriceItem AND q.phi > 0"), rows);
    // Every row must point to an existing place and statement.
    EXPECT_EQ(db.count("SELECT count(*) FROM RizMetre WHERE PlaceId NOT IN (SELECT ID FROM Places) "
                       "OR SoratvaziyatID NOT IN (SELECT ID FROM Soratvaziyat)"), 0);
    // With three places and three statements, each one is used.
    EXPECT_EQ(db.count("SELECT count(DISTINCT PlaceId) FROM RizMetre"), 3);
    EXPECT_EQ(db.count("SELECT count(DISTINCT SoratvaziyatID) FROM RizMetre"), 3);
    // Row numbers must be positive and distinct across all rows.
    EXPECT_EQ(db.count("SELECT count(DISTINCT \"Row\") FROM RizMetre WHERE \"Row\" > 0"), rows);
    // All coefficients must be 1, and the IsStar and IsAutoGen flags must be off.
    EXPECT_EQ(db.count("SELECT count(*) FROM RizMetre WHERE ZaribP <> 1 OR ZaribN <> 1 OR ZaribK <> 1 "
                       "OR IsStar OR IsAutoGen"), 0);

    // Measures: every row has a quantity in each set (its direct quantity, else the
    // product of its non-zero dimensions); most sets agree, a few were cut.
    const char *quantity = "(CASE WHEN Quantity%1 <> 0 THEN Quantity%1 "
                           "WHEN no%1 = 0 AND length%1 = 0 AND width%1 = 0 AND height%1 = 0 AND Weight%1 = 0 THEN 0 ELSE "
                           "(CASE WHEN no%1 <> 0 THEN no%1 ELSE 1 END) * (CASE WHEN length%1 <> 0 THEN length%1 ELSE 1 END) * "
                           "(CASE WHEN width%1 <> 0 THEN width%1 ELSE 1 END) * (CASE WHEN height%1 <> 0 THEN height%1 ELSE 1 END) * "
                           "(CASE WHEN Weight%1 <> 0 THEN Weight%1 ELSE 1 END) END)";
    // arg() replaces every %1 in the template with the set's suffix. For example, QuantityP 0, noP
    // 2, lengthP 3.5 and the other P measures 0 give 2 × 3.5 × 1 × 1 × 1 = 7. A row with all
    // measures 0 gives 0 and is counted.
    for (const char *set : {"P", "N", "K"})
        EXPECT_EQ(db.count(QString("SELECT count(*) FROM RizMetre WHERE NOT %1 > 0").arg(QString(quantity).arg(set))),
                  0) << set;
    // The three-argument arg() fills %1, %2 and %3 in one pass.
    const qint64 differing = db.count(QString("SELECT count(*) FROM RizMetre WHERE %1 <> %2 OR %1 <> %3")
                                          .arg(QString(quantity).arg("P"), QString(quantity).arg("N"),
                                               QString(quantity).arg("K")));
    EXPECT_GT(differing, 0);
    // Fewer than a quarter of the rows may differ: with 200 rows, at most 49.
    EXPECT_LT(differing * 4, rows);
}
