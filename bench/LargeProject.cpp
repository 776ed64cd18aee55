/*
 * Builds the large test data that the benchmark programs share. It copies the shipped databases
 * into a temporary folder and makes that folder the program folder. It then rewrites the copy's
 * year-95 price list with 15,000 items and fills a copy of the project file with places,
 * statements and 100,000 measurement rows. The price list must be written first, because each
 * measurement row takes its item from the codes collected in items. Each generator writes in one
 * transaction on a raw SQLite handle, and exec aborts on the first failing statement.
 */
#include "LargeProject.h"

#include "util/ufile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

using namespace largeproject;

// Prints the failing statement and SQLite's message before aborting, so a schema mismatch stops
// the benchmark at once instead of skewing its timings.
void largeproject::exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        fprintf(stderr, "%s\n%s\n", sql, error);
        std::abort();
    }
}

void largeproject::useCopyOfProgramFolder(const QTemporaryDir &dir)
{
    const QString shipped = ufile::ProgDir() + "DB";
    QDir().mkpath(dir.filePath("DB"));
    // Only the .mdb files are copied, and the program folder is switched only after copying, so
    // later lookups resolve to the copies.
    for (const QString &name : QDir(shipped).entryList({"*.mdb"}, QDir::Files))
        QFile::copy(shipped + "/" + name, dir.filePath("DB/" + name));
    ufile::setProgDir(dir.path());
}

LargeProject::LargeProject()
{
    useCopyOfProgramFolder(dir);
    generatePriceList();
    generateProject();
}

void LargeProject::generatePriceList()
{
    sqlite3 *db = nullptr;
    sqlite3_open(priceListFile().toUtf8().constData(), &db);
    exec(db, "BEGIN");
    // The subquery returns no rows, so NOT IN holds for every row and the whole list is cleared.
    exec(db, "DELETE FROM PriceList WHERE MasterItem NOT IN (SELECT MasterItem FROM PriceList LIMIT 0)");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO PriceList (MasterItem, FaharesId, ChapterNo, \"Desc\", UnitName, phi) "
                           "VALUES (?, ?, ?, ?, 'مترمکعب', ?)", -1, &st, nullptr);
    auto *random = QRandomGenerator::global();
    const int disciplines[] = {10, 20, 30, 40, 50};
    for (int i = 0; i < Items; ++i) {
        const int discipline = disciplines[i % 5];
        const int chapter = 1 + (i / 5) % 10;
        // For i = 57, the discipline is 30, the chapter is 1 + 11 % 10 = 2 and the number is 101 +
        // 1 = 102, giving code 30020102. Numbers run from 101 to 400, and no two indices share a
        // code.
        const qint64 code = qint64(discipline) * 1000000 + chapter * 10000 + 101 + i / 50;
        const QByteArray desc = QStringLiteral("شرح آزمایشی قلم شماره %1 با توضیحات کافی برای یک ردیف فهرست بها").arg(i).toUtf8();
        sqlite3_bind_int64(st, 1, code);
        sqlite3_bind_int(st, 2, discipline);
        sqlite3_bind_int(st, 3, chapter);
        sqlite3_bind_text(st, 4, desc.constData(), desc.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 5, 1000 + random->bounded(5000000));
        sqlite3_step(st);
        sqlite3_reset(st);
        items << code;
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void LargeProject::generateProject()
{
    QFile::copy(dir.filePath("DB/Proj.mdb"), projectFile());
    QFile(projectFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3 *db = nullptr;
    sqlite3_open(projectFile().toUtf8().constData(), &db);
    exec(db, "BEGIN");
    for (int p = 1; p <= Places; ++p)
        exec(db, QStringLiteral("INSERT INTO Places (PlaceName) VALUES ('بلوک %1')").arg(p).toUtf8().constData());
    for (int s = 1; s <= Statements_; ++s)
        exec(db, QStringLiteral("INSERT INTO Soratvaziyat (SoratvaziyatNo, StartDate, EndDate, type) VALUES (%1, 950101, 950330, 'موقت')")
                     .arg(s).toUtf8().constData());
    exec(db, "INSERT INTO ProjChapterCoefDefault (ProjFaharesId, ChapterNo, ChapterName, Coef) "
             "VALUES (10, 1, 'a', 1), (10, 2, 'b', 1), (20, 1, 'c', 1)");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO RizMetre (Item, \"Row\", PlaceId, SoratvaziyatID, Notify, noP, lengthP, widthP, heightP,"
                           " noN, lengthN, widthN, noK, lengthK, widthK, ZaribP, ZaribN, ZaribK, IsStar, IsPayeKar, IsAutoGen)"
                           " VALUES (?, ?, ?, ?, 'شرح کار اندازه گیری شده', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 0, 0, 0)",
                       -1, &st, nullptr);
    auto *random = QRandomGenerator::global();
    for (int r = 0; r < Rows; ++r) {
        int c = 1;
        sqlite3_bind_int64(st, c++, items[random->bounded(Items)]);
        sqlite3_bind_int(st, c++, r + 1);
        // Places cycle with every row, while the statement advances every 50 rows. For r = 1234,
        // the place is 35 and the statement is 1 + 24 % 20 = 5. Each statement gets 5,000 rows,
        // 100 per place.
        sqlite3_bind_int(st, c++, 1 + r % Places);
        sqlite3_bind_int(st, c++, 1 + (r / Places) % Statements_);
        // Ten random measurements from 0.5 to just under 20.5 fill noP through widthK in column
        // order.
        for (int m = 0; m < 10; ++m)
            sqlite3_bind_double(st, c++, 0.5 + random->bounded(20.0));
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close(db);
}
