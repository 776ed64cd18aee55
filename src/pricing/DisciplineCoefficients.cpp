/*
 * Turns one row of a discipline's coefficients into a value and multiplies them out: fromRow
 * copies the ten fields, each factor method multiplies one group of five, and contractAmount
 * applies each factor to its own sum.
 */
#include "pricing/DisciplineCoefficients.h"

#include "util/db/Dataset.h"

DisciplineCoefficients DisciplineCoefficients::fromRow(const Dataset &ds, int row)
{
    const auto read = [&](const char *field) { return Dataset::toDouble(ds.valueAt(row, QString::fromLatin1(field))); };
    DisciplineCoefficients c;
    c.ZaribPeyman = read("ZaribPeyman");
    c.ZaribBalaSari = read("ZaribBalaSari");
    c.ZaribMantaghe = read("ZaribMantaghe");
    c.ZaribTajhizKargah = read("ZaribTajhizKargah");
    c.ZaribSayer = read("ZaribSayer");
    c.ZaribPeymanS = read("ZaribPeymanS");
    c.ZaribBalaSariS = read("ZaribBalaSariS");
    c.ZaribMantagheS = read("ZaribMantagheS");
    c.ZaribTajhizKargahS = read("ZaribTajhizKargahS");
    c.ZaribSayerS = read("ZaribSayerS");
    return c;
}

long double DisciplineCoefficients::baseFactor() const
{
    // The first coefficient is widened before the multiplications, so the whole product is taken
    // in long double; 1.2, 1.1 and three 1s give 1.32.
    return static_cast<long double>(ZaribMantaghe) * ZaribPeyman * ZaribBalaSari * ZaribTajhizKargah * ZaribSayer;
}

long double DisciplineCoefficients::nonBaseFactor() const
{
    return static_cast<long double>(ZaribMantagheS) * ZaribPeymanS * ZaribBalaSariS * ZaribTajhizKargahS * ZaribSayerS;
}

long double DisciplineCoefficients::contractAmount(long double base, long double nonBase) const
{
    // With base 1000 at factor 1.32 and non-base 500 at factor 1, the amount is 1320 + 500 = 1820.
    return base * baseFactor() + nonBase * nonBaseFactor();
}
