/*
 * Shows a report document as a column of pages in a fixed-size widget meant for a scroll area.
 * setZoom clamps the zoom and sizes the widget to hold every page and its gaps. paintEvent then
 * paints only the pages the exposed rectangle crosses, each over a soft shadow, by handing the
 * painter and the page's rectangle to the document.
 */
#include "reports/render/ReportPages.h"

#include "reports/render/ReportDocument.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

ReportPages::ReportPages(const ReportDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    setZoom(1);
}

QSizeF ReportPages::pageSize() const
{
    // Millimetres to pixels at 96 dpi: a 210 mm wide page at zoom 1 is 210 × 96 / 25.4 ≈ 793.7 px
    // wide.
    return m_document.pageSizeMm() * (96.0 / 25.4) * m_zoom;
}

void ReportPages::setZoom(double zoom)
{
    m_zoom = qBound(0.25, zoom, 4.0);
    const QSizeF page = pageSize();
    // An empty document still gets the height of one page, so the widget never collapses to
    // nothing.
    const int pages = qMax(1, m_document.pageCount());
    setFixedSize(qCeil(page.width()) + 2 * Gap, pages * (qCeil(page.height()) + Gap) + Gap);
    update();
}

void ReportPages::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(QPalette::Dark));
    const QSizeF page = pageSize();
    const double step = qCeil(page.height()) + Gap;
    const int first = qMax(0, int((event->rect().top() - Gap) / step));
    const int last = qMin(m_document.pageCount() - 1, int(event->rect().bottom() / step));
    for (int i = first; i <= last; ++i) {
        const QRectF target(Gap, Gap + i * step, page.width(), page.height());
        p.fillRect(target.translated(3, 3), QColor(0, 0, 0, 60));
        m_document.paintPage(p, i, target);
    }
}
