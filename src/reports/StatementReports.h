#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportFilter.h"

class TMDM;

// The ten statement reports by their template names: reads what a report covers from
// the open project and builds its content.
class StatementReports
{
public:
    StatementReports() = delete;

    static bool isKnown(const QString &templateName);
    // Throws DbError when the project cannot be read; an unknown name gives an empty
    // content (check isKnown first).
    static ReportContent build(TMDM &mdm, const QString &templateName, const ReportFilter &filter);
};
