#include "analysis/tables/AnalysisNumbers.h"

#include "reports/ReportNumbers.h"

#include <cmath>

QString AnalysisNumbers::plain(long double v, int decimals)
{
    QString text = ReportNumbers::fixed(v, decimals);
    return text.remove(QLatin1Char(','));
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
