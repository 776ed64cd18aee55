/*
 * Formats report figures: fixed rounds to a whole number of hundredths (or other places) and adds
 * thousands separators, and the blank variants return an empty text for a zero figure.
 */
#include "reports/ReportNumbers.h"

#include <cmath>

namespace {

QString grouped(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes before every digit with a multiple of three digits after it: "1234567"
        // gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString ReportNumbers::fixed(long double v, int decimals)
{
    long double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The default rounding mode takes halves to the even neighbour.
    const long double scaled = std::nearbyintl(v * scale);
    // A value that rounds to zero never gets a minus: -0.004 to two places scales to -0.4, rounds
    // to -0, and prints "0.00".
    const bool negative = scaled < 0;
    const QString text = QString::number(static_cast<qlonglong>(std::fabs(scaled)));
    QString whole = text, fraction;
    if (decimals > 0) {
        // 0.125 to two places scales to 12.5, rounds to 12, pads to "012", and prints "0.12".
        const QString padded = text.rightJustified(decimals + 1, QLatin1Char('0'));
        whole = padded.left(padded.size() - decimals);
        fraction = QLatin1Char('.') + padded.right(decimals);
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped(whole) + fraction;
}

QString ReportNumbers::amount(Money m)
{
    const qint64 rials = m.roundedRials();
    // The sign is split off, so grouping sees only digits.
    const QString digits = QString::number(rials < 0 ? -rials : rials);
    return (rials < 0 ? QStringLiteral("-") : QString()) + grouped(digits);
}

QString ReportNumbers::quantityOrBlank(long double v)
{
    return fixedOrBlank(v, 2);
}

QString ReportNumbers::amountOrBlank(Money m)
{
    return m.units() == 0 ? QString() : amount(m);
}

QString ReportNumbers::fixedOrBlank(long double v, int decimals)
{
    return v == 0 ? QString() : fixed(v, decimals);
}
