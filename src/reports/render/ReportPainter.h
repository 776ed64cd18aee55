#pragma once

#include "reports/ReportContent.h"
#include "reports/render/ReportDocument.h"

#include <QImage>
#include <QList>
#include <QRectF>

class QPainter;

// Lays a report's content out on pages and paints them: page header with the logo, the
// title, the project's particulars, the statement and price-list lines and the column
// heads; the body lines right to left; the page footer with the signatures and the page
// number. Layout is done once, in tenths of a millimetre, and every page can then be
// painted at any size: on screen, on a printer or into a PDF.
class ReportPainter : public ReportDocument
{
public:
    explicit ReportPainter(const ReportContent &content);

    QString title() const override { return m_content.title; }
    int pageCount() const override { return m_pages.size(); }
    // The index in the content of the first body line of page (from 0); -1 when none.
    int firstLineOf(int page) const;
    QSizeF pageSizeMm() const override { return {m_width / 10.0, m_height / 10.0}; }

    void paintPage(QPainter &painter, int page, const QRectF &target) const override;
    // Writes the report as a PDF file; on failure error says why.
    using ReportDocument::writePdf;
    static bool writePdf(const ReportContent &content, const QString &fileName, QString *error = nullptr);

    // The blank edge the painter keeps around everything it paints, in tenths of a millimetre.
    static constexpr double Margin = 100;

private:

    struct Placed
    {
        int line;
        double y;
        double height;
    };
    struct Page
    {
        QList<Placed> lines;
        QString discipline;
    };

    void paginate();
    double lineHeight(const ReportLine &line) const;
    QList<QRectF> columnRects(double y, double height) const;
    void paintHeader(QPainter &p, const Page &page) const;
    void paintLine(QPainter &p, const ReportLine &line, double y, double height) const;
    void paintFooter(QPainter &p, int page) const;

    ReportContent m_content;
    double m_width;  // tenths of a millimetre
    double m_height;
    double m_headsTop = 0, m_bandHeight = 0, m_headsHeight = 0, m_bodyTop = 0, m_bodyBottom = 0;
    QList<double> m_columnWidths;
    QList<Page> m_pages;
    QImage m_logo;
};
