#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportOutput.h"
#include "reports/render/ReportDocument.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class ReportPages;
struct PageSetup;

// The modal preview of a report: its pages one under the other, zoom, page setup
// (remembered per report), printing, saving as PDF and, for banded reports, export of the
// report's table to XLSX and CSV.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(const ReportContent &content, QWidget *parent = nullptr);
    // Any built report: banded content or a free-form sheet.
    explicit ReportPreview(const ReportOutput &output, QWidget *parent = nullptr);
    // Any laid-out pages; without a report behind them there is no page setup.
    explicit ReportPreview(std::unique_ptr<ReportDocument> document, QWidget *parent = nullptr);
    ~ReportPreview() override;

    const ReportDocument &report() const { return *m_document; }
    // The banded content shown, when the pages come from one.
    const std::optional<ReportContent> &content() const { return m_content; }
    double zoom() const;
    void setZoom(double zoom);

    // Lays the report out on another paper and remembers it for this report.
    void applyPageSetup(const PageSetup &setup);

    void print();
    void saveAsPdf();
    void pageSetup();
    void exportXlsx();
    void exportCsv();

private:
    ReportPreview(std::optional<ReportOutput> output, std::unique_ptr<ReportDocument> document, QWidget *parent);
    void showDocument(std::unique_ptr<ReportDocument> document);
    QString askFileName(const QString &caption, const QString &filter, const QString &suffix) const;

    std::optional<ReportOutput> m_output;
    std::optional<ReportContent> m_content;
    QString m_reportName;
    std::unique_ptr<ReportDocument> m_document;
    ReportPages *m_pages = nullptr;
    QScrollArea *m_scroll;
    QLabel *m_zoomLabel;
    QLabel *m_pagesLabel;
};
