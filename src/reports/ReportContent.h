#pragma once

#include "reports/ReportColumn.h"
#include "reports/ReportLine.h"

#include <QList>
#include <QStringList>

// Everything a statement report prints, as texts already formatted: the engine only lays
// it out on pages. Built headless, so the figures are tested as data.
struct ReportContent
{
    QString templateName;
    QString title;
    QStringList params;     // the page header's particulars, "Caption : Value"
    QString statementLine;
    QList<ReportColumn> columns;
    QList<ReportLine> lines;
    QStringList signatures; // contractor, supervisor, employer, as their particulars read
    QString footerNote;     // printed at the foot of every page, above the signatures
    bool pageOfPages = false; // "page n of m" rather than "page n"
    double pageWidthMm = 210;
    double pageHeightMm = 297;

    void setLandscape() { pageWidthMm = 297; pageHeightMm = 210; }
    bool isLandscape() const { return pageWidthMm > pageHeightMm; }
};
