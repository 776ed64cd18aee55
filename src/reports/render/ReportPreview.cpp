#include "reports/render/ReportPreview.h"

#include "reports/render/ReportPages.h"
#include "reports/render/ReportPainter.h"
#include "util/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

const double ZoomStep = 1.25;

} // namespace

ReportPreview::ReportPreview(const ReportContent &content, QWidget *parent)
    : ReportPreview(std::make_unique<ReportPainter>(content), parent)
{
    m_content = content;
}

ReportPreview::ReportPreview(std::unique_ptr<ReportDocument> document, QWidget *parent)
    : QDialog(parent), m_document(std::move(document))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(m_document->title());
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    auto *zoomIn = new QPushButton(QStringLiteral("بزرگنمايي"));
    auto *zoomOut = new QPushButton(QStringLiteral("کوچک نمايي"));
    auto *printButton = new QPushButton(QStringLiteral("چاپ..."));
    auto *pdfButton = new QPushButton(QStringLiteral("ذخيره PDF..."));
    auto *closeButton = new QPushButton(QStringLiteral("بستن"));
    m_zoomLabel = new QLabel;
    auto *pagesLabel = new QLabel(QStringLiteral("%1 صفحه").arg(m_document->pageCount()));
    auto *bar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{zoomIn, zoomOut, m_zoomLabel, printButton, pdfButton, pagesLabel})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(closeButton);

    m_pages = new ReportPages(*m_document);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_pages);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);

    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(zoom() * ZoomStep); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(zoom() / ZoomStep); });
    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    setZoom(1);
    resize(900, 1000);
}

double ReportPreview::zoom() const
{
    return m_pages->zoom();
}

void ReportPreview::setZoom(double zoom)
{
    m_pages->setZoom(zoom);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(m_pages->zoom() * 100)));
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(m_document->pageSizeMm(), QPageSize::Millimeter));
    printer.setFullPage(true);
    printer.setDocName(m_document->title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_document->paintAll(printer))
        Prompter::instance().message(QStringLiteral("چاپ گزارش ممکن نشد."));
}

void ReportPreview::saveAsPdf()
{
    QString fileName = Prompter::instance().saveFileName(QStringLiteral("ذخيره PDF"), QStringLiteral("PDF (*.pdf)"));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    QString error;
    if (!m_document->writePdf(fileName, &error))
        Prompter::instance().message(QStringLiteral("فايل PDF ذخيره نشد: ") + fileName);
}
