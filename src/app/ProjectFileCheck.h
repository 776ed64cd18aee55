#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Looks at a file before it is opened as a project: project files are exchanged between
// contractors, consultants and employers, so a file may be damaged or crafted. The file
// is only read (it is not switched to WAL or changed in any way), every read is bounded
// in time and size, and nothing in it runs.
//
// A file is refused when it is not a database, not a project, made by a newer version,
// held by another program, or when a table the program reads is something else (a view,
// a virtual table), lacks its columns or holds values far beyond their sizes. A file
// whose pages fail the engine's quick check, or whose indexes do not
// match their tables, is damaged: it may be looked at, never
// trusted.
class DbConnection;

class ProjectFileCheck
{
public:
    enum class Verdict { Sound, Damaged, Refused };
    struct Result
    {
        Verdict verdict = Verdict::Refused;
        QString reason; // Persian; for Damaged and Refused, with the engine's text as detail
    };

    // tables: the project tables the program reads; their columns are those of the template.
    ProjectFileCheck(const QStringList &tables, const QString &templateFile);

    Result run(const QString &fn, qint64 timeLimitMsecs) const;

private:
    QString indexMismatch(DbConnection &file, const QHash<QString, QString> &kinds) const;

    struct Column
    {
        QString name;
        int longest; // characters a sound file holds in it at most
    };
    QHash<QString, QList<Column>> m_columns; // table (lower case) -> template columns
    QStringList m_tables;
    int m_templateVersion = 0;
};
