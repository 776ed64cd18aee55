/*
 * Pure static arithmetic in long double for one set of measures; baha keeps the unit price as
 * given, while mablagh first takes it in whole rials.
 */
#include "measurement/RowQuantity.h"

#include <cfenv>
#include <cmath>

double RowQuantity::value(double no, double length, double width, double height, double weight, double quantity)
{
    if (quantity != 0.0)
        return quantity;
    // no 2, length 3, width 0, height 0.5 and weight 0 give 2 × 3 × 0.5 = 3; all zeros leave any
    // false and give 0.
    long double product = 1.0L;
    bool any = false;
    for (const double factor : {no, length, width, height, weight}) {
        if (factor != 0.0) {
            product *= factor;
            any = true;
        }
    }
    return any ? static_cast<double>(product) : 0.0;
}

Money RowQuantity::baha(double value, Money phi, double zarib)
{
    const long double price = static_cast<long double>(value) * phi.toLongDouble() * static_cast<long double>(zarib);
    return Money::fromDouble(price);
}

qint64 RowQuantity::mablagh(Money phi, double value, double zarib)
{
    // Unit price 1000, value 2.5 and coefficient 1.05 give 2625.
    const long double product = static_cast<long double>(phi.roundedRials()) * static_cast<long double>(value)
                                * static_cast<long double>(zarib);
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<qint64>(std::nearbyintl(product));
}
