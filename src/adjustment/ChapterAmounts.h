#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class DbConnection;

// The amounts of one statement's measurement per discipline and chapter, for one party's
// set of measures, read with one grouped query over the priced measurement rows (the rows
// with a place and an item in the year's price list). Each row's amount is the one every
// screen and report shows (RowQuantity::mablagh), so the sums agree with them to the rial.
class ChapterAmounts
{
public:
    struct Amount
    {
        qint64 disciplineCode = 0;
        int chapterNo = 0;
        qint64 sum = 0; // whole rials, kept whole whatever its size
    };

    ChapterAmounts() = delete;

    // Every discipline and chapter that has priced rows in the statement, ordered by
    // discipline code and chapter. basis is "P", "N" or "K"; another basis sums to 0.
    // year is the two-digit price-list year the project's queries read
    // (TMDM::queryYear()); throws DbError when the rows cannot be read.
    static QList<Amount> read(DbConnection &project, const QString &year, qint64 statementId, const QString &basis);
};
