#pragma once

#include "reports/ReportOutput.h"
#include "reports/render/ReportDocument.h"

#include <QMarginsF>
#include <QPageSize>
#include <memory>
#include <optional>

// The paper, orientation and margins a report is printed on, remembered per report (by
// its template name) in the program's per-user settings.
struct PageSetup
{
    QPageSize paper = QPageSize(QPageSize::A4);
    bool landscape = false;
    QMarginsF marginsMm{10, 10, 10, 10};

    // The paper's size in millimetres as oriented.
    QSizeF pageSizeMm() const;

    // What was saved for a report; nothing when it was never set up.
    static std::optional<PageSetup> load(const QString &reportName);
    void save(const QString &reportName) const;
    // The setup a report has when nobody changed it: its own page.
    static PageSetup of(const ReportDocument &document);

    // The report's pages on this paper: banded content is laid out again on the paper
    // within the margins; a sheet, whose places are fixed, is scaled to fit them.
    std::unique_ptr<ReportDocument> apply(const ReportOutput &output) const;
};
