#include "reports/render/OutputDocument.h"

#include "reports/render/ReportPainter.h"

std::unique_ptr<ReportDocument> OutputDocument::make(const ReportOutput &output)
{
    if (const ReportContent *content = ReportOutputs::content(output))
        return std::make_unique<ReportPainter>(*content);
    // A free-form sheet is painted by the sheet painter, which comes with the first report
    // that is a sheet.
    return nullptr;
}
