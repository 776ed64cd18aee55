/*
 * Paints a document's pages onto a paged device, page by page, and writes PDFs through the same
 * path.
 */
#include "reports/render/ReportDocument.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool ReportDocument::paintAll(QPagedPaintDevice &device, const Progress &progress) const
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    // A new page is started before every page except the first. Each page fills the device's full
    // width and height.
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(p, i, QRectF(0, 0, device.width(), device.height()));
        if (progress)
            progress(i + 1, pageCount());
    }
    // The result of ending the painter is returned, so a failure found only when the painting
    // finishes is still reported.
    return p.end();
}

bool ReportDocument::writePdf(const QString &fileName, QString *error, const Progress &progress) const
{
    bool painted = false;
    {
        QPdfWriter writer(fileName);
        writer.setResolution(300);
        writer.setTitle(title());
        writer.setPageSize(QPageSize(pageSizeMm(), QPageSize::Millimeter));
        // With zero margins, the paint area is the whole page that pageSizeMm gives.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painted = paintAll(writer, progress);
    }
    // The writer reports an unwritable file only through an inactive painter; a missing
    // file afterwards catches what it does not.
    if (painted && QFile::exists(fileName))
        return true;
    if (error)
        *error = QStringLiteral("نوشتن فايل %1 ممكن نيست").arg(fileName);
    return false;
}
