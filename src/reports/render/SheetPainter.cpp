/*
 * Paints the pages of a free-form sheet, each item placed by its own rectangle in millimetres.
 * paintPage scales the page through beginPage, draws each item's box and its text, and restores
 * the painter that beginPage saved.
 */
#include "reports/render/SheetPainter.h"

#include "reports/render/ReportPaint.h"

#include <QPainter>

SheetPainter::SheetPainter(ReportSheet sheet) : m_sheet(std::move(sheet)) {}

void SheetPainter::paintPage(QPainter &p, int page, const QRectF &target) const
{
    if (page < 0 || page >= m_sheet.pages.size())
        return;
    // Laid out in millimetres, painted in tenths of one like the banded reports.
    const double width = m_sheet.pageWidthMm * 10, height = m_sheet.pageHeightMm * 10;
    ReportPaint::beginPage(p, width, height, target);
    for (const SheetItem &item : m_sheet.pages[page].items) {
        const QRectF rect(item.rectMm.x() * 10, item.rectMm.y() * 10, item.rectMm.width() * 10, item.rectMm.height() * 10);
        if (item.box) {
            p.setPen(QPen(Qt::black, 3));
            p.drawRect(rect);
        }
        if (item.text.isEmpty())
            continue;
        // The size in tenths of a millimetre is rounded: 3.5 mm gives 35.
        const QFont text = ReportPaint::reportFont(int(item.fontMm * 10 + 0.5), item.bold);
        p.setFont(item.numeric ? ReportPaint::figuresFont(text) : text);
        p.setPen(Qt::black);
        ReportPaint::drawText(p, rect, item.text, item.numeric);
    }
    p.restore();
}
