#pragma once

#include "reports/ReportSheet.h"
#include "reports/render/ReportDocument.h"

// Paints a free-form sheet: every text and ruled box at its place, in the faces of the
// banded reports (words in the Persian face right to left, figures in the Latin face).
class SheetPainter : public ReportDocument
{
public:
    explicit SheetPainter(ReportSheet sheet);

    QString title() const override { return m_sheet.title; }
    int pageCount() const override { return int(m_sheet.pages.size()); }
    QSizeF pageSizeMm() const override { return {m_sheet.pageWidthMm, m_sheet.pageHeightMm}; }
    void paintPage(QPainter &painter, int page, const QRectF &target) const override;

private:
    ReportSheet m_sheet;
};
