/*
 * Runs a modal preview dialog around one laid-out report document, shown through a zoomable
 * ReportPages widget inside a scroll area. The public constructors all end in the private one,
 * which keeps the report output (when there is one) for page setup and its banded content for
 * table export, builds the button bar and wires each button to its slot. showDocument is the one
 * place the document is replaced: at the start and after a page setup, keeping the zoom across the
 * swap. Printing, PDF saving and the exports act on the current document or content and report
 * failure through Prompter.
 */
#include "reports/render/ReportPreview.h"

#include "reports/ReportExport.h"
#include "reports/render/OutputDocument.h"
#include "reports/render/PageSetup.h"
#include "reports/render/ReportPages.h"
#include "reports/render/ReportPainter.h"
#include "util/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// Each zoom click multiplies or divides by this: from 100%, two clicks in give 156%.
const double ZoomStep = 1.25;

QString nameOf(const ReportOutput &output)
{
    // Every alternative of ReportOutput carries a templateName; page setups are saved under it.
    return std::visit([](const auto &r) { return r.templateName; }, output);
}

// The report's pages as last set up for it, or its own pages.
std::unique_ptr<ReportDocument> documentOf(const ReportOutput &output)
{
    // A saved setup that cannot be applied to this output falls back to the report's own layout.
    if (const std::optional<PageSetup> setup = PageSetup::load(nameOf(output)))
        if (std::unique_ptr<ReportDocument> d = setup->apply(output))
            return d;
    return OutputDocument::make(output);
}

} // namespace

// Banded content is wrapped as an output, so it gets page setup and export like any built report.
ReportPreview::ReportPreview(const ReportContent &content, QWidget *parent)
    : ReportPreview(ReportOutput(content), parent)
{
}

ReportPreview::ReportPreview(const ReportOutput &output, QWidget *parent)
    : ReportPreview(output, documentOf(output), parent)
{
}

// Passes no output, so page setup and both exports stay disabled.
ReportPreview::ReportPreview(std::unique_ptr<ReportDocument> document, QWidget *parent)
    : ReportPreview(std::nullopt, std::move(document), parent)
{
}

ReportPreview::ReportPreview(std::optional<ReportOutput> output, std::unique_ptr<ReportDocument> document,
                             QWidget *parent)
    : QDialog(parent), m_output(std::move(output))
{
    if (m_output) {
        m_reportName = nameOf(*m_output);
        // Only banded outputs yield content; a sheet leaves m_content empty.
        if (const ReportContent *c = ReportOutputs::content(*m_output))
            m_content = *c;
    }
    setObjectName(QStringLiteral("ReportPreview"));
    // The dialog runs right to left, so the bar's first button sits at the right.
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    auto *zoomIn = new QPushButton(QStringLiteral("بزرگنمايي"));
    auto *zoomOut = new QPushButton(QStringLiteral("کوچک نمايي"));
    auto *setupButton = new QPushButton(QStringLiteral("تنظيم صفحه..."));
    setupButton->setObjectName(QStringLiteral("PageSetupButton"));
    auto *printButton = new QPushButton(QStringLiteral("چاپ..."));
    auto *pdfButton = new QPushButton(QStringLiteral("ذخيره PDF..."));
    auto *xlsxButton = new QPushButton(QStringLiteral("ذخيره XLSX..."));
    xlsxButton->setObjectName(QStringLiteral("XlsxButton"));
    auto *csvButton = new QPushButton(QStringLiteral("ذخيره CSV..."));
    csvButton->setObjectName(QStringLiteral("CsvButton"));
    auto *closeButton = new QPushButton(QStringLiteral("بستن"));
    m_zoomLabel = new QLabel;
    m_pagesLabel = new QLabel;
    auto *bar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{zoomIn, zoomOut, m_zoomLabel, setupButton, printButton, pdfButton,
                                                       xlsxButton, csvButton, m_pagesLabel})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(closeButton);
    // A sheet's places are fixed: it has no table to export.
    xlsxButton->setEnabled(m_content.has_value());
    csvButton->setEnabled(m_content.has_value());
    // Page setup needs the output, to lay the report out again.
    setupButton->setEnabled(m_output.has_value());

    m_scroll = new QScrollArea;
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);

    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(zoom() * ZoomStep); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(zoom() / ZoomStep); });
    connect(setupButton, &QPushButton::clicked, this, &ReportPreview::pageSetup);
    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(xlsxButton, &QPushButton::clicked, this, &ReportPreview::exportXlsx);
    connect(csvButton, &QPushButton::clicked, this, &ReportPreview::exportCsv);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    showDocument(std::move(document));
    resize(1000, 1000);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showDocument(std::unique_ptr<ReportDocument> document)
{
    // The zoom of the pages being replaced carries over; on the first call there are none and it
    // starts at 1.
    const double z = m_pages ? m_pages->zoom() : 1;
    // The old pages paint the old document: they go before it does.
    delete m_scroll->takeWidget();
    auto *pages = new ReportPages(*document);
    m_scroll->setWidget(pages);
    // The new pages keep a reference to the document, so it must stay owned here for as long as
    // they live.
    m_document = std::move(document);
    m_pages = pages;
    setWindowTitle(m_document->title());
    m_pagesLabel->setText(QStringLiteral("%1 صفحه").arg(m_document->pageCount()));
    // Sizes the new pages for the new page count and size, and refreshes the zoom label.
    setZoom(z);
}

double ReportPreview::zoom() const
{
    return m_pages->zoom();
}

void ReportPreview::setZoom(double zoom)
{
    m_pages->setZoom(zoom);
    // The label shows the clamped zoom the pages kept, not the one asked for: asking 500% shows
    // 400%.
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(m_pages->zoom() * 100)));
}

void ReportPreview::applyPageSetup(const PageSetup &setup)
{
    if (!m_output)
        return;
    std::unique_ptr<ReportDocument> document = setup.apply(*m_output);
    // The setup is saved only when it yields a document, so one that fails to apply is neither
    // shown nor remembered.
    if (!document)
        return;
    setup.save(m_reportName);
    showDocument(std::move(document));
}

void ReportPreview::pageSetup()
{
    if (!m_output)
        return;
    // The dialog opens on the report's saved setup, or on one taken from the document shown.
    PageSetup current = PageSetup::load(m_reportName).value_or(PageSetup::of(*m_document));
    // The printer only carries the layout to and from the dialog; nothing is printed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(current.paper, current.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      current.marginsMm, QPageLayout::Millimeter));
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPageLayout layout = printer.pageLayout();
    PageSetup chosen;
    chosen.paper = layout.pageSize();
    chosen.landscape = layout.orientation() == QPageLayout::Landscape;
    chosen.marginsMm = layout.margins(QPageLayout::Millimeter);
    applyPageSetup(chosen);
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(m_document->pageSizeMm(), QPageSize::Millimeter));
    // Full page at the document's own size: pages are painted from the paper's corner, so the
    // printer's margins are not added to the document's.
    printer.setFullPage(true);
    printer.setDocName(m_document->title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_document->paintAll(printer))
        Prompter::instance().message(QStringLiteral("چاپ گزارش ممکن نشد."));
}

QString ReportPreview::askFileName(const QString &caption, const QString &filter, const QString &suffix) const
{
    QString fileName = Prompter::instance().saveFileName(caption, filter);
    // The suffix is added when the name lacks it in any case, so report.PDF stays as it is; an
    // empty name from a cancelled dialog stays empty.
    if (!fileName.isEmpty() && !fileName.endsWith(suffix, Qt::CaseInsensitive))
        fileName += suffix;
    return fileName;
}

void ReportPreview::saveAsPdf()
{
    const QString fileName = askFileName(QStringLiteral("ذخيره PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (fileName.isEmpty())
        return;
    // Writes the document as shown, with any page setup applied.
    if (!m_document->writePdf(fileName))
        Prompter::instance().message(QStringLiteral("فايل PDF ذخيره نشد: ") + fileName);
}

void ReportPreview::exportXlsx()
{
    // The buttons are disabled without content, but direct calls reach here too.
    if (!m_content)
        return;
    const QString fileName =
        askFileName(QStringLiteral("ذخيره XLSX"), QStringLiteral("Excel (*.xlsx)"), QStringLiteral(".xlsx"));
    QString error;
    // The export writes the content rather than the pages, so page setup does not change it.
    if (!fileName.isEmpty() && !ReportExport::writeXlsx(*m_content, fileName, &error))
        Prompter::instance().message(QStringLiteral("فايل XLSX ذخيره نشد: ") + error);
}

void ReportPreview::exportCsv()
{
    if (!m_content)
        return;
    const QString fileName = askFileName(QStringLiteral("ذخيره CSV"), QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"));
    QString error;
    if (!fileName.isEmpty() && !ReportExport::writeCsv(*m_content, fileName, &error))
        Prompter::instance().message(QStringLiteral("فايل CSV ذخيره نشد: ") + error);
}
