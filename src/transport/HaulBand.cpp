/*
 * Static helpers that clip a haul distance to a band and give cement's weight factor; !(dist >
 * disMin) also rejects a NaN distance.
 */
#include "transport/HaulBand.h"

std::optional<double> HaulBand::length(double dist, double disMin, double disMax)
{
    if (!(dist > disMin))
        return std::nullopt;
    return disMax > dist ? dist - disMin : disMax - disMin;
}

double HaulBand::weight(const QString &material, double dist)
{
    return material == cement() && dist >= 450.0 ? 1.5 : 0.0;
}

QString HaulBand::cement()
{
    return QStringLiteral("سيمان");
}
