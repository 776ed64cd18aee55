#pragma once

#include <QString>
#include <optional>

// The number formats of the analysis tables: fixed decimals with or without thousands
// separators (halves to the even neighbour, as ReportNumbers rounds the statement reports'
// figures), percentages, and quotients: a quotient whose denominator is 0 has no value and
// prints an empty cell.
class AnalysisNumbers
{
public:
    AnalysisNumbers() = delete;

    // "%0.4f": v rounded to decimals places, no thousands separators.
    static QString plain(long double v, int decimals);
    // "%0.0n" and the like: with thousands separators.
    static QString grouped(long double v, int decimals = 0);
    // "#,#": whole with separators, blank when it rounds to 0.
    static QString groupedOrBlank(long double v);
    // A number as it prints without any format: "1.4196", "900000000".
    static QString general(long double v);

    // numerator / denominator, nothing when the denominator is 0.
    static std::optional<long double> ratio(long double numerator, long double denominator);
    static QString plainOrBlank(std::optional<long double> v, int decimals);
    // "%0.2f%%"
    static QString percentOrBlank(std::optional<long double> v);

private:
    static QString format(long double v, int decimals, bool separators);
};
