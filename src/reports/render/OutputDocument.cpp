/*
 * Chooses the painter for an output: banded content gets the report painter, a sheet gets the
 * sheet painter, and any other output gets nullptr.
 */
#include "reports/render/OutputDocument.h"

#include "reports/render/ReportPainter.h"
#include "reports/render/SheetPainter.h"

std::unique_ptr<ReportDocument> OutputDocument::make(const ReportOutput &output)
{
    if (const ReportContent *content = ReportOutputs::content(output))
        return std::make_unique<ReportPainter>(*content);
    if (const auto *sheet = std::get_if<ReportSheet>(&output))
        return std::make_unique<SheetPainter>(*sheet);
    return nullptr;
}
