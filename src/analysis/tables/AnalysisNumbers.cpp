/*
 * Formats the analysis tables' figures. Each value is scaled to a whole count of its last decimal
 * place, rounded halves-to-even, then written digit by digit. The public formatters all go through
 * format; the blank variants turn absent or zero values into empty cells.
 */
#include "analysis/tables/AnalysisNumbers.h"

#include <cmath>

QString AnalysisNumbers::plain(long double v, int decimals)
{
    return format(v, decimals, false);
}

QString AnalysisNumbers::grouped(long double v, int decimals)
{
    return format(v, decimals, true);
}

QString AnalysisNumbers::format(long double v, int decimals, bool separators)
{
    long double scale = 1;
    // scale is 10 to the power decimals; decimals of 0 or less leave it at 1.
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Halves to the even neighbour, as every figure of the reports.
    const long double scaled = std::nearbyintl(v * scale);
    // Beyond about 9e18 the count no longer fits a qint64, so such values and NaN or infinities
    // print as an empty string.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9e18L)
        return {};
    qint64 magnitude = static_cast<qint64>(std::fabs(scaled));
    // Written from the right into a buffer: a table has hundreds of thousands of figures.
    char buffer[48];
    int at = sizeof buffer;
    int digits = 0;
    // Example: -1234.5 at 2 decimals with separators scales to -123450 and is written right to
    // left as 0, 5, '.', 4, 3, 2, ',', 1, giving "-1,234.50".
    do {
        if (digits == decimals && decimals > 0)
            buffer[--at] = '.';
        else if (separators && digits > decimals && (digits - decimals) % 3 == 0)
            buffer[--at] = ',';
        buffer[--at] = char('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0 || digits <= decimals);
    // The sign is taken from the rounded count, so -0.004 at 2 decimals prints "0.00" without a
    // minus.
    if (scaled < 0)
        buffer[--at] = '-';
    return QString::fromLatin1(buffer + at, int(sizeof buffer) - at);
}

QString AnalysisNumbers::groupedOrBlank(long double v)
{
    // The test is on the value rounded to a whole: 0.4 gives a blank cell and 0.6 gives "1".
    return std::nearbyintl(v) == 0 ? QString() : grouped(v, 0);
}

QString AnalysisNumbers::general(long double v)
{
    // Converted to double and written with 15 significant digits; 'g' drops trailing zeros.
    return QString::number(static_cast<double>(v), 'g', 15);
}

std::optional<long double> AnalysisNumbers::ratio(long double numerator, long double denominator)
{
    // Infinite or NaN inputs also give no value, so a single bad figure cannot print as "inf" or
    // "nan".
    if (denominator == 0 || !std::isfinite(numerator) || !std::isfinite(denominator))
        return std::nullopt;
    return numerator / denominator;
}

QString AnalysisNumbers::plainOrBlank(std::optional<long double> v, int decimals)
{
    return v ? plain(*v, decimals) : QString();
}

QString AnalysisNumbers::percentOrBlank(std::optional<long double> v)
{
    return v ? plain(*v, 2) + QLatin1Char('%') : QString();
}
