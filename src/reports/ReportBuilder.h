#pragma once

#include "reports/ReportContent.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRow.h"

// Helpers the statement reports share while they add their lines.
class ReportBuilder
{
public:
    ReportBuilder(const QString &templateName, const QString &title, const ReportHeader &header);

    void columns(const QList<ReportColumn> &columns) { m_content.columns = columns; }
    void header(int level, const QString &text, const QString &discipline, bool newPage = false);
    void detail(const QStringList &cells, const QString &discipline);
    void footer(int level, const QStringList &cells, const QString &discipline);
    void reportFooter(const QStringList &cells);
    ReportContent &content() { return m_content; }

    // The three parties in report order, with their printed names.
    static const QList<ReportRow::Party> &parties();
    static QString partyName(ReportRow::Party x);

private:
    void add(ReportLine::Kind kind, int level, const QStringList &cells, const QString &text,
             const QString &discipline, bool newPage);
    ReportContent m_content;
};
