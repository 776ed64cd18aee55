#pragma once

#include "reports/ReportContent.h"

#include <QList>
#include <QStringList>
#include <optional>

// A report's content as a table for spreadsheets: the column heads and one row per line,
// the figures of numeric columns read back from their printed text as numbers with the
// decimals they were printed with. Both the XLSX and the CSV export are made from it.
struct ReportTable
{
    struct Cell
    {
        QString text;
        std::optional<double> number; // set when the cell is a figure
        int decimals = 0;
        // Printed with thousands separators; a long figure without them is a code.
        bool grouped = true;
    };
    struct Row
    {
        ReportLine::Kind kind = ReportLine::Kind::Detail;
        bool spanning = false; // one text across the whole width: a group's title
        QList<Cell> cells;
    };

    QString title;
    QString statementLine;
    QStringList heads; // a shared band goes before its column's head
    QList<Row> rows;

    static ReportTable of(const ReportContent &content);
    // "1,234.50" → 1234.5 with 2 decimals; nothing for a text that is not a plain figure.
    static std::optional<double> figure(const QString &text, int *decimals = nullptr, bool *grouped = nullptr);
};
