#pragma once

#include "reports/ReportContent.h"

#include <QString>

// The table of a report written for spreadsheets, from its content rather than from its
// painted pages, so the figures stay numbers.
class ReportExport
{
public:
    ReportExport() = delete;

    // One right-to-left sheet: the title and the statement line, the column heads, then
    // every line of the report; figures are number cells shown as printed. On failure
    // error says why (in Persian) and no half-written file is left.
    static bool writeXlsx(const ReportContent &content, const QString &fileName, QString *error = nullptr);
    // UTF-8 with a byte-order mark, comma separated: the column heads, then every line;
    // figures without thousands separators so that spreadsheets read them as numbers.
    static bool writeCsv(const ReportContent &content, const QString &fileName, QString *error = nullptr);
};
