#pragma once

#include <QWidget>

class ReportDocument;

// The pages of a report at a zoom, stacked with a gap; paints only the pages in view.
class ReportPages : public QWidget
{
    Q_OBJECT
public:
    ReportPages(const ReportDocument &document, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1 shows a page at its printed size on a 96-dpi screen

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF pageSize() const; // in pixels at the zoom
    const ReportDocument &m_document;
    double m_zoom = 1;
    static constexpr int Gap = 16;
};
