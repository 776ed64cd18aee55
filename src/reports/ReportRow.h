#pragma once

#include "util/Money.h"

#include <QString>
#include <array>

// One measurement row as the statement reports read it: the row's measures joined with
// its place and its item in the year's price list.
struct ReportRow
{
    enum Party { P = 0, N = 1, K = 2 };
    struct Measures
    {
        double no = 0, length = 0, width = 0, height = 0, weight = 0, quantity = 0, zarib = 0;
    };

    qint64 disciplineId = 0; // Fahares.ID
    qint64 disciplineCode = 0;
    QString disciplineName;
    qint64 chapterId = 0;
    QString chapterName;
    qint64 item = 0;
    QString desc;
    QString unit;
    Money phi;
    bool star = false; // a non-base item: a new or agreed-price star item
    qint64 placeId = 0;
    QString placeName;
    QString notify;
    std::array<Measures, 3> sets;

    // The row quantity of a party's set.
    double value(Party x) const;
    // Quantity × coefficient: a coefficient of 0 gives 0.
    long double weighted(Party x) const;
    // Quantity × coefficient where a coefficient of 0 counts as 1 (the contract amounts).
    long double weightedOrPlain(Party x) const;
    // The row's price for a party: quantity × unit price × coefficient, four decimals.
    Money price(Party x) const;
    Money priceOrPlain(Party x) const;
};
