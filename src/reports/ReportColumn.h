#pragma once

#include <QString>

// One column of a report's table: its head and its share of the printable width.
struct ReportColumn
{
    ReportColumn(const QString &head, int width, bool numeric = false, const QString &band = {})
        : head(head), width(width), numeric(numeric), band(band)
    {
    }

    QString head;
    int width = 1;        // relative to the other columns of the report
    bool numeric = false; // figures: read left to right, centred in the column
    QString band;         // a head shared by neighbouring columns, printed above theirs
};
