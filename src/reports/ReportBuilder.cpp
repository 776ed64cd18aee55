/*
 * Collects a report's ReportContent line by line: the constructor copies the template, title and
 * header texts, and every line method goes through add. Columns should be set before any line with
 * cells, because add pads cells to the column count at the time of the call.
 */
#include "reports/ReportBuilder.h"

#include "reports/ReportTexts.h"

ReportBuilder::ReportBuilder(const QString &templateName, const QString &title, const ReportHeader &header)
{
    m_content.templateName = templateName;
    m_content.title = title;
    m_content.params = header.params;
    m_content.statementLine = header.statementLine;
    m_content.signatures = header.signatures;
}

void ReportBuilder::header(int level, const QString &text, const QString &discipline, bool newPage)
{
    add(ReportLine::Kind::GroupHeader, level, {}, text, discipline, newPage);
}

void ReportBuilder::detail(const QStringList &cells, const QString &discipline)
{
    add(ReportLine::Kind::Detail, 0, cells, {}, discipline, false);
}

void ReportBuilder::footer(int level, const QStringList &cells, const QString &discipline)
{
    add(ReportLine::Kind::GroupFooter, level, cells, {}, discipline, false);
}

void ReportBuilder::reportFooter(const QStringList &cells)
{
    add(ReportLine::Kind::ReportFooter, 0, cells, {}, {}, false);
}

void ReportBuilder::add(ReportLine::Kind kind, int level, const QStringList &cells, const QString &text,
                        const QString &discipline, bool newPage)
{
    ReportLine line;
    line.kind = kind;
    line.level = level;
    line.cells = cells;
    // Lines of cells fill every column, so the engine draws a whole row of boxes.
    while (!line.cells.isEmpty() && line.cells.size() < m_content.columns.size())
        line.cells << QString();
    line.text = text;
    line.discipline = discipline;
    // The first discipline starts on the first page anyway.
    line.newPage = newPage && !m_content.lines.isEmpty();
    m_content.lines << line;
}

const QList<ReportRow::Party> &ReportBuilder::parties()
{
    // Built once on first call; the order P, N, K is the order the reports print the parties in.
    static const QList<ReportRow::Party> all{ReportRow::P, ReportRow::N, ReportRow::K};
    return all;
}

QString ReportBuilder::partyName(ReportRow::Party x)
{
    using namespace ReportTexts;
    // Any party other than P or N prints as the employer.
    return x == ReportRow::P ? Peymankar : x == ReportRow::N ? Nazer : Karfarma;
}
