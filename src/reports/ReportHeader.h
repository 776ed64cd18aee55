#pragma once

#include <QString>
#include <QStringList>

class TMDM;

// The page header and footer texts common to the statement reports: the project's
// particulars, the statement line and the three signatures.
struct ReportHeader
{
    QStringList params;
    QString statementLine;
    QStringList signatures; // contractor, supervisor, employer

    // Throws DbError when the project cannot be read. A particular missing from the
    // project's parameters prints its plain caption.
    static ReportHeader read(TMDM &mdm, qint64 statementId);
    // "950331" → "95/03/31".
    static QString maskedDate(qint64 yymmdd);
};
