#include "measurement/RowQuantity.h"

#include <gtest/gtest.h>

namespace {

TEST(RowQuantityTest, QuantityOfASet)
{
    struct Case { double no, length, width, height, weight, quantity, value; };
    const Case cases[] = {
        {3, 4, 0, 0, 0, 2.5, 2.5},   // a direct quantity wins over the dimensions
        {0, 4, 0, 0.5, 0, 0, 2},     // zero dimensions are skipped, not multiplied
        {0, 0, 0, 0, 0, 0, 0},       // nothing measured
        {-1, 3, 0, 0, 0, 0, -3},     // negative factors are ordinary factors
        {2, 3, 4, 5, 6, 0, 720},
        {0, 0, 0, 0, 7.85, 0, 7.85}, // a weight alone
        {0, 0, 0, 0, 0, -4, -4},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(RowQuantity::value(c.no, c.length, c.width, c.height, c.weight, c.quantity), c.value)
            << c.no << " " << c.length << " " << c.quantity;
}

TEST(RowQuantityTest, PriceKeepsFourDecimalsAndAmountIsWholeRials)
{
    struct Case { qint64 phiUnits; double value, zarib; qint64 bahaUnits; qint64 mablagh; };
    const Case cases[] = {
        {1000 * Money::Scale, 1.00005, 1, 10000500, 1000},   // 1000.05 kept, amount 1000
        {1 * Money::Scale, 2.5, 1, 25000, 2},                // exact half goes to even: 2
        {1 * Money::Scale, 3.5, 1, 35000, 4},                // and 4
        {1000 * Money::Scale, 2, 0, 0, 0},                   // a coefficient of 0 prices nothing
        {1250 * Money::Scale, -3, 1.1, -41250000, -4125},    // negative quantities give negative amounts
        {0, 0, 0, 0, 0},
        {12500 * Money::Scale + 5000, 2, 1, 250010000, 25000}, // the amount takes the price as whole rials: 12500.5 -> 12500
    };
    for (const Case &c : cases) {
        const Money phi = Money::fromUnits(c.phiUnits);
        EXPECT_EQ(RowQuantity::baha(c.value, phi, c.zarib).units(), c.bahaUnits) << c.value;
        EXPECT_EQ(RowQuantity::mablagh(phi, c.value, c.zarib), c.mablagh) << c.value;
    }
}

TEST(RowQuantityTest, LargeAmountsStayExactToTheRial)
{
    // 12,345 units at 987,654,321 rials: far beyond what a double sum keeps exact in
    // ten-thousandths, but whole rials are kept.
    const Money phi = Money::fromRials(987654321);
    EXPECT_EQ(RowQuantity::mablagh(phi, 12345, 1), 12192592592745LL);
    EXPECT_EQ(RowQuantity::baha(12345, phi, 1).roundedRials(), 12192592592745LL);
}

} // namespace
