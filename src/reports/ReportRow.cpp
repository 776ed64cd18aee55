/*
 * Evaluates one party's measure set of a report row; the plain variants treat a coefficient of 0
 * as 1.
 */
#include "reports/ReportRow.h"

#include "measurement/RowQuantity.h"

double ReportRow::value(Party x) const
{
    const Measures &m = sets[x];
    return RowQuantity::value(m.no, m.length, m.width, m.height, m.weight, m.quantity);
}

long double ReportRow::weighted(Party x) const
{
    return static_cast<long double>(value(x)) * sets[x].zarib;
}

long double ReportRow::weightedOrPlain(Party x) const
{
    const double zarib = sets[x].zarib;
    // Only an exact 0 counts as plain; any other coefficient, negative ones too, multiplies.
    return zarib == 0 ? static_cast<long double>(value(x)) : static_cast<long double>(value(x)) * zarib;
}

Money ReportRow::price(Party x) const
{
    return RowQuantity::baha(value(x), phi, sets[x].zarib);
}

Money ReportRow::priceOrPlain(Party x) const
{
    const double zarib = sets[x].zarib;
    // price passes a coefficient of 0 through as it stands, this variant passes 1.0 instead.
    return RowQuantity::baha(value(x), phi, zarib == 0 ? 1.0 : zarib);
}
