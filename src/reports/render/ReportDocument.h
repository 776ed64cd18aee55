#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;
class QRectF;

// Pages ready to paint, whatever laid them out: the banded reports and the free-form sheets
// share the preview, printing and PDF through this.
class ReportDocument
{
public:
    virtual ~ReportDocument() = default;

    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pageSizeMm() const = 0;
    // Paints page (from 0) scaled into target, which should have the page's proportions.
    virtual void paintPage(QPainter &painter, int page, const QRectF &target) const = 0;

    // Told the number of pages painted so far and the count, after each page.
    using Progress = std::function<void(int painted, int count)>;

    // Paints every page on a paged device (a printer or a PDF writer); false when the
    // device cannot be painted on.
    bool paintAll(QPagedPaintDevice &device, const Progress &progress = {}) const;
    // Writes the pages as a PDF file; on failure error says why.
    bool writePdf(const QString &fileName, QString *error = nullptr, const Progress &progress = {}) const;
};
