/*
 * Prices an analysed item by rounding each resource row's amount to whole rials, halves to even,
 * and summing the rounded amounts.
 */
#include "analysis/AnalysisPrice.h"

#include "util/db/Dataset.h"

#include <cmath>

qint64 AnalysisPrice::roundHalfEven(long double value)
{
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<qint64>(std::nearbyintl(value));
}

qint64 AnalysisPrice::rowAmount(qint64 phiP, double qtyP, double coefP)
{
    // The product is formed in long double, so 5 × 0.5 × 1 = 2.5 rounds to 2, while 3 × 0.5 × 1 =
    // 1.5 rounds to 2.
    return roundHalfEven(static_cast<long double>(phiP) * qtyP * coefP);
}

qint64 AnalysisPrice::unitPrice(const Dataset &rows)
{
    // The field indices are looked up once, and each row's phiP is turned into whole rials before
    // it is multiplied.
    const int phi = rows.fieldIndex(QStringLiteral("phiP"));
    const int qty = rows.fieldIndex(QStringLiteral("QtyP"));
    const int coef = rows.fieldIndex(QStringLiteral("CoefP"));
    qint64 sum = 0;
    for (int r = 0; r < rows.recordCount(); ++r)
        sum += rowAmount(Money::fromVariant(rows.valueAt(r, phi)).roundedRials(), rows.numberAt(r, qty),
                         rows.numberAt(r, coef));
    return sum;
}
