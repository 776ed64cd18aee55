#pragma once

// A program folder (a temporary copy of the shipped databases, made the program folder)
// with a year-95 price list of 15,000 items and a project of 100,000 measurement rows
// over 20 statements (dated 1395/01/01 to 1395/03/30) and 50 places. Shared by the
// benchmark programs.

#include <QList>
#include <QString>
#include <QTemporaryDir>

struct sqlite3;

namespace largeproject {

constexpr int Items = 15000;
constexpr int Rows = 100000;
constexpr int Statements_ = 20;
constexpr int Places = 50;

// Runs one statement on a raw handle; aborts the benchmark on failure.
void exec(sqlite3 *db, const char *sql);
// Copies the shipped databases into dir/DB and makes dir the program folder, so a
// benchmark may rewrite price lists and projects freely.
void useCopyOfProgramFolder(const QTemporaryDir &dir);

} // namespace largeproject

class LargeProject
{
public:
    LargeProject();

    QString projectFile() const { return dir.filePath("large.mdb"); }
    QString priceListFile() const { return dir.filePath("DB/95.mdb"); }
    QTemporaryDir dir;
    QList<qint64> items;

private:
    void generatePriceList();
    void generateProject();
};
