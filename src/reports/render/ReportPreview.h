#pragma once

#include "reports/ReportContent.h"
#include "reports/render/ReportDocument.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class ReportPages;

// The modal preview of a report: its pages one under the other, zoom, printing and
// saving as PDF.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(const ReportContent &content, QWidget *parent = nullptr);
    // Any laid-out pages: a free-form sheet, say.
    explicit ReportPreview(std::unique_ptr<ReportDocument> document, QWidget *parent = nullptr);

    const ReportDocument &report() const { return *m_document; }
    // The banded content shown, when the pages come from one.
    const std::optional<ReportContent> &content() const { return m_content; }
    double zoom() const;
    void setZoom(double zoom);

    void print();
    void saveAsPdf();

private:
    std::optional<ReportContent> m_content;
    std::unique_ptr<ReportDocument> m_document;
    ReportPages *m_pages;
    QScrollArea *m_scroll;
    QLabel *m_zoomLabel;
};
