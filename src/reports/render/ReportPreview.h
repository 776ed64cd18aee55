#pragma once

#include "reports/render/ReportPainter.h"

#include <QDialog>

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

    const ReportPainter &report() const { return m_painter; }
    double zoom() const;
    void setZoom(double zoom);

    void print();
    void saveAsPdf();

private:
    ReportContent m_content;
    ReportPainter m_painter;
    ReportPages *m_pages;
    QScrollArea *m_scroll;
    QLabel *m_zoomLabel;
};
