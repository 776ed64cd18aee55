#pragma once

#include <QtGlobal>

class Dataset;

// The contractor's unit price of an analysed item, built from its resource rows. Each
// row's amount is rounded to whole rials before summing, so the price printed beside the
// rows is exactly the sum of the amounts shown.
class AnalysisPrice
{
public:
    AnalysisPrice() = delete;

    // round(price × quantity × coefficient), halves to the even neighbour.
    static qint64 rowAmount(qint64 phiP, double qtyP, double coefP);
    // The sum of the row amounts of every row of the resource rows view as it stands.
    static qint64 unitPrice(const Dataset &resourceRows);
    // round(value), halves to the even neighbour.
    static qint64 roundHalfEven(long double value);
};
