/*
 * Splits a statement's date range into Shamsi quarters with TShamsi. isReadableDate guards form,
 * which walks from the start's quarter to the end's and then corrects the first and last day
 * counts.
 */
#include "adjustment/AdjustmentPeriods.h"

#include "util/TShamsi.h"

#include <cmath>

bool AdjustmentPeriods::isReadableDate(qint64 date8)
{
    const qint64 year = date8 / 10000;
    const int month = int(date8 / 100 % 100);
    const int day = int(date8 % 100);
    // Months 1–6 allow 31 days and 7–12 allow 30, so 14020731 is refused.
    return year >= 1000 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= (month <= 6 ? 31 : 30);
}

QList<AdjustmentPeriods::Period> AdjustmentPeriods::form(qint64 start8, qint64 end8)
{
    if (!isReadableDate(start8) || !isReadableDate(end8))
        return {};
    TShamsi start, end;
    start.setShamsiInt8(int(start8));
    end.setShamsiInt8(int(end8));
    // Both ends are counted: equal start and end dates give 1.
    const int total = int(std::nearbyint(end.Date() - start.Date())) + 1;
    if (total <= 0)
        return {};

    QList<Period> periods;
    int y = start.sal();
    int q = start.Fasl();
    while (end.sal() > y || (end.sal() == y && end.Fasl() >= q)) {
        periods << Period{y, q, TShamsi::TedadRuzFasl(y, q), total};
        if (++q > 4) {
            q = 1;
            ++y;
        }
    }
    periods.first().rozDore = start.ChandominRuzeMandeTaEntehayeFasl();
    // For a single quarter, e.g. days 10 to 40 of the quarter, the count is 40 − 10 + 1 = 31.
    if (periods.size() == 1)
        periods.last().rozDore = end.ChandominRuzeFasl() - start.ChandominRuzeFasl() + 1;
    else
        periods.last().rozDore = end.ChandominRuzeFasl();
    return periods;
}
