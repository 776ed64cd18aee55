/*
 * Stores a report's paper, orientation and margins in the user settings under its template name.
 * apply wraps the output's pages in a PlacedDocument drawn on that paper. Banded content is laid
 * out again to fill the area inside the margins. A sheet keeps its own page and is scaled and
 * centred in that area. Invalid saved sizes read as unsaved, and margins that leave too little
 * paper fall back to the painter's edge.
 */
#include "reports/render/PageSetup.h"

#include "reports/render/OutputDocument.h"
#include "reports/render/ReportPainter.h"
#include "util/ufile.h"

#include <QPainter>
#include <QSettings>

namespace {

QString group(const QString &reportName)
{
    return ufile::settingsGroup() + QStringLiteral("/Reports/") + reportName;
}

// Another document's pages placed on a paper: each page drawn into a rectangle of the
// paper (millimetres), the rest of the paper blank.
class PlacedDocument : public ReportDocument
{
public:
    // Takes ownership of the inner document. The paper and place are both in millimetres.
    PlacedDocument(std::unique_ptr<ReportDocument> inner, QSizeF paperMm, QRectF placeMm)
        : m_inner(std::move(inner)), m_paper(paperMm), m_place(placeMm)
    {
    }
    QString title() const override { return m_inner->title(); }
    int pageCount() const override { return m_inner->pageCount(); }
    QSizeF pageSizeMm() const override { return m_paper; }
    void paintPage(QPainter &p, int page, const QRectF &target) const override
    {
        // These are device units per millimetre. Example: 210 mm paper on a 2480-wide target gives
        // sx ≈ 11.8, so a 10 mm place edge lands about 118 units in.
        const double sx = target.width() / m_paper.width();
        const double sy = target.height() / m_paper.height();
        p.save();
        // The clip and the white fill confine the inner page and blank the rest of the paper.
        // save/restore keeps the clip from leaking into later pages.
        p.setClipRect(target, Qt::IntersectClip);
        p.fillRect(target, Qt::white);
        m_inner->paintPage(p, page,
                           QRectF(target.left() + m_place.left() * sx, target.top() + m_place.top() * sy,
                                  m_place.width() * sx, m_place.height() * sy));
        p.restore();
    }

private:
    std::unique_ptr<ReportDocument> m_inner;
    QSizeF m_paper;
    QRectF m_place;
};

} // namespace

QSizeF PageSetup::pageSizeMm() const
{
    const QSizeF s = paper.size(QPageSize::Millimeter);
    const bool wide = s.width() > s.height();
    // Transposes when the orientation disagrees with the stored size. Example: A4 at 210×297, set
    // to landscape, gives 297×210.
    return wide == landscape ? s : s.transposed();
}

std::optional<PageSetup> PageSetup::load(const QString &reportName)
{
    QSettings store;
    store.beginGroup(group(reportName));
    // Only the presence of Paper is checked. The paper itself is rebuilt from the stored width and
    // height.
    if (!store.contains(QStringLiteral("Paper")))
        return std::nullopt;
    PageSetup s;
    // A paper by its size: a report can be on a custom paper (the taller discipline summary).
    const QSizeF size(store.value(QStringLiteral("PaperWidth")).toDouble(), store.value(QStringLiteral("PaperHeight")).toDouble());
    // A size outside 50–2000 mm on either side counts as never set up, not as an error.
    if (size.width() < 50 || size.height() < 50 || size.width() > 2000 || size.height() > 2000)
        return std::nullopt;
    s.paper = QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    s.landscape = store.value(QStringLiteral("Landscape")).toBool();
    const auto margin = [&store](const char *name) {
        // A missing margin reads as 10 mm, and every margin is clamped to 0–100 mm.
        return qBound(0.0, store.value(QString::fromLatin1(name), 10.0).toDouble(), 100.0);
    };
    s.marginsMm = QMarginsF(margin("MarginLeft"), margin("MarginTop"), margin("MarginRight"), margin("MarginBottom"));
    return s;
}

void PageSetup::save(const QString &reportName) const
{
    QSettings store;
    store.beginGroup(group(reportName));
    const QSizeF size = paper.size(QPageSize::Millimeter);
    store.setValue(QStringLiteral("Paper"), paper.key());
    store.setValue(QStringLiteral("PaperWidth"), size.width());
    store.setValue(QStringLiteral("PaperHeight"), size.height());
    store.setValue(QStringLiteral("Landscape"), landscape);
    store.setValue(QStringLiteral("MarginLeft"), marginsMm.left());
    store.setValue(QStringLiteral("MarginTop"), marginsMm.top());
    store.setValue(QStringLiteral("MarginRight"), marginsMm.right());
    store.setValue(QStringLiteral("MarginBottom"), marginsMm.bottom());
}

PageSetup PageSetup::of(const ReportDocument &document)
{
    PageSetup s;
    const QSizeF size = document.pageSizeMm();
    // The report's own page size, with its orientation taken from which side is longer.
    s.paper = QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
    s.landscape = size.width() > size.height();
    const double edge = ReportPainter::Margin / 10;
    s.marginsMm = QMarginsF(edge, edge, edge, edge);
    return s;
}

std::unique_ptr<ReportDocument> PageSetup::apply(const ReportOutput &output) const
{
    const QSizeF page = pageSizeMm();
    // Margins that leave no paper are taken back to the painter's own edge.
    QMarginsF m = marginsMm;
    // Example: portrait A4 is 210 wide, so margins of 90 and 80 (170) exceed 160 and are reset.
    if (m.left() + m.right() > page.width() - 50 || m.top() + m.bottom() > page.height() - 50) {
        const double edge = ReportPainter::Margin / 10;
        m = QMarginsF(edge, edge, edge, edge);
    }
    const QRectF area(m.left(), m.top(), page.width() - m.left() - m.right(), page.height() - m.top() - m.bottom());
    if (const ReportContent *content = ReportOutputs::content(output)) {
        // The painter keeps its own edge inside the page it lays out on, so that page
        // reaches that far beyond the margins.
        const double edge = ReportPainter::Margin / 10;
        // The place grows by the painter's edge on each side, so the painter's inner edge falls on
        // the chosen margins.
        const QRectF place = area.adjusted(-edge, -edge, edge, edge);
        ReportContent laid = *content;
        laid.pageWidthMm = place.width();
        laid.pageHeightMm = place.height();
        return std::make_unique<PlacedDocument>(std::make_unique<ReportPainter>(laid), page, place);
    }
    std::unique_ptr<ReportDocument> inner = OutputDocument::make(output);
    if (!inner)
        return nullptr;
    // Example: a 297×210 sheet fitted into a 190×277 area becomes 190×134.4, centred about 71 mm
    // down.
    const QSizeF fitted = inner->pageSizeMm().scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF place(area.left() + (area.width() - fitted.width()) / 2, area.top() + (area.height() - fitted.height()) / 2,
                       fitted.width(), fitted.height());
    return std::make_unique<PlacedDocument>(std::move(inner), page, place);
}
