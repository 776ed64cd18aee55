// The auxiliary databases the build lays out in the program folder: job templates
// (Static.mdb), regions (Manategh.mdb), steel sections (Cal.mdb), price indices
// (tadil.mdb) and the adjustment project template (TadilProj.mdb).

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <map>

#include "util/ufile.h"

namespace {

// One database file opened on a connection of its own, closed again at the end.
class Db
{
public:
    explicit Db(const QString &path, bool readOnly = true)
        : m_name(QStringLiteral("aux-test-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = QFileInfo::exists(path) && db.open();
    }
    ~Db()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }

    // Every row of a statement's result; a refused statement fails the test.
    QList<QVariantList> rows(const QString &sql) const
    {
        QList<QVariantList> result;
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return result;
        }
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            result << row;
        }
        return result;
    }
    QVariant scalar(const QString &sql) const
    {
        const auto r = rows(sql);
        return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
    }
    void exec(const QString &sql) const { rows(sql); }

private:
    static inline int s_count = 0;
    QString m_name;
    bool m_open = false;
};

QString shipped(const QString &file) { return ufile::progPath(QStringLiteral("DB/") + file); }

const QStringList AuxiliaryFiles = {"Static.mdb", "Manategh.mdb", "Cal.mdb", "tadil.mdb", "TadilProj.mdb"};

} // namespace

TEST(AuxiliaryDatabases, EachFileIsAnIntactDatabase)
{
    for (const QString &file : AuxiliaryFiles) {
        SCOPED_TRACE(file.toStdString());
        Db db(shipped(file));
        ASSERT_TRUE(db.isOpen()) << shipped(file).toStdString();
        EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString().toStdString(), "ok");
        EXPECT_TRUE(db.rows("PRAGMA foreign_key_check").isEmpty());
    }
}

// Every table and view the program reads, with exactly these columns and declared
// types (COUNTER: the INTEGER PRIMARY KEY AUTOINCREMENT of a table).
TEST(AuxiliaryDatabases, TablesAndViewsHaveTheirColumns)
{
    struct Object { const char *file, *kind, *name, *columns; };
    const Object expected[] = {
        {"Static.mdb", "table", "Project", "ID COUNTER, Name VARCHAR(255)"},
        {"Static.mdb", "table", "Job",
         "ID COUNTER, ProjectId VARCHAR(255), Name VARCHAR(255), StartDate DATETIME, Duration DOUBLE, "
         "ResourceId INTEGER, Percent INTEGER, IndentNum BYTE, Tartib DOUBLE, NodeAddr INTEGER, Note TEXT"},
        {"Static.mdb", "table", "JobItems", "ID COUNTER, JobId VARCHAR(255), MasterItem INTEGER, Note VARCHAR(255)"},
        {"Manategh.mdb", "table", "Ostanha", "ID COUNTER, ProvinceName VARCHAR(255)"},
        {"Manategh.mdb", "view", "QManategh",
         "ID INTEGER, CityId INTEGER, City VARCHAR(255), Code INTEGER, Name VARCHAR(255), Coef DOUBLE"},
        {"Manategh.mdb", "table", "Fahares", "ID COUNTER, Name VARCHAR(255), Code INTEGER"},
        {"Cal.mdb", "table", "Stal", "ID COUNTER, Name VARCHAR(255), Abbr VARCHAR(255), Shape BLOB"},
        {"Cal.mdb", "table", "StalDet",
         "ID COUNTER, StalId INTEGER, Name VARCHAR(255), UnitWeight DOUBLE, UnitSathJanebi DOUBLE, SathMaghta DOUBLE"},
        {"tadil.mdb", "table", "Fahares", "ID COUNTER, Name VARCHAR(255), Code INTEGER"},
        {"tadil.mdb", "table", "SectionIndex",
         "ID COUNTER, Peyvast INTEGER, SectionCode INTEGER, Year INTEGER, Semester INTEGER, Value DOUBLE, "
         "FaharesId INTEGER, SalDoreId INTEGER"},
        {"tadil.mdb", "view", "QFasl",
         "year INTEGER, semester INTEGER, Code INTEGER, SectionCode INTEGER, value DOUBLE, name VARCHAR(255)"},
        {"TadilProj.mdb", "table", "Surats",
         "ID COUNTER, Name VARCHAR(255), StartDate INTEGER, EndDate INTEGER, ShakhesMabna DOUBLE, "
         "MablaghTadil INTEGER, SoratvaziyatID INTEGER"},
        {"TadilProj.mdb", "table", "Reshte",
         "ID COUNTER, No INTEGER, Mablagh INTEGER, SuratDetId INTEGER, MablaghTadil INTEGER"},
        {"TadilProj.mdb", "table", "Fasl",
         "ID COUNTER, ReshteId INTEGER, No INTEGER, MablaghGhabli INTEGER, MablaghFeli INTEGER, "
         "ShakheseMabna DOUBLE, ReshteNo INTEGER, SuratDetId INTEGER"},
        {"TadilProj.mdb", "table", "DoreHa",
         "ID COUNTER, SuratsId INTEGER, Sal INTEGER, Dore INTEGER, RozDore INTEGER, RozKol INTEGER"},
        {"TadilProj.mdb", "table", "Params", "ID COUNTER, Name VARCHAR(255), Caption VARCHAR(255), Value VARCHAR(255)"},
        {"TadilProj.mdb", "view", "QTadilProj",
         "Fasl.No INTEGER, Reshte.No INTEGER, Sal INTEGER, Dore INTEGER, MablaghGhabli INTEGER, MablaghFeli INTEGER, "
         "RozDore INTEGER, RozKol INTEGER, ShakhesMabna DOUBLE, ShakheseMabna DOUBLE, ID INTEGER"},
    };
    for (const Object &o : expected) {
        SCOPED_TRACE(std::string(o.file) + " " + o.name);
        Db db(shipped(o.file));
        ASSERT_TRUE(db.isOpen());
        const QString name = QString::fromUtf8(o.name);
        const QVariant sql = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = '%1' AND name = '%2'")
                                           .arg(QString::fromUtf8(o.kind), name));
        ASSERT_TRUE(sql.isValid()) << "no " << o.kind;

        std::map<std::string, std::string> want;
        for (const QString &column : QString::fromUtf8(o.columns).split(QStringLiteral(", "))) {
            const qsizetype space = column.indexOf(' ');
            want[column.left(space).toStdString()] = column.mid(space + 1).toStdString();
        }
        std::map<std::string, std::string> have;
        for (const QVariantList &c : db.rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(name))) {
            const bool counter = c[5].toInt() == 1 && c[2].toString() == "INTEGER"
                                 && sql.toString().contains("AUTOINCREMENT");
            have[c[1].toString().toStdString()] = counter ? "COUNTER" : c[2].toString().toStdString();
        }
        EXPECT_EQ(have, want);
    }
}

TEST(AuxiliaryDatabases, EveryProvinceHasCitiesWithACoefficientPerDiscipline)
{
    Db db(shipped("Manategh.mdb"));
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT ProvinceName) FROM Ostanha WHERE ProvinceName <> ''").toInt(), 31);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Ostanha").toInt(), 31);
    EXPECT_EQ(db.scalar("SELECT group_concat(Code, ' ') FROM (SELECT Code FROM Fahares ORDER BY Code)")
                  .toString().toStdString(),
              "10 20 30 40 50");

    // The window lists QManategh under a province by ID = Ostanha.ID.
    const auto perProvince = db.rows("SELECT Ostanha.ID, count(DISTINCT QManategh.CityId) FROM Ostanha "
                                     "LEFT JOIN QManategh ON QManategh.ID = Ostanha.ID GROUP BY Ostanha.ID");
    ASSERT_EQ(perProvince.size(), 31);
    for (const QVariantList &p : perProvince)
        EXPECT_GE(p[1].toInt(), 2) << "province " << p[0].toInt();

    // One coefficient per city and discipline, each named after its discipline.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM QManategh").toInt(),
              db.scalar("SELECT count(DISTINCT CityId) FROM QManategh").toInt() * 5);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM (SELECT DISTINCT CityId, Code FROM QManategh)").toInt(),
              db.scalar("SELECT count(*) FROM QManategh").toInt());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM QManategh JOIN Fahares USING (Code) "
                        "WHERE QManategh.Name <> Fahares.Name OR City = '' OR Coef NOT BETWEEN 1.0 AND 1.35").toInt(),
              0);
}

TEST(AuxiliaryDatabases, JobTemplatesAreWellFormedTrees)
{
    Db db(shipped("Static.mdb"));
    ASSERT_TRUE(db.isOpen());
    EXPECT_GE(db.scalar("SELECT count(*) FROM Job").toInt(), 30);
    EXPECT_GE(db.scalar("SELECT count(*) FROM Project").toInt(), 3);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Job WHERE ProjectId NOT IN (SELECT ID FROM Project)").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM JobItems WHERE JobId NOT IN (SELECT ID FROM Job)").toInt(), 0);

    // Per template, in table order (the order the tree is built in): Tartib rises, the
    // first job is at level 1, no job is more than one level below the one before it,
    // NodeAddr counts the jobs from 0, and every job without children lists items.
    const auto jobs = db.rows("SELECT Job.ProjectId, Job.ID, IndentNum, Tartib, NodeAddr, "
                              "(SELECT count(*) FROM JobItems WHERE JobId = Job.ID) "
                              "FROM Project JOIN Job ON Job.ProjectId = Project.ID ORDER BY Project.ID, Job.ID");
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const QVariantList &job = jobs[i];
        SCOPED_TRACE("job " + std::to_string(job[1].toInt()));
        const bool first = i == 0 || jobs[i - 1][0] != job[0];
        const bool leaf = i + 1 == jobs.size() || jobs[i + 1][0] != job[0] || jobs[i + 1][2].toInt() <= job[2].toInt();
        if (first) {
            EXPECT_EQ(job[2].toInt(), 1);
            EXPECT_EQ(job[4].toInt(), 0);
        } else {
            EXPECT_GE(job[2].toInt(), 1);
            EXPECT_LE(job[2].toInt(), jobs[i - 1][2].toInt() + 1);
            EXPECT_GT(job[3].toDouble(), jobs[i - 1][3].toDouble());
            EXPECT_EQ(job[4].toInt(), jobs[i - 1][4].toInt() + 1);
        }
        if (leaf) {
            EXPECT_GT(job[5].toInt(), 0);
        }
    }

    // Item codes: discipline × 1,000,000 + chapter × 10,000 + number.
    for (const QVariantList &item : db.rows("SELECT DISTINCT MasterItem FROM JobItems")) {
        const qint64 code = item[0].toLongLong();
        EXPECT_TRUE(QSet<qint64>({10, 20, 30, 40, 50}).contains(code / 1000000)) << code;
        EXPECT_GE(code / 10000 % 100, 1) << code;
        EXPECT_GE(code % 10000, 101) << code;
    }
}

TEST(AuxiliaryDatabases, SteelSectionsCarryRealValuesAndPictures)
{
    Db db(shipped("Cal.mdb"));
    ASSERT_TRUE(db.isOpen());
    const auto ipe100 = db.rows("SELECT UnitWeight, UnitSathJanebi, SathMaghta FROM StalDet "
                                "JOIN Stal ON Stal.ID = StalDet.StalId WHERE Abbr = 'IPE' AND StalDet.Name = 'IPE 100'");
    ASSERT_EQ(ipe100.size(), 1);
    EXPECT_DOUBLE_EQ(ipe100[0][0].toDouble(), 8.1);
    EXPECT_DOUBLE_EQ(ipe100[0][1].toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(ipe100[0][2].toDouble(), 10.3);

    const auto types = db.rows("SELECT ID, Abbr, Shape, (SELECT count(*) FROM StalDet WHERE StalId = Stal.ID) FROM Stal");
    QStringList abbrs;
    for (const QVariantList &t : types) {
        abbrs << t[1].toString();
        SCOPED_TRACE(t[1].toString().toStdString());
        EXPECT_GE(t[3].toInt(), 5);
        const QByteArray shape = t[2].toByteArray();
        EXPECT_TRUE(shape.startsWith("\x89PNG\r\n\x1a\n"));
        EXPECT_FALSE(QImage::fromData(shape, "PNG").isNull());
    }
    for (const char *abbr : {"IPE", "INP", "UNP", "L"})
        EXPECT_TRUE(abbrs.contains(abbr)) << abbr;

    // Steel weighs 7850 kg/m³: a metre of a 1 cm² section weighs 0.785 kg. A slip in a
    // weight or an area shows up here.
    for (const QVariantList &s : db.rows("SELECT Name, UnitWeight, UnitSathJanebi, SathMaghta FROM StalDet")) {
        SCOPED_TRACE(s[0].toString().toStdString());
        EXPECT_GT(s[2].toDouble(), 0.0);
        EXPECT_NEAR(s[1].toDouble() / (s[3].toDouble() * 0.785), 1.0, 0.02);
    }
}

TEST(AuxiliaryDatabases, IndicesCoverEveryQuarterOf1390To1399)
{
    Db db(shipped("tadil.mdb"));
    ASSERT_TRUE(db.isOpen());
    const int disciplines = db.scalar("SELECT count(*) FROM Fahares").toInt();
    EXPECT_EQ(disciplines, 5);
    const int chapters = db.scalar("SELECT count(DISTINCT SectionCode) FROM SectionIndex").toInt();
    EXPECT_GE(chapters, 10);

    // Through QFasl, every discipline has every chapter in every quarter.
    const auto quarters = db.rows("SELECT year, semester, count(*), count(DISTINCT Code), count(DISTINCT name) "
                                  "FROM QFasl WHERE value > 0 GROUP BY year, semester ORDER BY year, semester");
    ASSERT_EQ(quarters.size(), 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(quarters[i][0].toInt(), 1390 + i / 4);
        EXPECT_EQ(quarters[i][1].toInt(), 1 + i % 4);
        EXPECT_EQ(quarters[i][2].toInt(), disciplines * chapters);
        EXPECT_EQ(quarters[i][3].toInt(), disciplines);
        EXPECT_EQ(quarters[i][4].toInt(), disciplines);
    }

    // Each chapter's index rises between 5 % and 40 % from a quarter to the same quarter
    // of the next year.
    const auto yearly = db.rows("SELECT min(b.Value / a.Value), max(b.Value / a.Value) FROM SectionIndex a "
                                "JOIN SectionIndex b ON b.FaharesId = a.FaharesId AND b.SectionCode = a.SectionCode "
                                "AND b.Semester = a.Semester AND b.Year = a.Year + 1");
    ASSERT_EQ(yearly.size(), 1);
    EXPECT_GE(yearly[0][0].toDouble(), 1.05);
    EXPECT_LE(yearly[0][1].toDouble(), 1.40);
}

// A new adjustment project starts from the template: no statements, the parameters to
// fill in with the basis last; and its QTadilProj pairs each chapter of a statement with
// each period of that statement, ready to be joined to the indices by quarter.
TEST(AuxiliaryDatabases, AdjustmentTemplatePairsChaptersWithPeriods)
{
    {
        Db db(shipped("TadilProj.mdb"));
        ASSERT_TRUE(db.isOpen());
        for (const char *table : {"Surats", "Reshte", "Fasl", "DoreHa"})
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 0) << table;
        const auto params = db.rows("SELECT Name, Value FROM Params ORDER BY ID");
        QStringList names;
        for (const QVariantList &p : params)
            names << p[0].toString();
        for (const char *name : {"SalMabna", "DoreyeMabna", "Gharardad", "Karfarma", "Moshaver", "Peymankar",
                                 "TarikhShoruBeKar", "ModateKolPeyman", "ModateMondarajPeyman"})
            EXPECT_EQ(names.count(name), 1) << name;
        ASSERT_FALSE(params.isEmpty());
        EXPECT_EQ(params.last()[1].toString().toStdString(), "P");
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("Tadil.mdb");
    ASSERT_TRUE(QFile::copy(shipped("TadilProj.mdb"), file));
    Db db(file, false);
    ASSERT_TRUE(db.isOpen());
    db.exec("INSERT INTO Surats (ID, StartDate, EndDate, ShakhesMabna) VALUES "
            "(1, 13960101, 13960131, 0), (2, 13960215, 13960620, 0)");
    db.exec("INSERT INTO Reshte (ID, No, SuratDetId) VALUES (1, 10, 1), (2, 10, 2), (3, 40, 2)");
    db.exec("INSERT INTO Fasl (ReshteId, No, MablaghGhabli, MablaghFeli, ReshteNo, SuratDetId) VALUES "
            "(1, 7, 0, 400000, 10, 1), (2, 7, 400000, 1000000, 10, 2), (3, 2, 0, 250000, 40, 2)");
    db.exec("INSERT INTO DoreHa (SuratsId, Sal, Dore, RozDore, RozKol) VALUES "
            "(1, 1396, 1, 31, 31), (2, 1396, 1, 48, 130), (2, 1396, 2, 82, 130)");

    const auto rows = db.rows("SELECT \"Reshte.No\", \"Fasl.No\", Sal, Dore, MablaghGhabli, MablaghFeli, "
                              "RozDore, RozKol FROM QTadilProj WHERE ID = 2 ORDER BY 1, 2, 3, 4");
    const QList<QVariantList> expected = {
        {10, 7, 1396, 1, 400000, 1000000, 48, 130},
        {10, 7, 1396, 2, 400000, 1000000, 82, 130},
        {40, 2, 1396, 1, 0, 250000, 48, 130},
        {40, 2, 1396, 2, 0, 250000, 82, 130},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (qsizetype c = 0; c < expected[i].size(); ++c)
            EXPECT_EQ(rows[i][c].toLongLong(), expected[i][c].toLongLong()) << "row " << i << " column " << c;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM QTadilProj WHERE ID = 1").toInt(), 1);

    // Joined to the index database by quarter, discipline and chapter, each row finds
    // its one index.
    db.exec(QStringLiteral("ATTACH DATABASE '%1' AS tadil").arg(shipped("tadil.mdb")));
    const auto joined = db.rows("SELECT QTadilProj.\"Reshte.No\", QTadilProj.\"Fasl.No\", Sal, Dore, value, name "
                                "FROM QTadilProj INNER JOIN tadil.QFasl ON QTadilProj.Sal = QFasl.year "
                                "AND QTadilProj.Dore = QFasl.semester AND QTadilProj.\"Reshte.No\" = QFasl.Code "
                                "AND QTadilProj.\"Fasl.No\" = QFasl.SectionCode ORDER BY 1, 2, 3, 4");
    ASSERT_EQ(joined.size(), 5);
    for (const QVariantList &j : joined) {
        EXPECT_GT(j[4].toDouble(), 0.0);
        EXPECT_FALSE(j[5].toString().isEmpty());
    }
}
