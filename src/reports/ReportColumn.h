#pragma once

#include <QString>

// One column of a report's table: its head and its share of the printable width.
struct ReportColumn
{
    QString head;
    int width = 1;        // relative to the other columns of the report
    bool numeric = false; // numbers read left to right and sit at the column's left edge
};
