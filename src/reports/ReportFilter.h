#pragma once

#include <QtGlobal>
#include <optional>

// Which rows a statement report covers: one statement or all, one place or all.
struct ReportFilter
{
    std::optional<qint64> statementId;
    std::optional<qint64> placeId;
    // The statement the page header names, also when all statements are reported.
    qint64 headerStatementId = 0;
};
