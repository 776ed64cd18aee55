#pragma once

#include <QString>
#include <optional>

// The share of one haul that falls in one distance band of a transport item.
class HaulBand
{
public:
    HaulBand() = delete;

    // The part of a haul of dist inside [disMin, disMax]; none when the haul ends at or
    // below the band's lower bound.
    static std::optional<double> length(double dist, double disMin, double disMax);
    // The weight factor of a transport row: cement hauled 450 km or more is paid 1.5
    // times; otherwise 0 (no weight measured).
    static double weight(const QString &material, double dist);
    static QString cement();
};
