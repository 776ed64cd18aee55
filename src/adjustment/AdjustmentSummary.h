#pragma once

#include "reports/ReportSheet.h"

#include <optional>

class TTDM;

// The adjustment summary sheet ("جدول شماره 1", template frxReport1) of one statement of the
// open adjustment project: the contract's particulars and base quarter, the statement's
// dates, days and periods, the adjustment per discipline, and the adjustment of the
// contract up to this statement. Periods beyond six and disciplines beyond seven go on to
// further sheets.
class AdjustmentSummary
{
public:
    AdjustmentSummary() = delete;

    static const QString TemplateName; // "frxReport1"
    static constexpr int PeriodsPerSheet = 6;
    static constexpr int DisciplinesPerSheet = 7;

    // Nothing when the base quarter or year is missing or not a whole number (the user
    // has been told which): no sheet is printed half filled. Throws DbError when the
    // adjustment project cannot be read.
    static std::optional<ReportSheet> build(TTDM &tdm, qint64 statementId);
};
