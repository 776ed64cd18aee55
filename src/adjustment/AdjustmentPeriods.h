#pragma once

#include <QList>
#include <QtGlobal>

// The quarters of the Shamsi year that a statement spans, with the statement's days in
// each. The first quarter counts from the start date to its end on the calendar, the last
// from its beginning to the end date; the quarters between count the adjustment's fixed
// quarter lengths (TShamsi::TedadRuzFasl).
class AdjustmentPeriods
{
public:
    struct Period
    {
        int sal = 0;     // four-digit year
        int dore = 0;    // quarter, 1 to 4
        int rozDore = 0; // days of the statement in this quarter
        int rozKol = 0;  // days of the whole statement, both ends counted
        bool operator==(const Period &) const = default;
    };

    AdjustmentPeriods() = delete;

    // Whether an 8-digit date (yyyymmdd) names a real month and day of a four-digit year.
    static bool isReadableDate(qint64 date8);
    // The periods from start to end (8-digit dates). Empty when either date is unreadable
    // or the end comes before the start: a statement without days has no periods.
    static QList<Period> form(qint64 start8, qint64 end8);
};
