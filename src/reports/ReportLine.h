#pragma once

#include <QString>
#include <QStringList>

// One printed line of a report's body: a group's header or footer, a detail line or a
// total of the whole report. A line is either a run of cells, one per column, or one
// text spanning the whole width (cells empty).
struct ReportLine
{
    enum class Kind { GroupHeader, Detail, GroupFooter, ReportFooter };

    Kind kind = Kind::Detail;
    int level = 0; // group depth of headers and footers, 0 the outermost
    QStringList cells;
    QString text;
    bool newPage = false;   // the line starts a new page (a discipline of most reports)
    QString discipline;     // the price list of the rows the line belongs to
};
