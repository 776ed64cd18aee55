#pragma once

#include "util/Money.h"

#include <QString>

// The number formats of the reports: fixed decimals with thousands separators.
class ReportNumbers
{
public:
    ReportNumbers() = delete;

    // v rounded to decimals places (halves to even), "1,234.50".
    static QString fixed(long double v, int decimals);
    static QString quantity(long double v) { return fixed(v, 2); }
    static QString amount(Money m);
    // The same, blank when the figure is 0.
    static QString quantityOrBlank(long double v);
    static QString amountOrBlank(Money m);
    static QString fixedOrBlank(long double v, int decimals);
};
