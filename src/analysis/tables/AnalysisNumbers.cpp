#include "analysis/tables/AnalysisNumbers.h"

#include "reports/ReportNumbers.h"

#include <cmath>

QString AnalysisNumbers::plain(long double v, int decimals)
{
    long double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Halves to the even neighbour, as every figure of the reports.
    const qint64 scaled = static_cast<qint64>(std::nearbyintl(v * scale));
    const qint64 magnitude = scaled < 0 ? -scaled : scaled;
    QString text = QString::number(magnitude);
    if (decimals > 0) {
        if (text.size() <= decimals)
            text = QString(decimals + 1 - text.size(), QLatin1Char('0')) + text;
        text.insert(text.size() - decimals, QLatin1Char('.'));
    }
    return scaled < 0 ? QLatin1Char('-') + text : text;
}

QString AnalysisNumbers::grouped(long double v, int decimals)
{
    return ReportNumbers::fixed(v, decimals);
}

QString AnalysisNumbers::groupedOrBlank(long double v)
{
    return std::nearbyintl(v) == 0 ? QString() : ReportNumbers::fixed(v, 0);
}

QString AnalysisNumbers::general(long double v)
{
    return QString::number(static_cast<double>(v), 'g', 15);
}

std::optional<long double> AnalysisNumbers::ratio(long double numerator, long double denominator)
{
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
